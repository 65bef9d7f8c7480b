#pragma once

#include "engine/render/flat/Atlas.h"

#include <span>

namespace Engine {

/// Draws flat, textured shapes over the scene, in as few calls as their pages and clip rectangles allow.
class Painter {
public:
    static constexpr int kAnyPage = -1;

    struct Corner {
        Vec2 position;
        Vec2 uv;
    };

    Painter();

    Atlas& atlas() { return _atlas; }

    /// For the shapes that follow: from their space to screen pixels, the pixels they may cover, and their opacity.
    void Set(const Mat4& toScreen, const Rect& clip, float alpha);
    /// The offset that moves a point of the shapes' space onto the nearest pixel corner.
    Vec2 SnapOffset(Vec2 point) const;

    void Fill(const Rect& area, Color color);
    void Quad(const Rect& area, const Rect& uv, int page, Color color);
    /// A convex outline, or one that its first corner sees whole.
    void Fan(std::span<const Corner> corners, int page, Color color);

    void Begin(glm::ivec2 screenSize);
    /// Draws all that was painted; `origin` is where the screen lies in the window.
    void Flush(glm::ivec2 origin, DrawCounts& counts);

private:
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Pixel color;
    };
    struct Batch {
        int page;
        Rect clip;
        int vertexCount = 0;
    };

    Atlas _atlas;
    GlProgram _program;
    GlGeometry _geometry;
    std::vector<Vertex> _vertices;
    std::vector<Batch> _batches;
    Vec2 _screenSize{1};
    Mat4 _toScreen{1};
    Rect _clip;
    float _alpha = 1;
};

} // namespace Engine
