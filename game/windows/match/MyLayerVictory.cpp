/*
 * Swings an arrow along a bar and pays the win. Each opening restarts the swing and sets the plain
 * reward. The thanks button pays that reward and then offers an interstitial, while the video
 * button multiplies it by what the arrow's position is worth. Both end in ReStart, which returns
 * to the menu and hides the window.
 */
#include "game/windows/match/MyLayerVictory.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "framework/kernel/qv.h"
#include "framework/presentation/entity/IPrefabCommon.h"
#include "framework/presentation/window/IWindowCommon.h"
#include "framework/sdk/analytics/IMobClickCpp.h"
#include "game/pickups/prefab_win_effect.h"
#include "game/state/LocalKey.h"
#include "game/state/SaveManager.h"
#include "game/windows/TStaticFunc.h"

REFLECT(MyLayerVictory, ChoiceWindow, image_arrow, money, effect_pos, text_money, btn_ad, onClick_btn_thanks,
        onClick_btn_ad)

namespace {

constexpr float kBarHalfWidth = 255.5f;
constexpr float kSwingSeconds = 1.5f;

} // namespace

int MyLayerVictory::Multiplier(float arrowX) {
    // The edges rise and the first that fits wins, with the edge itself included: 20 gives 10,
    // 20.5 gives 5, -70 gives 4 and 200 gives 2. A new zone must keep this order.
    for (const auto& [edge, multiplier] : {std::pair{20.0f, 10}, {66.5f, 5}, {121.0f, 4}, {186.5f, 3}}) {
        if (std::abs(arrowX) <= edge) {
            return multiplier;
        }
    }
    return 2;
}

void MyLayerVictory::OnShow(const Value& userData) {
    ChoiceWindow::OnShow(userData);
    Transform& arrow = image_arrow->transform();
    // The swing starts and ends at the left end, so each round of three seconds joins the next
    // without a jump.
    arrow.localPosition({-kBarHalfWidth, 0, 0});
    // A swing left from an earlier opening would pull at the same arrow.
    my_sequence.Kill();
    my_sequence =
        Tween(arrow).MoveLocalX(kBarHalfWidth, kSwingSeconds).MoveLocalX(-kBarHalfWidth, kSwingSeconds).Loop();
    money = SaveManager::kWinReward;
    text_money->text(NumberText(money));
    qv::prefab().ShowPrefab(LocalKey::Prefab::prefab_win_effect, effect_pos, {});
}

void MyLayerVictory::OnHide(const Value& userData) {
    ChoiceWindow::OnHide(userData);
    my_sequence.Kill();
    // The effect is not kept in a field but found as the first child, and there may be none.
    if (effect_pos->childCount() > 0) {
        effect_pos->GetChild(0)->GetComponent<prefab_win_effect>()->Hide();
    }
}

void MyLayerVictory::onClick_btn_thanks() {
    // The reward is claimed only for a tap that Answer() accepts.
    if (Answer()) {
        SaveManager::instance().ClaimReward(money);
        ReStart();
        TStaticFunc::OfferInterstitial();
    }
}

void MyLayerVictory::onClick_btn_ad() { AnswerByVideo({this, &MyLayerVictory::PayMultiplied}); }

void MyLayerVictory::PayMultiplied() {
    qv::mobClick().Event("isAD", "IsMoreReward", false, false);
    qv::mobClick().Event("isADMun", "IsMoreReward", true, false);
    const int multiplier = Multiplier(image_arrow->transform().localPosition().x);
    // OnShow sets the plain reward again, so a multiple does not carry over to the next win.
    money *= multiplier;
    Log::Info("*" + std::to_string(multiplier));
    SaveManager::instance().ClaimReward(money);
    ReStart();
}

void MyLayerVictory::ReStart() {
    TStaticFunc::ReturnToMenu();
    qv::window().HideWindow(LocalKey::Window::LayerVictory);
}
