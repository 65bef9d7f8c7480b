#pragma once

#include "engine/platform/Clock.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/KeyValueStore.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Testing {

using namespace Engine;

/// Runs an engine on a manual clock and an in-memory store, over the shipped assets and those the test writes.
/// An error in the log that the test does not take from `log` fails it.
class EngineTest : public testing::Test {
protected:
    static constexpr double kFrameTime = 1.0 / 60;

    void SetUp() override { StartEngine(); }
    void TearDown() override;

    /// Starts a new engine on the same clock and store, after shutting the last one down.
    void StartEngine();
    void StopEngine() { runtime.reset(); }

    /// Lets a fixture hand the engine a display, a native side and so on.
    virtual void Configure(Platform& /*platform*/) {}

    void RunFrames(int count = 1);
    void RunSeconds(double seconds);

    /// Adds a file, named with its suffix, that hides any shipped asset of that name.
    void WriteAsset(std::string_view fileName, std::string_view content) const { assets.Write(fileName, content); }

    LogCapture log;
    TempFolder assets;
    ManualClock clock;
    KeyValueStore store;
    std::optional<Runtime> runtime;
};

} // namespace Testing
