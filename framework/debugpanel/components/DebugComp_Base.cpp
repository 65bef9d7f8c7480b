/*
 * Creates pieces of the panel and builds their layout from the nodes and styles they describe. A
 * fresh piece is built by Init or InitLayout, not by being enabled, because bInitEnd starts out
 * true; only onClearChild makes the next OnEnable build again.
 */
#include "framework/debugpanel/components/DebugComp_Base.h"

#include "engine/reflect/Reflect.h"

namespace QV::DebugPanel {

REFLECT(DebugComp_Base, UiComponent, sName, bLayoutInitialized, bInitEnd)

Ref<DebugComp_Base> DebugComp_Base::Init(Transform& parent, const Type& type, bool bInitLayout) {
    if (!type.IsA(StaticType())) {
        throw Error("type must inherit from KXDebugComp_Base");
    }
    const auto piece = Utils::CreateRectNode("", parent).sceneObject().AddComponent(type).As<DebugComp_Base>();
    if (bInitLayout) {
        InitLayout(*piece);
    }
    return piece;
}

void DebugComp_Base::InitLayout(DebugComp_Base& ins) {
    ins.Build();
    ins.bLayoutInitialized = true;
}

void DebugComp_Base::onClearChild() {
    for (const auto& child : sceneObject().children()) {
        child->Destroy();
    }
    bInitEnd = false;
}

void DebugComp_Base::OnEnable() {
    UiComponent::OnEnable();
    if (!bInitEnd) {
        InitLayout(*this);
        // Set after the build, so one that throws is tried again at the next enabling.
        bInitEnd = true;
    }
}

void DebugComp_Base::Build() {
    // The tree is local: node pointers kept by an operation would dangle after this call.
    EleNode root = GetNode();
    sceneObject().name(root.sName);
    Utils::GenerateExistNode(root, rectTransform(), GetStyles());
    ExOperation();
}

} // namespace QV::DebugPanel
