/*
 * Generates vertices, normals and triangles for the basic shapes and merges meshes. The generators
 * lay their vertices out as grids, row after row at the end of the mesh, and Weave joins such a
 * grid, taking the winding from the normals; it must therefore be called right after the grid is
 * complete. Lathe and Extrude get their normals from WithNormals, and AddCap makes the flat faces
 * of Flat and Extrude.
 */
#include "engine/render/model/Shapes.h"

#include <glm/matrix.hpp>

#include <numeric>

namespace Engine {

namespace {

/// Joins the last `rows` by `columns` vertices into triangles, leaving out those without an area.
void Weave(Mesh& mesh, std::uint32_t rows, std::uint32_t columns) {
    const auto first = std::uint32_t(mesh.vertices.size()) - rows * columns;
    const auto add = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        // Grids collapse to a point or a line at poles, cap centres and doubled rows. Triangles
        // there have no area and so no facing to judge, and they are dropped.
        const Vec3 facing = glm::cross(mesh.vertices[b] - mesh.vertices[a], mesh.vertices[c] - mesh.vertices[a]);
        if (glm::length(facing) > 1e-8f) {
            const bool isOutward = glm::dot(facing, mesh.normals[a] + mesh.normals[b] + mesh.normals[c]) > 0;
            mesh.triangles.insert(mesh.triangles.end(), {a, isOutward ? b : c, isOutward ? c : b});
        }
    };
    for (std::uint32_t row = 0; row + 1 < rows; ++row) {
        for (std::uint32_t column = 0; column + 1 < columns; ++column) {
            const std::uint32_t corner = first + row * columns + column;
            add(corner, corner + 1, corner + columns);
            add(corner + 1, corner + columns + 1, corner + columns);
        }
    }
}

void AddVertex(Mesh& mesh, Vec3 position, Vec3 normal) {
    mesh.vertices.push_back(position);
    mesh.normals.push_back(normal);
}

struct OutlinePoint {
    Vec2 position;
    Vec2 normal;
};

/// The points with normals to the right of the way they run; a sharp corner comes twice, once for each side.
std::vector<OutlinePoint> WithNormals(std::span<const Vec2> outline) {
    const auto sideOf = [&](std::size_t segment) {
        // The normal is a quarter turn clockwise from the way: a segment that runs up, (0, 1),
        // gets (1, 0), which points away from the axis of a lathe.
        const Vec2 along = Normalized(outline[segment + 1] - outline[segment]);
        return Vec2(along.y, -along.x);
    };
    std::vector<OutlinePoint> points;
    for (std::size_t i = 0; i < outline.size() && outline.size() > 1; ++i) {
        const Vec2 before = sideOf(i == 0 ? 0 : i - 1);
        const Vec2 after = sideOf(std::min(i, outline.size() - 2));
        // The cosine 0.45 is a bend of about 63 degrees. A bend of 45 degrees is smoothed into one
        // shared normal, and one of 90 gives two points. At either end both sides come from the
        // same segment, so the point stays single.
        if (glm::dot(before, after) > 0.45f) {
            points.push_back({outline[i], Normalized(before + after)});
        } else {
            points.insert(points.end(), {{outline[i], before}, {outline[i], after}});
        }
    }
    return points;
}

Vec2 CenterOf(std::span<const Vec2> outline) {
    return std::accumulate(outline.begin(), outline.end(), Vec2(0)) / float(outline.size());
}

/// A fan over a closed outline; `place` puts its points into space.
template <class F> void AddCap(Mesh& mesh, std::span<const Vec2> outline, Vec3 normal, F place) {
    const Vec3 center = place(CenterOf(outline));
    // One row of centre and rim for each corner, plus the first again to close the fan: a square
    // gives 5 rows and 4 triangles.
    for (std::size_t i = 0; i <= outline.size(); ++i) {
        AddVertex(mesh, center, normal);
        AddVertex(mesh, place(outline[i % outline.size()]), normal);
    }
    Weave(mesh, std::uint32_t(outline.size()) + 1, 2);
}

} // namespace

Mesh Shapes::Box(Vec3 size, float radius, int steps) {
    // A radius beyond half the shortest side would turn the core inside out.
    radius = std::min({radius, size.x / 2, size.y / 2, size.z / 2});
    const Vec3 core = size / 2.0f - radius;
    Mesh mesh;
    if (radius <= 0) {
        for (int face = 0; face < 6; ++face) {
            Vec3 normal(0);
            // Faces 0 to 5 are +x, -x, +y, -y, +z and -z. Each has four vertices of its own, so
            // the edges stay hard.
            normal[face / 2] = face % 2 == 0 ? 1 : -1;
            for (int corner = 0; corner < 4; ++corner) {
                Vec3 at = normal;
                at[(face / 2 + 1) % 3] = corner % 2 == 0 ? 1 : -1;
                at[(face / 2 + 2) % 3] = corner / 2 == 0 ? 1 : -1;
                AddVertex(mesh, at * core, normal);
            }
            Weave(mesh, 2, 2);
        }
        return mesh;
    }
    // A sphere, cut into eighths that are pulled apart to the corners.
    const int quarter = steps + 1;
    for (int row = 0; row < 2 * quarter; ++row) {
        // With one step the rows lie at -90, 0, 0 and 90 degrees. The doubled row, like the
        // doubled columns where one quarter meets the next, is pulled apart by the core and so
        // spans the flat sides.
        const int half = row / quarter; // The equator has two rows.
        const float latitude = kPi / 2 * (float(row - half) / float(steps) - 1);
        for (int column = 0; column <= 4 * quarter; ++column) {
            const int side = column / quarter % 4;
            const float longitude = kPi / 2 * (float(side) + float(column % quarter) / float(steps));
            const Vec3 normal(std::cos(latitude) * std::cos(longitude), std::sin(latitude),
                              std::cos(latitude) * std::sin(longitude));
            const Vec3 corner(side == 0 || side == 3 ? 1 : -1, row < quarter ? -1 : 1, side < 2 ? 1 : -1);
            AddVertex(mesh, corner * core + normal * radius, normal);
        }
    }
    Weave(mesh, 2 * quarter, 4 * quarter + 1);
    // The rows at the poles shrink to four corner points, which leaves a rectangle open at the top
    // and at the bottom.
    for (const float up : {-1.0f, 1.0f}) {
        for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
            AddVertex(mesh, Vec3(corner.x * core.x, up * size.y / 2, corner.y * core.z), kUp * up);
        }
        Weave(mesh, 2, 2);
    }
    return mesh;
}

Mesh Shapes::Lathe(std::span<const Vec2> outline, int sides) {
    Mesh mesh;
    const auto points = WithNormals(outline);
    for (auto [position, normal] : points) {
        // A rounded end closes smoothly on the axis; a pointed one keeps its slope.
        normal = position.x < 1e-4f && std::abs(normal.y) > 0.8f ? Vec2(0, glm::sign(normal.y)) : normal;
        // The last vertex of a ring repeats the place of the first, since Weave does not wrap
        // round.
        for (int side = 0; side <= sides; ++side) {
            const float angle = 2 * kPi * float(side) / float(sides);
            const Vec3 outward(std::sin(angle), 0, std::cos(angle));
            AddVertex(mesh, outward * position.x + kUp * position.y, outward * normal.x + kUp * normal.y);
        }
    }
    Weave(mesh, std::uint32_t(points.size()), sides + 1);
    return mesh;
}

Mesh Shapes::Flat(std::span<const Vec2> outline) {
    Mesh mesh;
    AddCap(mesh, outline, kUp, [](Vec2 point) { return Vec3(point.x, 0, point.y); });
    return mesh;
}

Mesh Shapes::Extrude(std::span<const Vec2> outline, float depth) {
    std::vector<Vec2> loop(outline.begin(), outline.end());
    const Vec2 first = outline[0] - CenterOf(outline);
    const Vec2 second = outline[1] - CenterOf(outline);
    // WithNormals points to the right of the way, which is outward only when the loop runs
    // anticlockwise. A negative cross product of the first two corners about the centre shows the
    // other turn.
    if (first.x * second.y < first.y * second.x) {
        std::ranges::reverse(loop);
    }
    loop.push_back(loop.front());

    Mesh mesh;
    const auto points = WithNormals(loop);
    for (const auto& [position, normal] : points) {
        AddVertex(mesh, Vec3(position, -depth / 2), Vec3(normal, 0));
        AddVertex(mesh, Vec3(position, depth / 2), Vec3(normal, 0));
    }
    Weave(mesh, std::uint32_t(points.size()), 2);
    for (const float side : {-1.0f, 1.0f}) {
        AddCap(mesh, outline, kForward * side, [&](Vec2 point) { return Vec3(point, side * depth / 2); });
    }
    return mesh;
}

std::vector<Vec2> Shapes::Arc(Vec2 center, Vec2 radii, float fromDegrees, float toDegrees, int segments) {
    std::vector<Vec2> points;
    // Both ends are included: 2 segments from -90 to 90 give points at -90, 0 and 90. At least one
    // segment is needed for the division.
    for (int i = 0; i <= segments; ++i) {
        const float angle = Lerp(fromDegrees, toDegrees, float(i) / float(segments)) * kDegToRad;
        points.push_back(center + radii * Vec2(std::cos(angle), std::sin(angle)));
    }
    return points;
}

void Shapes::Append(Mesh& whole, const Mesh& part, const Mat4& pose, Color tint) {
    // The inverse transpose keeps normals at right angles to their faces under uneven scales.
    const glm::mat3 toNormal = glm::transpose(glm::inverse(glm::mat3(pose)));
    // A negative determinant means that the pose mirrors; swapping the second and third corners
    // then restores the winding.
    const std::size_t flip = glm::determinant(glm::mat3(pose)) < 0 ? 1 : 0;
    const auto first = std::uint32_t(whole.vertices.size());
    for (std::size_t i = 0; i < part.vertices.size(); ++i) {
        AddVertex(whole, pose * Vec4(part.vertices[i], 1), Normalized(toNormal * part.normals[i]));
        whole.colors.push_back(part.colors.empty() ? tint : part.colors[i] * tint);
    }
    for (std::size_t i = 0; i < part.triangles.size(); i += 3) {
        for (const std::size_t corner : {i, i + 1 + flip, i + 2 - flip}) {
            whole.triangles.push_back(first + part.triangles[corner]);
        }
    }
}

} // namespace Engine
