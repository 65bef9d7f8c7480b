#pragma once

#include "engine/core/Math.h"
#include "engine/render/solid/Drawable.h"

#include <memory>

namespace Engine {

/// Merges the solid meshes below its object, which must stay as they are, into one draw when they are first seen,
/// and bakes their soft shadows on the floor at height 0.
class StaticBatch final : public Drawable {
public:
    float shadowReach = 22; ///< How far from the object shadows are baked.

    StaticBatch();
    ~StaticBatch() override;

    void Submit(ScenePass& pass) override;

private:
    struct Merged;

    void Merge(Vec3 sunDirection);

    std::unique_ptr<Merged> _merged;

    REFLECTED
};

} // namespace Engine
