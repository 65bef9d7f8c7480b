#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/reflect/Type.h"
#include "engine/scene/SceneObject.h"
#include "framework/kernel/Prelude.h"

namespace QV {

class TEventArgs;

/// The bare component under `BaseNode`.
class BaseNodeIReference : public Component {
    REFLECTED
};

/// Base of every view. It sleeps until the framework has started; then its children are bound to its reflected fields
/// of the same names and its buttons to its methods "onClick_" + name. Override the `qv_` and `QV` operations below,
/// not the engine's hooks.
class BaseNode : public BaseNodeIReference {
public:
    using NodeCache = OrderedMap<std::string, Ref<Transform>>;

    /// When each button's last click was accepted, in Unix milliseconds.
    TextMap<std::int64_t> dBtnClickCollTime;

    /// A bound node, or its component; empty, and with `bLog` a warning, when there is none.
    Ref<Transform> Find(std::string_view sName, bool bLog = true) const;
    template <class T> Ref<T> Find(std::string_view sName, bool bLog = true) const {
        return FindComponent(sName, T::StaticType(), bLog).template As<T>();
    }

protected:
    virtual bool isCheckNodeName() const;
    virtual bool bBindClassInstance() const { return true; }

    virtual void qv_Awake();
    virtual void QVAwake() {}
    virtual void qv_OnEnable() {}
    virtual void QVOnEnable() {}
    virtual void qv_Start() {}
    virtual void QVStart() {}
    // These four run only while start-up is complete, so not at the exit.
    virtual void qv_OnDisable() {}
    virtual void QVOnDisable() {}
    virtual void qv_OnDestroy();
    virtual void QVOnDestroy() {}

private:
    void OnCreate() final;
    void OnEnable() final;
    void OnStart() final;
    void OnDisable() final;
    void OnDestroy() final;

    void onSdkInitEnd(TEventArgs& e);
    Ref<Component> FindComponent(std::string_view name, const Type& type, bool logs) const;

    NodeCache dNodeCache;
    bool _isHeldBack = false;

    REFLECTED
};

} // namespace QV
