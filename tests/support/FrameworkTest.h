#pragma once

#include "engine/platform/VirtualDisplay.h"
#include "framework/kernel/qv.h"
#include "tests/support/EngineTest.h"

namespace Testing {

using namespace QV;

/// Runs the framework on a virtual display. It is in simulation mode unless `nativeSide` is set before it starts.
class FrameworkTest : public EngineTest {
protected:
    void SetUp() override { StartFramework(); }
    void Configure(Platform& platform) override;

    /// Starts a new engine and the framework in it, and runs frames until start-up has ended or failed.
    void StartFramework();

    /// Adds rows, given as the items of a JSON array, to a shipped table such as "tbwindow". Start anew afterwards.
    void AddRows(std::string_view table, std::string_view rows);

    VirtualDisplay display;
    NativeSide* nativeSide = nullptr;

public:
    ~FrameworkTest() override { StopEngine(); }
};

} // namespace Testing
