#pragma once

#include "engine/core/OrderedMap.h"
#include "engine/platform/NativeSide.h"

#include <set>
#include <utility>
#include <vector>

namespace Testing {

/// A native side that notes all traffic and answers from a script.
class ScriptedNativeSide final : public Engine::NativeSide {
public:
    /// Reply texts by function name; any other function gets an empty reply.
    Engine::OrderedMap<std::string, std::string> replies{{"GetAppName", R"(["Tiptoe"])"},
                                                         {"IsDebugMode", "[false]"},
                                                         {"GetPlatformName", R"(["Google"])"},
                                                         {"GetLanguage", R"(["US"])"}};
    /// The functions that it denies having.
    std::set<std::string, std::less<>> missing;

    /// Removes and returns the calls so far: each request's text, "IsExitPostFuc helper func", "ExitApp" or "ExitGame".
    std::vector<std::string> TakeTraffic() { return std::exchange(_traffic, {}); }

    /// Messages to the manager, which arrive in the next frame.
    static void SendCallback(std::string json);
    static void SendEvent(std::string json);

    std::string CallFunction_String(const std::string& request) override;
    bool IsExitPostFuc(std::string_view helper, std::string_view function) override;
    void ExitApp() override { _traffic.emplace_back("ExitApp"); }
    void ExitGame() override { _traffic.emplace_back("ExitGame"); }

private:
    std::vector<std::string> _traffic;
};

} // namespace Testing
