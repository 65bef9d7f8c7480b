/*
 * Answers the game's requests to its native side from a table keyed by helper and function name. A
 * request comes in as JSON text, its entry is looked up and called, and the items it gives go back
 * as a JSON array. Outcomes such as the end of a video or a refused purchase are not part of that
 * reply: they are posted through the runtime to one manager, so the runtime must be there by the
 * time an entry that posts is called.
 */
#include "desktop/DesktopNativeSide.h"

#include "desktop/Options.h"
#include "desktop/VideoCard.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"

namespace Desktop {

namespace {

using namespace Engine;

constexpr const char* kManager = "C_QVManager";
constexpr const char* kItemUnavailable = "4";

void SendCallback(const char* module, const char* method, Json::Items arguments) {
    // The arguments stay an array of their own inside the message: a video that ran out posts
    // ["AdsCommon","onVideoCompleted",[true]].
    const Json message(Json::Items{Json(module), Json(method), Json(std::move(arguments))});
    Runtime::Get().PostMessage(kManager, "PlatformCallBack", message.Dump());
}

void SendPlayState(bool isPlaying) {
    const Json message(Json::Items{Json("Ads_Play_State_Change"), Json(isPlaying)});
    Runtime::Get().PostMessage(kManager, "PlatformEventMessage", message.Dump());
}

auto Always(Json result) {
    // The result is fixed when the table is built, and each call gives a new list that holds just
    // that one item.
    return [result = std::move(result)] { return Json::Items{result}; };
}

Json::Items FailInterstitial() {
    // The refusal travels as a callback, since the reply itself is empty.
    SendCallback("AdsCommon", "onFullscreenAdsCompleted", {Json(false)});
    return {};
}

Json::Items FailPurchase() {
    SendCallback("PayCommon", "onPayCompleted", {Json(kItemUnavailable), Json("")});
    return {};
}

std::string NameOf(std::string_view helper, std::string_view function) {
    return std::string(helper).append(".").append(function);
}

} // namespace

// The entry for the video is bound to this object, so a copied table would go on calling the first
// one; hence the deleted copies.
DesktopNativeSide::DesktopNativeSide(std::string language, bool isDebug)
    : _functions{
          {"PackageCommon.GetAppName", Always(Json(std::string(kAppName)))},
          {"PackageCommon.getVersionName", Always(Json(std::string(AppVersion())))},
          {"PackageCommon.GetVersionCode", Always(Json(std::string(AppVersion())))},
          {"PackageCommon.IsDebugMode", Always(Json(isDebug))},
          {"PackageCommon.GetPlatformName", Always(Json("Desktop"))},
          {"PackageCommon.IsOrganicUser", Always(Json(true))},
          {"PackageCommon.GetLanguage", Always(Json(std::move(language)))},
          {"AdsCommon.IsVideoReady", Always(Json(true))},
          {"AdsCommon.IsFullscreenReady", Always(Json(false))},
          {"AdsCommon.IsPangleInterstitialReady", Always(Json(false))},
          {"AdsCommon.ShowVideoAd", {this, &DesktopNativeSide::ShowVideo}},
          {"AdsCommon.ShowFullscreenAds", &FailInterstitial},
          {"PayCommon.GetGoogleShopList", Always(Json("[]"))},
          {"PayCommon.GooglePay", &FailPurchase},
      } {}

std::string DesktopNativeSide::CallFunction_String(const std::string& request) {
    // Declared outside the guarded block so that there is a reply in any case: a function without
    // an entry leaves it empty, and the caller reads an empty array.
    Json::Items results;
    Guard([&] {
        const Json call = Json::Parse(request);
        if (const Function* function = _functions.Find(NameOf(call.At("helper").AsText(), call.At("func").AsText()))) {
            results = (*function)();
        }
    });
    return Json(std::move(results)).Dump();
}

bool DesktopNativeSide::IsExitPostFuc(std::string_view helper, std::string_view function) {
    // Builds the same key as a call does, so it is true for just those functions that have an
    // entry.
    return _functions.contains(NameOf(helper, function));
}

void DesktopNativeSide::ExitApp() { Runtime::Get().Quit(); }

void DesktopNativeSide::ExitGame() { ExitApp(); }

Json::Items DesktopNativeSide::ShowVideo() {
    // A request made while a card is still up adds no second card and posts no second start.
    if (!_card || _card->isDestroyed()) {
        _card = VideoCard::Show([](bool hasRunOut) {
            // The handler captures nothing, so it does not depend on this object. The end of play
            // is posted before the outcome.
            SendPlayState(false);
            SendCallback("AdsCommon", "onVideoCompleted", {Json(hasRunOut)});
        });
        // Comes after the card is made: if that throws, no start is announced that would never
        // end.
        SendPlayState(true);
    }
    return {};
}

} // namespace Desktop
