#include "engine/core/Log.h"
#include "engine/scene/Template.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/text/Text.h"
#include "tests/fuzz/Sandbox.h"
#include "tests/fuzz/Targets.h"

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

} // namespace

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
