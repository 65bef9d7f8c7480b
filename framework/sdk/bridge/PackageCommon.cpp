/*
 * Carries requests to the native side and answers questions about the app, its vibration and its
 * exit. `Post` is the centre: it turns helper, function and arguments into one JSON text, passes
 * that to `EngineAPI` and reads the first element of the list that comes back. The other methods
 * build on it, some with a fixed or platform value in simulation mode. The organic-user answer is
 * kept in `SDKConfig` and the vibration switch in local storage. Exit has two stages: flags and
 * event at once, then the teardown in a coroutine.
 */
#include "framework/sdk/bridge/PackageCommon.h"

#include "engine/reflect/Reflect.h"
#include "engine/runtime/Runtime.h"
#include "framework/kernel/ModuleEntry.h"
#include "framework/kernel/QVManager.h"
#include "framework/kernel/config/SDKConfig.h"
#include "framework/kernel/events/IEventCommon.h"
#include "framework/kernel/log/IGameLog.h"
#include "framework/kernel/qv.h"
#include "framework/kernel/storage/ILocalStorageCommon.h"
#include "framework/kernel/util/TString.h"
#include "framework/sdk/bridge/EngineAPI.h"
#include "framework/sdk/bridge/PostStruct.h"

#include <fmt/format.h>

namespace QV {

namespace {

constexpr std::string_view kHelper = "PackageCommon";
constexpr const char* kVibrateKey = "QV_IsVibrate";

/// The argument of this one request is the record of secret keys.
std::string LoggedText(const PostStruct& request, const std::string& text) {
    // The text for the log is built anew from helper and function alone, so the arguments are not
    // in it.
    return request.func == "InitADKeyInfo" ? TString::ToJson(PostStruct{request.helper, request.func}) : text;
}

// The reference is taken by value, so the coroutine keeps the manager alive across the wait.
Routine TearDown(Ref<QVManager> manager) {
    // Gives the code that asked for the exit the chance to return before the modules under it are
    // cleared.
    co_await RealSeconds{0};
    // Guarded so that a failure on the native side does not stop the clean-up below.
    Guard(EngineAPI::ExitApp);
    manager->ClearModuleAndData();
    manager->Shutdown();
}

} // namespace

REFLECT(PackageCommon, ModuleAbstract, GetSdkVer, GetVersionName, GetVersion, GetCurrentName, IsDebugMode,
        GetPlatformName, IsOrganicUser, Post, CheckPost, ExitGame, IsVibrate, SetIsVibrate, PlayVibrator,
        PlayVibratorLoop, StopVibrator, SetOrganicUserState)

IPackageCommon& qv::package() { return ModuleEntry::GetModule<IPackageCommon>(); }

std::string PackageCommon::GetVersionName() {
    return EngineAPI::isSimulating() ? Runtime::Get().platform().version : Post<std::string>(kHelper, "getVersionName");
}

std::string PackageCommon::GetVersion() {
    // There is no separate answer for simulation mode: the request gets no reply there, so the
    // result is empty.
    auto code = Post<std::string>(kHelper, "GetVersionCode");
    qv::log().Dev("QV.package.GetPluginVersion::" + code);
    return code;
}

std::string PackageCommon::GetCurrentName() {
    auto name =
        EngineAPI::isSimulating() ? Runtime::Get().platform().productName : Post<std::string>(kHelper, "GetAppName");
    qv::log().Dev("QV.package.GetCurrentPluginName sPluginName :" + name);
    return name;
}

bool PackageCommon::IsDebugMode() { return EngineAPI::isSimulating() || Post<bool>(kHelper, "IsDebugMode"); }

std::string PackageCommon::GetPlatformName() {
    // Simulation needs its own test because `CheckPost` answers true there, and the request would
    // then give an empty name.
    if (EngineAPI::isSimulating() || !CheckPost(kHelper, "GetPlatformName")) {
        return "Google";
    }
    return Post<std::string>(kHelper, "GetPlatformName");
}

bool PackageCommon::IsOrganicUser() {
    // A reference into the shared config, so the answer is asked for once and then kept.
    // `SetOrganicUserState` writes the same field and so replaces the answer or forestalls the
    // question.
    std::optional<bool>& isOrganic = SDKConfig::instance().bOrganicUser;
    if (!isOrganic) {
        isOrganic = Post<bool>(kHelper, "IsOrganicUser");
    }
    // Simulation mode reports an organic user whatever the stored value is.
    return EngineAPI::isSimulating() || *isOrganic;
}

void PackageCommon::SetOrganicUserState(bool bOrganicUser) { SDKConfig::instance().bOrganicUser = bOrganicUser; }

std::optional<std::string> PackageCommon::Post(std::string_view helper, std::string_view func,
                                               std::vector<Value> args) {
    const PostStruct request{std::string(helper), std::string(func), std::move(args)};
    const std::string text = TString::ToJson(request);
    // The log lines below must use this text and not `text`, which can hold the ad keys.
    const std::string loggedText = LoggedText(request, text);
    qv::log().Dev(loggedText);

    std::string reply = EngineAPI::CallFunction_String(text);
    if (reply.empty()) {
        // No reply becomes an empty list, so it takes the path to "none" without a parse error.
        // Requests in simulation mode end this way.
        reply = "[]";
    }
    try {
        // Only the first element counts: of a reply with two elements, the second is ignored.
        if (const Json results = Json::Parse(reply); !results.items().empty()) {
            return TString::TextOf(results.At(0));
        }
    } catch (const Error& error) {
        // An unreadable reply is logged with the place where the error arose, and the caller gets
        // none instead of an exception.
        const LogLine origin{.type = LogType::Exception, .where = error.where()};
        qv::log().Error(
            fmt::format("{}-- result:{} -- post::{}\r\n{}", error.what(), reply, loggedText, origin.trace()));
    }
    // Reached only without a result, since a reply with one has already returned.
    qv::log().Dev("qv.package Post result:" + reply);
    return std::nullopt;
}

bool PackageCommon::CheckPost(std::string_view sClassName, std::string_view sFunName) {
    if (EngineAPI::isSimulating()) {
        return true;
    }
    const bool exists = EngineAPI::IsExitPostFuc(sClassName, sFunName);
    qv::log().Dev(
        TString::format("qv.package.CheckPost :{0}  sClassName:{1}  sFunName:{2}", exists, sClassName, sFunName));
    return exists;
}

void PackageCommon::ExitGame() {
    const Ref<QVManager> manager = qv::manager();
    // A second call stops here, because the first has cleared `bInitialized`.
    if (!manager || !manager->bInitialized) {
        return;
    }
    // The flags change before the event goes out, so listeners already see the exit, and one that
    // calls `ExitGame` again returns at once.
    manager->bInitialized = false;
    manager->bExiting = true;
    qv::bInitComplete = false;
    // A listener that throws must not keep the teardown from starting.
    Guard([] { qv::events().EventNow(EnumEventType::Game_Exit); });
    // The dispatcher's delayed calls would not do: they are dropped once the manager is not initialised.
    manager->StartRoutine(TearDown(manager));
}

// With nothing stored, vibration counts as on.
bool PackageCommon::IsVibrate() { return qv::localStorage().GetObjectOr(kVibrateKey, true); }

void PackageCommon::SetIsVibrate(bool bOpen) {
    qv::localStorage().SetObject(kVibrateKey, bOpen);
    // The switch is tested only when a vibration starts, so one that is already running has to be
    // stopped here.
    if (!bOpen) {
        StopVibrator();
    }
}

void PackageCommon::PlayVibrator(int time) {
    if (IsVibrate()) {
        Post(kHelper, "PlayVibrator", {time});
    }
}

void PackageCommon::PlayVibratorLoop(const std::vector<int>& lTime, bool bLoop) {
    if (IsVibrate()) {
        // The times travel as one text argument: 100 and 50 arrive as "[100,50]", not as a nested
        // list.
        Post(kHelper, "PlayVibratorLoop", {TString::ToJson(lTime), bLoop});
    }
}

void PackageCommon::StopVibrator() {
    // Asks first, so a native side without this function is not sent the request.
    if (CheckPost(kHelper, "StopVibrator")) {
        Post(kHelper, "StopVibrator");
    }
}

} // namespace QV
