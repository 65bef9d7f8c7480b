#pragma once

#include "framework/kernel/ModuleAbstract.h"
#include "framework/presentation/image/IImageCommon.h"

#include <set>

namespace QV {

class ImageCommon final : public ModuleAbstract, public IImageCommon {
public:
    ImageCommon();

    int SetImgForTarget(const Component& target, std::string_view sId, const Rect& rect = {}) override;
    int LoadSprite(std::string_view sId, const SpriteCallback& callBack) override;
    int LoadTexture(std::string_view sId, const TextureCallback& callBack) override;
    void CancelLoad(int loadId) override { _loading.erase(loadId); }

    /// A copy of another size; each pixel takes the nearest of the source.
    static std::shared_ptr<Texture> ScaleTexture(const Texture& source, int targetWidth, int targetHeight);
    /// Throws unless the text is a picture file in Base64.
    static std::shared_ptr<Sprite> Base64ToSprite(std::string_view base64String);

    void Shutdown() override { _loading.clear(); }

private:
    enum class WhenCancelled { KeepHold, GiveHoldBack };

    int Load(std::string_view id, const SpriteCallback& callBack, WhenCancelled whenCancelled);

    std::set<int> _loading; // The load ids whose result is still wanted.
    int _lastLoadId = 0;

    REFLECTED
};

} // namespace QV
