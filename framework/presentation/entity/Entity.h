#pragma once

#include "framework/presentation/entity/IEntity.h"

namespace QV {

/// Base of all that the prefab module shows. An instance is shown many times: it sets itself up in `OnShow`, works in
/// `OnUpdate` and tidies up in `OnHide`. Overrides call the base first.
class Entity : public IEntity {
public:
    int Id() const final { return _id; }
    const std::string& PrefabId() const final { return _prefabId; }

    /// Whether it is between its show and its hide. Only then can it be visible.
    bool Available() const { return _isAvailable; }
    bool Visible() const { return _isAvailable && _isVisible; }
    void Visible(bool value);

    /// The user data of the current show: a default `T` when there is none, an error when it is something else.
    template <class T> T UseData() const { return _userData.empty() ? T() : T(_userData.As<T>()); }

    void Hide(const Value& userData = {}) override { Hide(userData, false); }
    /// With `bDestroy` the instance is destroyed instead of pooled.
    virtual void Hide(const Value& userData, bool bDestroy);

    void OnShow(const Value& userData) override;
    void OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) override {}
    void OnHide(const Value& /*userData*/) override {}
    void OnRecycle() override {}
    void OnAddChild(IEntity& /*childPrefab*/, const Value& /*userData*/) override {}
    void OnRemoveChild(IEntity& /*childPrefab*/, const Value& /*userData*/) override {}
    void OnAddParent(IEntity& /*parentPrefab*/, const Value& /*userData*/) override {}
    void OnRemoveParent(IEntity& /*parentPrefab*/, const Value& /*userData*/) override {}

protected:
    virtual void internalSetVisible(bool visible);

private:
    friend class PrefabCommon;

    void QVAwake() final {}
    void QVOnEnable() final {}
    void QVStart() final {}
    void QVOnDisable() final {}

    void OnInit(int entityId, std::string_view prefabId, const Value& userData);
    /// Ends the show and moves the instance under `container`, whatever `OnHide` throws.
    void OnClose(const Ref<Transform>& container, const Value& userData);

    int _id = 0;
    bool _isAvailable = false;
    bool _isVisible = false;
    std::string _prefabId;
    Value _userData;

public:
    static constexpr std::array kTransient{"Visible"};

    REFLECTED
};

} // namespace QV
