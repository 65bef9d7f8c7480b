/*
 * Works out each particle afresh for each frame from the system's clock, its seed and the
 * particle's number, so no particle is stored between frames. Enabling calls Play, which restarts
 * the clock and picks a seed; Update moves the clock on and ends a play that does not loop. Submit
 * asks ParticleAt about each number and adds the living ones to the pass.
 */
#include "engine/animation/ParticleSystem.h"

#include "engine/core/RandomSource.h"
#include "engine/core/Sensible.h"
#include "engine/core/Time.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/solid/ScenePass.h"
#include "engine/scene/Transform.h"

#include <limits>

namespace Engine {

namespace {

template <class T> T OverLife(const std::vector<T>& keys, float life, T neutral) {
    if (keys.empty()) {
        return neutral;
    }
    // With three keys, a life of 0.75 gives place 1.5, halfway between keys 1 and 2. At a life of
    // 1 the place is the last key itself, and the limit on the next index keeps the read inside
    // the list.
    const float place = life * float(keys.size() - 1);
    const auto last = std::size_t(place);
    return Lerp(keys[last], keys[std::min(last + 1, keys.size() - 1)], glm::fract(place));
}

} // namespace

REFLECT(ParticleSystem, Drawable, mesh, material, facing, count, duration, lifetime, loop, radius, angle, speed, drag,
        gravity, spin, sizes, colors, isPlaying, Play, Stop)

/// Each particle costs every frame, and a life shorter than a frame would be never seen.
void ParticleSystem::CheckValues(std::string_view where) {
    constexpr float kAny = std::numeric_limits<float>::max();
    KeepSensible(where, *this, ParticleSystem(),
                 Bound<ParticleSystem, int>{"count", &ParticleSystem::count, 0, 100'000},
                 Bound<ParticleSystem, float>{"duration", &ParticleSystem::duration, 0, kAny},
                 Bound<ParticleSystem, float>{"lifetime", &ParticleSystem::lifetime, 0.01f, kAny},
                 Bound<ParticleSystem, float>{"radius", &ParticleSystem::radius, 0, kAny},
                 Bound<ParticleSystem, float>{"drag", &ParticleSystem::drag, 0, kAny});
}

void ParticleSystem::Play() {
    _isPlaying = true;
    _time = 0;
    // The shift leaves the low 32 bits for the particle and life numbers that ParticleAt adds.
    _seed = std::uint64_t(Time::frameCount()) << 32U; // Looks must not use up the game's random numbers.
}

std::optional<ParticleSystem::Particle> ParticleSystem::ParticleAt(int index, Quat cameraRotation) const {
    // With a duration of 2 and a count of 10, particle 3 sets out at 0.6 seconds. A negative
    // result means that it has not set out yet.
    const float sinceFirst = _time - duration * float(index) / float(count);
    if (!_isPlaying || sinceFirst < 0 || lifetime <= 0 || (!loop && sinceFirst >= lifetime)) {
        return std::nullopt;
    }
    const float age = std::fmod(sinceFirst, lifetime);
    // Each life of each particle has its own seed, and that seed is the same in every frame. The
    // draws below must therefore keep their order and number, or a particle would jump between
    // frames.
    RandomSource random(_seed + std::uint64_t(sinceFirst / lifetime) * count + index);

    // The golden angle spreads any number of particles evenly round the axis.
    const Quat heading = AngleAxis(137.5f * float(index) + random.Range(0.0f, 30.0f), kUp);
    const Vec3 direction = heading * AngleAxis(random.Range(angle.x, angle.y), kRight) * kUp;
    // The distance covered per unit of starting speed while that speed decays exponentially; with
    // drag it approaches 1 / drag. Zero drag needs its own case, as the formula would divide by
    // zero.
    const float flight = drag > 0 ? (1 - std::exp(-drag * age)) / drag : age;
    const Vec3 place = heading * kForward * radius + direction * random.Range(speed.x, speed.y) * flight -
                       kUp * gravity * age * age / 2.0f;

    const float turn = random.Range(-spin, spin) * age;
    const Quat rotation = facing == ParticleFacing::Camera   ? cameraRotation * AngleAxis(turn, kForward)
                          : facing == ParticleFacing::Object ? transform().rotation() * AngleAxis(turn, kUp)
                                                             : heading * AngleAxis(turn, kRight);
    const float life = Clamp01(age / lifetime);
    const Vec3 size = transform().lossyScale() * OverLife(sizes, life, 1.0f);
    return Particle{Compose(transform().TransformPoint(place), rotation, size), OverLife(colors, life, kWhite)};
}

void ParticleSystem::Submit(ScenePass& pass) {
    const Quat cameraRotation = Camera::main()->transform().rotation();
    for (int index = 0; mesh && index < count; ++index) {
        if (const auto particle = ParticleAt(index, cameraRotation)) {
            pass.Add(*mesh, particle->localToWorld, material.get(), particle->color);
        }
    }
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    Play();
}

void ParticleSystem::OnDisable() {
    Drawable::OnDisable();
    Stop();
}

void ParticleSystem::Update() {
    _time += Time::deltaTime();
    // The last particle sets out before the duration is over, so by this sum every one has lived
    // out its life.
    _isPlaying = _isPlaying && (loop || _time < duration + lifetime);
}

} // namespace Engine
