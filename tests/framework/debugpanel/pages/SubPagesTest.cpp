/*
 * Checks the pages of the debug panel and, apart from them, the loading of a catalog path. The
 * page tests tap switches and buttons, then compare the shown texts with the audio, banner,
 * payment and configuration state. The catalog test needs no panel: it runs the loading routine
 * against a local server and reads the path from the log lines.
 */
#include "engine/ui/widgets/Slider.h"
#include "framework/debugpanel/pages/DebugPageReserve.h"
#include "framework/kernel/Loom.h"
#include "framework/kernel/QVManager.h"
#include "framework/kernel/config/SDKConfig.h"
#include "framework/presentation/audio/IAudioCommon.h"
#include "framework/presentation/language/ILanguageCommon.h"
#include "framework/sdk/ads/IAdsCommon.h"
#include "framework/sdk/bridge/IPackageCommon.h"
#include "framework/sdk/pay/IPayCommon.h"
#include "tests/framework/debugpanel/pages/PagesTest.h"
#include "tests/support/LoopbackServer.h"

namespace Testing {

namespace {

using Texts = std::vector<std::string>;

TEST_F(PagesTest, TheInfoPageComesFirstAndIsFreshAtEveryShowing) {
    EXPECT_EQ(TextsOf("LayoutTop"), (Texts{"详情", "调试", "预留", "Test"}));
    // Serves as the baseline: later showings of the page are compared with it, changed in one
    // entry at most.
    Texts expected = TextsOf("SubPage_AD");
    Tap("预留");
    EXPECT_EQ(TextsOf("LabelSound"), (Texts{"音效:", "True"}));
    Tap("背景开关");
    EXPECT_EQ(TextsOf("LabelMusic").back(), "False");
    Tap("详情");
    EXPECT_EQ(TextsOf("SubPage_AD"), expected) << "sound alone keeps the switch on";

    Tap("预留");
    // With music already off, turning sound off too is what flips the info page's switch. Its
    // state is the text right after its label, so that one entry of the baseline is replaced.
    Tap("音效开关");
    Tap("详情");
    *std::next(std::ranges::find(expected, "声音开关:")) = "已关";
    EXPECT_EQ(TextsOf("SubPage_AD"), expected);

    // The toggle is no child of the label; it is reached from two levels up. One tap turns music
    // and sound on together.
    TapOn(*Shown("声音开关:")->transform().Find("../../ToggleLayout")->GetComponent<Selectable>());
    EXPECT_TRUE(qv::audio().IsMusicOpen() && qv::audio().IsSoundOpen());
}

TEST_F(PagesTest, ClosingTheEntryHidesThePanelTheBannerAndTheSimulation) {
    qv::ad().ShowBanner(1);
    Tap("关闭debug入口");
    EXPECT_FALSE(debug().mainCanGo->activeSelf());
    EXPECT_EQ(SDKConfig::instance().sShowBanner, "");
    EXPECT_TRUE(SDKConfig::instance().bNoShowSimulation);
}

TEST_F(PagesTest, TheInterfacePageDrivesBannersAndTheWallet) {
    qv::ad().ShowBanner(2);
    Tap("调试");
    // These labels name the current state, so tapping one that says "on" turns it off.
    Tap("横幅已开");
    EXPECT_EQ(SDKConfig::instance().sShowBanner, "");
    Tap("内购已开");
    EXPECT_FALSE(SDKConfig::instance().bCanPay);

    const double gold = qv::pay().GetGold();
    Tap("减金币1万");
    Tap("加金币1万");
    RunSeconds(5);
    // The total is gold + 10,000, not gold: the first subtraction leaves no mark, while the
    // addition is counted within the five seconds. The same subtraction afterwards brings the sum
    // back to gold.
    EXPECT_EQ(qv::pay().GetGold(), gold + 10'000);
    Tap("减金币1万");
    EXPECT_EQ(qv::pay().GetGold(), gold);
}

TEST_F(PagesTest, SlidersHalveThePanelAndResetRestoresItsSize) {
    const auto bounds = [] { return debug().mainPanel->screenRect(); };
    const auto topLeft = [&] { return Vec2(bounds().min.x, bounds().max().y); };
    const auto expectNear = [](Vec2 actual, Vec2 expected) { EXPECT_LT(glm::distance(actual, expected), 0.01f); };
    const Vec2 size = bounds().size;
    const Vec2 corner = topLeft();
    Tap("Settings");
    // Slider values from 0 to 1 stand for half to full size: 0 gives 0.5 of the width, and 0.5
    // gives 0.5 + 0.5 / 2 = 0.75 of the height. The upper left corner stays in place.
    Named<Slider>("Slider_Width").value(0);
    Named<Slider>("Slider_Height").value(0.5f);
    RunFrames();
    expectNear(bounds().size, size * Vec2(0.5f, 0.75f));
    expectNear(topLeft(), corner);

    // The label holds a no-break space, and Shown compares texts exactly, so an ordinary space
    // would not match.
    Tap("Reset\u00A0Layout");
    expectNear(bounds().size, size);
    // The 80 is in the panel's own units; the ratio of screen width to panel width converts it to
    // screen units.
    expectNear(topLeft(), corner + Vec2(0, 80 * size.x / debug().mainPanel->rect().size.x));
}

class CatalogThreadTest : public FrameworkTest {
protected:
    Texts Load(const std::string& url) {
        // Discards earlier messages, so that the lines returned belong to this load.
        log.TakeMessages();
        const RoutineHandle routine = qv::loom().StartRoutine(DebugPanel::DebugPageReserve::LoadAssetsFile(url, "hot"));
        // The handle tests true while the routine is running, and the routine advances with the
        // frames run here.
        while (routine) {
            RunFrames();
        }
        Texts lines = log.TakeMessages();
        std::erase_if(lines, [](const std::string& line) { return !line.starts_with("catalogPath"); });
        return lines;
    }
};

TEST_F(CatalogThreadTest, OnlyASuccessfulRequestChangesThePath) {
    const LoopbackServer good("200 OK", "catalog.json");
    EXPECT_EQ(Load(good.url()), (Texts{"catalogPath6:::" + good.url(), "catalogPath7:::hot/catalog.json",
                                       "catalogPath8:::hot/catalog.json"}));
    const LoopbackServer bad("500 Broken", "oops");
    // After the error status there is no catalogPath7 line, and the last line still carries the
    // address that was passed in.
    EXPECT_EQ(Load(bad.url()), (Texts{"catalogPath6:::" + bad.url(), "catalogPath8:::" + bad.url()}));
}

} // namespace

} // namespace Testing
