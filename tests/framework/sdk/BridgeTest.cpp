/*
 * Checks the bridge to the native side at the level of its text: how requests are written, how
 * replies are read, and what is sent at start-up, during play and at exit. Tests script replies by
 * function name, or list a function as missing, then post through qv::package() and compare the
 * recorded traffic. Settings that are read at start-up, such as assets and the platform name, need
 * a Restart after they are changed.
 */
#include "framework/kernel/QVManager.h"
#include "framework/kernel/events/IEventCommon.h"
#include "tests/framework/sdk/SdkTest.h"

namespace Testing {

namespace {

using namespace QV;
using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

using BridgeTest = SdkTest;

TEST_F(BridgeTest, StartUpTrafficComesInItsOrder) {
    WriteAsset("config/AdKeyConfig.asset.json", R"({"type": "AdKeyConfig", "Pack_Name": "a.b", "Max_RV": "1f"})");
    Restart();
    // The key record travels as JSON text inside a JSON string, hence the escaped quotes. Keys the
    // asset leaves out are sent as empty texts.
    const std::string keys =
        R"("{\"Pack_Name\":\"a.b\",\"App_Name\":\"\",\"App_Name_CN\":\"\",\"Max_INT\":\"\",\"Max_RV\":\"1f\",)"
        R"(\"Max_Banner1\":\"\",\"Max_Banner2\":\"\",\"Max_Banner3\":\"\",\"Max_Banner_Native1\":\"\",)"
        R"(\"Max_Banner_Native2\":\"\",\"Max_Banner_Native3\":\"\",\"Max_Banner_Fbyer\":\"\",)"
        R"(\"Max_NativeInt_Id\":\"\",\"Max_NativeInt_Key\":\"\",\"GA_GameKey\":\"\",\"GA_SecretKey\":\"\"}")";
    // The first entry is spelled out by hand, which also pins the format that Request builds for
    // the others. An "IsExitPostFuc" entry asks whether a function exists before it is posted.
    EXPECT_THAT(startUpTraffic,
                ElementsAre(R"({"helper":"PackageCommon","func":"GetAppName","arg":[]})",
                            Request("PackageCommon", "IsDebugMode"), "IsExitPostFuc PackageCommon GetPlatformName",
                            Request("PackageCommon", "GetPlatformName"), Request("AdsCommon", "InitADKeyInfo", keys),
                            Request("PackageCommon", "GetAppName"), Request("PackageCommon", "GetLanguage")));
}

TEST_F(BridgeTest, ThePlatformChoosesTheKeyRecordAndNoKeyIsLogged) {
    WriteAsset("config/SDKConfig.asset.json", R"({"type": "SDKConfig", "bDevMode": true})");
    WriteAsset("config/ToponAdConfig.asset.json", R"({"type": "ToponAdConfig", "Topon_APPKEY": "hush"})");
    native.replies["GetPlatformName"] = R"(["Topon"])";
    // An unreadable reply makes the bridge log the request as an error. That request holds the
    // key, so this is where the key could leak into the log.
    native.replies["InitADKeyInfo"] = "no JSON";
    Restart();
    EXPECT_THAT(startUpTraffic, Contains(HasSubstr(R"(\"Topon_APPKEY\":\"hush\")")));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(AllOf(HasSubstr("InitADKeyInfo"), Not(HasSubstr("hush")))));
    EXPECT_THAT(log.TakeMessages(), AllOf(Contains(HasSubstr("InitADKeyInfo")), Each(Not(HasSubstr("hush")))));

    native.replies.erase("InitADKeyInfo");
    // The scripted "Topon" reply is still there, but a function reported missing is not posted, so
    // start-up falls back to the Max record.
    native.missing = {"GetPlatformName"};
    Restart();
    EXPECT_THAT(startUpTraffic,
                AllOf(Contains(HasSubstr("Max_INT")), Not(Contains(Request("PackageCommon", "GetPlatformName")))));
}

TEST_F(BridgeTest, ArgumentsAreWrittenInTheNativeSidesForm) {
    // A lone "-" is sent as an empty text while "--" stays as it is. Quotes and backslashes are
    // escaped, the line break goes through raw, and an empty Value becomes null.
    qv::package().Post("H", "F", {-3, 0.5f, true, "-", "--", "a\"b\\c\nd", Value()});
    EXPECT_THAT(native.TakeTraffic(), ElementsAre(Request("H", "F",
                                                          R"(-3,0.5,true,"","--","a\"b\\c)"
                                                          "\n"
                                                          R"(d",null)")));
}

TEST_F(BridgeTest, TheRepliesFirstElementIsTheResult) {
    // Only the first element counts, turned into text: true becomes "True", 1.0 becomes "1", and
    // whole numbers change to exponent form from 1E+15 on, so 999999999999999 keeps its digits.
    // Arrays and null come back as JSON text, and they cause the two warnings below.
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases{
        {"", std::nullopt},
        {"[]", std::nullopt},
        {R"(["a", 2])", "a"},
        {"[true]", "True"},
        {"[1.0]", "1"},
        {"[0.5]", "0.5"},
        {R"([["a"]])", R"(["a"])"},
        {"[null]", "null"},
        {"[1000000000000000]", "1E+15"},
        {"[1e15]", "1E+15"},
        {"[999999999999999]", "999999999999999"}};
    for (const auto& [reply, result] : cases) {
        native.replies["F"] = reply;
        EXPECT_EQ(qv::package().Post("H", "F"), result) << reply;
    }
    EXPECT_THAT(log.TakeWarnings(), ElementsAre(EndsWith("其类型是:Array"), EndsWith("其类型是:Null")));

    native.replies["F"] = R"(["true"])";
    EXPECT_TRUE(qv::package().Post<bool>("H", "F"));
    // No reply reads as false, but a text that is no boolean throws rather than passing for false.
    EXPECT_FALSE(qv::package().Post<bool>("H", "Unanswered"));
    native.replies["F"] = R"(["yes"])";
    EXPECT_THROW(qv::package().Post<bool>("H", "F"), Error);
}

TEST_F(BridgeTest, AnUnreadableReplyIsLoggedWithItsRequest) {
    // A cut-off array, an object in place of an array, a byte that is not valid UTF-8, and nesting
    // 9999 deep. All must end as a logged error and an empty result, not as an exception or a
    // stack overflow.
    for (const std::string& reply :
         {std::string("[1,"), std::string("{}"), std::string("\xff"), std::string(9999, '[')}) {
        native.replies["F"] = reply;
        EXPECT_EQ(qv::package().Post("H", "F"), std::nullopt);
        EXPECT_THAT(log.TakeErrors(),
                    ElementsAre(HasSubstr("-- result:" + reply + " -- post::" + Request("H", "F") + "\r\n")));
    }
}

TEST_F(BridgeTest, VibrationFollowsTheStoredSwitch) {
    qv::package().PlayVibrator();
    qv::package().PlayVibratorLoop({100, 50}, true);
    // Switching vibration off also stops one that is running, hence the StopVibrator traffic that
    // follows.
    qv::package().SetIsVibrate(false);
    EXPECT_THAT(native.TakeTraffic(),
                ElementsAre(Request("PackageCommon", "PlayVibrator", "150"),
                            Request("PackageCommon", "PlayVibratorLoop", R"("[100,50]",true)"),
                            "IsExitPostFuc PackageCommon StopVibrator", Request("PackageCommon", "StopVibrator")));
    EXPECT_EQ(Stored("QV_IsVibrate"), "false");

    Restart();
    native.missing = {"StopVibrator"};
    qv::package().PlayVibrator();
    qv::package().PlayVibratorLoop({1}, false);
    // The switch, read back as off, silences both play calls. Stopping still asks whether the
    // function exists and, as it is missing, posts nothing.
    qv::package().StopVibrator();
    EXPECT_THAT(native.TakeTraffic(), ElementsAre("IsExitPostFuc PackageCommon StopVibrator"));
}

TEST_F(BridgeTest, TheOrganicFlagIsAskedOnceAndCanBeCorrected) {
    native.replies["IsOrganicUser"] = "[true]";
    EXPECT_TRUE(qv::package().IsOrganicUser());
    // The scripted reply is still true, so the false below must come from the kept answer that
    // this callback overwrote. The single request shows that the native side was not asked again.
    Callback(R"(["PackageCommon","SetOrganicUserState",[false]])");
    EXPECT_FALSE(qv::package().IsOrganicUser());
    EXPECT_THAT(native.TakeTraffic(), SizeIs(1));
}

TEST_F(BridgeTest, TheExitIsAnnouncedOnceAndTheAppClosedAFrameLater) {
    int announcements = 0;
    qv::events().On(EnumEventType::Game_Exit, [&](auto&&...) { ++announcements; });
    // A Ref turns null once its object is destroyed, so it shows later that the exit took the
    // manager down.
    const Ref<QVManager> manager = qv::instance();
    qv::package().ExitGame();
    qv::package().ExitGame();
    EXPECT_EQ(announcements, 1);
    EXPECT_TRUE(qv::bExiting());
    // Nothing is sent in the frame of the call; listeners to Game_Exit get their turn before the
    // next frame sends ExitApp.
    EXPECT_THAT(native.TakeTraffic(), IsEmpty());
    RunFrames();
    EXPECT_THAT(TakeRequests(), ElementsAre("ExitApp"));
    EXPECT_FALSE(manager);
}

TEST_F(SimulationTest, ThePackageAnswersWithoutTouchingTheNativeSide) {
    IPackageCommon& package = qv::package();
    EXPECT_EQ(package.GetCurrentName(), "Tiptoe");
    EXPECT_EQ(package.GetPlatformName(), "Google");
    EXPECT_EQ(package.GetVersionName(), runtime->platform().version);
    EXPECT_EQ(package.GetVersion(), "");
    EXPECT_TRUE(package.IsDebugMode() && package.IsOrganicUser() && package.CheckPost("No", "Such"));
    // Stopping the engine here brings the traffic of shutting down under the check as well.
    StopEngine();
    EXPECT_THAT(startUpTraffic, IsEmpty());
    EXPECT_THAT(native.TakeTraffic(), IsEmpty());
}

} // namespace

} // namespace Testing
