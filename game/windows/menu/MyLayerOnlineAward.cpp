/*
 * Offers a gift of 50 gold, paid as shown or, by way of a video, threefold: 50 * 3 = 150. Both
 * answers end in Claim, which pays first, then raises StartOnlineTime and closes the window.
 */
#include "game/windows/menu/MyLayerOnlineAward.h"

#include "engine/reflect/Reflect.h"
#include "engine/ui/text/Text.h"
#include "framework/kernel/events/IEventCommon.h"
#include "framework/kernel/qv.h"
#include "framework/sdk/pay/IPayCommon.h"
#include "game/state/LocalKey.h"

REFLECT(MyLayerOnlineAward, ChoiceWindow, txt_award, money, onClick_btn_onlineAward_get, onClick_btn_onlineAward_adGet)

namespace {

constexpr double kGift = 50;
constexpr double kVideoMultiplier = 3;

} // namespace

void MyLayerOnlineAward::OnShow(const Value& userData) {
    ChoiceWindow::OnShow(userData);
    money = kGift;
    txt_award->text(NumberText(money));
    transform().localPosition(Vec3(0));
}

void MyLayerOnlineAward::onClick_btn_onlineAward_get() {
    // Claim depends on Answer() returning true, so a tap that it refuses pays nothing.
    if (Answer()) {
        Claim(money);
    }
}

void MyLayerOnlineAward::onClick_btn_onlineAward_adGet() {
    AnswerByVideo([this] { Claim(money * kVideoMultiplier); });
}

void MyLayerOnlineAward::Claim(double gold) {
    qv::pay().AddGold(gold);
    qv::events().Event(LocalKey::Event::StartOnlineTime);
    Hide({});
}
