/*
 * Finds pictures by table row, sheet or path and hands them to callbacks or puts them into an
 * image. The public loads end in `Load`, which keeps the id of a pending load in `_loading`; an id
 * that is gone from there when the answer comes marks the load as cancelled. Cutting and scaling
 * share `Resample`, which makes a new sprite and leaves the source alone.
 */
#include "framework/presentation/image/ImageCommon.h"

#include "engine/core/Log.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/flat/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "framework/kernel/ModuleEntry.h"
#include "framework/kernel/config/IConfigCommon.h"
#include "framework/kernel/qv.h"
#include "framework/kernel/util/TString.h"
#include "framework/presentation/load/ILoadCommon.h"

namespace QV {

REFLECT(ImageCommon, ModuleAbstract, SetImgForTarget, LoadSprite, LoadTexture, CancelLoad, ScaleTexture, Base64ToSprite)

namespace {

constexpr int kMaxSide = 4096;

/// Resamples the part of `source` that `area` gives from its lower-left corner.
std::shared_ptr<Sprite> Resample(const Sprite& source, const Rect& area, glm::ivec2 size) {
    if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > kMaxSide) {
        throw Error("The picture's size is invalid.");
    }
    const Bitmap pixels = source.Rasterize(1);
    // `area` counts y upwards while bitmap rows count down from the top. In a picture 100 high, an
    // area from y 10 to 30 begins at row 70.
    const Vec2 topLeft(area.min.x, float(pixels.size.y) - area.max().y);
    Bitmap result(size);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // Samples at pixel centres: shrinking 4 pixels to 2 reads columns 1 and 3. The clamp
            // below repeats the edge pixels where the area reaches past the picture.
            const Vec2 at = topLeft + (Vec2(x, y) + 0.5f) / Vec2(size) * area.size;
            const glm::ivec2 nearest = glm::clamp(at, Vec2(0), Vec2(pixels.size - 1));
            result.At(x, y) = pixels.At(nearest.x, nearest.y);
        }
    }
    return std::make_shared<Sprite>(std::move(result));
}

std::shared_ptr<Sprite> FindInSheet(std::string_view sheet, std::string_view name) {
    const auto sprites = qv::load().LoadAssets<Sprite>(sheet);
    const auto found = std::ranges::find_if(sprites, [&](const auto& each) { return each && each->name() == name; });
    return found == sprites.end() ? nullptr : *found;
}

} // namespace

IImageCommon& qv::image() { return ModuleEntry::GetModule<IImageCommon>(); }

ImageCommon::ImageCommon() {
    qv::load();
    bInitEnd = true;
}

int ImageCommon::SetImgForTarget(const Component& target, std::string_view sId, const Rect& rect) {
    if (sId.empty()) {
        return 0;
    }
    SceneObject& object = target.sceneObject();
    // An object with some other graphic gets no image; the lookup then gives null and the call
    // ends with 0.
    const Ref<Image> image =
        object.GetComponent<Graphic>() ? object.GetComponent<Image>() : object.AddComponent<Image>();
    if (!image) {
        Log::Info("无效目标");
        return 0;
    }
    const auto show = [image, rect](const std::shared_ptr<Sprite>& sprite) {
        // A null sprite goes to the image as it is. A cut takes its pixel size from `rect`, so a
        // side below 1 throws.
        image->sprite(sprite && rect != Rect{} ? Resample(*sprite, rect, rect.size) : sprite);
    };
    return LoadSprite(sId, {image, show});
}

int ImageCommon::LoadSprite(std::string_view sId, const SpriteCallback& callBack) {
    // A sprite that arrives after its cancel stays held, whereas `LoadTexture` has it unloaded.
    return Load(sId, callBack, WhenCancelled::KeepHold);
}

int ImageCommon::LoadTexture(std::string_view sId, const TextureCallback& callBack) {
    return Load(sId, callBack, WhenCancelled::GiveHoldBack);
}

std::shared_ptr<Texture> ImageCommon::ScaleTexture(const Texture& source, int targetWidth, int targetHeight) {
    return Resample(source, {.size = source.size()}, {targetWidth, targetHeight});
}

std::shared_ptr<Sprite> ImageCommon::Base64ToSprite(std::string_view base64String) {
    return std::make_shared<Sprite>(Bitmap::Decode(TString::FromBase64(base64String)));
}

int ImageCommon::Load(std::string_view id, const SpriteCallback& callBack, WhenCancelled whenCancelled) {
    if (!qv::bInitComplete) {
        return 0;
    }
    const auto row = qv::config().tables().TbImg().GetOrDefault(id);
    const std::string_view name = row && !row->path.empty() ? row->path : id;
    if (row && !row->imagePlist.empty()) {
        callBack(FindInSheet(row->imagePlist, name));
        return 0;
    }
    if (name.empty()) {
        return 0;
    }
    // Entered before the load starts, so an answer inside the call still counts as wanted.
    const int loadId = *_loading.insert(++_lastLoadId).first;
    const auto deliver = [=, this](const std::string&, const std::shared_ptr<Asset>& asset, float, const Value&) {
        // The id is erased first, so the callback runs once at most and cancelling from within it
        // has no effect. After `CancelLoad` or `Shutdown` nothing is left to erase and the
        // callback stays silent.
        if (_loading.erase(loadId) > 0) {
            callBack(std::dynamic_pointer_cast<Sprite>(asset));
        } else if (whenCancelled == WhenCancelled::GiveHoldBack) {
            qv::load().UnloadAsset(asset);
        }
    };
    const auto forget = [this, loadId](auto&&...) { CancelLoad(loadId); };
    qv::load().LoadAssetAsync<Sprite>(name, LoadCallbacks({this, deliver}, {this, forget}));
    return loadId;
}

} // namespace QV
