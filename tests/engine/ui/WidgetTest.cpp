/*
 * Drives the widgets through simulated taps, drags and keys and checks both their state and what
 * they report. Listeners are added after Build, so values set by the JSON are not heard. The
 * driver runs frames as it goes, so most checks can follow a gesture directly. Reports are
 * gathered in one list, and comparing it whole also catches repeated or needless ones.
 */
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Toggle.h"
#include "tests/engine/ui/UiTest.h"

namespace Testing {

namespace {

using testing::ElementsAre;

class WidgetTest : public UiTest {
protected:
    /// Notes each value of a signal in `heard`.
    template <class T> void Hear(Signal<T>& signal, const std::string& prefix) {
        // The prefix is copied, since callers pass temporaries. The listener writes to the
        // fixture, so the signal must not fire after the fixture is gone.
        signal.Add([this, prefix](T value) { heard.push_back(fmt::format("{}{}", prefix, value)); });
    }

    std::vector<std::string> heard;
};

TEST_F(WidgetTest, AButtonNeedsPressAndReleaseOnItself) {
    // Only the child has an image, so the press lands on the child and has to find its way up to
    // the button.
    Build(
        R"({"name": "button", "components": {"Button": {}, "CanvasGroup": {}}, "children": [{"components": {"Image": {}}}]})");
    auto& button = Get<Button>("button");
    int clicks = 0;
    // Added first, so that the count below shows that a listener that throws is logged and does
    // not keep the next one from being called.
    button.onClick.Add([] { throw Error("a faulty listener"); });
    button.onClick.Add([&] { ++clicks; });
    const Vec2 centre = UiDriver::CentreOf(Node("button"));

    ui.Press(centre);
    EXPECT_LT(button.squash(), 1);
    ui.Release();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(log.TakeErrors().size(), 1U);
    RunSeconds(0.2);
    EXPECT_EQ(button.squash(), 1);

    // From here on nothing may count as a click: a release off the button, a tap while the group
    // or the event system is off, or a release after the button is gone.
    ui.Drag(centre, {200, 0});
    Get<CanvasGroup>("button").interactable(false);
    ui.Tap(centre);
    Get<CanvasGroup>("button").interactable(true);
    canvas->GetComponent<EventSystem>()->enabled(false);
    ui.Tap(centre);
    canvas->GetComponent<EventSystem>()->enabled(true);
    ui.Press(centre);
    Node("button").Destroy();
    // Lets the destruction finish while the pointer is still down. The reference to the button
    // must not be used after this.
    RunFrames();
    ui.Release();
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetTest, AGroupKeepsOneToggleOn) {
    Build(R"({"name": "group", "components": {"ToggleGroup": {}}, "children": [
        {"name": "a", "components": {"Image": {}, "Toggle": {"isOn": true, "group": "..", "graphic": "."}}},
        {"name": "b", "position": [200, 0, 0], "components": {"Image": {}, "Toggle": {"group": "..", "graphic": "."}}}]})");
    Hear(Get<Toggle>("group/a").onValueChanged, "a ");
    Hear(Get<Toggle>("group/b").onValueChanged, "b ");
    ui.Tap(Node("group/b"));
    // The second tap would leave the group with no toggle on, so it is refused without a report.
    // Setting the value it already has is silent too.
    ui.Tap(Node("group/b"));
    Get<Toggle>("group/b").isOn(true);
    // The old toggle goes off before the new one reports that it is on.
    EXPECT_THAT(heard, ElementsAre("a false", "b true"));
    EXPECT_TRUE(Get<Graphic>("group/a").concealed());
    EXPECT_FALSE(Get<Graphic>("group/b").concealed());

    Get<ToggleGroup>("group").allowSwitchOff = true;
    ui.Tap(Node("group/b"));
    EXPECT_FALSE(Get<ToggleGroup>("group").activeToggle());
}

TEST_F(WidgetTest, ASliderJumpsToAPressAndKeepsItsGripOnTheHandle) {
    Build(R"({"name": "slider", "components": {"RectTransform": {"anchor": 0, "pivot": 0, "sizeDelta": [400, 40]},
        "Image": {}, "Slider": {"handleRect": "handle", "fillRect": "fill"}}, "children": [
        {"name": "fill", "components": {"RectTransform": {"sizeDelta": 0}}},
        {"name": "handle", "components": {"RectTransform": {"sizeDelta": [40, 0]}}}]})");
    ui.Tap({100, 20});
    // A press at 100 of 400 sets a quarter, which centres the handle on 100.
    EXPECT_THAT(Box("slider/fill"), ElementsAre(0, 0, 100, 40));
    // The press is 15 right of the handle's centre and keeps that distance: the pointer ends at
    // 215 and the centre at 200, so the box starts at 180. The 300 upwards count for nothing.
    ui.Drag({115, 20}, {100, 300});
    EXPECT_THAT(Box("slider/handle"), ElementsAre(180, 0, 40, 40));
    // The pointer goes far past the end, and the value stops at 1.
    ui.Drag({200, 20}, {500, 0});
    EXPECT_EQ(Get<Slider>("slider").value(), 1);
}

TEST_F(WidgetTest, AnInputFieldEditsByCharacterAndReportsTheEndOnce) {
    Build(R"({"name": "field", "components": {"Text": {}, "InputField": {"textComponent": "."}}})");
    auto& field = Get<InputField>("field");
    Hear(field.onEndEdit, "");
    field.text("a中");
    // The field has no focus yet, so this is lost.
    ui.Type("unheard");
    ui.Tap(Node("field"));
    // The tap puts the caret at the end, giving "a中ğ". Left and Backspace then remove 中 whole,
    // though it takes three bytes.
    ui.Type("ğ");
    ui.Hit(Key::Left);
    ui.Hit(Key::Backspace);
    ui.display.clipboard("x\ny");
    // The line break is dropped, which gives "axyğ". At the start Backspace finds nothing to
    // remove, and Delete takes the a.
    ui.Hit(Key::Paste);
    ui.Hit(Key::Home);
    ui.Hit(Key::Backspace);
    ui.Hit(Key::Delete);
    EXPECT_EQ(Get<Text>("field").text(), "xyğ");
    ui.Hit(Key::Submit);
    // Submit has already ended the edit, so leaving the field does not report it again.
    ui.Tap({5, 5});
    EXPECT_THAT(heard, ElementsAre("xyğ"));

    ui.Tap(Node("field"));
    ui.Type("1");
    ui.Tap({5, 5});
    ui.Tap(Node("field"));
    ui.Type("2");
    // Switching the field off in mid-edit ends the edit as well, with the text typed so far.
    Node("field").SetActive(false);
    EXPECT_THAT(heard, ElementsAre("xyğ", "xyğ1", "xyğ12"));
}

TEST_F(WidgetTest, ADropdownPicksFromItsListOrClosesOnATapOutside) {
    Build(
        R"({"name": "pick", "components": {"Image": {}, "Dropdown": {"options": ["A", "B", "C"], "captionText": "caption"}},
              "children": [{"name": "caption", "components": {"Text": {}}}]})");
    Hear(Get<Dropdown>("pick").onValueChanged, "");
    const Vec2 centre = UiDriver::CentreOf(Node("pick"));
    ui.Tap(centre);
    // The list opens below the widget, and 200 under its centre is the second row, index 1.
    ui.Tap(centre - Vec2(0, 200));
    EXPECT_EQ(Get<Text>("pick/caption").text(), "B");
    ui.Tap(centre);
    ui.Tap({5, 5});
    // Only the caption is left, so the tap outside has removed the list without picking from it.
    EXPECT_EQ(Node("pick").transform().childCount(), 1);
    // Past the end, so it becomes the last index, 2. A value set in code is reported as well.
    Get<Dropdown>("pick").value(9);
    EXPECT_THAT(heard, ElementsAre("1", "2"));
}

} // namespace

} // namespace Testing
