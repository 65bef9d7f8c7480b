/*
 * Builds trees of EleNode descriptions into scene objects and checks what the styles do to them.
 * Build sets up a canvas with a root rectangle and runs the builder, while Noting makes styles
 * that write to notes, so a test can read the order of operations as a list. The toggle, input
 * field and slider layouts are driven through ui, whose display the engine gets in Configure.
 */
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/GraphicRaycaster.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Toggle.h"
#include "framework/debugpanel/builder/Utils.h"
#include "tests/support/EngineTest.h"
#include "tests/support/UiDriver.h"

#include <gmock/gmock.h>

namespace Testing {

namespace {

using namespace QV::NodeBuilder;
using testing::ElementsAre;

class NodeBuilderTest : public EngineTest {
protected:
    // Members die before the base class does, so the engine is stopped here, while the display it
    // was given still exists.
    ~NodeBuilderTest() override { StopEngine(); }
    void Configure(Platform& platform) override { platform.display = &ui.display; }

    /// Builds the node as a piece of 400 by 40 on a canvas.
    RectTransform& Build(EleNode node, const Styles& styles = {}) {
        const Ref<SceneObject> canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<GraphicRaycaster>();
        canvas->AddComponent<EventSystem>();
        RectTransform& frame = Utils::CreateRectNode("Frame", canvas->transform());
        frame.sizeDelta({400, 40});
        RectTransform& root = Utils::CreateRectNode(node.sName, frame);
        Utils::GenerateExistNode(node, root, styles);
        return root;
    }

    EleStyle Noting(const std::string& name) {
        return EleStyle().Then([this, name](const EleNode& node) { notes.push_back(name + ":" + node.sName); });
    }

    UiDriver ui{[this] { RunFrames(); }};
    std::vector<std::string> notes;
};

TEST_F(NodeBuilderTest, KeysSelectNodesAndOperationsRunStyleByStyle) {
    // The key list of Deep holds empty entries, a blank and a repeated "one", yet each of its two
    // styles runs once on it.
    const EleNode tree{"Root", {{"A", {{"Deep", {}, ",two,, one,one"}}, "one"}, {"B", {}, Noting("own")}}};
    Build(tree, {{"*", Noting("top")},
                 {"one", Noting("one")},
                 {"two", Noting("two")},
                 {"Root/*", Noting("children")},
                 {"Root/B", Noting("path")},
                 {"B", Noting("unlisted")}});
    EXPECT_THAT(
        notes, ElementsAre("top:Root", "one:A", "one:Deep", "children:A", "children:B", "two:Deep", "own:B", "path:B"));
}

TEST_F(NodeBuilderTest, AStyleUnderANameAndAPathIsOneStyle) {
    Styles styles{{"shared", Noting("shared")}, {"Root/*", Noting("children")}};
    // As one style, "shared" runs on A and B together. A separate copy would first be met at B and
    // note shared:B last.
    styles.Share("Root/B", "shared");
    Build({"Root", {{"A", {}, "shared"}, EleNode("B")}}, styles);
    EXPECT_THAT(notes, ElementsAre("shared:A", "shared:B", "children:A", "children:B"));
}

TEST_F(NodeBuilderTest, LaterStylesOverrideGeometryAndReuseComponents) {
    const EleNode tree{"Root",
                       {{"Filled", {}, EleStyle().Size(5, 5).With<Image>()},
                        {"Inset", {}, EleStyle().Size(7, 7).Anchors({0, 0}, {0.5f, 1}, {10, 2}, {0, -2})}}};
    const RectTransform& root =
        Build(tree, {{"Root", EleStyle::Fill()}, {"Root/Filled", EleStyle::Fill().Pivot(1, 0).With<Image>()}});
    const auto& filled = Utils::Find<RectTransform>(root, "Filled");
    EXPECT_EQ(filled.screenRect(), root.screenRect());
    EXPECT_EQ(filled.pivot(), Vec2(1, 0));
    EXPECT_EQ(filled.sceneObject().GetComponentsInChildren<Image>().size(), 1U);
    // Half of 400 less the inset of 10 is 190, and 40 less 2 at both ends is 36.
    EXPECT_EQ(Utils::Find<RectTransform>(root, "Inset").rect().size, Vec2(190, 36));
}

TEST_F(NodeBuilderTest, AFailingOperationEndsTheBuildAndLeavesTheObjects) {
    const EleStyle failing = EleStyle().Then([](const EleNode&) { throw Error("no"); });
    EXPECT_THROW(Build({"Root", {{"A", {}, failing}, {"B", {}, Noting("later")}}}), Error);
    EXPECT_TRUE(notes.empty());
    // B's object is there although the operation on A threw, so objects are created before the
    // operations run.
    EXPECT_TRUE(SceneObject::Find("B"));
}

TEST_F(NodeBuilderTest, AToggleStartsSilentlyAndShowsItsState) {
    std::vector<bool> heard;
    const auto listener = [&](bool isOn) { heard.push_back(isOn); };
    RectTransform& root =
        Build(EleStyle::ToggleLayout("off", "on", true, true, listener, nullptr, "T", 18), {{"T", EleStyle::Fill()}});
    EXPECT_EQ(Utils::Find<Text>(root, "text_title").text(), "on");

    ui.Tap(root.sceneObject());
    // A call during the build would have put true in front of this one.
    EXPECT_THAT(heard, ElementsAre(false));
    EXPECT_EQ(Utils::Find<Text>(root, "text_title").text(), "off");
    EXPECT_TRUE(Utils::Find<Image>(root, "Checkmark").concealed());
    EXPECT_EQ(root.GetComponent<Image>()->color(), (Color{0, 1, 1, 1}));
}

TEST_F(NodeBuilderTest, AnInputFieldShowsItsTextAndReportsAtTheEndOfEditing) {
    const auto listener = [&](const std::string& text) { notes.push_back(text); };
    const RectTransform& root =
        Build(EleStyle::InputFieldLayout("Name", "ab", listener, "I"), {{"I", EleStyle::Fill()}});
    const auto& shown = Utils::Find<Text>(root, "InputField/text_content");
    EXPECT_EQ(shown.text(), "ab");

    ui.Tap(shown.sceneObject());
    ui.Type("c");
    // Typing alone does not reach the listener, which gets the whole text on Submit.
    EXPECT_TRUE(notes.empty());
    ui.Hit(Key::Submit);
    EXPECT_THAT(notes, ElementsAre("abc"));
}

TEST_F(NodeBuilderTest, ASliderFollowsThePointer) {
    const RectTransform& root = Build(EleStyle::SliderLayout(0.25f, "S"), {{"S", EleStyle::Fill()}});
    EXPECT_EQ(root.GetComponent<Slider>()->value(), 0.25f);
    ui.Tap(root.sceneObject());
    EXPECT_NEAR(root.GetComponent<Slider>()->value(), 0.5f, 0.01f);
}

} // namespace

} // namespace Testing
