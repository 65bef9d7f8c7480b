/*
 * Drives a view from creation to destruction and holds it back while the framework is still
 * starting. A view created early is switched off and waits for the start-up event; otherwise it is
 * bound and awakened at once. At each stage the `qv_` operation runs before its `QV` partner.
 * Binding fills the node cache that the lookups read.
 */
#include "framework/kernel/view/BaseNode.h"

#include "framework/kernel/config/SDKConfig.h"
#include "framework/kernel/events/IEventCommon.h"
#include "framework/kernel/log/IGameLog.h"
#include "framework/kernel/qv.h"
#include "framework/kernel/view/NodeClassExtension.h"

namespace QV {

REFLECT(BaseNodeIReference, Component)
REFLECT(BaseNode, BaseNodeIReference)

Ref<Transform> BaseNode::Find(std::string_view sName, bool bLog) const {
    // Looks in the cache alone, so nothing is found before `qv_Awake` has bound the view.
    const Ref<Transform>* node = dNodeCache.Find(sName);
    if (!node && bLog) {
        qv::log().Warning("{0}:nodeName = {1} is no exist", GetType().name(), sName);
    }
    return node ? *node : nullptr;
}

bool BaseNode::isCheckNodeName() const { return SDKConfig::instance().bForceNodeNaming; }

void BaseNode::qv_Awake() {
    if (bBindClassInstance()) {
        NodeClassExtension::BindClassInstance(*this, isCheckNodeName(), dNodeCache);
    }
}

void BaseNode::qv_OnDestroy() {
    dNodeCache.clear();
    dBtnClickCollTime.clear();
}

void BaseNode::OnCreate() {
    _isHeldBack = !qv::bInitComplete;
    if (_isHeldBack) {
        sceneObject().SetActive(false);
        qv::events().On(EnumEventType::SDK_Init_Complete, {this, &BaseNode::onSdkInitEnd});
    } else {
        qv_Awake();
        QVAwake();
    }
}

void BaseNode::OnEnable() {
    qv_OnEnable();
    QVOnEnable();
}

void BaseNode::OnStart() {
    qv_Start();
    QVStart();
}

void BaseNode::OnDisable() {
    if (qv::bInitComplete) {
        qv_OnDisable();
        QVOnDisable();
    }
}

void BaseNode::OnDestroy() {
    // A view still held back was not awakened, so it gets no destroy operations, but its
    // subscription must go before the object does.
    if (qv::bInitComplete && !_isHeldBack) {
        qv_OnDestroy();
        QVOnDestroy();
    }
    if (_isHeldBack && qv::manager() && !qv::bExiting()) {
        qv::events().Off(EnumEventType::SDK_Init_Complete, {this, &BaseNode::onSdkInitEnd});
    }
}

void BaseNode::onSdkInitEnd(TEventArgs&) {
    qv::events().Off(EnumEventType::SDK_Init_Complete, {this, &BaseNode::onSdkInitEnd});
    _isHeldBack = false;
    // Disabled while its object is activated, the view is not enabled ahead of its awake
    // operations; the last line enables it once they are done.
    enabled(false);
    sceneObject().SetActive(true);
    qv_Awake();
    QVAwake();
    enabled(true);
}

Ref<Component> BaseNode::FindComponent(std::string_view name, const Type& type, bool logs) const {
    const Ref<Transform> node = Find(name, logs);
    const Ref<Component> component = node ? node->sceneObject().GetComponent(type) : nullptr;
    // `Find` has already reported a missing node, so this speaks up just for a missing component.
    if (node && !component && logs) {
        qv::log().Warning("{0}:node = {1},Component = {2} is no exist", GetType().name(), name, type.name());
    }
    return component;
}

} // namespace QV
