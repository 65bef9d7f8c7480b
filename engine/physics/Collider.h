#pragma once

#include "engine/physics/Solid.h"
#include "engine/scene/Component.h"

namespace Engine {

/// A shape that queries find while it is enabled. It stops bodies, unless it is a trigger.
class Collider : public Component {
public:
    bool isTrigger = false;

    Vec3 center() const { return _center; }
    void center(Vec3 value) { Reshape(_center, value); }

    /// The shape where it stands now.
    Solid solid() const;

protected:
    /// Sets the extents of the solid for an object of that scale.
    virtual void Size(Solid& solid, Vec3 scale) const = 0;

    template <class T> void Reshape(T& setting, T value) {
        if (setting != value) {
            setting = value;
            AnnounceShape();
        }
    }

private:
    void OnEnable() override;
    void OnDisable() override;
    void AnnounceShape();

    Vec3 _center{0};

    REFLECTED
};

class BoxCollider final : public Collider {
public:
    Vec3 size() const { return _size; }
    void size(Vec3 value) { Reshape(_size, value); }

private:
    void Size(Solid& solid, Vec3 scale) const override;

    Vec3 _size{1};

    REFLECTED
};

class SphereCollider final : public Collider {
public:
    float radius() const { return _radius; }
    void radius(float value) { Reshape(_radius, value); }

private:
    void Size(Solid& solid, Vec3 scale) const override;

    float _radius = 0.5f;

    REFLECTED
};

/// Stands along its object's y axis; its height includes the caps.
class CapsuleCollider final : public Collider {
public:
    float radius() const { return _radius; }
    void radius(float value) { Reshape(_radius, value); }
    float height() const { return _height; }
    void height(float value) { Reshape(_height, value); }

private:
    void Size(Solid& solid, Vec3 scale) const override;

    float _radius = 0.5f;
    float _height = 2;

    REFLECTED
};

} // namespace Engine
