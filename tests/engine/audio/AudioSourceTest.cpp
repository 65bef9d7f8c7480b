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
    EXPECT_NEAR(source->time(), 0.75, 1e-3);
    RunSeconds(0.5);
    EXPECT_FALSE(source->isPlaying());

    source->loop = true;
    source->Play();
    RunSeconds(2.5);
    EXPECT_NEAR(source->time(), 0.5, 1e-3);
    source->enabled(false);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, TheTuneLoopsWithoutASeamAndABrokenFileIsReported) {
    const auto tune = Resources::Get().Require<AudioClip>("audio/tune");
    EXPECT_GE(tune->length(), 30);
    EXPECT_LT(std::abs(tune->samples().front() - tune->samples().back()), 300);

    WriteAsset("broken.wav", "RIFF....WAVEfmt \xff\xff\xff\xff");
    EXPECT_FALSE(Resources::Get().Load<AudioClip>("broken"));
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::StartsWith("broken.wav: ")));
}

} // namespace
} // namespace Testing
