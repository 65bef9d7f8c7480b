/*
 * Starts the framework on a scripted native side and keeps start-up, shutdown and test traffic
 * apart. Messages from the native side are followed by a frame, so their effects can be checked at
 * once.
 */
#include "tests/framework/sdk/SdkTest.h"

#include "framework/kernel/util/TFunc.h"
#include "framework/presentation/uikit/TClickMask.h"

#include <fmt/format.h>

namespace Testing {

void SdkTest::Configure(Platform& platform) {
    FrameworkTest::Configure(platform);
    // Comes after the base class's setup so that it has the last word on the version.
    if (simulates) {
        platform.version = QV::TFunc::kTestVersion;
    }
}

void SdkTest::Restart() {
    StopEngine();
    // Drops what quitting sent, so that startUpTraffic holds the new start alone.
    native.TakeTraffic();
    StartFramework();
    startUpTraffic = native.TakeTraffic();
}

void SdkTest::Callback(std::string json) {
    ScriptedNativeSide::SendCallback(std::move(json));
    RunFrames();
}

void SdkTest::NativeEvent(std::string json) {
    ScriptedNativeSide::SendEvent(std::move(json));
    RunFrames();
}

std::string SdkTest::Stored(const std::string& key) const {
    const std::string* text = store.Find("Tiptoe_" + key);
    return text ? *text : "";
}

std::vector<std::string> SdkTest::TakeRequests() {
    std::vector<std::string> requests = native.TakeTraffic();
    std::erase_if(requests, [](const std::string& each) { return each.find("UploadToGA") != std::string::npos; });
    return requests;
}

std::string SdkTest::Request(std::string_view helper, std::string_view function, std::string_view arguments) {
    // Doubled braces are fmt's escape for single ones. The arguments go in unescaped.
    return fmt::format(R"({{"helper":"{}","func":"{}","arg":[{}]}})", helper, function, arguments);
}

bool SdkTest::IsInputBlocked() { return !QV::qv::ui::TClickMask::Instance().bIsGlobalClickEnable(); }

} // namespace Testing
