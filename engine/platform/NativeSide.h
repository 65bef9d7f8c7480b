#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// The host application, such as a phone's activity. What it has to say later arrives through `Runtime::PostMessage`.
class NativeSide {
public:
    virtual ~NativeSide() = default;

    /// Carries out a request and gives its reply.
    virtual std::string CallFunction_String(const std::string& request) = 0;
    /// Whether there is such a function.
    virtual bool IsExitPostFuc(std::string_view helper, std::string_view function) = 0;
    /// Closes the application.
    virtual void ExitApp() = 0;
    /// Leaves the game as the user's back button would.
    virtual void ExitGame() = 0;
};

} // namespace Engine
