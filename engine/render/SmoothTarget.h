#pragma once

#include "engine/core/Math.h"

namespace Engine {

/// The multisampled picture that the scene is drawn into, or a plain one where the driver offers too few samples. The
/// window's own stays plain: it needs no depth, and the overlay, whose edges are smooth already, is drawn there at a
/// quarter of the cost and clipped to whole pixels.
class SmoothTarget {
public:
    /// Stands in for that much of the framebuffer that is bound now, from its lower-left corner. Throws when the driver
    /// cannot make it.
    explicit SmoothTarget(glm::ivec2 size);
    SmoothTarget(const SmoothTarget&) = delete;
    ~SmoothTarget();

    glm::ivec2 size() const { return _size; }

    void Begin() const;
    /// Copies all that lies above and right of `corner` into the framebuffer it stands in for, and binds that again.
    void Resolve(glm::ivec2 corner) const;

private:
    void Free() const;

    glm::ivec2 _size;
    unsigned _plain;
    unsigned _framebuffer = 0;
    unsigned _color = 0;
    unsigned _depth = 0;
};

} // namespace Engine
