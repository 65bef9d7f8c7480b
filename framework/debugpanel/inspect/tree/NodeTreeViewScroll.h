#pragma once

#include "framework/debugpanel/list/ScrollOnlyVisible.h"
#include "framework/kernel/Prelude.h"

namespace QV::DebugPanel {

/// Also keeps the rows' details buttons at the viewport's right edge, however wide the rows are.
class NodeTreeViewScroll final : public List::ScrollOnlyVisible {
public:
    bool OnScrollValueChanged(Vec2 value, int newStartIndex, int newEndIndex) override;
    void ResetImgPosition() const;

    REFLECTED
};

} // namespace QV::DebugPanel
