#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <array>
#include <vector>

namespace Engine {

/// Where an object stands, and its place in the hierarchy. Every object has exactly one; adding a class derived from
/// it replaces the plain one, and the `Ref`s to that follow.
class Transform : public Component {
public:
    Vec3 localPosition() const { return _localPosition; }
    void localPosition(Vec3 value);
    Quat localRotation() const { return _localRotation; }
    void localRotation(Quat value);
    Vec3 localEulerAngles() const { return EulerAngles(_localRotation); }
    void localEulerAngles(Vec3 value) { localRotation(Euler(value)); }
    Vec3 localScale() const { return _localScale; }
    void localScale(Vec3 value);

    Vec3 position() const { return localToWorldMatrix()[3]; }
    void position(Vec3 value);
    Quat rotation() const;
    void rotation(Quat value);
    Vec3 eulerAngles() const { return EulerAngles(rotation()); }
    void eulerAngles(Vec3 value) { rotation(Euler(value)); }
    Vec3 lossyScale() const; ///< The world scale along the object's own axes, exact unless a scaled parent shears it.

    Vec3 right() const { return rotation() * kRight; }
    Vec3 up() const { return rotation() * kUp; }
    Vec3 forward() const { return rotation() * kForward; }

    const Mat4& localToWorldMatrix() const;
    Mat4 worldToLocalMatrix() const; ///< Flattens onto the origin along an axis of scale 0.
    Vec3 TransformPoint(Vec3 local) const { return localToWorldMatrix() * Vec4(local, 1); }
    Vec3 InverseTransformPoint(Vec3 world) const { return worldToLocalMatrix() * Vec4(world, 1); }

    /// Differs from its earlier values whenever the world matrix may have changed; a cheap key for caches.
    std::uint32_t version() const;

    /// Counted, so that several colliders may watch one transform: while watched, the transform is listed for
    /// `TakeMoved` whenever its world matrix may change, its own or through an ancestor.
    void Watch(bool watch);
    /// Swaps in the watched transforms that may have moved since the last call, each once. There is one list, and so
    /// one reader: a second would miss whatever the first had taken.
    static void TakeMoved(std::vector<Ref<Transform>>& moved);

    void Rotate(Vec3 eulerDegrees); ///< About the object's own axes.
    void LookAt(Vec3 worldPoint);   ///< Does nothing for the object's own position.

    Ref<Transform> parent() const;
    /// Takes effect at once: the object becomes the last child of a new parent, or a root of its scene for null.
    void SetParent(const Ref<Transform>& parent, bool worldPositionStays = true);
    bool IsChildOf(const Transform& ancestor) const; ///< True for the transform itself too.

    int childCount() const;
    Ref<Transform> GetChild(int index) const; ///< Throws for an index out of range.

    /// The descendant at a path of names joined by "/", active or not. It skips destroyed children and backtracks
    /// over equal names; "." stays and ".." goes up.
    Ref<Transform> Find(std::string_view path) const;

    int GetSiblingIndex() const;
    void SetSiblingIndex(int index); ///< Limited to the places there are.
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    static constexpr std::array kTransient{"position", "rotation", "eulerAngles", "localEulerAngles"};

protected:
    /// Moves the transform without calling `OnMoved`, for a derived class that works its position out itself.
    void Place(Vec3 localPosition);

    /// The local position has been set from outside, or the transform has just replaced a plain one.
    virtual void OnMoved() {}
    /// The object has got another parent, whether it is active or not.
    virtual void OnReparented(bool /*worldPositionStays*/) {}

private:
    friend class Scene;
    friend class SceneObject;

    Transform* parentTransform() const;
    /// The world scale that a child turned so, of local scale 1, would have: what a local scale multiplies.
    Vec3 ScaleOfTurned(Quat localRotation) const;
    void Refresh() const;
    void Invalidate();
    void Succeed(Transform& predecessor);

    Vec3 _localPosition{0};
    Quat _localRotation{1, 0, 0, 0};
    Vec3 _localScale{1};
    // The world pose, worked out when it is first asked for after a change.
    mutable Mat4 _localToWorld{1};
    mutable Quat _rotation{1, 0, 0, 0};
    mutable Vec3 _lossyScale{1};
    mutable std::uint32_t _version = 0;
    mutable bool _isStale = true;
    int _watchers = 0;
    bool _isListed = false;

    REFLECTED
};

} // namespace Engine
