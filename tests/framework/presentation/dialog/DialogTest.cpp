/*
 * Opens tips and dialogs through qv::ui and checks them as a player meets them: their timing,
 * which button runs which callback, and whether they fit the language and the screen. Windows
 * appear some frames after the request, so the fixture first waits for a window by name and then
 * works on its logic object. The waits of 0.4 seconds let opening and closing animations end.
 */
#include "engine/core/Time.h"
#include "engine/runtime/Screen.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "framework/presentation/dialog/DialogNotify.h"
#include "framework/presentation/dialog/QVTip.h"
#include "framework/presentation/language/LanguageCommon.h"
#include "framework/presentation/uikit/Ui.h"
#include "framework/presentation/window/IWindowCommon.h"
#include "tests/framework/presentation/ScreenTest.h"

namespace Testing {

namespace {

using namespace QV;

class DialogTest : public ScreenTest {
protected:
    template <class T> Ref<T> Shown(std::string_view name) {
        // Polls for at most ten frames, as the window does not have to be there in the frame that
        // asks for it.
        for (int frame = 0; frame < 10 && !qv::window().GetShowWindow(name); ++frame) {
            RunFrames();
        }
        return qv::window().GetShowWindow(name)->Logic().As<T>();
    }

    void Answer(std::string_view button) {
        const auto dialog = Shown<DialogNotify>("DialogNotify");
        // The tap comes once the dialog has had time to open, and the check below once it has had
        // time to close.
        RunSeconds(0.4);
        ui.Tap(dialog->Find(button)->sceneObject());
        RunSeconds(0.4);
        EXPECT_FALSE(dialog->Available());
    }
};

TEST_F(DialogTest, ATipPopsRisesFadesAndStartsAfreshTheNextTime) {
    // Tips have to run in real time, so they also show while the game stands still. The second
    // round finds the small scale, zero height and full alpha again only if the tip was reset
    // after the first.
    Time::timeScale(0);
    for (int round = 0; round < 2; ++round) {
        qv::ui::Tip("Video is not ready");
        const auto tip = Shown<QVTip>("QVTip");
        EXPECT_LT(tip->transform().localScale().x, 0.4f);
        RunSeconds(0.3);
        EXPECT_EQ(tip->transform().localScale().x, 1);
        EXPECT_EQ(tip->transform().localPosition().y, 0);
        EXPECT_EQ(tip->GetComponent<CanvasGroup>()->alpha(), 1);
        // A tip takes no pointer events: a press on its centre hits nothing, so it cannot block
        // what lies below.
        EXPECT_EQ(HitAt(UiDriver::CentreOf(tip->sceneObject())), "");
        Photograph("tip");
        RunSeconds(0.8);
        EXPECT_EQ(tip->transform().localPosition().y, 120);
        EXPECT_LT(tip->GetComponent<CanvasGroup>()->alpha(), 1);
        RunSeconds(0.3);
        EXPECT_FALSE(tip->Available());
    }
}

TEST_F(DialogTest, EachButtonRunsOnlyTheCallbackOfThisShowing) {
    std::string ran;
    cfg::DialogNotifyInfo info;
    info.FunConfirm = [&] { ran += "confirm "; };
    info.FunCancel = [&] { ran += "cancel "; };
    for (const char* button : {"BtnCancel", "BtnConfirm"}) {
        qv::ui::ShowDialogNotify(info);
        Answer(button);
    }
    // This showing has no callbacks of its own. Its confirm button must not run the one from the
    // showing before, so the record below stays at two entries.
    qv::ui::ShowDialogNotify("Only a text");
    EXPECT_FALSE(Shown<DialogNotify>("DialogNotify")->Find("BtnCancel")->sceneObject().activeSelf());
    Answer("BtnConfirm");
    EXPECT_EQ(ran, "cancel confirm ");
}

TEST_F(DialogTest, TheDialogFitsEveryLanguage) {
    cfg::DialogNotifyInfo info;
    info.SContent = "The shop cannot be reached just now. Try again?";
    for (const std::string_view code : LanguageCommon::Languages_android) {
        // The language changes before the dialog is shown, so its texts are looked up in the new
        // one. A language passes if its labels find their glyphs and stay inside their boxes.
        qv::language().SetCustomLanguage(std::string(code));
        qv::ui::ShowDialogNotify(info);
        const auto dialog = Shown<DialogNotify>("DialogNotify");
        RunSeconds(0.4);
        EXPECT_EQ(dialog->Find<Text>("TextTitle")->text(), qv::language().Get("Notify"));
        for (const auto& label : dialog->sceneObject().GetComponentsInChildren<Text>()) {
            EXPECT_TRUE(label->hasAllGlyphs() && !label->overflows()) << code << ": " << label->text();
        }
        Photograph("dialog-" + std::string(code));
        Answer("BtnCancel");
    }
}

TEST_F(DialogTest, TheDialogFitsAScreenThatChangesUnderIt) {
    qv::ui::ShowDialogNotify("You are all set!");
    for (const glm::ivec2& size : {glm::ivec2(768, 1024), glm::ivec2(450, 1050), glm::ivec2(1200, 700)}) {
        // The dialog stays open through the resizes, so it has to lay itself out again.
        ui.display.Resize(size);
        RunSeconds(0.4);
        const Rect panel = Shown<DialogNotify>("DialogNotify")->Find<RectTransform>("Panel")->screenRect();
        const Rect screen{Vec2(0), Vec2(size)};
        EXPECT_TRUE(screen.Contains(panel.min) && screen.Contains(panel.max()));
        // The last pixel, such as (767, 1023) on the first screen, must still hit the mask, or
        // presses at the edge would go past the dialog.
        EXPECT_EQ(HitAt(Vec2(size - 1)), "CustomMask");
    }
    Photograph("dialog-wide");
}

} // namespace

} // namespace Testing
