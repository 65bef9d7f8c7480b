#pragma once

#include "framework/debugpanel/list/ScrollBase.h"
#include "framework/kernel/Prelude.h"

namespace QV::List {

class ScrollViewNodeBase;

/// Gives nodes only to the records of the window. A node that scrolls out on one side comes in on the other, so a
/// step costs the same whatever the length of the list.
class ScrollOnlyVisible : public ScrollBase {
public:
    bool OnRebuild(int newStartIndex, int newEndIndex) override;
    bool OnDataChanged_ResetChangedNodes(std::span<const int> lChangedIndex) override;
    bool OnScrollValueChanged(Vec2 value, int newStartIndex, int newEndIndex) override;

protected:
    /// The view's own list: node k shows the record `iVisiableStartIndexCached` + k.
    std::vector<Ref<ScrollViewNodeBase>>& lVisiableItemNodes() const;

    int iVisiableStartIndexCached = -1;
    int iVisiableEndIndexCached = -1;

private:
    int KeepOnly(int start, int end) const;
    Ref<ScrollViewNodeBase> NewNode(int index) const;
    void Place(ScrollViewNodeBase& node, int index) const;

    REFLECTED
};

} // namespace QV::List
