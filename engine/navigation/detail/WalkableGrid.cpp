/*
 * Sorts the ground around obstacles into walkable cells and others. The constructor fits a grid
 * around the obstacles, blocks the cells too close to them, then numbers the connected areas that
 * remain and picks one. Blocking must come first, since Flood stops only at the grid's edge and at
 * cells already blocked or numbered.
 */
#include "engine/navigation/detail/WalkableGrid.h"

#include "engine/core/Error.h"

namespace Engine {

namespace {

constexpr float kBorder = 2;      // Open ground around the outermost obstacles.
constexpr float kMaxCells = 2048; // Along one side.

Vec2 OnGround(Vec3 v) { return {v.x, v.z}; }

} // namespace

WalkableGrid::WalkableGrid(std::span<const Solid> obstacles, float clearance, float cellSize) : _cellSize(cellSize) {
    // Starting from zero keeps the world's origin inside the grid, even without obstacles.
    Vec2 min(0);
    Vec2 max(0);
    for (const Solid& obstacle : obstacles) {
        min = glm::min(min, OnGround(obstacle.center - obstacle.reach()));
        max = glm::max(max, OnGround(obstacle.center + obstacle.reach()));
    }
    _origin = min - clearance - kBorder;
    // With no obstacles, a clearance of 0.5 and cells of 0.5, the origin is at -2.5 and each side
    // gets 5 / 0.5 = 10 cells.
    const Vec2 cells = glm::ceil((max + clearance + kBorder - _origin) / cellSize);
    // Tested before the conversion to int, which is undefined for values out of its range.
    if (cellSize <= 0 || std::max(cells.x, cells.y) > kMaxCells) {
        throw Error("The ground is too large for a navigation mesh of that cell size.");
    }
    _width = int(cells.x);
    _depth = int(cells.y);
    _areas.resize(IndexOf(0, _depth), kUnvisited);
    for (const Solid& obstacle : obstacles) {
        Block(obstacle, clearance);
    }
    ChooseArea();
}

void WalkableGrid::Block(const Solid& obstacle, float clearance) {
    const Vec2 reach = OnGround(obstacle.reach()) + clearance;
    // The border around the outermost obstacles keeps both corners inside the grid, so the loops
    // need no range check.
    const glm::ivec2 first((OnGround(obstacle.center) - reach - _origin) / _cellSize);
    const glm::ivec2 last((OnGround(obstacle.center) + reach - _origin) / _cellSize);
    for (int z = first.y; z <= last.y; ++z) {
        for (int x = first.x; x <= last.x; ++x) {
            const Vec2 middle = _origin + (Vec2(x, z) + 0.5f) * _cellSize;
            // Measured at the height of the obstacle's centre, so how high it stands makes no
            // difference.
            if (obstacle.DistanceTo({middle.x, obstacle.center.y, middle.y}) < clearance) {
                _areas[IndexOf(x, z)] = kBlocked;
            }
        }
    }
}

void WalkableGrid::ChooseArea() {
    int area = 1;
    // Its size is not compared, so it stays the walkable area only when no other is found.
    Flood(0, 0, area); // The open ground.
    int largest = 0;
    for (int z = 0; z < _depth; ++z) {
        for (int x = 0; x < _width; ++x) {
            const int size = _areas[IndexOf(x, z)] == kUnvisited ? Flood(x, z, ++area) : 0;
            // Of areas equally large, the first in scan order stays.
            if (size > largest) {
                largest = size;
                _walkableArea = area;
            }
        }
    }
}

int WalkableGrid::Flood(int x, int z, int area) {
    std::vector<glm::ivec2> open;
    const auto visit = [&](glm::ivec2 cell) {
        if (cell.x >= 0 && cell.y >= 0 && cell.x < _width && cell.y < _depth &&
            _areas[IndexOf(cell.x, cell.y)] == kUnvisited) {
            // Marked when pushed rather than when popped, so that no cell is pushed or counted
            // twice.
            _areas[IndexOf(cell.x, cell.y)] = area;
            open.push_back(cell);
        }
    };
    visit({x, z});
    int size = 0;
    for (; !open.empty(); ++size) {
        const glm::ivec2 cell = open.back();
        open.pop_back();
        for (const glm::ivec2& step : {glm::ivec2(1, 0), {-1, 0}, {0, 1}, {0, -1}}) {
            visit(cell + step);
        }
    }
    return size;
}

} // namespace Engine
