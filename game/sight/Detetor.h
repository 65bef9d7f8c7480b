#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/solid/MeshRenderer.h"
#include "game/Prelude.h"

namespace Game {
class SightMesh;
}

/// A seeker's sensor: every frame it casts a fan of rays and catches whoever they hit, once the frame is drawn, where
/// its picture covers them.
class Detetor final : public Component {
public:
    /// A sector ahead, a ring around the forward axis, or a spiral over a sphere ahead.
    enum class MeshMode { 扇形, 圆形, 圆锥 };

    bool ShowLOS = true; ///< Draws the fan into `FOVMesh`.
    Ref<MeshFilter> FOVMesh;
    MeshMode meshMode = MeshMode::扇形;
    float Points = 50;
    float FOVAngle = 60; ///< Half the sector's opening.
    float FOVRadius = 5; ///< Of the ring or the sphere.
    float SightRange = 6;
    std::vector<std::string> DetectionTags;
    bool IsTargetInFOV = true; ///< The master switch.

    void Init();
    void GenLOSMesh();

    // The directions of each mode's rays; valid until the next call of any of them.
    const std::vector<Vec3>& GetSectorial();
    const std::vector<Vec3>& GetCircle();
    const std::vector<Vec3>& GetCircularCone();

    /// The rules of capture, for one sighted object.
    void CallBack(const SceneObject& target);

    /// Draws a fan around the first of the points, which are offsets along the world's axes.
    void DrawLos(const std::vector<Vec3>& newVertices);
    /// Turns a mesh inside out.
    static void InversionNormal(const MeshFilter& meshFilter);

    void CheckValues(std::string_view where) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override { GenLOSMesh(); }

    /// Finds what stands near the rays of this frame, which all leave from one point.
    void FindSurroundings(Vec3 origin);
    /// Casts one ray and gives the offset at which it ends.
    Vec3 Look(Vec3 origin, Vec3 direction);
    /// Hands this frame's sightings to `CallBack` after the drawing, when the picture and the figures stand where they
    /// were drawn.
    Routine JudgeSightings();
    /// Whether the picture of this sensor, as drawn, covers a figure where it shows. The rays see a figure that the
    /// picture may not: they leave higher and at other moments, and between the picture's corners.
    bool IsDrawnOver(const SceneObject& target) const;
    void SightHider(const SceneObject& target) const;
    static void SightPlayer(const SceneObject& target);
    Mesh& ClearedMesh() const;

    std::vector<Vec3> itemList;
    std::vector<Vec3> _fan;
    Surroundings _surroundings; ///< What stands near this frame's rays.
    Ref<SphereCollider> _sphere;
    Ref<Game::SightMesh> _picture;          ///< None for a sensor that nothing draws; it catches whatever its rays hit.
    std::vector<Ref<SceneObject>> _sighted; // Since the last drawing, once for each tag that it matched.
    std::vector<Ref<SceneObject>> _judged;
    RoutineHandle _judging;

    REFLECTED
};
