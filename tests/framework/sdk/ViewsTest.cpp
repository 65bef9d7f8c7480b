/*
 * Instantiates the SDK's prefabs and checks that their buttons and labels follow the state of the
 * ad, pay, audio and vibration modules. A test shows a view, taps buttons through their click
 * handlers or sends in native messages, and then reads the active flags and texts of the view's
 * nodes. Pay tests also need a product list from the native side, because the remove-ads button
 * stays hidden without one.
 */
#include "engine/resources/Resources.h"
#include "engine/scene/Template.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "framework/kernel/ModuleEntry.h"
#include "framework/presentation/audio/IAudioCommon.h"
#include "framework/sdk/ads/IAdsCommon.h"
#include "framework/sdk/pay/IPayCommon.h"
#include "framework/sdk/pay/PayEffectCommon.h"
#include "framework/sdk/views/LayoutCoinAndDiamond.h"
#include "tests/framework/sdk/SdkTest.h"

namespace Testing {

namespace {

using namespace QV;
using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::Gt;
using testing::HasSubstr;
using testing::Lt;

class ViewsTest : public SdkTest {
protected:
    Ref<SceneObject> Show(const std::string& name) {
        const Ref<SceneObject> view = Resources::Get().Require<Template>("prefab/sdk/" + name)->Instantiate();
        // Gives the view's components a frame to set themselves up before a test looks at them.
        RunFrames();
        return view;
    }

    // Searches inactive nodes as well, since many tests look at hidden buttons. The first match
    // wins; with no match the index equals the size, and at() throws instead of reading past the
    // end.
    static SceneObject& Child(const Ref<SceneObject>& view, std::string_view name) {
        const auto nodes = view->GetComponentsInChildren<Transform>(true);
        const auto found = std::ranges::find_if(nodes, [&](const auto& node) { return node->name() == name; });
        return nodes.at(std::size_t(found - nodes.begin()))->sceneObject();
    }

    // Calls the click handler directly, without a pointer event, so nothing lying over the button
    // can get in the way.
    static void Tap(const SceneObject& button) { button.GetComponent<Button>()->onClick.Invoke(); }
};

TEST_F(ViewsTest, TheRemoveAdsButtonShowsUntilAPurchaseSucceeds) {
    const Ref<SceneObject> button = Show("LayoutCloseAd");
    EXPECT_FALSE(button->activeSelf());
    NativeEvent(R"(["Google_List_Change",[{"productId":"removead_int","prize":"2"}]])");
    ASSERT_TRUE(button->activeSelf());

    // Drops what showing the view sent, so that the next check covers the tap alone.
    native.TakeTraffic();
    Tap(*button);
    EXPECT_THAT(native.TakeTraffic(), ElementsAre(Request("PackageCommon", "UploadToGA", R"("Tiptoe_RemoveAD","")"),
                                                  Request("PayCommon", "GooglePay", R"("removead_int")"),
                                                  HasSubstr("C_Button_Click"), HasSubstr("C_Button_DedupClick")));

    // A purchase counts only with code 0 and this product among the ids. The first message fails
    // on the code, the second on the id, and neither may change the button or the switch.
    Callback(R"(["PayCommon","onPayCompleted",["1",""]])");
    Callback(R"(["PayCommon","onPayCompleted",[0,"other"]])");
    EXPECT_THAT(log.TakeWarnings(),
                ElementsAre(EndsWith("购买去广告失败 code:1"), EndsWith("购买去广告失败 回调的ids:other")));
    EXPECT_TRUE(button->activeSelf() && qv::ad().IsEnableAd());

    // The code may come as text or number, and the ids as a list parted by commas, in which the
    // product need not be first.
    Callback(R"(["PayCommon","onPayCompleted",["0","other,removead_int"]])");
    EXPECT_FALSE(qv::ad().IsEnableAd());
    EXPECT_FALSE(button->activeSelf());
}

TEST_F(ViewsTest, APurchaseCountsAfterItsButtonIsGone) {
    native.replies["GetGoogleShopList"] = R"(["[{\"productId\":\"removead_int\",\"prize\":\"2\"}]"])";
    const Ref<SceneObject> button = Show("LayoutCloseAd");
    Tap(*button);
    // The view is gone before the payment completes, so the result must not depend on the button
    // that began it.
    button->Destroy();
    RunFrames();
    Callback(R"(["PayCommon","onPayCompleted",["0","removead_int"]])");
    EXPECT_FALSE(qv::ad().IsEnableAd());
}

TEST_F(ViewsTest, MoneyLabelsCountUpAndCatchUpWhenEnabled) {
    const Ref<SceneObject> view = Show("LayoutCoinAndDiamond");
    const Text& gold = *Child(view, "LblGoldCount").GetComponent<Text>();
    const Text& diamonds = *Child(view, "LblDiamondCount").GetComponent<Text>();
    EXPECT_EQ(ModuleEntry::GetModuleInternal<PayEffectCommon>().getLayoutCoinAndDiamond(),
              view->GetComponent<LayoutCoinAndDiamond>());

    qv::pay().AddGold(100);
    // Half of the 0.3 s count-up, so the label must be strictly between the old and the new
    // balance.
    RunSeconds(0.15);
    EXPECT_THAT(std::stoi(gold.text()), AllOf(Gt(500), Lt(600)));
    qv::pay().AddDiamond(7);
    RunSeconds(0.5);
    EXPECT_EQ(gold.text(), "600");
    EXPECT_EQ(diamonds.text(), "7");

    // A disabled label misses the change and keeps 600. It has to catch up in the very call that
    // enables it, as no frame is run before the check.
    view->SetActive(false);
    qv::pay().ReduceGold(50);
    RunFrames();
    EXPECT_EQ(gold.text(), "600");
    view->SetActive(true);
    EXPECT_EQ(gold.text(), "550");
}

TEST_F(ViewsTest, EachSwitchShowsTheButtonOfItsState) {
    const Ref<SceneObject> view = Show("LayoutMainSDK");
    // Pairs the first part of two button names with a question to the module itself, so the loop
    // compares what is shown with the real state.
    const std::vector<std::pair<std::string, Delegate<bool()>>> switches{
        {"BtnAudio", [] { return qv::audio().IsSoundAndMusicOpen(); }},
        {"BtnVibrate", [] { return qv::package().IsVibrate(); }}};
    for (const auto& [name, isOn] : switches) {
        // The "Open" button shows while the switch is on, and tapping it turns the switch off;
        // "Close" does the reverse.
        const SceneObject& open = Child(view, name + "Open");
        const SceneObject& close = Child(view, name + "Close");
        EXPECT_TRUE(open.activeSelf() && !close.activeSelf()) << name;
        Tap(open);
        EXPECT_TRUE(!isOn() && !open.activeSelf() && close.activeSelf()) << name;
        Tap(close);
        EXPECT_TRUE(isOn() && open.activeSelf() && !close.activeSelf()) << name;
    }
    EXPECT_FALSE(Child(view, "BtnCloseAd").activeSelf());
}

TEST_F(ViewsTest, InSimulationModeRemovingAdsSucceedsAtOnce) {
    // SetUp has already started the framework in normal mode, so the flag takes effect only with
    // the restart.
    simulates = true;
    Restart();
    const SceneObject& button = Child(Show("LayoutMainSDK"), "BtnCloseAd");
    ASSERT_TRUE(button.activeSelf());
    Tap(button);
    // No completion is sent in: the purchase has succeeded by the time the tap returns, and the
    // button is checked a frame later.
    EXPECT_FALSE(qv::ad().IsEnableAd());
    RunFrames();
    EXPECT_FALSE(button.activeSelf());
}

} // namespace

} // namespace Testing
