#include "tests/fuzz/Sandbox.h"

#include "engine/core/Log.h"
#include "framework/kernel/qv.h"

#include <fmt/format.h>

#include <sstream>

namespace Testing {

using QV::qv;

Sandbox::Sandbox()
    : _runtime({.clock = &_clock,
                .store = &store,
                .display = &_display,
                .nativeSide = &nativeSide,
                .seed = 1,
                .assetFolders = Engine::ShippedAssetFolders(),
                .productName = "Tiptoe",
                .version = "1.0.0"}) {}

bool Sandbox::StartFramework() {
    Engine::Guard([] { qv::Init(nullptr); });
    for (int frame = 0; frame < 30 && !qv::bInitComplete; ++frame) {
        RunFrames(1);
    }
    return qv::bInitComplete;
}

void Sandbox::RunFrames(int count) {
    constexpr double kFrameTime = 0.3;
    for (int i = 0; i < count && !_runtime.exitStatus(); ++i) {
        _clock.Advance(kFrameTime);
        _runtime.RunFrame();
    }
}

void Require(bool holds, std::string_view claim) {
    if (!holds) {
        fmt::print(stderr, "It is not true that {}.\n", claim);
        std::abort();
    }
}

Entry::Entry(std::string_view text)
    : word(text.substr(0, text.find(' '))), rest(text.substr(std::min(word.size() + 1, text.size()))) {}

std::vector<Entry> EntriesOf(std::string_view text) {
    std::vector<Entry> entries;
    std::istringstream lines{std::string(text)};
    for (std::string line; std::getline(lines, line);) {
        entries.emplace_back(line);
    }
    return entries;
}

} // namespace Testing
