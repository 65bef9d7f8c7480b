#pragma once

#include "engine/ui/graphics/Image.h"
#include "framework/kernel/Prelude.h"

namespace QV::Comp {

/// Plays sprites on an image, over and over, counting in ticks of 0.016 game seconds.
class FrameAnim final : public Component {
public:
    void CheckValues(std::string_view where) override;

    int iFrameOneCount = 5;     ///< Ticks for each frame.
    bool bPlayDestroy = false;  ///< The object is destroyed after one pass.
    bool bStopReset = false;    ///< Disabling goes back to the start.
    int delayFrameTime = 0;     ///< Ticks before the first frame.
    int intervalFrameCount = 0; ///< Blank ticks between two passes.
    bool bStartRandom = false;
    float sort = 0;         ///< Only kept.
    Vec3 needV3Position{0}; ///< Only kept.
    Action onComplete;      ///< Runs after each pass.

    const std::vector<std::shared_ptr<Sprite>>& lSprite() const { return _lSprite; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void Tick();
    void Rewind();
    void Show(int frame) const { _image->sprite(_lSprite.at(std::size_t(frame))); }

    Ref<Image> _image;
    std::vector<std::shared_ptr<Sprite>> _lSprite;
    int iFrameCount = 0;
    int iCurDelayFrameTime = 0;
    Color originalColor;

    REFLECTED
};

} // namespace QV::Comp
