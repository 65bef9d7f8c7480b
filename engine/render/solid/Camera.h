#pragma once

#include "engine/core/Color.h"
#include "engine/render/solid/Mesh.h"
#include "engine/scene/Component.h"

#include <array>

namespace Engine {

/// What a camera sees, as six planes facing inward.
class Frustum {
public:
    Frustum() = default;
    explicit Frustum(const Mat4& viewProjection);

    bool Sees(const Sphere& sphere) const;

private:
    std::array<Vec4, 6> _planes{};
};

/// Looks along its object's forward axis.
class Camera final : public Component {
public:
    void CheckValues(std::string_view where) override;

    float fieldOfView = 60; ///< Vertical.
    float nearClipPlane = 0.5f;
    float farClipPlane = 150;
    Color backgroundColor = kBlack;

    /// The one that is drawn: the first that is enabled.
    static Ref<Camera> main();

    Mat4 viewProjectionMatrix() const;
    Vec2 WorldToScreenPoint(Vec3 point) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    REFLECTED
};

} // namespace Engine
