#pragma once

#include "engine/core/Math.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"
#include "game/Prelude.h"

#include <array>
#include <vector>

/// Keeps a figure's model out of walls. A big head, and a lean when running, reach past the capsule that stops the
/// body; where a wall is nearer than the pose reaches, the model stands back from the body by the difference.
class ModelClearance final : public Component {
public:
    static constexpr int kDirections = 24;

private:
    /// An upright box: its centre, and half its size.
    struct Bounds {
        Vec3 center;
        Vec3 reach;
    };

    /// The points of one part of the model that stand out farthest, which outline its pose wherever it turns.
    struct Outline {
        Ref<Transform> part;
        std::vector<Vec3> points;
    };

    /// After the animators have posed the model.
    void LateUpdate() override;
    void FindOutlines();
    /// How far the pose reaches from the figure's centre, in each direction around it; gives the farthest.
    float MeasureReach(Vec3 centre);
    /// Finds the walls whose bounds meet the upright box that reaches so far from the centre, and their bounds.
    void FindWalls(Vec3 centre, float reach);
    /// The shortest way out of the walls for a model about that centre; zero when it is clear of them.
    Vec3 WayOut(Vec3 centre);

    std::vector<Outline> _outlines;
    std::array<float, kDirections> _reach{};
    float _farthest = 1; ///< Of the last pose measured.
    QueryFilter _walls;
    std::vector<Ref<Collider>> _nearWalls;
    std::vector<Bounds> _nearBounds; ///< Of the walls near, grown by the slack.
    struct {
        Vec3 centre{0};
        float reach = 0;
    } _searched; ///< The box in which the walls near were found.

    REFLECTED
};
