#include "engine/scene/Transform.h"

#include "engine/reflect/Reflect.h"
#include "engine/scene/SceneManager.h"

#include <fmt/format.h>
#include <glm/matrix.hpp>

namespace Engine {

namespace {

std::uint64_t theChangeCount = 0;

} // namespace

std::uint64_t TransformChanges() { return theChangeCount; }

REFLECT(Transform, Component, localPosition, localRotation, localEulerAngles, localScale, position, rotation,
        eulerAngles, lossyScale, right, up, forward, localToWorldMatrix, parent, childCount)

namespace {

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
        Place(value);
        OnMoved();
    }
}

void Transform::localRotation(Quat value) {
    if (value != _localRotation) {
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
    const Transform* above = parentTransform();
    return above ? above->rotation() * _localRotation : _localRotation;
}

void Transform::rotation(Quat value) {
    const Transform* above = parentTransform();
    localRotation(above ? glm::conjugate(above->rotation()) * value : value);
}

Vec3 Transform::lossyScale() const {
    const Transform* above = parentTransform();
    return above ? above->lossyScale() * _localScale : _localScale;
}

const Mat4& Transform::localToWorldMatrix() const {
    if (_isStale) {
        const Transform* above = parentTransform();
        const Mat4 local = Compose(_localPosition, _localRotation, _localScale);
        _localToWorld = above ? above->localToWorldMatrix() * local : local;
        _isStale = false;
        ++_version;
    }
    return _localToWorld;
}

Mat4 Transform::worldToLocalMatrix() const {
    if (glm::determinant(localToWorldMatrix()) != 0) {
        return glm::inverse(_localToWorld);
    }
    const Quat turnBack = glm::conjugate(rotation());
    return Compose(Vec3(0), Quat(1, 0, 0, 0), SafeQuotient(Vec3(1), lossyScale())) *
           Compose(turnBack * -position(), turnBack, Vec3(1));
}

std::uint32_t Transform::version() const {
    localToWorldMatrix();
    return _version;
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
    const Vec3 worldPosition = position();
    const Quat worldRotation = rotation();
    const Vec3 worldScale = lossyScale();
    object.MoveTo(newParent ? newParent->scene() : object.scene(), newParent);
    if (worldPositionStays) {
        Place(newParent ? parent->InverseTransformPoint(worldPosition) : worldPosition);
        rotation(worldRotation);
        localScale(newParent ? SafeQuotient(worldScale, parent->lossyScale()) : worldScale);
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

void Transform::Invalidate() {
    ++theChangeCount;
    // Below a stale transform all are stale already.
    if (!std::exchange(_isStale, true)) {
        for (const auto& child : sceneObject()._children) {
            child->_transform->Invalidate();
        }
    }
}

void Transform::Succeed(Transform& predecessor) {
    predecessor.Invalidate();
    SwapIdentity(predecessor);
    _localPosition = predecessor._localPosition;
    _localRotation = predecessor._localRotation;
    _localScale = predecessor._localScale;
    _version = predecessor._version;
    OnMoved();
}

} // namespace Engine
