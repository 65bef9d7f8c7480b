#include "framework/debugpanel/inspect/table/TableScrollItemNode.h"

#include "engine/reflect/Reflect.h"
#include "framework/debugpanel/builder/Utils.h"

namespace QV::DebugPanel {

REFLECT(TableScrollItemNode, List::ScrollViewNodeBase, text_content, toggle)

void TableScrollItemNode::OnInit() {
    text_content = NodeBuilder::Utils::Find<Text>(*this, "text_title");
    toggle = GetComponent<Toggle>();
    toggle->onValueChanged.Add({this, &TableScrollItemNode::OnToggleValueChanged});
    toggle->isOn(false);
}

void TableScrollItemNode::OnHide(const Value& userData) {
    ScrollViewNodeBase::OnHide(userData);
    toggle->isOn(false);
}

void TableScrollItemNode::OnToggleValueChanged(bool isOn) {
    // The toggle has just put its own, empty title back.
    if (const auto* row = dynamic_cast<const TableScrollItemData*>(itemData().get())) {
        text_content->text(row->sTableId);
    }
    OnToggled(*this, isOn);
}

} // namespace QV::DebugPanel
