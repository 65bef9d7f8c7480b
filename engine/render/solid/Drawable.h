#pragma once

#include "engine/scene/Component.h"

namespace Engine {

class ScenePass;

/// A component that puts meshes into the picture while it is enabled.
class Drawable : public Component {
public:
    virtual void Submit(ScenePass& pass) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

    REFLECTED
};

} // namespace Engine
