/*
 * Sorts what the drawables submit into batches and draws them with two programs built from one
 * source, one of which looks up baked shadows. A draw first sets the frustum and the sun's
 * direction, then asks each drawable to submit, which calls back into the pass. Added meshes are
 * copied into world space anew for each draw, while merged geometry is only pointed to and has to
 * live until the draw ends.
 */
#include "engine/render/solid/ScenePass.h"

#include "engine/render/solid/Drawable.h"
#include "engine/render/solid/Light.h"
#include "engine/render/solid/StaticBatch.h"
#include "engine/scene/Transform.h"

#include <GLES3/gl3.h>

#include <string>

namespace Engine {

namespace {

// Light is worked out for each vertex: the models are small and round, and a software rasteriser pays for every pixel,
// several times over where edges are smoothed. Only the floor looks up its baked shadows, in a program of its own.
constexpr const char* kVertexShader = R"(
    layout(location = 0) in vec3 position;
    layout(location = 1) in vec4 normal;
    layout(location = 2) in vec4 color;
    uniform mat4 viewProjection;
    uniform vec3 toSun, sunColor, skyColor, groundColor;
    uniform vec3 toFill; // A soft light from the camera, for the shaded side; its length is its strength.
    out vec4 surface;
#ifdef SHADOWS
    uniform vec3 shadowArea; // The corner in x and z, and one over the side.
    out vec3 shadow;         // Where to look it up, and how much it counts.
#endif
    void main() {
        gl_Position = viewProjection * vec4(position, 1.0);
        float isFloor = step(position.y, 0.04) * step(0.98, normal.y);
        float sunlight = smoothstep(-0.25, 1.0, dot(normal.xyz, toSun));
        vec3 light = mix(groundColor, skyColor, normal.y * 0.5 + 0.5) + sunColor * sunlight;
        light += vec3(1.0, 0.92, 0.85) * max(dot(normal.xyz, toFill), 0.0) * (1.0 - sunlight);
        light *= mix(mix(0.86, 1.0, clamp(position.y * 2.2, 0.0, 1.0)), 1.0, isFloor);
        surface = vec4(color.rgb * mix(vec3(1.0), light, normal.w) * color.a, color.a);
#ifdef SHADOWS
        shadow = vec3((position.xz - shadowArea.xy) * shadowArea.z, isFloor);
#endif
    })";

// The colour arrives already multiplied by its alpha, so shade darkens it and leaves the alpha
// alone. In full shade, red keeps 58 percent and blue 78.
constexpr const char* kFragmentShader = R"(
    in vec4 surface;
    out vec4 result;
#ifdef SHADOWS
    uniform sampler2D shadows;
    in vec3 shadow;
    void main() {
        float shade = texture(shadows, shadow.xy).r * shadow.z;
        result = vec4(surface.rgb * (1.0 - shade * vec3(0.42, 0.37, 0.22)), surface.a);
    }
#else
    void main() { result = surface; }
#endif
    )";

constexpr const char* kWithShadows = "#define SHADOWS\n";

/// What moves is lit a little brighter than the map, so that faces read and figures stand out.
constexpr float kFigureFill = 0.27f;

Vec3 Channels(Color color) { return {color.r, color.g, color.b}; }

} // namespace

// The defines go before both sources, so that the two stages agree on whether `shadow` passes
// between them. The program has to be declared before the uniforms, which are looked up in it.
ScenePass::Lit::Lit(const std::string& defines)
    : program((defines + kVertexShader).c_str(), (defines + kFragmentShader).c_str()),
      viewProjection(program.Find("viewProjection")), toSun(program.Find("toSun")), sunColor(program.Find("sunColor")),
      skyColor(program.Find("skyColor")), groundColor(program.Find("groundColor")), toFill(program.Find("toFill")) {}

ScenePass::ScenePass() : _plain(""), _shadowed(kWithShadows), _shadowArea(_shadowed.program.Find("shadowArea")) {}

// Follows the members of `MeshBatch::Vertex` and the locations in the vertex shader; all three
// have to change together.
GlGeometry ScenePass::NewGeometry() { return GlGeometry({{3, GL_FLOAT}, {4, GL_BYTE}, {4, GL_UNSIGNED_BYTE}}); }

void ScenePass::Draw(const Camera& camera, const Light* sun, std::span<Drawable* const> drawables, DrawCounts& counts) {
    const Mat4 viewProjection = camera.viewProjectionMatrix();
    // Set before collecting, because `Add` tests against the frustum and drawables may read both
    // values while they submit.
    _frustum = Frustum(viewProjection);
    _sunDirection = sun ? sun->transform().forward() : -kUp;
    Collect(drawables);

    // Uniforms belong to a program, so each gets its own. Without a sun, the direct light is black
    // and the fill plain white.
    for (const Lit* lit : {&_plain, &_shadowed}) {
        lit->program.Use();
        lit->viewProjection.Set(viewProjection);
        lit->toSun.Set(-_sunDirection);
        lit->sunColor.Set(Channels(sun ? sun->color : kBlack));
        lit->skyColor.Set(Channels(sun ? sun->skyColor : kWhite));
        lit->groundColor.Set(Channels(sun ? sun->groundColor : kWhite));
    }
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    // Nearest first, so that hidden pixels fail the depth test before they are shaded: the floor comes last.
    _plain.program.Use();
    _plain.toFill.Set(-camera.transform().forward() * kFigureFill);
    Draw(_solid, counts);
    _plain.toFill.Set(Vec3(0));
    for (const Merged& merged : _merged) {
        merged.geometry->Draw(merged.standing, counts);
    }
    _shadowed.program.Use();
    _shadowed.toFill.Set(Vec3(0));
    for (const Merged& merged : _merged) {
        // Maps the area to the range 0 to 1: with its corner at -20 and a width of 40, x = 10
        // lands at 30 / 40 = 0.75.
        _shadowArea.Set(Vec3(merged.shadowArea.min, 1 / merged.shadowArea.width()));
        merged.shadows->Bind();
        merged.geometry->Draw(merged.floor, counts);
    }
    _plain.program.Use();
    glEnable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    // Depth is still tested against what is solid but no longer written, so one translucent
    // surface cannot cut away another drawn after it.
    glDepthMask(GL_FALSE);
    Draw(_translucent, counts);
    glDisable(GL_DEPTH_TEST);
    Draw(_overlay, counts);
    // A depth mask left off would also keep a later clear from resetting the depth buffer.
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
}

void ScenePass::Add(const Mesh& mesh, const Mat4& localToWorld, const Material* material, Color tint) {
    if (_frustum.Sees(mesh.BoundsAt(localToWorld))) {
        MeshBatch& batch = BatchOf(material);
        batch.Add(mesh, localToWorld, material ? material->color * tint : tint, !material || material->lit);
    }
}

MeshBatch& ScenePass::BatchOf(const Material* material) {
    // Tested first, so an overlay stays one even if it is marked translucent too.
    if (material && material->overlay) {
        return _overlay;
    }
    return material && material->translucent ? _translucent : _solid;
}

void ScenePass::Collect(std::span<Drawable* const> drawables) {
    _merged.clear();
    _solid.Clear();
    _translucent.Clear();
    _overlay.Clear();
    // A static batch is enabled before what lies below it, so it claims those renderers before they are asked.
    for (Drawable* drawable : drawables) {
        drawable->Submit(*this);
    }
}

// The batches share one geometry, so each has to be drawn before the next is uploaded over it.
void ScenePass::Draw(const MeshBatch& batch, DrawCounts& counts) const {
    _geometry.SetVertices(std::as_bytes(std::span(batch.vertices)));
    _geometry.Draw(batch.indices, counts);
}

} // namespace Engine
