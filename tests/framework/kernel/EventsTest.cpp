/*
 * Checks the event module: queued and immediate dispatch, changes to the handlers while a dispatch
 * runs, exceptions, and the reading of payloads. Handlers made by Noting append a word to a shared
 * list, so its order is the order of the calls.
 */
#include "framework/kernel/events/IEventCommon.h"
#include "tests/support/FrameworkTest.h"

namespace Testing {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class EventsTest : public FrameworkTest {
protected:
    IEventCommon::Handler Noting(const char* note) {
        return [this, note](TEventArgs&) { notes.emplace_back(note); };
    }

    std::vector<std::string> notes;
};

TEST_F(EventsTest, HandlersMayComeGoAndFireDuringADispatch) {
    const auto removed = Noting("removed");
    const auto kept = Noting("kept");
    // This handler changes the list it is being called from. "removed" is skipped, "added" still
    // runs in the same pass, and "kept" runs once though it is registered twice. Event "c" has no
    // handler, so the default one takes it, after "b", which was queued earlier.
    qv::events().On("a", [&](TEventArgs&) {
        qv::events().Off("a", removed);
        qv::events().On("a", Noting("added"));
        qv::events().Event("c");
    });
    for (const auto& handler : {removed, kept, kept}) {
        qv::events().On("a", handler);
    }
    qv::events().On("b", Noting("b"));
    qv::events().SetDefaultHandler(Noting("default"));
    qv::events().Event("a");
    qv::events().Event("b");
    // Event merely queues; handlers run with the next frame.
    EXPECT_TRUE(notes.empty());
    RunFrames();
    EXPECT_THAT(notes, ElementsAre("kept", "added", "b", "default"));
}

/// A handler taken off one id is stepped over by every dispatch under way, whichever id it serves.
TEST_F(EventsTest, EveryDispatchUnderWaySkipsAHandlerBeingRemoved) {
    const auto shared = Noting("shared");
    qv::events().On("a", [&](TEventArgs&) { qv::events().Off("b", shared); });
    qv::events().On("a", shared);
    qv::events().On("b", shared);
    qv::events().EventNow("a");
    qv::events().EventNow("b");
    EXPECT_TRUE(notes.empty());
    // The handler is still registered for "a"; it was passed over in that dispatch, not removed.
    EXPECT_EQ(qv::events().Count("a"), 2);
}

TEST_F(EventsTest, AnExceptionAbandonsThePassAndKeepsTheQueue) {
    qv::events().On("a", [](TEventArgs&) { throw Error("broken"); });
    qv::events().On("a", Noting("abandoned"));
    qv::events().On("b", Noting("b"));
    qv::events().Event("a");
    qv::events().Event("b");
    // An empty id is refused at the call, so its error comes before "broken", which is logged in
    // the next frame. That frame ends at the exception, and "b" is delivered one frame later.
    qv::events().Event("");
    RunFrames();
    EXPECT_TRUE(notes.empty());
    RunFrames();
    EXPECT_THAT(notes, ElementsAre("b"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Param id IsNullOrEmpty"), "broken"));
    EXPECT_THROW(qv::events().On("a", nullptr), Error);
}

TEST_F(EventsTest, PayloadsAreReadExactlyOrFromTheirJsonText) {
    const auto e = TEventArgs::Create(5, Json("text"), Json::Parse("[1,2]"));
    EXPECT_EQ(e->OneData<int>(), 5);
    // An int isn't converted to double: a plain value must be read as the type it was given.
    EXPECT_THROW(e->OneData<double>(), Error);
    // Reading JSON as a string gives its JSON text, quotes included.
    EXPECT_EQ(e->TwoData<std::string>(), "\"text\"");
    EXPECT_THAT(e->ThreeData<std::vector<int>>(), ElementsAre(1, 2));
    // Reading past the last payload gives a default value and a warning, not an exception.
    EXPECT_EQ(e->FourData<int>(), 0);
    EXPECT_THAT(log.TakeWarnings(), ElementsAre("[qv.warn] EventArgs Count Not Has 4"));
}

} // namespace

} // namespace Testing
