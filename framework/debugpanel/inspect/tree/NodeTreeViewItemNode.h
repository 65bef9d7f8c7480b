#pragma once

#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "framework/debugpanel/list/ScrollViewNodeBase.h"
#include "framework/kernel/Prelude.h"

namespace QV::DebugPanel {

/// Shows a row of a collapsible list: its first child is the text, and a second one the details button.
class NodeTreeViewItemNode final : public List::ScrollViewNodeBase {
public:
    static constexpr float kDetailWidth = 100;

    Ref<Text> text_Title;
    Ref<Image> img_showDetail;
    Delegate<void(NodeTreeViewItemNode&, const PointerEvent&)> OnNodePointerClick;

    /// Whether a point of the screen lies on the details button.
    bool HitsDetail(Vec2 screenPoint) const;

    void OnPointerClick(const PointerEvent& event) override { OnNodePointerClick(*this, event); }

private:
    bool bBindClassInstance() const override { return false; }
    void OnInit() override;

    REFLECTED
};

} // namespace QV::DebugPanel
