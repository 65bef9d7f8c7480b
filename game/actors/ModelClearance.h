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
    /// The points of one part of the model that stand out farthest, which outline its pose wherever it turns.
    struct Outline {
        Ref<Transform> part;
        std::vector<Vec3> points;
        Vec3 middle;            ///< Of the points' box.
        Vec3 half;              ///< Of the points' box.
        float radius;           ///< Of the ball about the middle that holds the points.
        bool isShown = false;   ///< This frame.
        bool isOnFloor = false; ///< This frame, wholly as low as the shadow and the ring.
    };

    /// After the animators have posed the model.
    void LateUpdate() override;
    void FindOutlines();
    /// A length that the pose reaches no farther than along the ground from the figure's centre, found cheaply.
    float ReachBound(Vec3 centre);
    /// How far the pose reaches from the figure's centre, in each direction around it; gives the farthest.
    float MeasureReach(Vec3 centre);
    /// The shortest way out of the walls for a model about that centre; zero when it is clear of them.
    Vec3 WayOut(Vec3 centre, float farthest);

    std::vector<Outline> _outlines;
    std::array<float, kDirections> _reach{};
    QueryFilter _walls;
    Surroundings _surroundings; ///< The walls near the rays.

    REFLECTED
};
