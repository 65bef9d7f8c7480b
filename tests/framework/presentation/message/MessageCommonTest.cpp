/*
 * Checks the order in which messages arrive, the registration of helpers and the counting of
 * window messages by analytics. A listener joins what it hears into one string, so that string
 * shows both which messages came and in what order. The analytics test reads the counts that the
 * simulation keeps for each event and label.
 */
#include "framework/presentation/message/MessageCommon.h"
#include "engine/reflect/Reflect.h"
#include "framework/kernel/qv.h"
#include "framework/sdk/analytics/IMobClickCpp.h"
#include "tests/support/FrameworkTest.h"

namespace Testing {

namespace {

using testing::ThrowsMessage;

struct Listener final : MessageHelper {
    // On and Off get the same pair of object and method, which is how the handler added here can
    // be found again for removal.
    void AddMessage() override { message->On("ping", {this, &Listener::Hear}); }
    void RemoveMessage() override { message->Off("ping", {this, &Listener::Hear}); }
    void Hear(TEventArgs& e) { heard += e.TwoData<std::string>(); }

    std::string heard;

    REFLECT_TEMPLATE(Listener, MessageHelper)
};

using MessageCommonTest = FrameworkTest;

TEST_F(MessageCommonTest, OneHelperOfAClassHearsMessagesWhileItIsRegistered) {
    const auto listener = std::make_shared<Listener>();
    const auto twin = std::make_shared<Listener>();
    qv::message().RegisterEvent(listener);
    // Registration goes by class, so a second object of the class is refused. Unregistering the
    // twin fails too, because the registered object is another one.
    EXPECT_THAT([&] { qv::message().RegisterEvent(twin); }, ThrowsMessage<Error>("Listener has been registered"));
    EXPECT_THAT([&] { qv::message().UnRegisterEvent(twin); }, ThrowsMessage<Error>("Listener has not been registered"));

    // Event waits for the next frame while EventNow delivers before it returns. The message sent
    // second is therefore heard first, giving "now later".
    qv::message().Event("ping", 1, "later");
    qv::message().EventNow("ping", 2, "now ");
    RunFrames();
    qv::message().UnRegisterEvent(listener);
    qv::message().EventNow("ping", 3, "never");
    EXPECT_EQ(listener->heard, "now later");

    qv::message().EventNow("");
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("EventNow Param id IsNullOrEmpty")));
}

TEST_F(MessageCommonTest, WindowMessagesReachAnalyticsEveryTimeAndOnceMoreTheFirstTime) {
    // Two rounds open and close the same window. The plain events count 2 each, the Dedup events
    // stay at 1.
    for (int i = 0; i < 2; ++i) {
        qv::message().EventNow(qv::message().EventType().Window_OnShow, "Shop");
        qv::message().EventNow(qv::message().EventType().Window_OnHide, "Shop", false);
    }
    for (const auto& [id, count] : {std::pair{"C_Window_Open", 2},
                                    {"C_Window_DedupOpen", 1},
                                    {"C_Window_Close", 2},
                                    {"C_Window_DedupClose", 1}}) {
        EXPECT_EQ(qv::mobClick().GetSimulationMap().at(id).at("Shop"), count) << id;
    }
}

} // namespace

} // namespace Testing
