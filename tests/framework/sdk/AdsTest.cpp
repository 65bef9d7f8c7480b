/*
 * Drives the ad module through qv::ad() and checks it from both ends: the requests it posts to the
 * scripted native side and the callbacks it runs for the caller. The fixture's helpers turn
 * callbacks into short texts in one shared list, so a test compares outcomes and their order in
 * one step. Native replies have to be scripted before the call that asks for them; completions are
 * then sent in by hand. The simulated fixture needs neither, since results there come from an
 * overlay's end or straight from the call.
 */
#include "engine/core/Time.h"
#include "engine/ui/text/Text.h"
#include "framework/kernel/config/SDKConfig.h"
#include "framework/sdk/ads/IAdsCommon.h"
#include "tests/framework/sdk/SdkTest.h"

namespace Testing {

namespace {

using namespace QV;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::SizeIs;

class AdsTest : public SdkTest {
protected:
    // The lambdas hold their own copy of name, because the callbacks may run long after this call
    // has returned and its argument is gone.
    void ShowVideo(const std::string& name) {
        qv::ad().ShowVideoAd([this, name] { ends.push_back(name + " watched"); },
                             [this, name] { ends.push_back(name + " failed"); });
    }
    void ShowInterstitial() {
        qv::ad().ShowFullscreenAds([this](bool wasShown) { ends.emplace_back(wasShown ? "shown" : "not shown"); });
    }

    // Matches by prefix and gives the first hit, or a null Ref when nothing on screen starts that
    // way, so the result can go straight into EXPECT_TRUE or EXPECT_FALSE.
    static Ref<Text> FindText(std::string_view start) {
        for (const Ref<Text>& text : SceneManager::Get().FindComponents<Text>()) {
            if (text->text().starts_with(start)) {
                return text;
            }
        }
        return nullptr;
    }

    // Outcomes in the order their callbacks ran. Nothing clears the list during a test, so a later
    // expectation has to count the earlier entries too.
    std::vector<std::string> ends;
};

class SimulatedAdsTest : public AdsTest {
protected:
    // GoogleTest runs SetUp after the constructor, so the flag is in place before Restart first
    // starts the framework.
    SimulatedAdsTest() { simulates = true; }
};

TEST_F(AdsTest, TheEndOfAVideoRunsTheLatestRequestsCallbacks) {
    native.replies["IsVideoReady"] = "[true]";
    ShowVideo("first");
    EXPECT_THAT(TakeRequests(), ElementsAre(Request("AdsCommon", "IsVideoReady"), Request("AdsCommon", "ShowVideoAd")));
    EXPECT_TRUE(IsInputBlocked());
    // The mask goes with time alone: no completion has come in yet, and ends is still empty.
    RunSeconds(0.7);
    EXPECT_FALSE(IsInputBlocked());
    EXPECT_THAT(ends, IsEmpty());

    Callback(R"(["AdsCommon","onVideoCompleted",[false]])");
    ShowVideo("second");
    // Callbacks are replaced by the next request but not used up by a completion, so "second
    // watched" appears twice. The text "true" counts the same as the boolean.
    Callback(R"(["AdsCommon","onVideoCompleted",[true]])");
    Callback(R"(["AdsCommon","onVideoCompleted",["true"]])");
    EXPECT_THAT(ends, ElementsAre("first failed", "second watched", "second watched"));
}

TEST_F(AdsTest, AnInterstitialReportsWhetherItWasShown) {
    native.replies["IsFullscreenReady"] = "[true]";
    ShowInterstitial();
    EXPECT_THAT(TakeRequests(),
                ElementsAre(Request("AdsCommon", "IsFullscreenReady"), Request("AdsCommon", "ShowFullscreenAds")));
    Callback(R"(["AdsCommon","onFullscreenAdsCompleted",[true]])");
    Callback(R"(["AdsCommon","onFullscreenAdsCompleted",[false]])");
    EXPECT_THAT(ends, ElementsAre("shown", "not shown"));
}

TEST_F(AdsTest, AdsThatAreNotReadyFailAtOnce) {
    // With no reply scripted, readiness reads as false: no show request follows, and both failure
    // results are there before a single frame has run.
    ShowVideo("video");
    ShowInterstitial();
    EXPECT_THAT(ends, ElementsAre("video failed", "not shown"));
    EXPECT_THAT(TakeRequests(),
                ElementsAre(Request("AdsCommon", "IsVideoReady"), Request("AdsCommon", "IsFullscreenReady")));
    EXPECT_THAT(log.TakeWarnings(), ElementsAre(EndsWith("激励广告未加载完成"), EndsWith("插屏广告未加载完成")));
    RunFrames(10);
    EXPECT_TRUE(FindText("Video is not ready"));
}

TEST_F(AdsTest, MissingCallbacksAreOnlyLogged) {
    // A missing success callback refuses the whole request: the failure callback must not run
    // either, and no mask may be left up.
    qv::ad().ShowVideoAd(nullptr, [] { FAIL(); });
    EXPECT_THAT(log.TakeErrors(), ElementsAre(EndsWith("qv.ad.ShowVideoAd param fVideoCallback null ")));
    EXPECT_FALSE(IsInputBlocked());
    Callback(R"(["AdsCommon","onVideoCompleted",[true]])");
    Callback(R"(["AdsCommon","onVideoCompleted",[false]])");
    EXPECT_THAT(log.TakeWarnings(),
                ElementsAre(EndsWith("_onVideoAdCallBack == null"), EndsWith("_onVideoAdFailCallBack == null")));
}

TEST_F(AdsTest, TheStoredSwitchTurnsVideosAndInterstitialsOff) {
    // Everything is scripted as ready, so a false answer below can come only from the stored
    // switch. The restart proves that it is read back from the store.
    native.replies["IsVideoReady"] = native.replies["IsFullscreenReady"] = native.replies["IsPangleInterstitialReady"] =
        "[true]";
    qv::ad().SetEnableAd(false);
    EXPECT_EQ(Stored("AdsCommon.IsEnableAd"), "false");
    Restart();
    EXPECT_FALSE(qv::ad().IsVideoReady());
    EXPECT_FALSE(qv::ad().IsFullscreenReady());
    EXPECT_TRUE(qv::ad().IsPangleInterstitialReady());
    // The one request is the Pangle question; the two switched-off checks answer without asking
    // the native side.
    EXPECT_THAT(TakeRequests(), SizeIs(1));
}

TEST_F(AdsTest, TheBannerRecordMatchesWholeEntries) {
    const std::string& record = SDKConfig::instance().sShowBanner;
    // The values are picked to trip a plain substring search: "1," also occurs inside "11," and
    // "-1,". So 1 must still be added after 11, its repeat must not, and hiding 1 must leave 11
    // and -1 whole.
    for (const int banner : {11, 1, 1, -1, 3}) {
        qv::ad().ShowBanner(banner);
    }
    EXPECT_EQ(record, "11,1,-1,3,");
    EXPECT_FALSE(FindText("模拟横幅"));
    TakeRequests();

    qv::ad().HideBanner(1);
    EXPECT_EQ(record, "11,-1,3,");
    qv::ad().SetBannerPosition(2);
    qv::ad().HideAllBanner();
    EXPECT_EQ(record, "");
    EXPECT_THAT(TakeRequests(),
                ElementsAre(Request("AdsCommon", "HideBanner", "1"), Request("AdsCommon", "SetBannerPosition", "1,2"),
                            Request("AdsCommon", "HideAllBanner")));
}

TEST_F(AdsTest, ADebugBuildShowsTheSimulatedBannerOnItsSide) {
    native.replies["IsDebugMode"] = "[true]";
    qv::ad().ShowBanner();
    RunFrames();
    const Ref<Text> caption = FindText("模拟横幅");
    ASSERT_TRUE(caption);
    EXPECT_NEAR(caption->rectTransform().screenRect().center().y, 50, 1);
    // The caption found before is kept rather than looked up again, so this same object has to
    // move, from 50 to 1624 - 50 = 1574.
    qv::ad().SetBannerPosition(2);
    RunFrames();
    EXPECT_NEAR(caption->rectTransform().screenRect().center().y, 1624 - 50, 1);

    qv::ad().HideBanner();
    qv::ad().SetEnableAd(false);
    qv::ad().ShowBanner();
    EXPECT_FALSE(FindText("模拟横幅"));
}

TEST_F(SimulatedAdsTest, AVideoSucceedsAfterItsOverlayInRealTime) {
    // Stops scaled time, so the overlay can end only if it counts real time: it is still up after
    // 0.6 s and gone by 1.5 s.
    Time::timeScale(0);
    ShowVideo("video");
    RunSeconds(0.6);
    EXPECT_TRUE(FindText("模拟激励广告"));
    EXPECT_THAT(ends, IsEmpty());
    RunSeconds(0.9);
    EXPECT_THAT(ends, ElementsAre("video watched"));
    EXPECT_FALSE(IsInputBlocked());
}

TEST_F(SimulatedAdsTest, AnInterstitialEndsOnlyWhileAdsAreOn) {
    ShowInterstitial();
    RunSeconds(0.7);
    EXPECT_TRUE(FindText("模拟播放插屏广告"));
    RunSeconds(0.4);
    EXPECT_THAT(ends, ElementsAre("shown"));

    // With ads off the callback is not run at all, not even with "not shown": the list still has
    // its one entry after 2 s.
    qv::ad().SetEnableAd(false);
    ShowInterstitial();
    RunSeconds(2);
    EXPECT_THAT(ends, SizeIs(1));
}

TEST_F(SimulatedAdsTest, WithOverlaysHiddenResultsComeAtOnce) {
    // No frame is run after this, so both results must come from within the calls themselves.
    SDKConfig::instance().bNoShowSimulation = true;
    ShowVideo("video");
    ShowInterstitial();
    EXPECT_THAT(ends, ElementsAre("video watched", "shown"));
}

} // namespace

} // namespace Testing
