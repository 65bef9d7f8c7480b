#pragma once

#include "engine/physics/Physics.h"
#include "engine/render/solid/MeshRenderer.h"
#include "engine/scene/Transform.h"
#include "game/Prelude.h"

namespace Game {

/// The picture of a detector's reach: a flat fan around its object, cut short by whatever stands in the way.
/// It is refreshed every other frame and catches nobody.
class SightMesh : public Component {
public:
    Ref<MeshFilter> _meshFilter;
    Ref<MeshRenderer> _meshRenderer;

    Vec3 Convert(Vec3 v) const { return transform().TransformPoint(v); }

    /// The first collider of the layer "Victim" that the shape sees.
    Ref<Collider> GetSeenVictim() const;
    /// Whether the shape, as it is drawn now, comes within `radius` of a point, seen from above.
    bool Covers(Vec3 point, float radius) const;

protected:
    /// The rim of the whole shape, clockwise from above, for the size that is set now.
    virtual void AppendRim(std::vector<Vec3>& vertices) const = 0;
    virtual bool isClosed() const = 0;
    /// How many vertices at each end of the rim do not look for victims.
    virtual std::size_t blindVertices() const { return 0; }
    virtual Vec2 UvOf(Vec3 vertex) const = 0;
    /// The broad test: whether anything lies within the shape's bounds.
    virtual bool IsAnythingNear(LayerMask layers) const = 0;

private:
    /// Builds the shape anew, since a pooled figure comes back with another reach.
    void OnEnable() override;
    void LateUpdate() override;

    /// Tells whether any distance has changed.
    bool Measure();
    void Clip();

    std::vector<Vec3> _vertices;           // Unclipped; the apex comes first.
    std::vector<float> _linecastDistances; // 0 where the line to the vertex is free.
    bool _isEven = false;
    std::shared_ptr<Mesh> _mesh;
    LayerMask _layerMask = 0;
    LayerMask _victimLayerMask = 0;
    Surroundings _surroundings; ///< What stands near the lines of the last measure.

    REFLECTED
};

} // namespace Game
