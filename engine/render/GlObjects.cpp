#include "engine/render/GlObjects.h"

#include "engine/core/Error.h"

#include <GLES3/gl3.h>

#include <array>

namespace Engine {

namespace {

void Attach(GLuint program, GLenum stage, const char* source) {
    const std::array parts{"#version 300 es\nprecision highp float;\n", source};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, parts.size(), parts.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

int SizeOf(const GlGeometry::Attribute& attribute) { return attribute.count * (attribute.type == GL_FLOAT ? 4 : 1); }

} // namespace

GlTexture::GlTexture(Format format, int size) : _format(format) {
    glGenTextures(1, &_name);
    Bind();
    glTexStorage2D(GL_TEXTURE_2D, 1, format == Format::Color ? GL_RGBA8 : GL_R8, size, size);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GlTexture::~GlTexture() { glDeleteTextures(1, &_name); }

void GlTexture::Bind() const { glBindTexture(GL_TEXTURE_2D, _name); }

void GlTexture::Write(glm::ivec2 corner, glm::ivec2 size, const void* pixels) const {
    Bind();
    const GLenum channels = _format == Format::Color ? GL_RGBA : GL_RED;
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, size.x, size.y, channels, GL_UNSIGNED_BYTE, pixels);
}

GlProgram::GlProgram(const char* vertexShader, const char* fragmentShader) : _name(glCreateProgram()) {
    Attach(_name, GL_VERTEX_SHADER, vertexShader);
    Attach(_name, GL_FRAGMENT_SHADER, fragmentShader);
    glLinkProgram(_name);
    GLint isLinked = 0;
    glGetProgramiv(_name, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        std::array<char, 512> reason{};
        glGetProgramInfoLog(_name, reason.size(), nullptr, reason.data());
        glDeleteProgram(_name);
        throw Error(std::string("A shader does not compile: ") + reason.data());
    }
}

GlProgram::~GlProgram() { glDeleteProgram(_name); }

void GlProgram::Use() const { glUseProgram(_name); }

void GlProgram::Set(const char* uniform, Vec3 value) const {
    glUniform3fv(glGetUniformLocation(_name, uniform), 1, &value.x);
}

void GlProgram::Set(const char* uniform, const Mat4& value) const {
    glUniformMatrix4fv(glGetUniformLocation(_name, uniform), 1, GL_FALSE, &value[0].x);
}

GlGeometry::GlGeometry(std::initializer_list<Attribute> attributes) {
    glGenVertexArrays(1, &_array);
    glGenBuffers(1, &_vertices);
    glGenBuffers(1, &_indices);
    glBindVertexArray(_array);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    int stride = 0;
    for (const Attribute& attribute : attributes) {
        stride += SizeOf(attribute);
    }
    std::uintptr_t offset = 0;
    for (GLuint index = 0; const Attribute& attribute : attributes) {
        const auto* start =
            reinterpret_cast<const void*>(offset); // NOLINT(*-no-int-to-ptr): OpenGL's way to pass an offset
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index++, attribute.count, attribute.type, attribute.type != GL_FLOAT, stride, start);
        offset += SizeOf(attribute);
    }
}

GlGeometry::~GlGeometry() {
    glDeleteVertexArrays(1, &_array);
    glDeleteBuffers(1, &_vertices);
    glDeleteBuffers(1, &_indices);
}

void GlGeometry::SetVertices(std::span<const std::byte> vertices) const {
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices), vertices.data(), GL_DYNAMIC_DRAW);
}

void GlGeometry::Draw(int firstVertex, int vertexCount, DrawCounts& counts) const {
    glBindVertexArray(_array);
    glDrawArrays(GL_TRIANGLES, firstVertex, vertexCount);
    counts = {counts.drawCalls + 1, counts.triangles + vertexCount / 3};
}

void GlGeometry::Draw(std::span<const std::uint32_t> indices, DrawCounts& counts) const {
    if (!indices.empty()) {
        glBindVertexArray(_array);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size_bytes()), indices.data(), GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, GLsizei(indices.size()), GL_UNSIGNED_INT, nullptr);
        counts = {counts.drawCalls + 1, counts.triangles + int(indices.size() / 3)};
    }
}

} // namespace Engine
