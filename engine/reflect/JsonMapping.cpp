/*
 * Writes and fills instances by walking the members of their reflected type, and gives vectors,
 * colours, matrices and other built-in data their JSON forms. WriteMembers and ReadMembers pass
 * each member on to the conversion of its own type, so nested records recurse. The links pointer
 * decides how reading behaves: without it, keys that are unknown or not stored are skipped; with
 * it, they go on to be set or reported. Errors collect the keys they pass on their way out.
 */
#include "engine/reflect/JsonMapping.h"

#include "engine/reflect/Value.h"

#include <fmt/format.h>

namespace Engine::Detail {

namespace {

// The same test picks what is written and what is accepted without links, so outside data cannot
// reach private or static members.
bool IsStored(const Member& member) {
    return member.isPublic && !member.isStatic && member.canWrite() && member.type().kind() != TypeKind::Opaque;
}

void AppendMembers(const Type& type, const void* instance, bool properties, int depth, Json::Members& out) {
    // The base goes first, so inherited members precede a type's own.
    if (type.base()) {
        AppendMembers(*type.base(), instance, properties, depth, out);
    }
    for (const Member& member : type.members()) {
        if (member.isProperty == properties && IsStored(member)) {
            out.emplace_back(member.name, member.get(instance).ToJson(depth + 1));
        }
    }
}

void ReadMember(const Member& member, void* instance, const Json& json, JsonLinks* links) {
    const Type& type = member.type();
    // Reading with links comes here without the IsStored test: a private member passes, but one
    // that is static, read-only or without a reader is an error.
    if (!member.canWrite() || member.isStatic || !type.operations().read) {
        throw Error("this member cannot be set");
    }
    // A member declared as Value has no fixed type to read into, so it takes the JSON itself.
    if (type == TypeOf<Value>()) {
        member.set(instance, FromJson<Value>(json));
        return;
    }
    // A record starts from its present value, so that a description need only name what differs.
    Value value = type.kind() == TypeKind::Record ? member.get(instance) : Value::Default(type);
    // Fills the local value first; when reading throws, the member's setter is not called.
    type.operations().read(value.data(), json, links);
    member.set(instance, value);
}

/// Writes floats under one-letter names.
Json WriteNumbers(std::string_view names, std::initializer_list<float> numbers) {
    Json::Members members;
    for (const float number : numbers) {
        // The count of members so far picks the letter: with "xy", 0 gives "x" and 1 gives "y".
        members.emplace_back(names.substr(members.size(), 1), Json(number));
    }
    return Json(std::move(members));
}

/// Reads floats from an array, from an object with one-letter names, or all from one number.
void ReadNumbers(const Json& json, std::string_view names, std::initializer_list<float*> numbers) {
    // An array must match in length, while an object may leave letters out.
    if (json.isArray() && json.items().size() != numbers.size()) {
        throw Error(fmt::format("expected {} numbers, found {}", numbers.size(), json.items().size()));
    }
    for (std::size_t i = 0; float* number : numbers) {
        // A letter that is missing keeps the present number: {"y": 2} read into (1, 5) gives (1,
        // 2). A plain 3 gives (3, 3).
        const Json* source = json.isObject() ? json.Find(names.substr(i, 1)) : json.isArray() ? &json.At(i) : &json;
        *number = source ? ReadReal<float>(*source) : *number;
        ++i;
    }
}

// Tells the short forms apart: Euler angles for a rotation, a colour without alpha.
bool IsTriple(const Json& json) { return json.isArray() && json.items().size() == 3; }

} // namespace

Json WriteMembers(const Type& type, const void* instance, int depth) {
    Json::Members members;
    // Two walks put the fields of the whole hierarchy before its properties: a base with field a
    // and property p and a derived type with field b give a, b, p.
    AppendMembers(type, instance, false, depth, members);
    AppendMembers(type, instance, true, depth, members);
    return Json(std::move(members));
}

void ReadMembers(const Type& type, void* instance, const Json& json, JsonLinks* links) {
    for (const auto& [key, value] : json.members()) {
        const Member* member = type.FindMember(key);
        // Thrown outside the try below, as the message names the key already.
        if (!member && links) {
            throw Error(fmt::format("{} has no member \"{}\"", type.name(), key));
        }
        try {
            if (member && (links || IsStored(*member))) {
                ReadMember(*member, instance, value, links);
            }
        } catch (const Error&) {
            RethrowAt(key);
        }
    }
}

Object* ReadReference(const Type& target, const Json& json, JsonLinks* links) {
    // Only links can turn a name into an object, so data read without them cannot refer to one.
    if (!links) {
        ThrowNotA(json, target);
    }
    return links->FindObject(json.AsText(), target);
}

std::shared_ptr<Object> ReadShared(const Type& target, const Json& json, JsonLinks* links) {
    // With links a text names an asset to load; otherwise a new object is created and filled from
    // the JSON in place.
    if (json.isText() && links) {
        return links->LoadAsset(json.AsText(), target);
    }
    std::shared_ptr<Object> object = target.Create();
    ReadMembers(target, object.get(), json, links);
    return object;
}

// Call it only inside a catch block, as a bare throw with no exception in flight ends the program.
// Each level adds its place in front, so a fault at x in element 2 of items reads "items: 2: x:
// ...", and the original where() is kept.
void RethrowAt(std::string_view place) {
    try {
        throw;
    } catch (const Error& error) {
        throw Error(fmt::format("{}: {}", place, error.what()), error.where());
    }
}

void ThrowNotA(const Json& json, const Type& type) {
    throw Error(fmt::format("{} is not a valid {}", json.Dump(), type.name()));
}

Json WriteData(const Vec2& value, int) { return WriteNumbers("xy", {value.x, value.y}); }

Json WriteData(const Vec3& value, int) { return WriteNumbers("xyz", {value.x, value.y, value.z}); }

Json WriteData(const Vec4& value, int) { return WriteNumbers("xyzw", {value.x, value.y, value.z, value.w}); }

Json WriteData(const Quat& value, int) { return WriteNumbers("xyzw", {value.x, value.y, value.z, value.w}); }

Json WriteData(const Color& value, int) { return WriteNumbers("rgba", {value.r, value.g, value.b, value.a}); }

Json WriteData(const Mat4& value, int) {
    Json::Members members;
    for (int cell = 0; cell < 16; ++cell) {
        // Names give row then column, while the matrix is indexed by column first: cell 6 is
        // "m12", taken from value[2][1].
        members.emplace_back(fmt::format("m{}{}", cell / 4, cell % 4), Json(value[cell % 4][cell / 4]));
    }
    return Json(std::move(members));
}

Json WriteData(const Rect& value, int) {
    return Json(Json::Members{{"min", ToJson(value.min)}, {"size", ToJson(value.size)}});
}

Json WriteData(const Json& value, int) { return value; }

Json WriteData(const Value& value, int depth) { return value.ToJson(depth); }

void ReadData(Vec2& value, const Json& json) { ReadNumbers(json, "xy", {&value.x, &value.y}); }

void ReadData(Vec3& value, const Json& json) { ReadNumbers(json, "xyz", {&value.x, &value.y, &value.z}); }

void ReadData(Vec4& value, const Json& json) { ReadNumbers(json, "xyzw", {&value.x, &value.y, &value.z, &value.w}); }

void ReadData(Quat& value, const Json& json) {
    // Three numbers are angles; four are x, y, z, w, taken as they are without normalizing.
    if (IsTriple(json)) {
        value = Euler(FromJson<Vec3>(json));
    } else {
        ReadNumbers(json, "xyzw", {&value.x, &value.y, &value.z, &value.w});
    }
}

void ReadData(Color& value, const Json& json) {
    if (json.isText()) {
        const auto parsed = Color::Parse(json.AsText());
        if (!parsed) {
            ThrowNotA(json, TypeOf<Color>());
        }
        value = *parsed;
    } else if (IsTriple(json)) {
        // Alpha keeps the value it had. A single number takes the branch below and sets alpha too.
        ReadNumbers(json, "rgb", {&value.r, &value.g, &value.b});
    } else {
        ReadNumbers(json, "rgba", {&value.r, &value.g, &value.b, &value.a});
    }
}

void ReadData(Mat4& value, const Json& json) {
    for (int cell = 0; cell < 16; ++cell) {
        // The same names and index order as in writing, so a matrix comes back untransposed.
        value[cell % 4][cell / 4] = ReadReal<float>(json.At(fmt::format("m{}{}", cell / 4, cell % 4)));
    }
}

void ReadData(Rect& value, const Json& json) {
    value = {FromJson<Vec2>(json.At("min")), FromJson<Vec2>(json.At("size"))};
}

void ReadData(Json& value, const Json& json) { value = json; }

// Null gives an empty Value; anything else is wrapped as JSON, since no target type is known here.
void ReadData(Value& value, const Json& json) { value = json.isNull() ? Value() : Value(json); }

} // namespace Engine::Detail
