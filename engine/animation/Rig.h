#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <vector>

namespace Engine {

class AnimatorController;
class Transform;
struct AnimatorState;

/// The transforms that a controller moves, and the poses they rest in.
class Rig {
public:
    /// Takes the present poses as the rest. A track whose node is missing moves nothing.
    Rig(const Transform& root, const AnimatorController& controller);

    /// Keeps the present pose as the one that `Show` fades from.
    void Hold();
    /// Poses the rig as the state has it at `time`; a `weight` below 1 leaves that much of the held pose.
    void Show(const AnimatorState& state, float time, float weight);
    void Rest();

private:
    struct Pose {
        Vec3 position{0};
        Quat rotation{1, 0, 0, 0};
        Vec3 scale{1};
    };

    struct Joint {
        std::string path;
        Ref<Transform> node;
        Pose rest;
        Pose held;
    };

    static Pose PoseOf(const Transform& node);
    static Pose PoseIn(const AnimatorState& state, const Joint& joint, float time);
    static void Apply(const Joint& joint, const Pose& pose);

    std::vector<Joint> _joints;
};

} // namespace Engine
