/*
 * Plays queued steps on a transform, one after the other. The Tween methods append steps to a
 * sequence that the handle shares with TweenSystem, which advances every sequence once in the
 * Tweens phase and then drops those that have ended. Each step is a function of its starting pose
 * and the share of its time that has passed, so it can be applied at any frame rate.
 */
#include "engine/animation/Tween.h"

#include "engine/core/RandomSource.h"
#include "engine/core/Time.h"
#include "engine/runtime/Runtime.h"

#include <cmath>
#include <functional>
#include <optional>
#include <vector>

namespace Engine {

struct Tween::Sequence {
    struct Pose {
        Vec3 position;
        Vec3 scale;
    };

    struct Step {
        float seconds;
        std::function<void(Transform& target, const Pose& from, float share)> apply;
        std::optional<Pose> from;
    };

    void Advance(float seconds) {
        time += seconds;
        // One call may finish several steps: 0.5 seconds on a step of 0.3 completes it and passes
        // 0.2 on to the next. The target is checked again before each step.
        while (isPlaying()) {
            Step& step = steps[index];
            // The pose is stored on the first visit only, so later rounds of a loop start from the
            // same place and do not drift.
            const Pose& from =
                step.from ? *step.from : step.from.emplace(target->localPosition(), target->localScale());
            // An overrun step is applied with exactly 1, so it lands on its goal. This also keeps
            // steps of zero seconds from dividing by zero.
            step.apply(*target, from, time < step.seconds ? time / step.seconds : 1);
            if (time < step.seconds) {
                return;
            }
            time -= step.seconds;
            // A loop whose steps all take no time would never leave this while, so it ends after
            // one round instead.
            if (++index == steps.size() && loops && length > 0) {
                index = 0;
            }
        }
    }

    void Append(float seconds, decltype(Step::apply) apply) {
        steps.push_back({std::max(seconds, 0.0f), std::move(apply), {}});
        length += steps.back().seconds;
    }

    bool isPlaying() const { return target && index < steps.size(); }

    Ref<Transform> target;
    std::vector<Step> steps;
    std::size_t index = 0;
    float time = 0; ///< Seconds into the current step.
    float length = 0;
    bool loops = false;
};

class TweenSystem final : public System {
public:
    std::vector<std::shared_ptr<Tween::Sequence>> sequences;
    RandomSource random{1};

private:
    void Run(Phase phase) override {
        if (phase == Phase::Tweens) {
            for (const auto& sequence : sequences) {
                sequence->Advance(Time::deltaTime());
            }
            // A sequence without steps counts as ended. Steps must be added before this runs,
            // since a dropped sequence is not taken up again.
            std::erase_if(sequences, [](const auto& sequence) { return !sequence->isPlaying(); });
        }
    }
};

namespace {

/// The offsets that a shake passes through; the first and the last are zero.
std::vector<Vec3> ShakeOffsets(int count, float strength, float randomness) {
    RandomSource& random = Runtime::Use<TweenSystem>().random;
    std::vector<Vec3> offsets{Vec3(0)};
    float angle = random.Range(0.0f, 360.0f);
    for (int i = 1; i <= count; ++i) {
        angle += 180 + random.Range(-randomness, randomness);
        const Vec3 direction = Euler({0, random.Range(-randomness, randomness), angle}) * kRight;
        // The swings shrink evenly: with a count of 5 the factors are 0.8, 0.6, 0.4, 0.2 and 0.
        offsets.push_back(direction * strength * (1 - float(i) / float(count)));
    }
    return offsets;
}

} // namespace

Tween::Tween(Transform& target) : _sequence(std::make_shared<Sequence>()) {
    _sequence->target = target;
    Runtime::Use<TweenSystem>().sequences.push_back(_sequence);
}

Tween& Tween::MoveLocalX(float x, float seconds, Ease ease) {
    _sequence->Append(seconds, [x, ease](Transform& target, const Sequence::Pose& from, float share) {
        Vec3 position = target.localPosition();
        position.x = Lerp(from.position.x, x, Eased(ease, share));
        target.localPosition(position);
    });
    return *this;
}

Tween& Tween::Scale(Vec3 scale, float seconds, Ease ease) {
    _sequence->Append(seconds, [scale, ease](Transform& target, const Sequence::Pose& from, float share) {
        target.localScale(Lerp(from.scale, scale, Eased(ease, share)));
    });
    return *this;
}

Tween& Tween::ShakeScale(float seconds, float strength, int vibrato, float randomness) {
    // At least two swings, because the last offset is zero and a single one would not move at all.
    // The offsets are drawn now, so a looping shake repeats the same swings.
    const int count = std::max(2, int(float(vibrato) * seconds));
    _sequence->Append(seconds, [count, offsets = ShakeOffsets(count, strength, randomness)](
                                   Transform& target, const Sequence::Pose& from, float share) {
        const float place = share * float(count);
        // At a share of 1 the place equals the count; the limit keeps the next index on the last
        // offset.
        const auto swing = std::size_t(std::min(int(place), count - 1));
        target.localScale(from.scale + Lerp(offsets[swing], offsets[swing + 1], place - float(swing)));
    });
    return *this;
}

Tween& Tween::Wait(float seconds) {
    _sequence->Append(seconds, [](Transform&, const Sequence::Pose&, float) {});
    return *this;
}

Tween& Tween::Loop() {
    _sequence->loops = true;
    return *this;
}

void Tween::Kill() const {
    if (_sequence) {
        // Without a target the sequence counts as ended for every copy of this handle, and the
        // system drops it on its next run.
        _sequence->target = nullptr;
    }
}

bool Tween::isPlaying() const { return _sequence && _sequence->isPlaying(); }

} // namespace Engine
