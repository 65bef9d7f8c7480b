/*
 * Starts the framework inside a test's engine, and can extend its table files beforehand.
 * Configure hands the engine the virtual display, plus either a native side or the test version.
 */
#include "tests/support/FrameworkTest.h"

#include "framework/kernel/util/TFunc.h"

#include <fstream>
#include <sstream>

namespace Testing {

void FrameworkTest::Configure(Platform& platform) {
    platform.display = &display;
    platform.nativeSide = nativeSide;
    if (!nativeSide) {
        platform.version = TFunc::kTestVersion;
    }
}

void FrameworkTest::StartFramework() {
    StartEngine();
    qv::Init(nullptr);
    // Start-up spreads over frames, so it is polled. The limit of 100 frames ends the wait if it
    // neither completes nor sets an exit status.
    for (int frame = 0; frame < 100 && !qv::bInitComplete && !runtime->exitStatus(); ++frame) {
        RunFrames();
    }
    RunFrames();
}

void FrameworkTest::AddRows(std::string_view table, std::string_view rows) {
    const std::string fileName = "config/table/" + std::string(table) + ".json";
    std::ifstream file(assets.path() + "/" + fileName);
    // The copy under the test's own assets is preferred, and the shipped one is read only if that
    // cannot be opened.
    if (!file) {
        file.open(ShippedAssetFolders().front() + "/" + fileName);
    }
    std::stringstream text;
    text << file.rdbuf();
    Json::Items items = Json::Parse(text.str()).items();
    const Json added = Json::Parse("[" + std::string(rows) + "]");
    items.insert(items.end(), added.items().begin(), added.items().end());
    WriteAsset(fileName, Json(std::move(items)).Dump());
}

} // namespace Testing
