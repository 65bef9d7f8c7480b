/*
 * Checks the kernel's helpers, mostly by tables of inputs and expected results. Plain tests call
 * functions for text, versions and easing directly; those on the fixture need a started framework
 * for its log, settings, tables or stored values. Rows and assets are written before the framework
 * starts again, as they are read then.
 */
#include "framework/kernel/config/IConfigCommon.h"
#include "framework/kernel/config/SDKConfig.h"
#include "framework/kernel/storage/ILocalStorageCommon.h"
#include "framework/kernel/util/TAssembly.h"
#include "framework/kernel/util/TEase.h"
#include "framework/kernel/util/TFunc.h"
#include "framework/kernel/util/TMath.h"
#include "framework/kernel/util/TString.h"
#include "framework/tables/Tables.h"
#include "tests/support/FrameworkTest.h"

#include <functional>

namespace Testing {

namespace {

using testing::ElementsAre;
using testing::Pair;

using UtilitiesTest = FrameworkTest;

TEST(TStringTest, FormatsPlaceholders) {
    // Each %s takes the next argument, even after a percent sign, while %d is left as it is. {0}
    // picks by number, {1,4} pads to four characters, and {2,-5:F2} turns 1.5 into "1.50 " with a
    // space after it; doubled braces print one.
    EXPECT_EQ(TString::format("%s of %%s %d {0} {{{1,4}|{2,-5:F2}}}", "a", true, 1.5), "a of %True %d a {True|1.50 }");
    for (const char* faulty : {"{1}", "{0", "}", "{x}"}) {
        EXPECT_THROW(TString::format(faulty, 1), Error) << faulty;
    }
    // The unit is chosen before rounding, so 1048575 / 1024 = 1023.999 prints as 1024.00 KB rather
    // than 1.00 MB.
    EXPECT_EQ(TString::GetByteLengthString(1023) + TString::GetByteLengthString(1048575) +
                  TString::GetByteLengthString(1048576),
              "1023 B1024.00 KB1.00 MB");
}

TEST(TStringTest, StoredTextHasItsOwnForm) {
    // An empty value is empty text on its own but null inside a list, where "-" turns into an
    // empty string. Quotes and backslashes in a list are escaped; a line break stays raw.
    const std::pair<Value, const char*> cases[] = {
        {{}, ""},
        {false, "false"},
        {0.5f, "0.5"},
        {"abc", "abc"},
        {TEase::EaseType::clerp, "clerp"},
        {OrderedMap<int, bool>{{1, true}}, R"({"1":true})"},
        {std::vector<Value>{2, true, "-", "a\n\"\\", {}}, "[2,true,\"\",\"a\n\\\"\\\\\",null]"}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(TString::ToJson(value), text);
    }
    EXPECT_TRUE(TString::ToType<bool>(" TRUE "));
    EXPECT_EQ(TString::ToType<int>(""), 0);
    EXPECT_THROW(TString::ToType<int>("3000000000"), Error);
}

TEST(TStringTest, CompressionRoundTripsAndSurvivesRubbish) {
    for (const std::string& text : {std::string(), std::string("é"), std::string(100000, 'x')}) {
        EXPECT_EQ(TString::DecompressString(TString::CompressString(text)), text);
    }
    // A round trip would still pass if both directions changed together; fixed text holds the
    // stored form in place.
    EXPECT_EQ(TString::DecompressString("H4sIAAAAAAAAA8vIBACsKpPYAgAAAA=="), "hi");
    EXPECT_EQ(TString::DecompressString("abcd"), "abcd");
    EXPECT_THROW(TString::DecompressString("no base64"), Error);
}

TEST_F(UtilitiesTest, XmlChildrenBecomeAMap) {
    const char* xml = "<root><a><b><key>x</key><value>1</value><key>odd</key></b></a></root>";
    // Children are taken in pairs: x goes with 1, and the third is left without a partner, dropped
    // and reported by the warning below.
    EXPECT_THAT(TString::GetDicParseByXml2(xml, "a.b"), ElementsAre(Pair("x", "1")));
    EXPECT_THAT(log.TakeWarnings(), ElementsAre(testing::EndsWith("lNodes.Count::3")));
    EXPECT_THAT(TString::GetDicParseByXml(xml, ""), ElementsAre(Pair("x1odd", "x1odd")));
    EXPECT_THROW(TString::GetParseByXml("<open>", ""), Error);
}

TEST(TFuncTest, VersionsWithMorePartsAreLater) {
    // The number of parts decides first, so 1.9 comes before 1.0.0. Parts compare as numbers, 10
    // above 9, and the letter counts as 0.
    const std::tuple<const char*, const char*, int> cases[] = {
        {"1.0.1", "1.0.0", 1}, {"1.9", "1.0.0", -1}, {"2.a", "2.0", 0}, {"", "1", -1}, {"1.10", "1.9", 1}};
    for (const auto& [current, next, order] : cases) {
        EXPECT_EQ(TFunc::VersionCompare(current, next), order) << current;
    }
}

TEST_F(UtilitiesTest, MoneyIsShortenedOrGrouped) {
    // 999999 / 1000 = 999.999 rounds up to 1000.00 but keeps its K, as the unit is chosen first.
    for (const auto& [amount, text] : {std::pair{9999.0, "9999"},
                                       {15000, "15.00K"},
                                       {12345, "12.34K"},
                                       {999999, "1000.00K"},
                                       {1234567, "1.23M"},
                                       {2.5e18, "2.50aa"}}) {
        EXPECT_EQ(TMath::FormatCurrency(amount), text);
    }
    SDKConfig::instance().bIsFormatHugeGold = false;
    EXPECT_EQ(TMath::FormatCurrency(1234567), "1,234,567");
}

TEST(TEaseTest, EquationsMeetTheirKnownValues) {
    using enum TEase::EaseType;
    // None jumps to the end at once, and linear stays at the end for a time past 1. easeOutQuad at
    // 0.5 is 1 - 0.5 * 0.5 = 0.75; easeInExpo starts at 2^-10 = 0.000977, not at 0.
    const std::tuple<TEase::EaseType, float, float> cases[] = {{None, 0.2f, 1},
                                                               {linear, 2, 1},
                                                               {easeOutQuad, 0.5f, 0.75f},
                                                               {easeInOutCubic, 0.75f, 0.9375f},
                                                               {easeInExpo, 0, 0.000977f},
                                                               {easeOutBounce, 0.5f, 0.765625f},
                                                               {easeInBack, 0.5f, -0.087698f},
                                                               {easeInOutBack, 0.25f, -0.099682f},
                                                               {easeOutElastic, 0.15f, 1.353553f},
                                                               {easeInOutSine, 0.25f, 0.146447f}};
    for (const auto& [type, time, expected] : cases) {
        EXPECT_NEAR(TEase::DoEaseMotion(0, 1, time, type), expected, 1e-4) << EnumName(type);
    }
    // From 350 to 10 degrees the short way is 20 forward, so halfway is 360, which is not wrapped
    // to 0.
    EXPECT_FLOAT_EQ(TEase::clerp(350, 10, 0.5f), 360);
    // At time 1 the result has to be the end value exactly; a float sum starting from 1000 would
    // miss 0.1 by rounding.
    EXPECT_EQ(TEase::easeOutElastic(1000, 0.1f, 1), 0.1f);
}

TEST_F(UtilitiesTest, TablesClassesAndConfigurationPathsGoByName) {
    const auto* shop = qv::config().GetTable<cfg::TbShop>("shop");
    EXPECT_EQ(shop, &qv::config().tables().TbShop());
    EXPECT_THROW(shop->Get(-1), Error);
    // Both lookups run, since the first gives false: the name must match exactly, and asking for a
    // table as another type yields null.
    EXPECT_FALSE(qv::config().IsExistTable("tbshop") || qv::config().GetTable<cfg::TbImg>("shop"));
    EXPECT_THAT(log.TakeWarnings(), testing::SizeIs(2));

    const auto row = cfg::PrefabTable::DeserializePrefabTable(R"({"id": "a", "path": "b", "unknown": 1})");
    EXPECT_EQ(row->ToString(), "{ id:a,path:b,customClassName:,des:,}");
    EXPECT_TRUE(row->Get("bPosScaleDefault").AsBool());
    EXPECT_EQ((cfg::ShopTable{1, 500, 0, 0}.gold), 500);

    EXPECT_EQ(TAssembly::GetType("SDKConfig"), &SDKConfig::StaticType());
    EXPECT_EQ(ConfigAssets::OldPathOf(*TAssembly::GetType("ToponAdConfig")), "config/module/toponAd/ToponAdConfig");
    EXPECT_THROW(TAssembly::GetType(""), Error);
}

TEST_F(UtilitiesTest, ANumberThatMakesNoSenseInARowOrTheSettingsIsNamedAndReadAsItsDefault) {
    AddRows("tbaudio", R"({"id": "Loud", "type": 7, "path": "a", "volume": 5}, {"id": "Soft", "volume": -0.5})");
    AddRows("tbwindow", R"({"id": "Deep", "type": 0, "order": 2000000000, "path": "w"})");
    WriteAsset("config/SDKConfig.asset.json",
               R"({"type": "SDKConfig", "iDialogMaskOpacity": 300, "iClickInterval": 250})");
    StartFramework();
    // 200 is the setting's default; the value is not cut to a limit, and the valid field beside it
    // is kept.
    EXPECT_EQ(SDKConfig::instance().iDialogMaskOpacity, 200);
    EXPECT_EQ(SDKConfig::instance().iClickInterval, 250);
    const cfg::Tables& tables = qv::config().tables();
    EXPECT_EQ(tables.TbAudio().Get("Loud").ToString(), "{ id:Loud,des:,type:0,path:a,volume:0,interval:,}");
    EXPECT_EQ(tables.TbAudio().Get("Soft").volume, 0);
    EXPECT_EQ(tables.TbWindow().Get("Deep").order, 0);
    using testing::HasSubstr;
    EXPECT_THAT(log.TakeErrors(),
                testing::UnorderedElementsAre(
                    HasSubstr("tbaudio[Loud].type = 7 makes no sense: the default 0"),
                    HasSubstr("tbaudio[Loud].volume = 5"), HasSubstr("tbaudio[Soft].volume = -0.5"),
                    HasSubstr("tbwindow[Deep].order = 2000000000"), HasSubstr("SDKConfig.iDialogMaskOpacity = 300")));
}

TEST_F(UtilitiesTest, ErrorsAboutStoredValuesAndRowsNameTheirSource) {
    qv::localStorage().SetObject("debugMap", "not json");
    // Pairs an action with text its message must contain. Rows count from 1, so the bad id of the
    // second is in row 2.
    const std::vector<std::pair<std::function<void()>, std::string>> cases{
        {[] { qv::localStorage().GetObject<OrderedMap<std::string, int>>("debugMap"); }, "'debugMap'"},
        {[] { qv::config().tables().TbShop().Get(99); }, "TbShop has no row \"99\""},
        {[] { qv::config().tables().TbImg().Get("absent"); }, "TbImg has no row \"absent\""},
        {[] { cfg::TbShop(R"([{"id": 1}, {"id": "two"}])"); }, "row 2: id:"},
    };
    for (const auto& [action, source] : cases) {
        EXPECT_THAT(action, testing::ThrowsMessage<Error>(testing::HasSubstr(source))) << source;
    }
}

} // namespace

} // namespace Testing
