/*
 * Plays the figure and effect prefabs of the game and checks which state a figure ends in and how
 * many cages it got. A counting component sits beside the animator on the same object, so that the
 * events of the animation reach it. The tests change parameters, let the animation settle, and
 * then read the state and the count.
 */
#include "engine/animation/Animator.h"
#include "engine/reflect/Reflect.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Template.h"
#include "tests/support/EngineTest.h"

namespace Testing {

// Counts the calls of BeCaught. The method is listed in REFLECT below, which is how an event that
// knows only its name can find it.
class CatchCounter final : public Component {
public:
    void BeCaught() { ++count; }

    int count = 0;

    REFLECTED
};

REFLECT(CatchCounter, Component, BeCaught)

namespace {

/// The shipped looks, driven as the game drives them. Each `BeCaught` event puts a cage over a hider.
class FigureLooksTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        const auto figure = Resources::Get().Require<Template>("figures/hider0")->Instantiate();
        animator = figure->GetComponent<Animator>();
        cages = figure->AddComponent<CatchCounter>();
    }

    void Set(std::string_view parameter, bool value) {
        animator->SetBool(parameter, value);
        // Two seconds are enough for the transitions to finish, so a test may read the settled
        // state after each call.
        RunSeconds(2);
    }

    Ref<Animator> animator;
    Ref<CatchCounter> cages;
};

TEST_F(FigureLooksTest, ACatchBringsOneCageWhateverFollows) {
    Set("isRun", true);
    Set("isBeCaught", true);
    EXPECT_EQ(cages->count, 1);

    Set("isWin", true);
    EXPECT_EQ(animator->state(), "Win");
    // Leaving Win leads back to Slump while isBeCaught still holds, and this second way into Slump
    // must not raise the event again.
    Set("isWin", false);
    EXPECT_EQ(animator->state(), "Slump");
    EXPECT_EQ(cages->count, 1);
}

TEST_F(FigureLooksTest, ADefeatSlumpsWithoutACage) {
    // The trigger and the bool are set before the same frame. The trigger has to win, since the
    // other way into Slump would add a cage.
    animator->SetTrigger("Defeat");
    Set("isBeCaught", true);
    EXPECT_EQ(animator->state(), "Slump");
    Set("isBeCaught", false);
    EXPECT_EQ(animator->state(), "Idle");
    EXPECT_EQ(cages->count, 0);
}

TEST_F(FigureLooksTest, AHiderFreedAndCaughtInOneFrameIsCagedAgain) {
    Set("isBeCaught", true);
    // No frame runs between false and true, so an animator that only looked at the values once a
    // frame would miss the release and count one cage.
    animator->SetBool("isBeCaught", false);
    Set("isBeCaught", true);
    EXPECT_EQ(cages->count, 2);
}

TEST_F(FigureLooksTest, EveryLookLoadsAndPlays) {
    for (const char* folder : {"figures", "effects"}) {
        const auto looks = Resources::Get().LoadAll(folder, Template::StaticType());
        // An empty folder would let the loop below pass without testing a thing.
        EXPECT_FALSE(looks.empty());
        for (const auto& look : looks) {
            // The cast holds because LoadAll was asked for the type Template.
            static_cast<const Template&>(*look).Instantiate();
        }
    }
    RunFrames(2);
}

} // namespace

} // namespace Testing
