/*
 * Plays sounds and music by row id and checks when a play is admitted, when it completes and what
 * stays audible. SetUp adds its rows before the framework starts; the tests then drive
 * qv::audio(), let frames or seconds pass and look at the AudioSource components in the scene. A
 * counter in the fixture tells how often the completion callback ran, and the log shows how
 * failures were reported.
 */
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "framework/kernel/qv.h"
#include "framework/presentation/audio/IAudioCommon.h"
#include "tests/support/FrameworkTest.h"

namespace Testing {

namespace {

using testing::ElementsAre, testing::IsEmpty, testing::SizeIs;

class AudioCommonTest : public FrameworkTest {
protected:
    void SetUp() override {
        AddRows("tbaudio", R"(
            {"id": "long", "type": 2, "path": "audio/tune", "volume": 1, "interval": "0.01p"},
            {"id": "voice", "type": 3, "path": "audio/click", "volume": 1},
            {"id": "typeless", "path": "audio/click"},
            {"id": "missing", "type": 2, "path": "audio/missing"})");
        StartFramework();
    }

    static std::vector<Ref<AudioSource>> Sources() { return SceneManager::Get().FindComponents<AudioSource>(); }

    /// The clips that play once pending loads have ended.
    std::vector<std::string> Playing() {
        RunFrames(2);
        std::vector<std::string> names;
        for (const Ref<AudioSource>& source : Sources()) {
            if (source->isPlaying()) {
                names.emplace_back(source->clip()->name());
            }
        }
        return names;
    }

    int completions = 0;
    const Action count = [this] { ++completions; };
};

TEST_F(AudioCommonTest, OneShotsCompleteInRealTimeAndReuseTheirSources) {
    // With game time stopped, only real time can end the sounds. A round plays two at once, one
    // with a callback that throws: its error is logged and the other still completes. Two sources
    // after six plays show the reuse.
    Time::timeScale(0);
    for (int round = 1; round <= 3; ++round) {
        qv::audio().Play("DefaultBtnClicked", false, count);
        qv::audio().Play("DefaultBtnClicked", false, [] { throw Error("broken"); });
        RunSeconds(1);
        EXPECT_EQ(completions, round);
    }
    EXPECT_THAT(Sources(), SizeIs(2));
    EXPECT_THAT(log.TakeErrors(), SizeIs(3));
}

TEST_F(AudioCommonTest, ARepeatWaitsForItsIntervalOrForAStop) {
    qv::audio().Play("long");
    RunFrames(3);
    // Three frames are less than the row's interval, so this play is dropped, while the one a
    // second later sounds beside the first. Stop ends both and also clears the wait, so the play
    // right after it is heard.
    qv::audio().Play("long");
    EXPECT_THAT(Playing(), SizeIs(1));
    RunSeconds(1);
    qv::audio().Play("long");
    EXPECT_THAT(Playing(), SizeIs(2));
    qv::audio().Stop("long");
    qv::audio().Play("long");
    EXPECT_THAT(Playing(), SizeIs(1));
}

TEST_F(AudioCommonTest, APlayThatEndsWhileItsClipLoadsStaysSilent) {
    qv::audio().Play("long", false, count);
    // No frame runs between a play and its end here, so the clips are still loading.
    qv::audio().Stop("long");
    qv::audio().Play("voice", true, count);
    qv::audio().Play("BGM");
    qv::audio().CloseSoundAndMusic();
    RunSeconds(1);
    EXPECT_THAT(Playing(), IsEmpty());
    EXPECT_EQ(completions, 0);
}

TEST_F(AudioCommonTest, BadRowsAreLoggedAndKeepNoSource) {
    // Drops what the start has logged, so that the match below sees only these plays.
    log.TakeWarnings();
    for (const char* id : {"unknown", "typeless", "missing"}) {
        qv::audio().Play(id);
    }
    RunFrames(3);
    EXPECT_THAT(log.TakeWarnings(), ElementsAre(testing::HasSubstr("not found audio unknown")));
    EXPECT_THAT(log.TakeErrors(), ElementsAre("can not found audio type Node", testing::HasSubstr("audio/missing")));
    EXPECT_TRUE(std::ranges::none_of(Sources(), [](const auto& source) { return source->enabled(); }));
}

TEST_F(AudioCommonTest, APausedSoundCompletesOnceAfterItsResume) {
    qv::audio().Play("BGM");
    qv::audio().Play("voice", false, count);
    RunFrames(2);
    qv::audio().PauseAll();
    RunSeconds(1);
    // PauseAll holds the voice back but leaves the music playing.
    EXPECT_THAT(Playing(), ElementsAre("tune"));
    EXPECT_EQ(completions, 0);
    qv::audio().Resume("voice");
    // Neither a second Resume nor the pause and resume after the end may report the completion
    // again.
    qv::audio().Resume("voice");
    RunSeconds(1);
    qv::audio().Pause("voice");
    qv::audio().ResumeAll();
    RunSeconds(1);
    EXPECT_EQ(completions, 1);
}

TEST_F(AudioCommonTest, MusicThatWasOffAtTheLaunchStartsWhenSwitchedOn) {
    qv::audio().CloseSoundAndMusic();
    // The second start shows that the switches outlive the framework.
    StartFramework();
    EXPECT_FALSE(qv::audio().IsSoundAndMusicOpen());
    // A play while music is off is silent but remembered, so OpenMusic can start it. Stop forgets
    // it again.
    qv::audio().Play("BGM");
    EXPECT_THAT(Playing(), IsEmpty());
    qv::audio().OpenMusic();
    EXPECT_TRUE(qv::audio().IsSoundAndMusicOpen());
    RunSeconds(40);
    EXPECT_THAT(Playing(), ElementsAre("tune"));

    qv::audio().Stop("BGM");
    qv::audio().OpenMusic();
    EXPECT_THAT(Playing(), IsEmpty());
}

} // namespace

} // namespace Testing
