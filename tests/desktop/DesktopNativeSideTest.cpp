/*
 * Shows video ads through the desktop's native side on a virtual display and checks how they end.
 * Both callbacks append to one list, which records the outcome together with the time scale at
 * that moment, so a test sees how often a video ended and whether time was running again. The last
 * test covers the plain answers about the app, its language and purchases.
 */
#include "desktop/DesktopNativeSide.h"
#include "engine/core/Time.h"
#include "engine/platform/VirtualDisplay.h"
#include "engine/scene/Template.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/events/EventSystem.h"
#include "framework/kernel/qv.h"
#include "framework/presentation/language/ILanguageCommon.h"
#include "framework/sdk/ads/IAdsCommon.h"
#include "framework/sdk/bridge/IPackageCommon.h"
#include "framework/sdk/pay/IPayCommon.h"
#include "tests/support/FrameworkTest.h"

namespace Testing {

namespace {

using namespace QV;
using namespace testing;

class DesktopNativeSideTest : public FrameworkTest {
protected:
    DesktopNativeSideTest() { nativeSide = &native; }
    // The engine stops while `native` is still alive, since members are destroyed after this body
    // and nativeSide points at one of them.
    ~DesktopNativeSideTest() override { StopEngine(); }

    void ShowVideo() {
        qv::ad().ShowVideoAd([this] { ends.emplace_back(true, Time::timeScale()); },
                             [this] { ends.emplace_back(false, Time::timeScale()); });
        RunFrames(2);
    }

    void Tap(Vec2 point) {
        display.Send({.kind = InputEvent::Kind::PointerDown, .position = point});
        display.Send({.kind = InputEvent::Kind::PointerUp, .position = point});
        RunFrames(3);
    }

    Desktop::DesktopNativeSide native{"FR", false};
    std::vector<std::pair<bool, float>> ends; // Whether it was watched, and the time scale then.
};

TEST_F(DesktopNativeSideTest, TheGameStandsStillUntilTheCardRunsOut) {
    ShowVideo();
    // Asked for while the first card is up, this video must add no ending: the list holds a single
    // pair at the end.
    ShowVideo();
    RunSeconds(1);
    Tap({375, 100});
    // The checks bracket the end of the card. After 1.7 seconds and the few frames of the tap it
    // still runs, and 0.4 seconds later it is over.
    RunSeconds(0.7);
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_THAT(ends, IsEmpty());
    RunSeconds(0.4);
    EXPECT_THAT(ends, ElementsAre(Pair(true, 1)));
    EXPECT_FALSE(SceneObject::Find("VideoCard(Clone)"));
}

TEST_F(DesktopNativeSideTest, ClosingTheCardFailsTheVideo) {
    ShowVideo();
    const auto close = SceneObject::Find("VideoCard(Clone)")->transform().Find("Card/Close");
    Tap(close.As<RectTransform>()->screenRect().center());
    // Longer than the card would have run, so a success reported after the closing would appear as
    // a second entry.
    RunSeconds(3);
    EXPECT_THAT(ends, ElementsAre(Pair(false, 1)));
}

TEST_F(DesktopNativeSideTest, TheCardHidesTheGameSoThatOnlyItsOwnCloseButtonShows) {
    Template("Game", Json::Parse(R"({"components": {"Canvas": {}, "CanvasScaler": {}}, "children": [
        {"name": "Window", "components": {"RectTransform": {"stretch": 0}, "Image": {"color": "#ffffff"}}}]})"))
        .Instantiate();
    ShowVideo();
    RunSeconds(0.5);
    display.Capture();
    RunFrames();
    const Pixel corner = display.picture().At(2, 2);
    // The window beneath is white, so any of it showing through would change this colour. The
    // unary plus turns the channels into ints.
    EXPECT_EQ(std::tuple(+corner.r, +corner.g, +corner.b), std::tuple(0x24, 0x1c, 0x42));
}

TEST_F(DesktopNativeSideTest, ItNamesTheAppAndSellsNothing) {
    EXPECT_EQ(qv::package().GetCurrentName(), "Tiptoe");
    EXPECT_EQ(qv::language().GetCustomLanguage(), "FR");
    EXPECT_FALSE(qv::package().IsDebugMode());
    EXPECT_FALSE(qv::ad().IsFullscreenReady());
    EXPECT_EQ(qv::pay().GetGoogleShopList(), nullptr);

    // Starts out empty, so the check below also proves that the failure callback ran.
    std::string code;
    qv::pay().GooglePay(
        "removead_int", [](const std::string&) { FAIL(); }, [&](const std::string& given) { code = given; });
    RunFrames();
    EXPECT_THAT(code, Not(AnyOf("", "0")));
    EXPECT_THAT(log.TakeWarnings(), IsEmpty());
}

} // namespace

} // namespace Testing
