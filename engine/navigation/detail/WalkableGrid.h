#pragma once

#include "engine/physics/Solid.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

/// The ground around some obstacles in square cells. A cell is walkable when it keeps its distance from all of them and
/// lies in the largest area that they enclose; where they enclose none, in the open.
class WalkableGrid {
public:
    WalkableGrid(std::span<const Solid> obstacles, float clearance, float cellSize);

    Vec2 origin() const { return _origin; }
    float cellSize() const { return _cellSize; }
    int width() const { return _width; }
    int depth() const { return _depth; }
    bool IsWalkable(int x, int z) const { return _areas[IndexOf(x, z)] == _walkableArea; }

private:
    static constexpr int kBlocked = -1;
    static constexpr int kUnvisited = 0;

    std::size_t IndexOf(int x, int z) const { return std::size_t(z) * std::size_t(_width) + std::size_t(x); }
    void Block(const Solid& obstacle, float clearance);
    void ChooseArea();
    /// Numbers the cells connected to one, and counts them.
    int Flood(int x, int z, int area);

    Vec2 _origin{0};
    float _cellSize;
    int _width = 0;
    int _depth = 0;
    std::vector<int> _areas;
    int _walkableArea = 1;
};

} // namespace Engine
