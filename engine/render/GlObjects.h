#pragma once

#include "engine/core/Math.h"

#include <cstddef>
#include <span>
#include <utility>

namespace Engine {

// Thin owners of OpenGL's objects. They are made and freed while the display's context is current.

struct DrawCounts {
    int drawCalls = 0;
    int triangles = 0;
};

/// A square, linearly filtered texture.
class GlTexture {
public:
    enum class Format { Color, Grey };

    GlTexture(Format format, int size);
    GlTexture(GlTexture&& other) noexcept : _format(other._format), _name(std::exchange(other._name, 0)) {}
    ~GlTexture();

    void Bind() const;
    void Write(glm::ivec2 corner, glm::ivec2 size, const void* pixels) const;

private:
    Format _format;
    unsigned _name = 0;
};

/// Where a program takes one of its values. It is set while that program is in use; setting one that the program
/// does not read does nothing.
class GlUniform {
public:
    void Set(Vec3 value) const;
    void Set(const Mat4& value) const;

private:
    friend class GlProgram;

    explicit GlUniform(int location) : _location(location) {}

    int _location;
};

class GlProgram {
public:
    /// The sources come without their version line. Throws, with the compiler's words, when they do not compile.
    GlProgram(const char* vertexShader, const char* fragmentShader);
    GlProgram(const GlProgram&) = delete;
    ~GlProgram();

    void Use() const;
    /// A driver may optimise away a uniform that the shaders declare; it is then found as one that takes nothing.
    GlUniform Find(const char* uniform) const;

private:
    unsigned _name;
};

/// Packed vertices, with or without indices.
class GlGeometry {
public:
    struct Attribute {
        int count;
        unsigned type; ///< Floats, or bytes that stand for fractions.
    };

    explicit GlGeometry(std::initializer_list<Attribute> attributes);
    GlGeometry(const GlGeometry&) = delete;
    ~GlGeometry();

    void SetVertices(std::span<const std::byte> vertices) const;
    void Draw(int firstVertex, int vertexCount, DrawCounts& counts) const;
    void Draw(std::span<const std::uint32_t> indices, DrawCounts& counts) const;

private:
    unsigned _array = 0;
    unsigned _vertices = 0;
    unsigned _indices = 0;
};

} // namespace Engine
