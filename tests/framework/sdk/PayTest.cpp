/*
 * Checks the wallet and the shop behind qv::pay(). A gain is first announced and counted up, and
 * reaches the balance and the store when the count-up ends, when another gain of the same money
 * begins, or when the engine stops. The shop tests follow the product list from its announcement
 * to the native side, through the replies and events that bring it back, to the copy that is held.
 * Gold starts at 500 and diamonds at 0 on an empty store, which the sums below build on.
 */
#include "framework/kernel/ModuleEntry.h"
#include "framework/kernel/events/IEventCommon.h"
#include "framework/kernel/events/TEventArgs.h"
#include "framework/sdk/pay/PayCommon.h"
#include "framework/sdk/pay/PayEffectCommon.h"
#include "framework/tables/Tables.h"
#include "tests/framework/sdk/SdkTest.h"

#include <fmt/format.h>

namespace Testing {

namespace {

using namespace QV;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pointee;
using testing::SizeIs;

class WalletTest : public SdkTest {
protected:
    // The base class goes first, because its Restart starts the framework whose events are
    // subscribed to here.
    void SetUp() override {
        SdkTest::SetUp();
        qv::events().On("ItemAddAnimStart", [this](TEventArgs& e) {
            heard.push_back(fmt::format("{} to {} in {} by {}", e.OneData<std::string>(), e.TwoData<double>(),
                                        e.ThreeData<float>(), e.FourData<double>()));
        });
        qv::events().On("ItemAddAnimEnd",
                        [this](TEventArgs& e) { heard.push_back(e.OneData<std::string>() + " end"); });
    }

    std::vector<std::string> heard;
};

TEST_F(WalletTest, AGainIsCreditedWhenItsCountUpEndsOrTheNextBegins) {
    std::vector<double> balances;
    const auto noteBalance = [&] { balances.push_back(qv::pay().GetGold()); };
    // Half amounts round up, so 49.5 is announced and credited as 50. Until the count-up of 0.3 s
    // ends, balance and store stay as they were.
    qv::pay().AddGold(49.5, noteBalance);
    qv::pay().AddDiamond(2);
    RunSeconds(0.1);
    EXPECT_EQ(qv::pay().GetGold(), 500);
    EXPECT_EQ(Stored("Pay_Gold"), "");

    // This credits the first gain at once: its callback sees 550, while the new one ends 0.3 s
    // later at 570. The interrupted gain sends no end event of its own, so "gold end" is heard
    // once.
    qv::pay().AddGold(20, noteBalance);
    RunSeconds(0.25);
    EXPECT_THAT(balances, ElementsAre(550));
    RunSeconds(0.2);
    EXPECT_THAT(balances, ElementsAre(550, 570));
    EXPECT_THAT(heard, ElementsAre("gold to 550 in 0.3 by 50", "diamond to 2 in 0.3 by 2", "gold to 570 in 0.3 by 20",
                                   "diamond end", "gold end"));
    EXPECT_EQ(Stored("Pay_Gold"), "570");
    EXPECT_EQ(Stored("Pay_Diamond"), "2");
}

TEST_F(WalletTest, AGainBegunByACallbackIsNotLost) {
    const auto addMore = [] { qv::pay().AddGold(1); };
    qv::pay().AddGold(10, addMore);
    // Crediting the first gain runs its callback, which begins another gain in the middle of this
    // call. None may be dropped: 500 + 10 + 1 + 100 + 1 = 612.
    qv::pay().AddGold(100, addMore);
    RunSeconds(1);
    EXPECT_EQ(qv::pay().GetGold(), 612);
}

TEST_F(WalletTest, AmountsAreRoundedAndAShortBalanceRefuses) {
    bool hasRun = false;
    // 0.4 rounds to 0, so there is nothing to count up: the callback runs at once and no event is
    // sent.
    qv::pay().AddGold(0.4, [&] { hasRun = true; });
    EXPECT_TRUE(hasRun);
    EXPECT_TRUE(qv::pay().ReduceDiamond(0.4));
    // 500.5 rounds to 501, one more than there is, and is refused; 500.4 rounds to 500 further
    // down and empties the wallet.
    EXPECT_FALSE(qv::pay().ReduceGold(500.5));
    EXPECT_FALSE(qv::pay().SetGold(-1));
    RunFrames();
    EXPECT_THAT(heard, IsEmpty());

    EXPECT_TRUE(qv::pay().ReduceGold(500.4));
    EXPECT_EQ(Stored("Pay_Gold"), "0");
    // SetGold keeps the fraction in memory, but the store gets a rounded balance, hence the 11
    // after the restart.
    EXPECT_TRUE(qv::pay().SetGold(10.5));
    EXPECT_EQ(qv::pay().GetGold(), 10.5);
    RunFrames();
    EXPECT_THAT(heard, ElementsAre("gold end", "gold end"));
    Restart();
    EXPECT_EQ(qv::pay().GetGold(), 11);
}

TEST_F(WalletTest, MoneyStillCountingAtQuitIsStored) {
    qv::pay().AddGold(50);
    // Stopping the engine credits both gains, and this callback then adds gold during the
    // shutdown: 500 + 50 + 1 = 551. The 5e9 does not fit into 32 bits, so the balance has to stay
    // a double throughout.
    qv::pay().AddDiamond(5e9, [] { qv::pay().AddGold(1); });
    Restart();
    EXPECT_EQ(qv::pay().GetGold(), 551);
    EXPECT_EQ(qv::pay().GetDiamond(), 5e9);
}

TEST_F(WalletTest, AnInterruptedGainTakesItsClickMaskDown) {
    auto& effects = ModuleEntry::GetModuleInternal<PayEffectCommon>();
    effects.MoneyTweenTime(1);
    effects.AddGold(1, nullptr, false, true);
    // Cuts the first gain off at its start. If that gain left its mask behind, input would still
    // be blocked at 1.1 s, after the second has ended.
    effects.AddGold(1, nullptr, false, true);
    RunSeconds(0.9);
    EXPECT_TRUE(IsInputBlocked());
    RunSeconds(0.2);
    EXPECT_FALSE(IsInputBlocked());
}

TEST_F(WalletTest, AnUnreadableBalanceIsLoggedAndReadAsItsDefault) {
    // "NaN" and "inf" are texts that common number parsers accept, and "1e999" is beyond the range
    // of a double. None may become a balance, so each gives the default and a warning.
    for (const char* text : {"lots", "NaN", "inf", "1e999"}) {
        store.Set("Tiptoe_Pay_Gold", text);
        store.Set("Tiptoe_Pay_Diamond", text);
        Restart();
        EXPECT_EQ(qv::pay().GetGold(), 500) << text;
        EXPECT_EQ(qv::pay().GetDiamond(), 0) << text;
        EXPECT_THAT(log.TakeWarnings(), ElementsAre(HasSubstr("Pay_Gold"), HasSubstr("Pay_Diamond")));
    }
}

TEST_F(WalletTest, ABalanceBelowNothingReadsBackAsTheWalletWroteIt) {
    // A negative gain may take the balance below zero, where ReduceGold would refuse: 500 - 600 =
    // -100.
    qv::pay().AddGold(-600);
    qv::pay().AddDiamond(-5);
    RunSeconds(1);
    Restart();
    EXPECT_EQ(qv::pay().GetGold(), -100);
    EXPECT_EQ(qv::pay().GetDiamond(), -5);

    // -2147483649 is one below the smallest 32-bit integer. Such balances must come back unchanged
    // and without a warning.
    for (const auto& [text, balance] : std::vector<std::pair<const char*, double>>{
             {"-1", -1}, {"-2500", -2500}, {"-2147483649", -2147483649.0}, {"-1e300", -1e300}}) {
        store.Set("Tiptoe_Pay_Gold", text);
        store.Set("Tiptoe_Pay_Diamond", text);
        Restart();
        EXPECT_EQ(qv::pay().GetGold(), balance) << text;
        EXPECT_EQ(qv::pay().GetDiamond(), balance) << text;
    }
    EXPECT_THAT(log.TakeWarnings(), IsEmpty());
}

using StoreTest = SdkTest;

TEST_F(StoreTest, TheProductsAreAnnouncedUnderTheNameTheNativeSideHas) {
    const char* products = R"("[\"removead_int\"]")";
    // The first use of the pay module is what announces the products, so the bare call is enough.
    qv::pay();
    EXPECT_THAT(TakeRequests(),
                ElementsAre("IsExitPostFuc PayCommon InitShopInfo", Request("PayCommon", "InitShopInfo", products)));

    native.missing = {"InitShopInfo"};
    Restart();
    qv::pay();
    EXPECT_THAT(TakeRequests(), Contains(Request("PayCommon", "initShopInfo", products)));

    WriteAsset("config/SDKConfig.asset.json", R"({"type": "SDKConfig", "bCanPay": false})");
    Restart();
    qv::pay();
    // With paying turned off, not even the question whether the function exists is sent.
    EXPECT_THAT(TakeRequests(), IsEmpty());
}

TEST_F(StoreTest, TheShopListIsAskedForUntilOneIsHeld) {
    // An empty list is no error but is not kept either, so the next call asks again.
    for (const char* none : {"", R"(["[]"])"}) {
        native.replies["GetGoogleShopList"] = none;
        EXPECT_EQ(qv::pay().GetGoogleShopList(), nullptr);
    }
    // Not JSON, not a list, and an entry without its prize: each gives no list and one logged
    // error.
    for (const char* faulty : {R"(["oops"])", R"(["[3]"])", R"(["[{\"productId\":\"removead_int\"}]"])"}) {
        native.replies["GetGoogleShopList"] = faulty;
        EXPECT_EQ(qv::pay().GetGoogleShopList(), nullptr);
        EXPECT_THAT(log.TakeErrors(), SizeIs(1)) << faulty;
    }

    // Here the list comes as plain JSON instead of text, which is accepted too. Products the app
    // does not offer are dropped, so one of the two is left.
    native.replies["GetGoogleShopList"] =
        R"([[{"productId":"other","prize":"1"},{"productId":"removead_int","prize":"2 €"}]])";
    ASSERT_THAT(qv::pay().GetGoogleShopList(), Pointee(SizeIs(1)));
    EXPECT_EQ(qv::pay().GetGoogleShopList()->front()->prize, "2 €");

    TakeRequests();
    NativeEvent(R"(["Google_List_Change",[{"productId":"removead_int","prize":"3 €"}]])");
    // An empty list does not replace the one held, and with a list held no further request goes
    // out.
    NativeEvent(R"(["Google_List_Change",[]])");
    EXPECT_EQ(qv::pay().GetGoogleShopList()->at(0)->prize, "3 €");
    EXPECT_THAT(TakeRequests(), IsEmpty());
}

} // namespace

} // namespace Testing
