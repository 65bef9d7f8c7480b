/*
 * Builds one page that holds the widgets and several scripts together, then checks that its texts
 * fit and that a frame of it stays cheap to draw. The sprites and prefabs are string constants
 * written out as assets, and the page refers to them by file name without the extension. They
 * therefore have to be written before Build instantiates the page. The texts are checked first,
 * and the draw calls are counted afterwards with the dropdown tapped open.
 */
#include "engine/render/Renderer.h"
#include "engine/ui/text/Text.h"
#include "tests/engine/ui/UiTest.h"

#include <cstdlib>

namespace Testing {

namespace {

using GalleryTest = UiTest;

// The border of 28 is wider than the corner radius of 26, so the corners lie wholly inside it and
// 8 of the 64 units are left between the borders. The white shape is 6 units shorter than the grey
// one, which shows as a rim along the bottom.
constexpr std::string_view kRound = R"(<svg width="64" height="64" data-border="28 28 28 28">
    <rect width="64" height="64" rx="26" fill="#bbb"/><rect width="64" height="58" rx="26" fill="#fff"/></svg>)";
// A radius of 31 about the centre of a 64 square leaves one unit clear on each side.
constexpr std::string_view kDisc = R"(<svg width="64" height="64"><circle cx="32" cy="32" r="31" fill="#fff"/></svg>)";

// The text takes no pointer hits, so a tap on a label goes to the button or field it lies on.
constexpr std::string_view kLine = R"({"components": {"RectTransform": {"stretch": [20, 0, 20, 4]},
    "Text": {"alignment": "MiddleLeft", "color": "#334", "raycastTarget": false}}})";
// A row is at least 96 high and asks for no share of spare height. That leaves the page's spare
// height to the scroll view, which has a flexibleHeight of 1.
constexpr std::string_view kRow =
    R"({"components": {"RectTransform": {}, "LayoutElement": {"minHeight": 96, "flexibleHeight": 0},
    "HorizontalLayoutGroup": {"spacing": 16}}})";
// The graphic is found by the child's name, so "mark" has to match in both places. Nodes based on
// this prefab add only their own isOn and group.
constexpr std::string_view kToggle =
    R"({"components": {"Image": {"sprite": "round"}, "Toggle": {"graphic": "mark"}},
    "children": [{"name": "mark", "components": {"RectTransform": {"sizeDelta": 48}, "Image": {"sprite": "disc", "color": "#4c5"}}}]})";

// The literal is raw, so \n and \t reach the JSON parser as escapes and become line breaks and
// tabs there. The slider's lane is inset by 28 on both sides and the fill is 56 wider than its
// share of the lane, so even at value 0 the fill has room for both 28 borders of the round sprite.
// The small print holds a stray closing tag and a bad colour on purpose, as both have to show as
// plain text.
constexpr const char* kGallery =
    R"({"name": "page", "components": {"RectTransform": {"stretch": 0}, "Image": {"color": "#4a5aa8"},
    "VerticalLayoutGroup": {"spacing": 16, "childForceExpandHeight": false, "padding": {"left": 24, "right": 24, "top": 24, "bottom": 24}}},
  "children": [
    {"components": {"Text": {"text": "Victory! 胜利 승리", "fontSize": 72, "color": "#ffd84a", "outlineWidth": 6, "outlineColor": "#38204a", "shadowOffset": [0, -6]}}},
    {"components": {"Text": {"alignment": "UpperLeft", "text": "Hide <b>and <color=#ffd84a>seek</color></b>, Größe, déjà vu ▽ ▷\nIşığı söndür, İstanbul çağırıyor\nTrốn tìm: người chơi đã được cứu\n捉迷藏开始了，快找个地方躲起来。繁體遊戲開始，請選擇角色。かくれんぼがはじまるよ、コインをあつめよう！ 숨바꼭질을 시작합니다"}}},
    {"components": {"Text": {"fontSize": 18, "alignment": "UpperLeft", "text": "[09:05:03] Small print: illegible milliseconds? 异常 警告\n\tTabbed </b> <color=oops> stays as written"}}},
    {"name": "buttons", "base": "row", "children": [
      {"name": "play", "components": {"Image": {"sprite": "round", "color": "#fb3"}, "Button": {}}, "children": [{"base": "line", "components": {"Text": {"text": "Play", "alignment": "MiddleCenter"}}}]},
      {"components": {"Image": {"sprite": "round", "color": "#fb3"}, "Button": {}}, "children": [{"base": "line", "components": {"Text": {"text": "Geschwindigkeit erhöhen", "bestFit": true, "alignment": "MiddleCenter"}}}]},
      {"components": {"Image": {"sprite": "round", "color": "#fb3"}, "Button": {"interactable": false}}}]},
    {"base": "row", "components": {"ToggleGroup": {}}, "children": [
      {"base": "row_toggle", "components": {"Toggle": {"isOn": true, "group": ".."}}}, {"base": "row_toggle", "components": {"Toggle": {"group": ".."}}},
      {"components": {"Image": {"sprite": "disc", "preserveAspect": true, "fillMethod": "Radial360", "fillAmount": 0.7}}},
      {"components": {"Image": {"sprite": "round", "color": "#6e8", "fillAmount": 0.7}}}]},
    {"name": "slider", "components": {"LayoutElement": {"minHeight": 56}, "Image": {"sprite": "round", "color": "#235"}, "Slider": {"value": 0.4, "fillRect": "lane/fill", "handleRect": "lane/handle"}},
     "children": [{"name": "lane", "components": {"RectTransform": {"stretch": [28, 0, 28, 0]}}, "children": [
       {"name": "fill", "components": {"RectTransform": {"sizeDelta": [56, 0]}, "Image": {"sprite": "round", "color": "#6cf"}}},
       {"name": "handle", "components": {"RectTransform": {"sizeDelta": [68, 12]}, "Image": {"sprite": "disc"}}}]}]},
    {"name": "fields", "base": "row", "children": [
      {"name": "input", "components": {"Image": {"sprite": "round"}, "InputField": {"textComponent": "text", "placeholder": "hint"}}, "children": [
        {"name": "hint", "base": "line", "components": {"Text": {"text": "Name", "color": "#99a"}}}, {"name": "text", "base": "line"}]},
      {"name": "pick", "components": {"Image": {"sprite": "round"}, "Dropdown": {"options": ["Upper", "Middle", "Lower"], "captionText": "text"}}, "children": [{"name": "text", "base": "line"}]}]},
    {"components": {"LayoutElement": {"flexibleHeight": 1}, "Image": {"color": "#235"}, "Mask": {}, "ScrollRect": {"content": "content", "horizontal": false, "verticalScrollbar": "bar"}}, "children": [
      {"name": "content", "components": {"RectTransform": {"anchorMin": [0, 1], "anchorMax": 1, "pivot": [0.5, 1], "sizeDelta": [-60, 0]}, "ContentSizeFitter": {"verticalFit": "PreferredSize"},
        "Text": {"fontSize": 64, "text": "one\ntwo\nthree\nfour\nfive\nsix\nseven\neight\nnine\nten\neleven\ntwelve\nthirteen"}}},
      {"name": "bar", "components": {"RectTransform": {"anchorMin": [1, 0], "anchorMax": 1, "pivot": 1, "sizeDelta": [20, 0]}, "Scrollbar": {"direction": "BottomToTop", "handleRect": "handle"}},
       "children": [{"name": "handle", "components": {"RectTransform": {"stretch": 0}, "Image": {"sprite": "round"}}}]}]}]})";

/// Set GALLERY_PNG to a file name to look at it.
TEST_F(GalleryTest, EveryWidgetAndScriptFitsAndDrawsInAFewCalls) {
    WriteAsset("round.svg", kRound);
    WriteAsset("disc.svg", kDisc);
    WriteAsset("line.prefab.json", kLine);
    WriteAsset("row.prefab.json", kRow);
    WriteAsset("row_toggle.prefab.json", kToggle);
    Build(kGallery);
    // This runs before the dropdown is tapped, so it covers the page's own texts and not those of
    // the opened list. A failure prints the text concerned.
    for (const Ref<Text>& text : canvas->GetComponentsInChildren<Text>()) {
        EXPECT_TRUE(text->hasAllGlyphs() && !text->overflows()) << text->text();
    }
    ui.Tap(Node("page/fields/pick"));
    // The capture is requested before the frame is run, and the picture is read only after it.
    ui.display.Capture();
    RunFrames();
    // The limit holds for the whole page with the dropdown tapped, so a widget that needs draw
    // calls of its own can break it.
    EXPECT_LE(Renderer::Get().counts().drawCalls, 4);
    if (const char* file = std::getenv("GALLERY_PNG")) { // NOLINT(concurrency-mt-unsafe)
        ui.display.picture().SavePng(file);
    }
}

} // namespace

} // namespace Testing
