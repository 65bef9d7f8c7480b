#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/render/flat/Sprite.h"
#include "engine/render/solid/Mesh.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Template.h"
#include "engine/storage/SqliteStore.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/text/Text.h"
#include "tests/fuzz/Sandbox.h"
#include "tests/fuzz/Targets.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>

namespace Testing {

using namespace Engine;

namespace {

Ref<Transform> NewCanvas() { return &SceneObject::Create("Canvas")->AddComponent<Canvas>()->transform(); }

void CheckLines(std::string_view input, float width) {
    TextLines text;
    text.Parse(input, true);
    text.Break(width);
    Require(text.characters().size() <= input.size(), "parsing adds no characters");
    std::size_t next = 0;
    const auto skipBlanksUpTo = [&](std::size_t end) {
        Require(next <= end && end <= text.characters().size(), "lines follow each other inside the text");
        for (; next < end; ++next) {
            Require(TextLines::IsBlank(text.characters()[next].code), "only blanks fall between lines");
        }
    };
    for (const TextLines::Line& line : text.lines()) {
        skipBlanksUpTo(line.begin);
        next = line.end;
    }
    skipBlanksUpTo(text.characters().size());
}

/// Rasterises the picture, and checks that it leaves none of SDL's memory held. Our leaks inside SDL's reader of
/// drawings hide behind the suppression of its own, so its blocks are counted here.
Bitmap RasterizeFreeing(const Sprite& sprite, float density) {
    // SDL makes a thread's error text at its first error; made here, it is not counted against a drawing.
    [[maybe_unused]] static const int errorTextMade = SDL_SetError("none yet");
    const int before = SDL_GetNumAllocations();
    try {
        Bitmap bitmap = sprite.Rasterize(density);
        Require(SDL_GetNumAllocations() == before, "a drawing that is read leaves none of SDL's memory held");
        return bitmap;
    } catch (const Error&) {
        // The reader drops one block of a drawing that it parsed but found to have no size.
        Require(SDL_GetNumAllocations() - before <= 1, "a drawing that is refused leaves no more held than that");
        throw;
    }
}

/// Draws the picture no larger than a button, and reads a pixel as a tap on it would.
void CheckSprite(const Sprite& sprite) {
    constexpr float kLongestSide = 64;
    const Vec2 size = sprite.size();
    Require(size.x >= 1 && size.y >= 1, "a picture has a size");
    const Bitmap bitmap = RasterizeFreeing(sprite, std::min(1.0f, kLongestSide / std::max(size.x, size.y)));
    Require(bitmap.pixels.size() == std::size_t(bitmap.size.x) * std::size_t(bitmap.size.y), "every pixel is there");
    if (!sprite.isDrawing()) {
        const float alpha = sprite.AlphaAt({0.5f, 0.5f});
        Require(alpha >= 0 && alpha <= 1, "a pixel's alpha is a fraction");
    }
}

/// Loads the input as an asset of that suffix, whose files hide the shipped ones, and checks what it gives.
template <class T> void LoadAsAsset(std::string_view input, std::string_view suffix, void (*check)(const T&)) {
    Sandbox sandbox(FolderWith(fmt::format("fuzzed{}", suffix), input));
    try {
        if (const std::shared_ptr<T> asset = Resources::Get().Load<T>("fuzzed")) {
            check(*asset);
        }
    } catch (const Error& error) {
        Log::Exception(error);
    }
}

void CheckMesh(const Mesh& mesh) {
    Require(mesh.triangles.size() % 3 == 0, "the triangles have three corners");
    Require(std::ranges::all_of(mesh.triangles, [&](std::uint32_t corner) { return corner < mesh.vertices.size(); }),
            "the triangles join vertices of the mesh");
    for (const std::size_t count : {mesh.normals.size(), mesh.colors.size()}) {
        Require(count == 0 || count == mesh.vertices.size(), "each vertex has its normal and colour");
    }
}

void CheckClip(const AudioClip& clip) { Require(clip.length() >= 0, "a sound has a length"); }

} // namespace

void FuzzModel(std::string_view input) { LoadAsAsset<Mesh>(input, ".model.json", CheckMesh); }

void FuzzPng(std::string_view input) { LoadAsAsset<Sprite>(input, ".png", CheckSprite); }

void FuzzSvg(std::string_view input) { LoadAsAsset<Sprite>(input, ".svg", CheckSprite); }

void FuzzWave(std::string_view input) { LoadAsAsset<AudioClip>(input, ".wav", CheckClip); }

void FuzzSave(std::string_view input) {
    const std::string path = FolderWith("save.db", input) + "/save.db";
    try {
        {
            SqliteStore store(path);
            store.Set("Tiptoe_gold", "50");
            store.Commit();
            Require(!store.isFailing(), "a save that opens can be written");
        }
        const SqliteStore reopened(path);
        const std::string* gold = reopened.Find("Tiptoe_gold");
        Require(gold && *gold == "50", "what was written is read back");
    } catch (const Error& error) {
        Log::Exception(error);
    }
}

void FuzzTemplates(std::string_view input) {
    try {
        Json description = Json::Parse(input);
        Sandbox sandbox;
        const Template original("fuzzed", std::move(description));
        original.Instantiate(NewCanvas());
        Canvas::ForceUpdateCanvases();
        sandbox.RunFrames(2);
    } catch (const Error& error) {
        Log::Exception(error);
    }
}

void FuzzText(std::string_view input) {
    Sandbox sandbox;
    for (const float width : {0.0f, 4.0f, 1000.0f}) {
        CheckLines(input, width);
    }
    const Ref<Text> label = SceneObject::Create("Label", NewCanvas())->AddComponent<Text>();
    label->text(input);
    label->bestFit(true);
    Require(label->preferredWidth() >= 0 && label->preferredHeight() >= 0, "the text has a size");
    Require(label->shownFontSize() >= label->minFontSize(), "the text shrinks no further than allowed");
    label->caret(input.size() / 2);
    Require(label->CaretAt({10, 0}) <= input.size(), "the caret stays inside the text");
}

} // namespace Testing
