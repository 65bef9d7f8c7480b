#pragma once

#include "engine/ui/canvas/UiComponent.h"
#include "framework/debugpanel/builder/Utils.h"
#include "framework/kernel/Prelude.h"

namespace QV::DebugPanel {

using namespace NodeBuilder;

/// A piece of the debug panel. It describes its own layout, and binds its controls once that is built.
class DebugComp_Base : public UiComponent {
public:
    /// A new piece of a class given at run time.
    static Ref<DebugComp_Base> Init(Transform& parent, const Type& type, bool bInitLayout);
    /// A new piece, built at once.
    template <std::derived_from<DebugComp_Base> T> static Ref<T> Init(Transform& parent) {
        const Ref<DebugComp_Base> piece = Init(parent, T::StaticType(), false);
        piece->Build();
        return piece.As<T>();
    }
    static void InitLayout(DebugComp_Base& ins);

    bool bLayoutInitialized = false;

    virtual std::string sName() const = 0; ///< For tabs and titles; the object is named after the root node.
    virtual EleNode GetNode() = 0;
    virtual Styles GetStyles() = 0;
    /// Runs after each build, when all set-up operations have run.
    virtual void ExOperation() {}

    /// Destroys the layout, which is built anew when the piece is next enabled.
    void onClearChild();

protected:
    void OnEnable() override;

    template <class T> T& Find(std::string_view path) const { return Utils::Find<T>(*this, path); }

private:
    void Build();

    bool bInitEnd = true;

    REFLECTED
};

} // namespace QV::DebugPanel
