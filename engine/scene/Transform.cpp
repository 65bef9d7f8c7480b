/*
 * Keeps an object's local pose and derives its world matrix, rotation and scale when they are
 * asked for. A setter changes the local values and calls `Invalidate`, which marks the transform
 * and those below it stale; the next reader calls `Refresh`, which brings the ancestors up to date
 * first. World setters convert to the parent's space and go through the local ones. A watched
 * transform that goes stale also enters `theMoved`, which `TakeMoved` hands over and empties.
 */
#include "engine/scene/Transform.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneManager.h"

#include <fmt/format.h>
#include <glm/matrix.hpp>

#include <cmath>

namespace Engine {

REFLECT(Transform, Component, localPosition, localRotation, localEulerAngles, localScale, position, rotation,
        eulerAngles, lossyScale, right, up, forward, localToWorldMatrix, parent, childCount)

namespace {

/// The watched transforms that have gone stale since `TakeMoved` last ran.
std::vector<Ref<Transform>> theMoved;

/// The world scale of an object along its own axes. Where its turn keeps each axis on its parent's, or the parent's
/// scale is the same along all of them, the scales multiply; otherwise each is the length of the world matrix's column,
/// negative where the axis points against its turn.
Vec3 WorldScale(const Mat4& toWorld, Quat rotation, Vec3 parentScale, Quat localRotation, Vec3 localScale) {
    if (localRotation == Quat(1, 0, 0, 0) || (parentScale.x == parentScale.y && parentScale.y == parentScale.z)) {
        return parentScale * localScale;
    }
    Vec3 scale;
    // Below an unturned parent of scale (2, 1, 1), a quarter turn about z with a local scale of 1
    // gives the columns (0, 1, 0), (-2, 0, 0) and (0, 0, 1). The result is (1, 2, 1), where a
    // product would say (2, 1, 1).
    for (int axis = 0; axis < 3; ++axis) {
        const Vec3 column(toWorld[axis]);
        Vec3 unit(0);
        unit[axis] = 1;
        scale[axis] = std::copysign(glm::length(column), glm::dot(column, rotation * unit));
    }
    return scale;
}

/// `a` / `b`, with 0 where `b` is 0.
Vec3 SafeQuotient(Vec3 a, Vec3 b) {
    const auto divide = [](float x, float y) { return y == 0 ? 0 : x / y; };
    return {divide(a.x, b.x), divide(a.y, b.y), divide(a.z, b.z)};
}

const SceneObject* FindBelow(const SceneObject& object, std::string_view path) {
    if (path.empty()) {
        return &object;
    }
    const std::string_view step = path.substr(0, path.find('/'));
    const std::string_view rest = path.substr(std::min(step.size() + 1, path.size()));
    if (step == "." || step == "..") {
        const SceneObject* next = step == "." ? &object : object.parent();
        return next ? FindBelow(*next, rest) : nullptr;
    }
    for (const auto& child : object.children()) {
        // Names need not be unique: when the rest of the path is not found below one child, the
        // search goes on with the next of that name. Children waiting for destruction are passed
        // over.
        const SceneObject* found = child->name() == step && !child->isDestroyed() ? FindBelow(*child, rest) : nullptr;
        if (found) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

void Transform::localPosition(Vec3 value) {
    if (value != _localPosition) {
        // `Place` by itself does not call `OnMoved`, which lets `SetParent` use it and report
        // through `OnReparented` instead.
        Place(value);
        OnMoved();
    }
}

void Transform::localRotation(Quat value) {
    if (value != _localRotation) {
        // Unit length is what allows the conjugate to serve as the inverse in `rotation` and
        // `worldToLocalMatrix`.
        _localRotation = glm::normalize(value);
        Invalidate();
    }
}

void Transform::localScale(Vec3 value) {
    if (std::exchange(_localScale, value) != value) {
        Invalidate();
    }
}

void Transform::position(Vec3 value) {
    const Transform* above = parentTransform();
    localPosition(above ? above->InverseTransformPoint(value) : value);
}

Quat Transform::rotation() const {
    Refresh();
    return _rotation;
}

void Transform::rotation(Quat value) {
    const Transform* above = parentTransform();
    localRotation(above ? glm::conjugate(above->rotation()) * value : value);
}

Vec3 Transform::lossyScale() const {
    Refresh();
    return _lossyScale;
}

Vec3 Transform::ScaleOfTurned(Quat localRotation) const {
    // Must come first: `localToWorldMatrix` refreshes `_rotation` and `_lossyScale`, which the
    // next line reads directly. The result is the world scale of a child with this turn and a
    // local scale of 1.
    const Mat4 toWorld = localToWorldMatrix() * Compose(Vec3(0), localRotation, Vec3(1));
    return WorldScale(toWorld, _rotation * localRotation, _lossyScale, localRotation, Vec3(1));
}

const Mat4& Transform::localToWorldMatrix() const {
    Refresh();
    return _localToWorld;
}

Mat4 Transform::worldToLocalMatrix() const {
    if (glm::determinant(localToWorldMatrix()) != 0) {
        return glm::inverse(_localToWorld);
    }
    // An axis scaled to 0 leaves the matrix without an inverse, so position, turn and scale are
    // undone one by one. A world scale of (2, 0, 1) gives the factors (0.5, 0, 1), and points get
    // 0 on the flattened axis.
    const Quat turnBack = glm::conjugate(rotation());
    return Compose(Vec3(0), Quat(1, 0, 0, 0), SafeQuotient(Vec3(1), lossyScale())) *
           Compose(turnBack * -position(), turnBack, Vec3(1));
}

std::uint32_t Transform::version() const {
    // Counts a change that has not been read yet. Several changes between two reads count as one.
    Refresh();
    return _version;
}

void Transform::Watch(bool watch) {
    _watchers += watch ? 1 : -1;
    // When the last watcher leaves, the pending entry goes too, so calls with true and false must
    // balance.
    if (_watchers == 0 && std::exchange(_isListed, false)) {
        std::erase(theMoved, this);
    }
}

void Transform::TakeMoved(std::vector<Ref<Transform>>& moved) {
    moved.clear();
    // Entries whose transform is gone stay in `moved` as null, so the caller has to test each.
    moved.swap(theMoved);
    for (const Ref<Transform>& transform : moved) {
        if (transform) {
            // Fresh again, so that its next change lists it again.
            transform->_isListed = false;
            transform->Refresh();
        }
    }
}

void Transform::Rotate(Vec3 eulerDegrees) { localRotation(_localRotation * Euler(eulerDegrees)); }

void Transform::LookAt(Vec3 worldPoint) {
    if (const Vec3 direction = Normalized(worldPoint - position()); direction != Vec3(0)) {
        rotation(LookRotation(direction));
    }
}

Ref<Transform> Transform::parent() const { return parentTransform(); }

void Transform::SetParent(const Ref<Transform>& parent, bool worldPositionStays) {
    SceneObject& object = sceneObject();
    SceneObject* const formerParent = object._parent;
    SceneObject* const newParent = SceneObject::OwnerOf(parent);
    if (newParent == formerParent) {
        return;
    }
    if (newParent && parent->IsChildOf(*this)) {
        throw Error(fmt::format("\"{}\" cannot become a child of itself or of its own descendant.", name()));
    }
    // The world values are read before the move, as afterwards they would be worked out from the
    // new parent.
    const Vec3 worldPosition = position();
    const Quat worldRotation = rotation();
    const Vec3 worldScale = lossyScale();
    object.MoveTo(newParent ? newParent->scene() : object.scene(), newParent);
    if (worldPositionStays) {
        Place(newParent ? parent->InverseTransformPoint(worldPosition) : worldPosition);
        rotation(worldRotation);
        // Depends on the local rotation set just before. A world scale of (2, 2, 2) under a parent
        // of scale (4, 1, 1) with the same rotation becomes (0.5, 2, 2). An axis on which the
        // divisor is 0 gets 0.
        localScale(newParent ? SafeQuotient(worldScale, parent->ScaleOfTurned(_localRotation)) : worldScale);
    }
    OnReparented(worldPositionStays);
    object.AnnounceMove(formerParent);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    const Transform* above = parentTransform();
    return this == &ancestor || (above && above->IsChildOf(ancestor));
}

int Transform::childCount() const { return int(sceneObject()._children.size()); }

Ref<Transform> Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        throw Error(fmt::format("\"{}\" has no child {}.", name(), index));
    }
    return sceneObject()._children[std::size_t(index)]->transform();
}

Ref<Transform> Transform::Find(std::string_view path) const {
    const SceneObject* found = FindBelow(sceneObject(), path);
    return found ? &found->transform() : nullptr;
}

int Transform::GetSiblingIndex() const { return int(sceneObject().place() - sceneObject().siblings().begin()); }

void Transform::SetSiblingIndex(int index) {
    SceneObject& object = sceneObject();
    SceneObject::List& siblings = object.siblings();
    // The index is the place after the move: taking A out of A, B, C, D and inserting it at 2
    // gives B, C, A, D. `SetAsLastSibling` relies on the clamp, passing 4 here where 3 is the last
    // place.
    index = std::clamp(index, 0, int(siblings.size()) - 1);
    if (index != GetSiblingIndex()) {
        auto detached = object.Detach();
        siblings.insert(siblings.begin() + index, std::move(detached));
        if (object._parent) {
            object._parent->AnnounceChildrenChanged();
        }
    }
}

void Transform::SetAsLastSibling() { SetSiblingIndex(int(sceneObject().siblings().size())); }

void Transform::Place(Vec3 localPosition) {
    if (std::exchange(_localPosition, localPosition) != localPosition) {
        Invalidate();
    }
}

Transform* Transform::parentTransform() const {
    const SceneObject* above = sceneObject()._parent;
    return above ? above->_transform : nullptr;
}

void Transform::Refresh() const {
    if (_isStale) {
        const Transform* above = parentTransform();
        const Mat4 local = Compose(_localPosition, _localRotation, _localScale);
        // Refreshes the parent as well, so its `_rotation` and `_lossyScale` can be read directly
        // in the lines below.
        _localToWorld = above ? above->localToWorldMatrix() * local : local;
        _rotation = above ? above->_rotation * _localRotation : _localRotation;
        _lossyScale =
            above ? WorldScale(_localToWorld, _rotation, above->_lossyScale, _localRotation, _localScale) : _localScale;
        _isStale = false;
        ++_version;
    }
}

void Transform::Invalidate() {
    // Below a stale transform all are stale already, and those watched are listed.
    if (!std::exchange(_isStale, true)) {
        // A transform read between two changes goes stale twice, but `_isListed` keeps it in
        // `theMoved` only once.
        if (_watchers > 0 && !std::exchange(_isListed, true)) {
            theMoved.emplace_back(this);
        }
        for (const auto& child : sceneObject()._children) {
            child->_transform->Invalidate();
        }
    }
}

void Transform::Succeed(Transform& predecessor) {
    // Comes before the copies because it may list the predecessor, and `_isListed` has to be taken
    // over with that result. It also leaves the children stale, to be worked out anew. `_version`
    // is carried on, not started over.
    predecessor.Invalidate();
    SwapIdentity(predecessor);
    _localPosition = predecessor._localPosition;
    _localRotation = predecessor._localRotation;
    _localScale = predecessor._localScale;
    _version = predecessor._version;
    _watchers = predecessor._watchers;
    _isListed = predecessor._isListed;
    OnMoved();
}

} // namespace Engine
