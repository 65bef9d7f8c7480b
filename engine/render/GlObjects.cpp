/*
 * Wraps textures, shader programs and vertex buffers of OpenGL ES 3 in classes that free them on
 * destruction. A program is built from two short-lived Shader objects that are compiled, linked
 * and dropped, and a failure on the way throws with the driver's log. Geometry fixes its vertex
 * layout once in the constructor; after that, vertices are uploaded separately while indices are
 * uploaded by the draw that uses them. Calls work on OpenGL's global bindings and leave them
 * changed, so each method binds what it needs.
 */
#include "engine/render/GlObjects.h"

#include "engine/core/Error.h"

#include <GLES3/gl3.h>

#include <fmt/format.h>

#include <array>
#include <string>

namespace Engine {

namespace {

using GetParameter = void (*)(GLuint, GLenum, GLint*);
using GetLog = void (*)(GLuint, GLsizei, GLsizei*, GLchar*);

/// What the compiler or the linker said about a shader or a program.
std::string LogOf(GLuint object, GetParameter getParameter, GetLog getLog) {
    GLint length = 0;
    getParameter(object, GL_INFO_LOG_LENGTH, &length);
    // The reported length counts the closing null. At least one character is kept, so that there
    // is room for that null even when there is no log.
    std::string log(std::max(length, 1), '\0');
    getLog(object, GLsizei(log.size()), nullptr, log.data());
    // Cuts trailing nulls, line ends and spaces. The set needs its explicit length because it
    // starts with a null. If nothing else is found, npos + 1 wraps to 0 and the result is empty.
    return log.substr(0, log.find_last_not_of(std::string_view("\0\n ", 3)) + 1);
}

bool Compile(GLuint shader, const char* source) {
    // The version line must come before everything else in a shader, so it goes in front of the
    // source. The precision line is needed because fragment shaders have no default for floats.
    const std::array parts{"#version 300 es\nprecision highp float;\n", source};
    glShaderSource(shader, parts.size(), parts.data(), nullptr);
    glCompileShader(shader);
    GLint isCompiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    return isCompiled != 0;
}

/// A compiled shader, for as long as it takes to link it into a program.
class Shader {
public:
    Shader(GLenum stage, const char* source) : _name(glCreateShader(stage)) {
        if (!Compile(_name, source)) {
            // The log is read before the shader is deleted, and the shader is deleted here because
            // a constructor that throws never reaches its destructor.
            const std::string log = LogOf(_name, glGetShaderiv, glGetShaderInfoLog);
            glDeleteShader(_name);
            throw Error(fmt::format("The {} shader does not compile: {}",
                                    stage == GL_VERTEX_SHADER ? "vertex" : "fragment", log));
        }
    }
    Shader(const Shader&) = delete;
    // A shader still attached to a program is only marked for deletion and goes when the program
    // does, so a linked program is not harmed.
    ~Shader() { glDeleteShader(_name); }

    GLuint name() const { return _name; }

private:
    GLuint _name;
};

GLuint Link(const Shader& vertex, const Shader& fragment) {
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex.name());
    glAttachShader(program, fragment.name());
    glLinkProgram(program);
    GLint isLinked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        const std::string log = LogOf(program, glGetProgramiv, glGetProgramInfoLog);
        glDeleteProgram(program);
        throw Error("A program does not link: " + log);
    }
    return program;
}

// Bytes taken in the packed vertex: three floats take 12, four bytes take 4.
int SizeOf(const GlGeometry::Attribute& attribute) { return attribute.count * (attribute.type == GL_FLOAT ? 4 : 1); }

} // namespace

GlTexture::GlTexture(Format format, int size) : _format(format) {
    glGenTextures(1, &_name);
    Bind();
    // The storage has a single level and its size is fixed from here on; Write can only replace
    // pixels within it.
    glTexStorage2D(GL_TEXTURE_2D, 1, format == Format::Color ? GL_RGBA8 : GL_R8, size, size);
    // The default filter for shrinking works with mipmaps, and there are none. The one for
    // enlarging is linear already.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// A texture that was moved from has the name 0, which OpenGL ignores here.
GlTexture::~GlTexture() { glDeleteTextures(1, &_name); }

void GlTexture::Bind() const { glBindTexture(GL_TEXTURE_2D, _name); }

void GlTexture::Write(glm::ivec2 corner, glm::ivec2 size, const void* pixels) const {
    Bind();
    const GLenum channels = _format == Format::Color ? GL_RGBA : GL_RED;
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, size.x, size.y, channels, GL_UNSIGNED_BYTE, pixels);
}

void GlUniform::Set(Vec3 value) const { glUniform3fv(_location, 1, &value.x); }

// GL_FALSE means no transposing: the matrix is already stored column by column, as OpenGL expects.
void GlUniform::Set(const Mat4& value) const { glUniformMatrix4fv(_location, 1, GL_FALSE, &value[0].x); }

GlProgram::GlProgram(const char* vertexShader, const char* fragmentShader)
    : _name(Link(Shader(GL_VERTEX_SHADER, vertexShader), Shader(GL_FRAGMENT_SHADER, fragmentShader))) {}

GlProgram::~GlProgram() { glDeleteProgram(_name); }

void GlProgram::Use() const { glUseProgram(_name); }

// An unknown name gives the location -1, which glUniform calls silently ignore.
GlUniform GlProgram::Find(const char* uniform) const { return GlUniform(glGetUniformLocation(_name, uniform)); }

GlGeometry::GlGeometry(std::initializer_list<Attribute> attributes) {
    glGenVertexArrays(1, &_array);
    glGenBuffers(1, &_vertices);
    glGenBuffers(1, &_indices);
    // The vertex array is bound first because it records the index buffer and the attributes that
    // are set below.
    glBindVertexArray(_array);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    // The stride has to be complete before the first attribute is described. With three floats and
    // four bytes it is 16, and the offsets are 0 and 12.
    int stride = 0;
    for (const Attribute& attribute : attributes) {
        stride += SizeOf(attribute);
    }
    std::uintptr_t offset = 0;
    for (GLuint index = 0; const Attribute& attribute : attributes) {
        const auto* start =
            reinterpret_cast<const void*>(offset); // NOLINT(*-no-int-to-ptr): OpenGL's way to pass an offset
        glEnableVertexAttribArray(index);
        // An attribute's place in the list is its location in the shader. Types other than floats
        // are normalised, so an unsigned byte of 255 arrives as 1.0. The call also records the
        // vertex buffer that is bound now.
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
    // Replaces the whole content. The layout refers to the buffer by name, so it stays valid when
    // the size changes.
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices), vertices.data(), GL_DYNAMIC_DRAW);
}

void GlGeometry::Draw(int firstVertex, int vertexCount, DrawCounts& counts) const {
    glBindVertexArray(_array);
    glDrawArrays(GL_TRIANGLES, firstVertex, vertexCount);
    counts = {counts.drawCalls + 1, counts.triangles + vertexCount / 3};
}

void GlGeometry::Draw(std::span<const std::uint32_t> indices, DrawCounts& counts) const {
    if (!indices.empty()) {
        // Binding the array also binds its own index buffer; without this, the upload below would
        // go into another geometry's indices.
        glBindVertexArray(_array);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size_bytes()), indices.data(), GL_STREAM_DRAW);
        // The null pointer is an offset: the indices are read from the start of the bound buffer.
        glDrawElements(GL_TRIANGLES, GLsizei(indices.size()), GL_UNSIGNED_INT, nullptr);
        // Six indices add one call and two triangles; an empty list adds nothing.
        counts = {counts.drawCalls + 1, counts.triangles + int(indices.size() / 3)};
    }
}

} // namespace Engine
