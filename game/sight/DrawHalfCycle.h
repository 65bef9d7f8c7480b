#pragma once

#include "engine/render/solid/MeshRenderer.h"
#include "game/Prelude.h"

/// A fan mesh that is cut by what stands around it when it is first active.
class DrawHalfCycle final : public Component {
public:
    float Radius = 6;
    float InnerRadius = 1; ///< The height of the rim.
    float angleDegree = 360;
    int Segments = 10;
    std::shared_ptr<Material> material_on;
    std::shared_ptr<Material> material_off;

    std::shared_ptr<Mesh> CreateMesh();
    void UpdateMaterial(bool bOn) { render->material = bOn ? material_on : material_off; }
    /// Whether the target lies within the fan's angle and radius, seen from the parent object.
    bool IsInRange(const Transform& target);

private:
    void OnCreate() override;

    Ref<MeshFilter> meshFilter;
    std::shared_ptr<Mesh> mesh = std::make_shared<Mesh>();
    Ref<MeshRenderer> render;
    bool flag = false;

    REFLECTED
};
