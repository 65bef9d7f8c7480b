/*
 * Checks the play position of an audio source against the clock, and then the loading of sound
 * files. The source is timed with a clip of one second of silence while the game's time scale is
 * zero, so its position has to follow real time. The loading test writes small files of its own
 * and expects a bad one to yield no clip and one logged error.
 */
#include "engine/audio/AudioSource.h"

#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "tests/support/EngineTest.h"

namespace Testing {
namespace {

using AudioSourceTest = EngineTest;

TEST_F(AudioSourceTest, APlayRunsItsCourseInRealTimeWithoutADevice) {
    const auto source = SceneObject::Create("speaker")->AddComponent<AudioSource>();
    source->clip(std::make_shared<AudioClip>(std::vector<std::int16_t>(AudioClip::kSampleRate)));
    Time::timeScale(0);
    source->Play();
    RunSeconds(0.5);
    source->Pause();
    RunSeconds(2);
    source->UnPause();
    RunSeconds(0.25);
    // 0.5 s before the pause and 0.25 s after it; the two seconds of pause do not count. Another
    // 0.5 s passes the end of the clip.
    EXPECT_NEAR(source->time(), 0.75, 1e-3);
    RunSeconds(0.5);
    EXPECT_FALSE(source->isPlaying());

    source->loop = true;
    source->Play();
    RunSeconds(2.5);
    // Play starts again from the beginning, and two and a half rounds of a one-second clip end at
    // 0.5.
    EXPECT_NEAR(source->time(), 0.5, 1e-3);
    source->enabled(false);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, TheTuneLoopsWithoutASeamAndABrokenFileIsReported) {
    const auto tune = Resources::Get().Require<AudioClip>("audio/tune");
    EXPECT_GE(tune->length(), 30);
    // The last sample is followed by the first when the tune loops, and a large step between them
    // would be heard as a click.
    EXPECT_LT(std::abs(tune->samples().front() - tune->samples().back()), 300);

    // A plain format chunk of one channel at the mixer's rate, then a data chunk that says how long it is.
    using namespace std::string_literals;
    // The suffix s keeps the zero bytes inside the text; a plain literal turned into a string
    // would end at the first one.
    const std::string format = "fmt \x10\0\0\0\x01\0\x01\0\x00\x7d\0\0\x00\xfa\0\0\x02\0\x10\0"s;
    const std::vector<std::pair<std::string, std::string>> cases{
        {"broken", "RIFF....WAVEfmt \xff\xff\xff\xff"},
        {"short", "RIFF....WAVE" + format + "data\x00\x10\0\0"s + std::string(100, '\0')}};
    for (const auto& [name, content] : cases) {
        WriteAsset(name + ".wav", content);
        EXPECT_FALSE(Resources::Get().Load<AudioClip>(name)) << name;
        // Exactly one error for each file, which also shows that TakeErrors hands out an error
        // only once.
        EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::StartsWith(name + ".wav: ")));
    }
    WriteAsset("whole.wav", "RIFF....WAVE" + format + "data\x64\0\0\0"s + std::string(100, '\0'));
    // 100 bytes hold 50 samples of 16 bits.
    EXPECT_EQ(Resources::Get().Require<AudioClip>("whole")->samples().size(), 50);
}

} // namespace
} // namespace Testing
