/*
 * Drives the engine for the tests, one fixed clock step per frame.
 */
#include "tests/support/EngineTest.h"

#include <cmath>

namespace Testing {

void EngineTest::TearDown() {
    // Comes first, so that errors logged during shutdown count too.
    StopEngine();
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
}

void EngineTest::StartEngine() {
    StopEngine();
    Platform platform{.clock = &clock, .store = &store, .seed = 1, .productName = "Tiptoe", .version = "1.0.0"};
    platform.assetFolders = ShippedAssetFolders();
    // The test's folder goes in front, which lets its files hide shipped ones.
    platform.assetFolders.insert(platform.assetFolders.begin(), assets.path());
    Configure(platform);
    runtime.emplace(std::move(platform));
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        clock.Advance(kFrameTime);
        runtime->RunFrame();
    }
}

void EngineTest::RunSeconds(double seconds) { RunFrames(int(std::lround(seconds / kFrameTime))); }

} // namespace Testing
