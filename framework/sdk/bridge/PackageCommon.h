/*
 * Declares the module that speaks for the app and relays requests to its native side. It has no
 * data members of its own: what must last is kept in `SDKConfig` and local storage, and the rest
 * is asked for on demand. Callers mostly use the typed `Post`, which runs the override here and
 * converts its text.
 */
#pragma once

#include "framework/kernel/ModuleAbstract.h"
#include "framework/kernel/Prelude.h"
#include "framework/sdk/bridge/IPackageCommon.h"

namespace QV {

class PackageCommon final : public ModuleAbstract, public IPackageCommon {
public:
    static constexpr const char* SDKVERSION = "1.0.0";

    PackageCommon() { bInitEnd = true; }

    int iPriority() const override { return 999; }
    // Nothing to release, since the class itself holds no state.
    void Shutdown() override {}

    std::string GetSdkVer() override { return SDKVERSION; }
    std::string GetVersionName() override;
    std::string GetVersion() override;
    std::string GetCurrentName() override;
    bool IsDebugMode() override;
    std::string GetPlatformName() override;
    bool IsOrganicUser() override;

    using IPackageCommon::Post;
    // Without the `using` above, this override would hide the typed `Post` template from callers
    // that hold a `PackageCommon`.
    std::optional<std::string> Post(std::string_view helper, std::string_view func,
                                    std::vector<Value> args = {}) override;
    bool CheckPost(std::string_view sClassName, std::string_view sFunName) override;

    void ExitGame() override;

    bool IsVibrate() override;
    void SetIsVibrate(bool bOpen) override;
    void PlayVibrator(int time = 150) override;
    void PlayVibratorLoop(const std::vector<int>& lTime, bool bLoop) override;
    void StopVibrator() override;

    /// For the native side.
    void SetOrganicUserState(bool bOrganicUser);

    REFLECTED
};

} // namespace QV
