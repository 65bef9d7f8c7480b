/*
 * Sets up an engine on a manual clock, a virtual display and a scripted native side, and turns
 * inputs into files or entries. Time passes only as frames are run, each moving the clock by a
 * fixed step. A broken claim aborts instead of throwing, so a target's catch clause cannot swallow
 * it.
 */
#include "tests/fuzz/Sandbox.h"

#include "engine/core/Log.h"
#include "framework/kernel/qv.h"

#include <fmt/format.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace Testing {

using QV::qv;

namespace {

std::vector<std::string> AssetFolders(const std::string& first) {
    std::vector<std::string> folders = Engine::ShippedAssetFolders();
    if (!first.empty()) {
        folders.insert(folders.begin(), first);
    }
    return folders;
}

/// Goes with the process, unless it crashes: then its files are kept beside the finding.
struct ScratchFolder {
    ScratchFolder() : path(std::filesystem::temp_directory_path() / fmt::format("tiptoe-fuzz-{}", getpid())) {}
    ~ScratchFolder() {
        std::error_code ignored;
        // The overload with an error code reports failure without throwing, which a destructor
        // must not do.
        std::filesystem::remove_all(path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::filesystem::path path;
};

} // namespace

// The runtime receives pointers to the other members, so it has to stay the last one declared: it
// is then built after them and destroyed before them.
Sandbox::Sandbox(const std::string& assetFolder)
    : _runtime({.clock = &_clock,
                .store = &store,
                .display = &_display,
                .nativeSide = &nativeSide,
                .seed = 1,
                .assetFolders = AssetFolders(assetFolder),
                .productName = "Tiptoe",
                .version = "1.0.0"}) {}

bool Sandbox::StartFramework() {
    Engine::Guard([] { qv::Init(nullptr); });
    // Allows at most 30 frames of 0.3 seconds, which is 9 seconds on the sandbox's clock.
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

std::string FolderWith(std::string_view fileName, std::string_view input) {
    static const ScratchFolder folder;
    // One folder serves the whole process, so each call deletes the file that the previous call
    // made.
    std::filesystem::remove_all(folder.path);
    std::filesystem::create_directories(folder.path);
    std::ofstream(folder.path / fileName, std::ios::binary).write(input.data(), std::streamsize(input.size()));
    return folder.path;
}

// "gold 50" gives "gold" and "50". Without a space the word takes the whole text, and the minimum
// keeps the second cut from starting past the end, which would throw. `word` must be declared
// before `rest`, which uses its size.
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
