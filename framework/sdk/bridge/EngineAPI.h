#pragma once

#include "framework/kernel/Prelude.h"

#include <string>
#include <string_view>

namespace QV {

/// The binding to the app's native side. In simulation mode that is never touched, and the answers are fixed.
/// Without a native side, requests go unanswered and no function exists.
class EngineAPI {
public:
    EngineAPI() = delete;

    /// Whether the modules answer for the native side. Unlike `qv::bEditor`, this is right during start-up too.
    static bool isSimulating();

    static std::string CallFunction_String(const std::string& content);
    static bool IsExitPostFuc(std::string_view helper, std::string_view sFuncName);
    static void ExitApp();
    static void ExitGame();
};

} // namespace QV
