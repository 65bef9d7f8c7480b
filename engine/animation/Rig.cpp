/*
 * Collects the nodes that any state's tracks name, with their poses at construction as the rest,
 * and writes blended poses back to them. Show builds each pose from the rest and the state's
 * tracks, never from the last frame's result, so offsets do not pile up. For a fade, Hold must
 * come first, since Show reads the poses it kept.
 */
#include "engine/animation/Rig.h"

#include "engine/animation/AnimatorController.h"
#include "engine/scene/Transform.h"

namespace Engine {

namespace {

Vec3 ValueOf(const Vec4& key) { return {key.y, key.z, key.w}; }

Vec3 Sample(const std::vector<Vec4>& keys, float time, Vec3 neutral) {
    if (keys.empty()) {
        return neutral;
    }
    // Keys must be in order of time. The key before the one found is never later than the time, so
    // the two differ in time and smoothstep has a real span. For keys at 0.2 and 0.6, a time of
    // 0.4 gives a share of 0.5.
    const auto next = std::ranges::find_if(keys, [&](const Vec4& key) { return key.x > time; });
    if (next == keys.begin() || next == keys.end()) {
        return ValueOf(next == keys.end() ? keys.back() : keys.front());
    }
    const Vec4& last = *std::prev(next);
    return Lerp(ValueOf(last), ValueOf(*next), glm::smoothstep(last.x, next->x, time));
}

} // namespace

Rig::Rig(const Transform& root, const AnimatorController& controller) {
    for (const AnimatorState& state : controller.states) {
        for (const AnimationTrack& track : state.tracks) {
            const Ref<Transform> node = root.Find(track.node);
            // States often move the same node; one joint per path serves them all.
            if (node && std::ranges::count(_joints, track.node, &Joint::path) == 0) {
                _joints.push_back({track.node, node, PoseOf(*node), PoseOf(*node)});
            }
        }
    }
}

void Rig::Hold() {
    for (Joint& joint : _joints) {
        joint.held = joint.node ? PoseOf(*joint.node) : joint.rest;
    }
}

void Rig::Show(const AnimatorState& state, float time, float weight) {
    for (const Joint& joint : _joints) {
        Pose pose = PoseIn(state, joint, time);
        if (weight < 1) {
            pose = {Lerp(joint.held.position, pose.position, weight),
                    glm::slerp(joint.held.rotation, pose.rotation, weight), Lerp(joint.held.scale, pose.scale, weight)};
        }
        Apply(joint, pose);
    }
}

void Rig::Rest() {
    for (const Joint& joint : _joints) {
        Apply(joint, joint.rest);
    }
}

Rig::Pose Rig::PoseOf(const Transform& node) { return {node.localPosition(), node.localRotation(), node.localScale()}; }

Rig::Pose Rig::PoseIn(const AnimatorState& state, const Joint& joint, float time) {
    const auto track = std::ranges::find(state.tracks, joint.path, &AnimationTrack::node);
    if (track == state.tracks.end()) {
        // A node that this state does not move goes back to rest, so nothing of another state's
        // motion lingers.
        return joint.rest;
    }
    // With the track's turn on the left, it acts after the rest rotation, about the parent's axes.
    return {joint.rest.position + Sample(track->position, time, Vec3(0)),
            Euler(Sample(track->rotation, time, Vec3(0))) * joint.rest.rotation,
            joint.rest.scale * Sample(track->scale, time, Vec3(1))};
}

void Rig::Apply(const Joint& joint, const Pose& pose) {
    if (joint.node) {
        joint.node->localPosition(pose.position);
        joint.node->localRotation(pose.rotation);
        joint.node->localScale(pose.scale);
    }
}

} // namespace Engine
