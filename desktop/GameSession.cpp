#include "desktop/GameSession.h"

#include "desktop/Languages.h"
#include "engine/platform/Clock.h"
#include "engine/render/flat/Font.h"
#include "engine/scene/SceneManager.h"
#include "framework/kernel/util/TFunc.h"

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

} // namespace

GameSession::GameSession(const Options& options, const Devices& devices)
    : _nativeSide(options.language.empty() ? std::string(UserLanguage()) : options.language, options.debug),
      _runtime(PlatformFor(options, devices, _nativeSide)) {
    Font::Get(); // Without a font nothing can be read.
    SceneManager::Get().Load("Main");
}

} // namespace Desktop
