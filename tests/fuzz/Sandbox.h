#pragma once

#include "engine/platform/Clock.h"
#include "engine/platform/VirtualDisplay.h"
#include "engine/runtime/Runtime.h"
#include "engine/storage/KeyValueStore.h"
#include "tests/support/ScriptedNativeSide.h"

namespace Testing {

/// An engine for one input, so that a finding can be replayed from that input alone.
class Sandbox {
public:
    /// The files of `assetFolder`, if given, hide the shipped ones.
    explicit Sandbox(const std::string& assetFolder = {});

    /// Tells whether start-up came to its end.
    bool StartFramework();
    /// Long frames, which reach the end of timers and animations soon.
    void RunFrames(int count);

    Engine::KeyValueStore store;
    ScriptedNativeSide nativeSide;

private:
    Engine::ManualClock _clock;
    Engine::VirtualDisplay _display;
    Engine::Runtime _runtime;
};

/// Ends the process, as libFuzzer expects of a finding, unless the claim holds.
void Require(bool holds, std::string_view claim);

/// Makes a file of the input in a folder of this process's own, emptied first, and gives the folder.
std::string FolderWith(std::string_view fileName, std::string_view input);

/// A text cut at its first space.
struct Entry {
    explicit Entry(std::string_view text);

    std::string word;
    std::string rest;
};

/// One for each line.
std::vector<Entry> EntriesOf(std::string_view text);

} // namespace Testing
