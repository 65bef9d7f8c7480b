#pragma once

#include "engine/ui/widgets/HandleTrack.h"

namespace Engine {

/// A track whose handle is as long as the share of the content that is in view.
class Scrollbar final : public HandleTrack {
public:
    float size() const { return _size; }
    void size(float value) { Set(_size, Clamp01(value)); }

private:
    float handleShare() const override;

    float _size = 0.2f;

    REFLECTED
};

} // namespace Engine
