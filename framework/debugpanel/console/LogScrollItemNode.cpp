#include "framework/debugpanel/console/LogScrollItemNode.h"

#include "engine/reflect/Reflect.h"
#include "framework/debugpanel/builder/Utils.h"

namespace QV::DebugPanel {

REFLECT(LogScrollItemNode, List::ScrollViewNodeBase, text_content, toggle)

void LogScrollItemNode::OnInit() {
    text_content = NodeBuilder::Utils::Find<Text>(*this, "ToggleLayout/text_title");
    toggle = NodeBuilder::Utils::Find<Toggle>(*this, "ToggleLayout");
    toggle->onValueChanged.Add({this, &LogScrollItemNode::OnToggleValueChanged});
    toggle->isOn(false);
}

void LogScrollItemNode::OnHide(const Value& userData) {
    ScrollViewNodeBase::OnHide(userData);
    toggle->isOn(false);
}

} // namespace QV::DebugPanel
