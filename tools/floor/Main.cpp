#include "tools/benchmark/Meters.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <cstdio>

using namespace Benchmark;

namespace {

constexpr int kFrames = 120;
constexpr int kPauseMilliseconds = 15;

SDL_Window* OpenWindow() {
    SDL_Init(SDL_INIT_VIDEO);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_Window* window = SDL_CreateWindow("Floor", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
    return window && SDL_GL_CreateContext(window) ? window : nullptr;
}

void Attach(GLuint program, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
}

void UseTriangleProgram() {
    const GLuint program = glCreateProgram();
    Attach(program, GL_VERTEX_SHADER, R"(#version 300 es
        void main() { gl_Position = vec4(gl_VertexID == 1 ? 3 : -1, gl_VertexID == 2 ? 3 : -1, 0, 1); })");
    Attach(program, GL_FRAGMENT_SHADER, R"(#version 300 es
        out lowp vec4 color;
        void main() { color = vec4(0.3, 0.4, 0.5, 1.0); })");
    glLinkProgram(program);
    glUseProgram(program);
}

void Draw(SDL_Window* window) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    SDL_GL_SwapWindow(window);
}

} // namespace

/// The least that a game could cost: a window and one full-screen triangle, about 60 times a second.
/// Prints when its first frame was shown, its CPU time a frame and its peak memory, for the benchmark to read.
int main() {
    SDL_Window* window = OpenWindow();
    if (!window) {
        std::fprintf(stderr, "floor: %s\n", SDL_GetError());
        return 1;
    }
    UseTriangleProgram();
    Draw(window);
    const double ready = WallMilliseconds();
    const double cpu = CpuMilliseconds();
    for (int frame = 0; frame < kFrames; ++frame) {
        Draw(window);
        SDL_Delay(kPauseMilliseconds);
    }
    std::printf("%f %f %f\n", ready, (CpuMilliseconds() - cpu) / kFrames, PeakMegabytes());
    return 0;
}
