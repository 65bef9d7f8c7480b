#pragma once

#include "engine/reflect/Value.h"
#include "framework/kernel/Prelude.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace QV {

/// Speaks for the app as a whole, and carries every request to its native side. A text that the native side does not
/// give is empty.
class IPackageCommon {
public:
    virtual ~IPackageCommon() = default;

    virtual std::string GetSdkVer() = 0;
    virtual std::string GetVersionName() = 0;
    virtual std::string GetVersion() = 0; ///< The build's version code.
    /// The app's name, which prefixes stored keys and analytics ids.
    virtual std::string GetCurrentName() = 0;
    virtual bool IsDebugMode() = 0;
    /// The ad platform of the native side.
    virtual std::string GetPlatformName() = 0;
    virtual bool IsOrganicUser() = 0;

    /// Sends one request and gives the text of its result; none when the reply is empty or unreadable.
    virtual std::optional<std::string> Post(std::string_view helper, std::string_view func,
                                            std::vector<Value> args = {}) = 0;

    /// The result as a `T`, or `T`'s default when there is none. Throws when the result is no `T`.
    template <class T> T Post(std::string_view helper, std::string_view func, std::vector<Value> args = {}) {
        const std::optional<std::string> result = Post(helper, func, std::move(args));
        return result && !result->empty() ? ReadResult(*result, TypeOf<T>()).template As<T>() : T{};
    }

    /// Whether the native side has that function.
    virtual bool CheckPost(std::string_view sClassName, std::string_view sFunName) = 0;

    /// Announces the exit at once and tears the framework down in the next frame.
    virtual void ExitGame() = 0;

    /// The stored vibration switch.
    virtual bool IsVibrate() = 0;
    virtual void SetIsVibrate(bool bOpen) = 0;
    virtual void PlayVibrator(int time = 150) = 0;
    virtual void PlayVibratorLoop(const std::vector<int>& lTime, bool bLoop) = 0;
    virtual void StopVibrator() = 0;

private:
    static Value ReadResult(const std::string& text, const Type& type);
};

} // namespace QV
