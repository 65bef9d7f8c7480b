#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/MixerDevice.h"
#include "engine/resources/Resources.h"
#include "framework/kernel/qv.h"
#include "framework/presentation/audio/IAudioCommon.h"
#include "tests/support/FrameworkTest.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <condition_variable>
#include <mutex>

namespace Testing {

namespace {

/// Hears what the real mixer sends to the sound card. It counts in samples, never in seconds: the game's clock stands
/// still while it listens, so a play can only end by running out.
class MixerOutputTest : public FrameworkTest {
protected:
    using Samples = std::vector<std::int16_t>;

    void SetUp() override {
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        _device = MixerDevice::Open();
        ASSERT_TRUE(_device);
        Mix_SetPostMix(&MixerOutputTest::Hear, this);
        StartFramework();
        SceneObject::Create("Ear")->AddComponent<AudioListener>();
    }

    void TearDown() override {
        FrameworkTest::TearDown();
        _device.reset();
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    }

    void Configure(Platform& platform) override {
        FrameworkTest::Configure(platform);
        platform.audio = _device.get();
    }

    /// What is mixed from before `act` until a quarter of a second's worth after it, less the leading silence.
    Samples Capture(const Action& act) {
        std::unique_lock lock(_mutex);
        // A block that was mixed before an earlier stop may still be on its way.
        _heard.wait(lock, [&, known = _samples.size()] { return _samples.size() > known; });
        _samples.clear();
        lock.unlock();
        act();
        RunFrames(2);
        lock.lock();
        _heard.wait(lock,
                    [&, enough = _samples.size() + AudioClip::kSampleRate / 4] { return _samples.size() >= enough; });
        return {std::ranges::find_if(_samples, std::identity()), _samples.end()};
    }

    /// Whether the output begins with that clip at that volume.
    static bool Is(const Samples& output, std::string_view path, float volume) {
        const auto samples = Resources::Get().Require<AudioClip>(path)->samples();
        const auto isNear = [&](int heard, int source) {
            return std::abs(float(heard) - float(source) * volume) < 150;
        };
        constexpr std::size_t kCompared = 1000;
        constexpr std::size_t kMostLeadingSilence = 500;
        for (std::size_t start = 0; start < kMostLeadingSilence && output.size() >= kCompared; ++start) {
            if (std::ranges::equal(std::span(output).first(kCompared), samples.subspan(start, kCompared), isNear)) {
                return true;
            }
        }
        return false;
    }

private:
    static void Hear(void* self, Uint8* stream, int length) {
        auto& test = *static_cast<MixerOutputTest*>(self);
        const auto* samples = reinterpret_cast<const std::int16_t*>(stream);
        const std::scoped_lock lock(test._mutex);
        test._samples.insert(test._samples.end(), samples, samples + length / 2);
        test._heard.notify_one();
    }

    std::unique_ptr<MixerDevice> _device;
    std::mutex _mutex;
    std::condition_variable _heard;
    Samples _samples;
};

TEST_F(MixerOutputTest, MusicAndTheClickAreHeardAndObeyTheirSwitches) {
    const auto click = [] { qv::audio().Play("DefaultBtnClicked"); };
    const auto music = [] { qv::audio().Play("BGM"); };

    qv::audio().CloseSound();
    EXPECT_THAT(Capture(click), testing::IsEmpty());
    const Samples tune = Capture(music);
    EXPECT_TRUE(Is(tune, "audio/tune", 0.45f));
    EXPECT_FALSE(Is(tune, "audio/click", 0.7f));

    qv::audio().CloseMusic();
    qv::audio().OpenSound();
    EXPECT_THAT(Capture(music), testing::IsEmpty());
    EXPECT_TRUE(Is(Capture(click), "audio/click", 0.7f));

    qv::audio().CloseSound();
    EXPECT_TRUE(Is(Capture([] { qv::audio().OpenMusic(); }), "audio/tune", 0.45f));
}

} // namespace

} // namespace Testing
