/*
 * Turns a camera's settings and transform into a view-projection matrix, tests spheres against the
 * planes of such a matrix, and maps world points to the screen. The Renderer holds the camera from
 * OnEnable to OnDisable.
 */
#include "engine/render/solid/Camera.h"

#include "engine/core/Sensible.h"
#include "engine/reflect/Reflect.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Screen.h"
#include "engine/scene/Transform.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

#include <limits>

namespace Engine {

REFLECT(Camera, Component, fieldOfView, nearClipPlane, farClipPlane, backgroundColor, viewProjectionMatrix)

/// A view needs an opening below a half turn and a near plane in front of the eye.
void Camera::CheckValues(std::string_view where) {
    using Field = Bound<Camera, float>;
    constexpr float kAny = std::numeric_limits<float>::max();
    const Camera defaults;
    KeepSensible(where, *this, defaults, Field{"fieldOfView", &Camera::fieldOfView, 1, 179},
                 Field{"nearClipPlane", &Camera::nearClipPlane, 0.001f, kAny});
    // Beyond the near plane as it now stands.
    KeepSensible(where, *this, defaults, Field{"farClipPlane", &Camera::farClipPlane, nearClipPlane, kAny});
}

Frustum::Frustum(const Mat4& viewProjection) {
    const Mat4 rows = glm::transpose(viewProjection);
    for (int side = 0; Vec4 & plane : _planes) {
        // Clip space keeps x, y and z between -w and w, so each plane is the w row plus or minus
        // another: sides 0 and 1 are w + x and w - x. The near plane relies on the -1 to 1 depth
        // of perspectiveLH_NO.
        plane = rows[3] + rows[side / 2] * (side % 2 == 0 ? 1.0f : -1.0f);
        // With unit normals, the dot product in Sees is a distance that can be compared with a
        // radius.
        plane /= glm::length(Vec3(plane));
        ++side;
    }
}

bool Frustum::Sees(const Sphere& sphere) const {
    return std::ranges::all_of(
        _planes, [&](const Vec4& plane) { return glm::dot(plane, Vec4(sphere.center, 1)) >= -sphere.radius; });
}

Ref<Camera> Camera::main() { return Renderer::Get().mainCamera(); }

Mat4 Camera::viewProjectionMatrix() const {
    const float aspect = float(Screen::width()) / float(Screen::height());
    return glm::perspectiveLH_NO(fieldOfView * kDegToRad, aspect, nearClipPlane, farClipPlane) *
           transform().worldToLocalMatrix();
}

Vec2 Camera::WorldToScreenPoint(Vec3 point) const {
    const Vec4 clip = viewProjectionMatrix() * Vec4(point, 1);
    // From -1..1 to 0..1 and on to pixels: 0.5 on a width of 800 gives 600.
    return (Vec2(clip) / clip.w + 1.0f) / 2.0f * Vec2(Screen::size());
}

void Camera::OnEnable() { Renderer::Get().Add(*this); }

void Camera::OnDisable() { Renderer::Get().Remove(*this); }

} // namespace Engine
