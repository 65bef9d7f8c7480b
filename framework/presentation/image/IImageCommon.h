#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "framework/kernel/Prelude.h"

#include <string_view>

namespace Engine {
class Component;
class Sprite;
} // namespace Engine

namespace QV {

/// Every picture is an asset of its own, so a sprite is its own texture.
using Texture = Sprite;

/// Turns ids of the image table into pictures; an id without a row is a resource path. A picture of a sheet, which is a
/// folder, arrives inside the call, any other later. Each call gives a load id for `CancelLoad`, or 0 when nothing was
/// queued.
class IImageCommon {
public:
    using SpriteCallback = Delegate<void(const std::shared_ptr<Sprite>&)>;
    using TextureCallback = Delegate<void(const std::shared_ptr<Texture>&)>;

    virtual ~IImageCommon() = default;

    /// Shows the picture in the image of the target's object, which gets one if it has none. A `rect` other than the
    /// zero rectangle is cut from the picture, counted from its lower-left corner.
    virtual int SetImgForTarget(const Component& target, std::string_view sId, const Rect& rect = {}) = 0;

    /// The callback never runs for a missing file, and gets null for a picture that its sheet lacks.
    virtual int LoadSprite(std::string_view sId, const SpriteCallback& callBack) = 0;
    virtual int LoadTexture(std::string_view sId, const TextureCallback& callBack) = 0;

    virtual void CancelLoad(int loadId) = 0;
};

} // namespace QV
