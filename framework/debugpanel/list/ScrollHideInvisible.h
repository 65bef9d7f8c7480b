#pragma once

#include "framework/debugpanel/list/ScrollBase.h"
#include "framework/kernel/Prelude.h"

namespace QV::List {

/// Keeps a node for every record, and deactivates those outside the window.
class ScrollHideInvisible final : public ScrollBase {
public:
    bool OnScrollValueChanged(Vec2 value, int newStartIndex, int newEndIndex) override;

    REFLECTED
};

} // namespace QV::List
