/*
 * Checks in which frame each wait of a routine ends and what cuts a routine short. Routines
 * started on one probe write notes marked with the frame's number, such as "real@61", and a test
 * compares the whole list, so both order and frame count. The number is 0 before the first frame,
 * and a second is 60 frames.
 */
#include "engine/core/Time.h"
#include "tests/engine/scene/Probe.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class RoutineTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        owner = NewProbe("owner");
    }

    // Both arguments are taken by value, so the suspended routine owns them after the caller's
    // temporaries are gone.
    template <class Awaited> Routine NoteAfter(Awaited awaited, std::string note) {
        co_await std::move(awaited);
        Note(note);
    }

    /// Runs `step` once a frame, for ever.
    static Routine Repeat(Action step) {
        for (;; co_await NextFrame{}) {
            step();
        }
    }

    void Note(const std::string& note) { notes.push_back(note + "@" + std::to_string(Time::frameCount())); }

    Ref<Probe> owner;
    std::vector<std::string> notes;
};

TEST_F(RoutineTest, EachWaitEndsInItsFrame) {
    // At half speed a game second lasts 120 frames and a real one 60: started in frame 1, they end
    // at 121 and 61, and 0.25 game seconds at 31.
    Time::timeScale(0.5f);
    owner->on["Start"] = [&] {
        owner->StartRoutine(NoteAfter(NoteAfter(Seconds{0.25f}, "inner"), "outer"));
        owner->StartRoutine(NoteAfter(Seconds{1}, "game"));
        const RoutineHandle real = owner->StartRoutine(NoteAfter(RealSeconds{1}, "real"));
        owner->StartRoutine(NoteAfter(real, "other"));
        owner->StartRoutine(NoteAfter(RealSeconds{0}, "zero"));
        owner->StartRoutine(NoteAfter(NextFrame{}, "frame"));
        owner->StartRoutine(NoteAfter(EndOfFrame{}, "end"));
        owner->StartRoutine(NoteAfter(RoutineHandle{}, "nothing"));
    };
    RunSeconds(3);
    EXPECT_THAT(notes, ElementsAre("nothing@1", "end@1", "zero@2", "frame@2", "inner@31", "outer@31", "real@61",
                                   "other@61", "game@121"));
}

TEST_F(RoutineTest, ARoutineThatStopsItselfRunsOnToItsNextWait) {
    RoutineHandle handle;
    // The first step runs inside StartRoutine, while handle is still empty, so it stops nothing;
    // the step in frame 1 does, and must still be able to read local.
    handle = owner->StartRoutine(Repeat([&, local = std::string(100, 'x')] {
        owner->StopRoutine(handle);
        Note(local.substr(99));
    }));
    EXPECT_TRUE(handle);
    RunFrames(3);
    EXPECT_THAT(notes, ElementsAre("x@0", "x@1"));
    EXPECT_FALSE(handle);
}

TEST_F(RoutineTest, DeactivationEndsRoutinesWithTheirInnerOnesButDisablingDoesNot) {
    // The inner routine has no end, so "never" would appear only if stopping it let the outer one
    // go on.
    owner->StartRoutine(NoteAfter(Repeat([&] { Note("step"); }), "never"));
    owner->enabled(false);
    RunFrames();
    owner->sceneObject().SetActive(false);
    EXPECT_FALSE(owner->StartRoutine(NoteAfter(NextFrame{}, "never")));
    owner->sceneObject().SetActive(true);
    RunFrames(2);
    EXPECT_THAT(notes, ElementsAre("step@0", "step@1"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("inactive")));
}

TEST_F(RoutineTest, AnExceptionEndsOnlyItsRoutine) {
    const RoutineHandle broken = owner->StartRoutine(Repeat([] {
        if (Time::frameCount() == 1) {
            throw Error("broken");
        }
    }));
    owner->StartRoutine(NoteAfter(NextFrame{}, "sound"));
    RunFrames(2);
    EXPECT_FALSE(broken);
    EXPECT_THAT(notes, ElementsAre("sound@1"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre("broken"));
}

TEST_F(RoutineTest, DelayedCallsRepeatUntilCancelledOrDestroyed) {
    const Action cancelled = [&] { Note("cancelled"); };
    owner->Invoke(cancelled, 0.1f);
    owner->Invoke([&] { Note("once"); }, 0.25f);
    // Due after 0.5 seconds and then once a second, at frames 30 and 90; the next, at 150, is cut
    // off by Destroy at 120. Inactivity doesn't stop delayed calls as it does routines.
    owner->Invoke([&] { Note("again"); }, 0.5f, 1);
    owner->CancelInvoke(cancelled);
    owner->sceneObject().SetActive(false);
    RunSeconds(2);
    owner->Destroy();
    RunSeconds(2);
    EXPECT_THAT(notes, ElementsAre("once@15", "again@30", "again@90"));
}

} // namespace
} // namespace Testing
