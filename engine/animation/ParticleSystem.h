#pragma once

#include "engine/render/solid/Drawable.h"
#include "engine/render/solid/Material.h"
#include "engine/render/solid/Mesh.h"

#include <memory>

namespace Engine {

/// How a particle's mesh is turned.
enum class ParticleFacing {
    Camera, ///< Its x and y lie in the picture.
    Object, ///< As the emitter is; it spins about y.
    Tumble, ///< About an axis of its own.
};

/// Throws copies of a small mesh from its object, each time it is enabled. The particles move with the object.
/// Nothing is simulated: where a particle is follows from its number and its age.
class ParticleSystem final : public Drawable {
public:
    void CheckValues(std::string_view where) override;

    struct Particle {
        Mat4 localToWorld;
        Color color;
    };

    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;
    ParticleFacing facing = ParticleFacing::Camera;
    int count = 10;
    float duration = 0; ///< The seconds over which the particles set out; 0 is one burst.
    float lifetime = 1;
    bool loop = false; ///< Each particle sets out again when its life is over.

    float radius = 0;   ///< How far from the y axis they start.
    Vec2 angle{0, 180}; ///< The range of their directions, in degrees from the y axis.
    Vec2 speed{0};      ///< A range.
    float drag = 0;     ///< How fast that speed is lost, per second.
    float gravity = 0;
    float spin = 0; ///< The most degrees a second, either way.

    std::vector<float> sizes;  ///< Spread evenly over a particle's life; none is 1.
    std::vector<Color> colors; ///< Likewise; none is white.

    void Play(); ///< From the start.
    void Stop() { _isPlaying = false; }
    /// Until the last particle is gone, or the system is stopped or disabled.
    bool isPlaying() const { return _isPlaying; }

    /// The particle of that number, if it is alive.
    std::optional<Particle> ParticleAt(int index, Quat cameraRotation) const;
    void Submit(ScenePass& pass) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    bool _isPlaying = false;
    float _time = 0;
    std::uint64_t _seed = 0;

    REFLECTED
};

} // namespace Engine
