#pragma once

#include "engine/navigation/detail/NavGraph.h"

#include <array>
#include <span>
#include <utility>

class dtPathCorridor;

namespace Engine {

/// A way over the navigation mesh, and how far along it the walker is.
class Route {
public:
    Route();
    ~Route();
    Route(const Route&) = delete;
    Route& operator=(const Route&) = delete;

    bool Plan(const NavGraph& graph, Vec3 from, Vec3 to);
    void Clear() { _cornerCount = 0; }

    void Follow(const NavGraph& graph, float distance);
    /// Leaves the straight line for a point nearby, as far as the mesh allows.
    void MoveTo(const NavGraph& graph, Vec3 point);

    Vec3 position() const { return _position; }
    /// Those still ahead, the destination last; none on arrival.
    std::span<const Vec3> corners() const { return {_corners.data(), std::size_t(_cornerCount)}; }
    float length() const;

private:
    static constexpr int kMaxCorners = 64;

    void FindCorners(const NavGraph& graph);

    std::unique_ptr<dtPathCorridor> _corridor;
    Vec3 _position{0};
    std::array<Vec3, kMaxCorners> _corners{};
    int _cornerCount = 0;
};

} // namespace Engine
