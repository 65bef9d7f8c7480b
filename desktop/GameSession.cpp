#include "desktop/GameSession.h"

#include "desktop/Languages.h"
#include "engine/platform/Clock.h"
#include "engine/render/flat/Font.h"
#include "engine/runtime/QuitGuard.h"
#include "engine/scene/SceneManager.h"
#include "framework/kernel/qv.h"
#include "framework/kernel/util/TFunc.h"
#include "framework/presentation/dialog/DialogNotifyInfo.h"
#include "framework/presentation/language/LanguageCommon.h"
#include "framework/presentation/uikit/Ui.h"

#include <fmt/format.h>

namespace Desktop {

namespace {

using namespace Engine;

Platform PlatformFor(const Options& options, const GameSession::Devices& devices, NativeSide& nativeSide) {
    std::vector<std::string> folders = devices.assetFolders;
    std::ranges::copy(ShippedAssetFolders(), std::back_inserter(folders));
    return {.clock = &devices.clock,
            .store = &devices.store,
            .display = devices.display,
            .audio = devices.audio,
            .nativeSide = &nativeSide,
            .seed = options.seed.value_or(std::uint64_t(devices.clock.UnixMilliseconds())),
            .assetFolders = std::move(folders),
            .productName = std::string(kAppName),
            .version = std::string(options.simulate ? QV::TFunc::kTestVersion : AppVersion())};
}

/// Asks whether to quit without the latest progress, in the game's own dialog; without the framework there is none.
bool AskInTheGamesDialog(QuitGuard& guard) {
    if (!QV::qv::bInitComplete || QV::qv::bExiting()) {
        return false;
    }
    cfg::DialogNotifyInfo info;
    info.SContent = "Latest progress not saved";
    info.SConfirmTxt = "ClickRetry";
    info.FunConfirm = [&guard] { guard.TryAgain(); };
    info.SCancelTxt = "ClickQuitAnyway";
    info.FunCancel = [&guard] { guard.GiveUp(); };
    QV::qv::ui::ShowDialogNotify(info);
    return true;
}

} // namespace

GameSession::GameSession(const Options& options, const Devices& devices)
    : _language(options.simulate ? options.language : ""),
      _nativeSide(options.language.empty() ? std::string(UserLanguage()) : options.language, options.debug),
      _runtime(PlatformFor(options, devices, _nativeSide)) {
    Font::Get(); // Without a font nothing can be read.
    SceneManager::Get().Load("Main");
    // A simulation asks no native side and falls back on a language of its own at the end of the framework's
    // start-up, before anything is shown in it. Last, so that a failed start leaves no handler behind.
    if (!_language.empty()) {
        QV::LanguageCommon::OnLocalizeChange.Add({this, &GameSession::ChooseLanguage});
    }
}

GameSession::~GameSession() { QV::LanguageCommon::OnLocalizeChange.Remove({this, &GameSession::ChooseLanguage}); }

void GameSession::ChooseLanguage() {
    QV::LanguageCommon::OnLocalizeChange.Remove({this, &GameSession::ChooseLanguage});
    QV::qv::language().SetCustomLanguage(_language);
}

int GameSession::Play(const Pacing& pacing) {
    QuitGuard guard(_runtime, &AskInTheGamesDialog);
    while (!guard.MayStop(pacing.quitSignal ? pacing.quitSignal() : 0)) {
        _runtime.RunFrame();
        pacing.wait(_runtime.targetFrameRate());
    }
    _runtime.Shutdown();
    if (const auto loss = guard.Loss()) {
        fmt::print(stderr, "tiptoe: {}\n", *loss);
    }
    return guard.exitStatus();
}

} // namespace Desktop
