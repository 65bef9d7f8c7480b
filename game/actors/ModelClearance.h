#pragma once

#include "engine/core/Math.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"
#include "game/Prelude.h"

#include <array>
#include <utility>
#include <vector>

/// Keeps a figure's model out of walls. A big head, and a lean when running, reach past the capsule that stops the
/// body; where a wall is nearer than the pose reaches, the model stands back from the body by the difference.
///
/// The pose's reach along each direction is taken from the farthest point of each sector of the turn near it, not from
/// the point that reaches farthest along the direction, so it may fall short by up to 1 - cos 7.5° (0.86%) of the
/// distance of a point in the direction's own sector, cos 7.5° - cos 22.5° (6.76%) of one in the sector beside it, and
/// 2 sin(15k°) sin 7.5° of one k sectors of 15° aside. The 3 cm margin absorbs the 6.76% within 0.44 m of the body's
/// axis. The parts are looked for once, in the first frame.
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
        Mat4 toWorld{1};        ///< This frame, with the model on the body.
        bool isShown = false;   ///< This frame.
        bool isOnFloor = false; ///< This frame, wholly as low as the shadow and the ring.
    };

    /// After the animators have posed the model.
    void LateUpdate() override;
    void FindOutlines();
    /// Finds where the shown parts lie this frame with the model on the body, whether or not it stands back; gives the
    /// figure's centre.
    Vec3 PlaceParts();
    /// A part's world matrix with the model on the body, worked out as the transforms work out their own, and kept for
    /// the parts below it.
    Mat4 OnBody(const Transform& part);
    /// A length that the pose reaches no farther than along the ground from the figure's centre, found cheaply.
    float ReachBound(Vec3 centre);
    /// How far the pose reaches from the figure's centre, in each direction around it; gives the farthest.
    float MeasureReach(Vec3 centre);
    /// The shortest way out of the walls for a model about that centre; zero when it is clear of them.
    Vec3 WayOut(Vec3 centre, float farthest);

    std::vector<Outline> _outlines;
    bool _isOutlined = false; ///< The parts have been looked for; a model without meshes has none.
    /// This frame, the world matrices on the body of the nodes worked out so far, while the model stands back.
    std::vector<std::pair<const Transform*, Mat4>> _onBody;
    std::array<float, kDirections> _reach{};
    QueryFilter _walls;
    Surroundings _surroundings; ///< The walls near the rays.

    REFLECTED
};
