#pragma once

#include "engine/ui/widgets/HandleTrack.h"

namespace Engine {

/// Picks a value from 0 to 1, and fills its track up to there.
class Slider final : public HandleTrack {
public:
    Ref<RectTransform> fillRect() const { return _fillRect; }
    void fillRect(const Ref<RectTransform>& value) { Set(_fillRect, value); }

private:
    void Show() const override;

    Ref<RectTransform> _fillRect;

    REFLECTED
};

} // namespace Engine
