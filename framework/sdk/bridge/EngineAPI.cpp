/*
 * Forwards calls to the native side through one helper, which gives null in simulation mode or
 * when the platform has no native side; callers then give a fixed answer or do nothing.
 */
#include "framework/sdk/bridge/EngineAPI.h"

#include "engine/platform/NativeSide.h"
#include "engine/runtime/Runtime.h"
#include "framework/kernel/QVManager.h"
#include "framework/kernel/qv.h"

namespace QV {

namespace {

NativeSide* Activity() { return EngineAPI::isSimulating() ? nullptr : Runtime::Get().platform().nativeSide; }

} // namespace

// Without a manager this is false, and calls go to the native side if there is one.
bool EngineAPI::isSimulating() { return qv::manager() && qv::manager()->bEditor; }

std::string EngineAPI::CallFunction_String(const std::string& content) {
    NativeSide* activity = Activity();
    return activity ? activity->CallFunction_String(content) : "";
}

bool EngineAPI::IsExitPostFuc(std::string_view helper, std::string_view sFuncName) {
    NativeSide* activity = Activity();
    // Null has two causes with different answers: in simulation mode the function counts as
    // existing, without a native side it does not.
    return activity ? activity->IsExitPostFuc(helper, sFuncName) : isSimulating();
}

void EngineAPI::ExitApp() {
    if (NativeSide* activity = Activity()) {
        activity->ExitApp();
    }
}

void EngineAPI::ExitGame() {
    if (NativeSide* activity = Activity()) {
        activity->ExitGame();
    }
}

} // namespace QV
