/*
 * Checks how analytics events are named, filtered and recorded, by comparing the exact requests
 * sent and the JSON maps kept in the store. Outside simulation mode events go to the native side,
 * and once-only events are remembered in debugMap; in simulation mode main events are counted in
 * simulationMap. Both maps outlive a restart and are emptied by ResetSimulation.
 */
#include "framework/sdk/analytics/IMobClickCpp.h"
#include "tests/framework/sdk/SdkTest.h"

namespace Testing {

namespace {

using namespace QV;
using testing::_;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::Field;
using testing::IsEmpty;
using testing::Ne;
using testing::SizeIs;

class AnalyticsTest : public SdkTest {
protected:
    // The arguments go in as they stand, so callers write the JSON quotes themselves.
    static std::string Upload(std::string_view arguments) { return Request("PackageCommon", "UploadToGA", arguments); }
};

// The prefix is added unless the id already begins with it: "xTiptoe_a" merely contains it and
// still gets one. The last flag, as with "C_Own", sends the id untouched.
TEST_F(AnalyticsTest, IdsGetTheAppsNameInFrontOnce) {
    qv::mobClick().Event("isAD");
    qv::mobClick().Event("Tiptoe_isAD", 7);
    qv::mobClick().Event("xTiptoe_a", "b");
    qv::mobClick().Event("C_Own", "b", false, true);
    EXPECT_THAT(native.TakeTraffic(), ElementsAre(Upload(R"("Tiptoe_isAD","")"), Upload(R"("Tiptoe_isAD","7")"),
                                                  Upload(R"("Tiptoe_xTiptoe_a","b")"), Upload(R"("C_Own","b")")));
    EXPECT_EQ(Stored("simulationMap"), "");
}

TEST_F(AnalyticsTest, AOnceOnlyEventPassesOnceForEachLabelAndService) {
    // The record's key joins id, label and service, so the same "e" and "a" pass once as a main
    // event and once more for Tenjin. Four events pass on the first round and none on the second.
    const auto sendAll = [] {
        qv::mobClick().Event("e", "a", true);
        qv::mobClick().Event("e", "b", true);
        qv::mobClick().TenjinEvent("e", "a", true);
        qv::mobClick().FirebaseEvent("e", 1, true);
    };
    sendAll();
    sendAll();
    EXPECT_THAT(native.TakeTraffic(), ElementsAre(_, _, Request("PackageCommon", "TenjinEvent", R"("Tiptoe_e","a")"),
                                                  Request("PackageCommon", "FirebaseEvent", R"("Tiptoe_e","1")")));
    EXPECT_EQ(Stored("debugMap"),
              R"({"Tiptoe_e_a":true,"Tiptoe_e_b":true,"Tiptoe_e_a_tenjin":true,"Tiptoe_e_1_firebase":true})");

    Restart();
    sendAll();
    EXPECT_THAT(native.TakeTraffic(), IsEmpty());
    qv::mobClick().ResetSimulation();
    sendAll();
    EXPECT_THAT(native.TakeTraffic(), SizeIs(4));
}

TEST_F(AnalyticsTest, ADamagedRecordIsBegunAnew) {
    store.Set("Tiptoe_debugMap", R"({"a":)");
    qv::mobClick().Event("e", "a", true);
    EXPECT_EQ(Stored("debugMap"), R"({"Tiptoe_e_a":true})");
    EXPECT_THAT(log.lines(), Contains(Field(&LogCapture::Line::type, Ne(LogType::Log))));
    log.TakeErrors();
}

TEST_F(AnalyticsTest, GroupedValuesFallIntoBuckets) {
    struct Case {
        int value, step, max;
        std::string prefix, label;
    };
    // The value is rounded down to a multiple of step and held between 0 and max: 37 by 10 gives
    // 30, -25 gives 0, and 250 by 100 gives 200, cut to 150. A step of 0 gives 0 instead of
    // dividing by it.
    for (const auto& [value, step, max, prefix, label] :
         {Case{37, 10, 100, "", "30"}, Case{7, 10, 100, "", "0"}, Case{-25, 10, 100, "", "0"},
          Case{250, 100, 150, "", "150"}, Case{5, 0, 9, "", "0"}, Case{37, 10, 100, "lv", "lv_30"}}) {
        qv::mobClick().EventGroup("g", value, step, max, prefix);
        EXPECT_THAT(native.TakeTraffic(), ElementsAre(Upload(R"("Tiptoe_g",")" + label + '"')));
    }
}

TEST_F(SimulationTest, MainEventsAreCountedAcrossRuns) {
    qv::mobClick().Event("e");
    qv::mobClick().TenjinEvent("t");
    Restart();
    qv::mobClick().Event("Tiptoe_e");
    qv::mobClick().OnVideoAD("x");
    // "e" and "Tiptoe_e" share one count, one from before the restart and one after. An event
    // without a label is counted under "-", and the Tenjin event is not counted.
    EXPECT_EQ(Stored("simulationMap"), R"({"Tiptoe_e":{"-":2},"Tiptoe_VideoAD":{"x":1}})");
    EXPECT_THAT(log.TakeWarnings(), ElementsAre(EndsWith("事件id[Tiptoe_e]请去掉插件")));
    qv::mobClick().ResetSimulation();
    EXPECT_TRUE(qv::mobClick().GetSimulationMap().empty());
}

} // namespace

} // namespace Testing
