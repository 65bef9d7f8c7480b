#pragma once

#include "framework/kernel/qv.h"
#include "framework/sdk/bridge/IPackageCommon.h"
#include "tests/support/FrameworkTest.h"
#include "tests/support/ScriptedNativeSide.h"

namespace Testing {

/// The framework, started on a scripted native side whose start-up traffic has been set aside.
class SdkTest : public FrameworkTest {
protected:
    SdkTest() { nativeSide = &native; }
    ~SdkTest() override { StopEngine(); }

    void Configure(Platform& platform) override;
    void SetUp() override { Restart(); }

    /// Quits, and starts again on the same store.
    void Restart();

    /// Each sends a message as the native side and runs the frame in which it arrives.
    void Callback(std::string json);
    void NativeEvent(std::string json);

    /// The stored text under a key of the app's; empty when there is none.
    std::string Stored(const std::string& key) const;

    /// The requests since the last call, without analytics events.
    std::vector<std::string> TakeRequests();

    static std::string Request(std::string_view helper, std::string_view function, std::string_view arguments = "");
    /// Whether a global click mask is up.
    static bool IsInputBlocked();

    ScriptedNativeSide native;
    std::vector<std::string> startUpTraffic;
    bool simulates = false;
};

/// The same as the test version, in simulation mode.
class SimulationTest : public SdkTest {
protected:
    SimulationTest() { simulates = true; }
};

} // namespace Testing
