/*
 * Photographs each skin's model with the engine's own renderer and saves it as a PNG with a
 * transparent background. Studio holds the runtime and the scene, and is built before the skins
 * are loaded because its runtime is given the asset folders. Each model is drawn at four times the
 * final size on black and on white, and CutOut merges the two pictures into one.
 */
#include "engine/platform/Clock.h"
#include "engine/platform/VirtualDisplay.h"
#include "engine/render/solid/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/storage/KeyValueStore.h"

#include <fmt/format.h>

using namespace Engine;

namespace {

constexpr int kSide = 256;
constexpr int kOversampling = 4;

Vec3 Channels(Pixel pixel) { return Vec3(pixel.r, pixel.g, pixel.b) / 255.0f; }

/// One pixel of the portrait. What shows through is the difference between the picture on white and on black.
Pixel CutOut(const Bitmap& onBlack, const Bitmap& onWhite, int x, int y) {
    Vec4 sum(0);
    for (int sample = 0; sample < kOversampling * kOversampling; ++sample) {
        const int column = x * kOversampling + sample % kOversampling;
        const int row = y * kOversampling + sample / kOversampling;
        const Vec3 color = Channels(onBlack.At(column, row));
        // On black a pixel shows color times alpha; white adds 1 - alpha to each channel.
        // Half-transparent red gives (0.5, 0, 0) and (1, 0.5, 0.5): green differs by 0.5, so alpha
        // is 0.5.
        sum += Vec4(color, 1 - (Channels(onWhite.At(column, row)) - color).g);
    }
    // The summed color is already weighted by alpha, so it is divided by the summed alpha, not by
    // 16; otherwise edges would darken. An empty block has no alpha to divide by and stays black.
    const Vec3 color = sum.w > 0 ? Vec3(sum) / sum.w : Vec3(0);
    return Pixel::From({color.r, color.g, color.b, sum.w / (kOversampling * kOversampling)});
}

class Studio {
public:
    Studio() { Resources::Get().Require<Template>("figures/studio")->Instantiate(); }

    Bitmap Portray(const Template& look) {
        const Ref<SceneObject> figure = look.Instantiate();
        for (const char* onFloor : {"ring", "shadow"}) {
            figure->transform().Find(onFloor)->sceneObject().SetActive(false);
        }
        const Bitmap onBlack = Photograph(kBlack);
        const Bitmap onWhite = Photograph(kWhite);
        // The figure is not destroyed here, so it must be switched off to keep it out of the next
        // skin's picture.
        figure->SetActive(false);

        Bitmap portrait({kSide, kSide});
        for (int i = 0; i < kSide * kSide; ++i) {
            portrait.pixels[i] = CutOut(onBlack, onWhite, i % kSide, i / kSide);
        }
        return portrait;
    }

private:
    Bitmap Photograph(Color background) {
        Camera::main()->backgroundColor = background;
        // The capture is asked for before the frame that it is to record, and the picture is read
        // after it.
        _display.Capture();
        _runtime.RunFrame();
        return _display.picture();
    }

    // The order of these members matters: the runtime holds pointers to the other three, so it is
    // built last and destroyed first.
    ManualClock _clock;
    KeyValueStore _store;
    VirtualDisplay _display{glm::ivec2(kSide * kOversampling)};
    Runtime _runtime{{.clock = &_clock, .store = &_store, .display = &_display, .assetFolders = ShippedAssetFolders()}};
};

} // namespace

/// Renders the shop's portrait of every skin from its model.
int main(int argc, char** argv) try {
    if (argc != 2) {
        fmt::print(stderr, "usage: make_portraits assets/portraits\n");
        return 2;
    }
    Studio studio;
    // Skins are numbered from 0, and the first number without a template ends the loop, so a gap
    // would cut off the skins after it.
    for (int skin = 0; const auto look = Resources::Get().Load<Template>(fmt::format("figures/player{}", skin));
         ++skin) {
        studio.Portray(*look).SavePng(fmt::format("{}/player{}.png", argv[1], skin));
    }
    return 0;
} catch (const std::exception& error) {
    std::fputs(error.what(), stderr);
    return 1;
}
