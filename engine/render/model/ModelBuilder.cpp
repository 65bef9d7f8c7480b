/*
 * Turns the JSON description of a model into one mesh. BuildModel reads it into Part records, and
 * Builder walks them: Group hands each part to AddCopies, which makes the shape once and appends
 * it for each copy under its own pose. A part that holds parts goes back through Group, so a
 * nested group comes out as a plain mesh that its parent places and tints like another shape.
 * Round solids share one path: TurnedOutline gives a profile and Shapes::Lathe turns it.
 */
#include "engine/render/model/ModelBuilder.h"

#include "engine/reflect/Reflect.h"
#include "engine/render/model/Shapes.h"
#include "engine/resources/Resources.h"

namespace Engine {

namespace {

constexpr std::size_t kMaxVertices = 200'000;
const Quat kNoTurn(1, 0, 0, 0);

/// A part as its file gives it.
struct Part {
    std::optional<Vec3> box, sphere, checker;
    std::optional<Vec2> capsule, cylinder, ring, quad;
    std::optional<float> disc, top;
    std::vector<Vec2> lathe, extrude, flat;
    std::vector<Part> parts;
    std::string model, color;
    float round = 0, depth = 0.1f, hole = 0;
    int sides = 0, around = 1;
    bool fade = false, mirror = false;
    Vec3 at{0}, turn{0}, scale{1};
    Vec4 repeat{1, 0, 0, 0};

    REFLECT_RECORD(Part, box, sphere, checker, capsule, cylinder, ring, quad, disc, top, lathe, extrude, flat, parts,
                   model, color, round, depth, hole, sides, around, fade, mirror, at, turn, scale, repeat)
};

struct Model {
    Json palette;
    std::vector<Part> parts;

    REFLECT_RECORD(Model, palette, parts)
};

// The range test is negated so that NaN, which fails both comparisons, is refused too. A fraction
// is cut off: 2.9 gives 2, while 0.9 throws.
int Count(float number) {
    if (!(number >= 1 && number <= 128)) {
        throw Error("a count must lie from 1 to 128");
    }
    return int(number);
}

Mesh Disc(const Part& part, int sides) {
    const float radius = *part.disc;
    // The outline runs from the rim inward, which makes the normals of Lathe point up. A fading
    // disc has a ring in between: radius 1 without a hole puts it at 0.55, opaque up to there and
    // clear at the rim.
    const float middle = part.fade ? Lerp(part.hole, radius, 0.55f) : part.hole;
    Mesh mesh = Shapes::Lathe(part.fade ? std::vector<Vec2>{{radius, 0}, {middle, 0}, {part.hole, 0}}
                                        : std::vector<Vec2>{{radius, 0}, {part.hole, 0}},
                              sides);
    for (const Vec3& vertex : mesh.vertices) {
        mesh.colors.push_back(kWhite.WithAlpha(part.fade && glm::length(vertex) > radius * 0.99f ? 0 : 1));
    }
    return mesh;
}

Mesh Quad(Vec2 size) {
    Mesh mesh;
    mesh.vertices = {{-size.x / 2, 0, -size.y / 2},
                     {-size.x / 2, 0, size.y / 2},
                     {size.x / 2, 0, size.y / 2},
                     {size.x / 2, 0, -size.y / 2}};
    mesh.normals.assign(4, kUp);
    mesh.triangles = {0, 1, 2, 0, 2, 3};
    return mesh;
}

Mesh Checker(float side, int columns, int rows) {
    Mesh mesh;
    for (int row = 0; row < rows; ++row) {
        // Odd rows start one column later, which makes the tiles alternate.
        for (int column = row % 2; column < columns; column += 2) {
            const Vec3 at = Vec3(2 * column + 1 - columns, 0, 2 * row + 1 - rows) * side / 2.0f;
            Shapes::Append(mesh, Quad(Vec2(side)), Compose(at, kNoTurn, Vec3(1)), kWhite);
        }
    }
    return mesh;
}

/// The outline of a part that is turned about its y axis; empty for the others.
std::vector<Vec2> TurnedOutline(const Part& part, int sides) {
    if (part.sphere) {
        // A sphere of diameter 1; AddCopies multiplies the real size into the scale, so one
        // outline serves ellipsoids too.
        return Shapes::Arc(Vec2(0), Vec2(0.5f), -90, 90, std::max(sides * 5 / 8, 3));
    }
    if (part.ring) {
        return Shapes::Arc({part.ring->x, 0}, Vec2(part.ring->y / 2), -90, 270, std::clamp(sides / 2, 4, 7));
    }
    if (part.cylinder) {
        const float half = part.cylinder->y / 2;
        return {{0, -half}, {part.cylinder->x, -half}, {part.top.value_or(part.cylinder->x), half}, {0, half}};
    }
    if (part.capsule) {
        // The height includes both round ends: [0.5, 2] puts the centres of the arcs at y = -0.5
        // and 0.5 and the tips at -1 and 1. The gap between the arcs becomes the straight wall.
        const Vec2 end(0, part.capsule->y / 2 - part.capsule->x);
        auto outline = Shapes::Arc(-end, Vec2(part.capsule->x), -90, 0, std::max(sides / 4, 2));
        std::ranges::copy(Shapes::Arc(end, Vec2(part.capsule->x), 0, 90, std::max(sides / 4, 2)),
                          std::back_inserter(outline));
        return outline;
    }
    return part.lathe;
}

class Builder {
public:
    explicit Builder(const Json& palette)
        : _palette(palette.isText() ? Json::Parse(Resources::Get().Require<TextAsset>(palette.AsText())->text)
                                    : palette) {}

    Mesh Group(const std::vector<Part>& parts) const {
        Mesh mesh;
        for (const Part& part : parts) {
            try {
                AddCopies(mesh, part);
            } catch (const Error&) {
                Detail::RethrowAt("parts: " + std::to_string(&part - parts.data()));
            }
        }
        return mesh;
    }

private:
    void AddCopies(Mesh& mesh, const Part& part) const {
        const Mesh shape = Shape(part);
        const Color color = ColorOf(part);
        // Count checks repeat and around before the body divides by them. The copy number is then
        // split into step, turn and twin: repeat 3, around 2 and mirror make 12 copies, and copy 7
        // is step 1 of turn 0 of the twin.
        for (int copy = 0; copy < Count(part.repeat.x) * Count(float(part.around)) * (part.mirror ? 2 : 1); ++copy) {
            const int repeat = copy % int(part.repeat.x);
            const int around = copy / int(part.repeat.x) % part.around;
            const bool isTwin = copy >= int(part.repeat.x) * part.around;
            const Vec3 at = part.at + Vec3(part.repeat.y, part.repeat.z, part.repeat.w) * float(repeat);
            // The right-hand matrix acts first: the part is set at its place, and only then swung
            // about the y axis, so its distance from that axis is the radius of the circle.
            const Mat4 pose =
                Compose(Vec3(0), AngleAxis(360.0f * float(around) / float(part.around), kUp), {isTwin ? -1 : 1, 1, 1}) *
                Compose(at, Euler(part.turn), part.scale * part.sphere.value_or(Vec3(1)));
            // Checked before each append, so the mesh never grows past the limit. A nested group
            // is held to it on its own and again within its parent.
            if (mesh.vertices.size() + shape.vertices.size() > kMaxVertices) {
                throw Error("the model is too large");
            }
            Shapes::Append(mesh, shape, pose, color);
        }
    }

    Mesh Shape(const Part& part) const {
        const int sides = part.sides == 0 ? 10 : std::max(Count(float(part.sides)), 3);
        // The first shape found in this order wins. A flat or extrude outline with fewer than
        // three points is passed over, and the part may then end in the error below.
        if (part.box) {
            return Shapes::Box(*part.box, part.round, std::max(part.sides / 4, 1));
        }
        if (part.quad) {
            return Quad(*part.quad);
        }
        if (part.disc) {
            return Disc(part, sides);
        }
        if (part.checker) {
            return Checker(part.checker->x, Count(part.checker->y), Count(part.checker->z));
        }
        if (part.flat.size() >= 3) {
            return Shapes::Flat(part.flat);
        }
        if (part.extrude.size() >= 3) {
            return Shapes::Extrude(part.extrude, part.depth);
        }
        if (!part.model.empty()) {
            return *Resources::Get().Require<Mesh>(part.model);
        }
        if (!part.parts.empty()) {
            return Group(part.parts);
        }
        const auto outline = TurnedOutline(part, sides);
        if (outline.size() < 2) {
            throw Error("the part has no shape");
        }
        return Shapes::Lathe(outline, sides);
    }

    Color ColorOf(const Part& part) const {
        if (part.color.empty()) {
            return kWhite;
        }
        // A text that the palette does not name is read as a colour itself.
        const Json* named = _palette.isObject() ? _palette.Find(part.color) : nullptr;
        return FromJson<Color>(named ? *named : Json(part.color));
    }

    Json _palette;
};

const AssetLoader kLoader(".model.json", &Mesh::StaticType, [](AssetFile& file) -> std::shared_ptr<Asset> {
    return std::make_shared<Mesh>(BuildModel(Json::Parse(file.bytes)));
});

} // namespace

Mesh BuildModel(const Json& description) {
    AssetLinks links;
    const auto model = FromJson<Model>(description, &links);
    Mesh mesh = Builder(model.palette).Group(model.parts);
    // Append adds vertices without touching the bounds, so they are computed once at the end.
    mesh.RecalculateBounds();
    return mesh;
}

} // namespace Engine
