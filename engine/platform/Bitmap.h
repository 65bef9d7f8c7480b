#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Surface;

namespace Engine {

/// A colour as the graphics card takes it.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    static Pixel From(Color color) {
        // NOLINTNEXTLINE(*-incorrect-roundings): never negative, and this runs for every vertex.
        const auto byte = [](float channel) { return std::uint8_t(Clamp01(channel) * 255 + 0.5f); };
        return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
    }

    friend bool operator==(const Pixel&, const Pixel&) = default;
};

/// Pixels with straight alpha, the top row first.
struct Bitmap {
    using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

    Bitmap() = default;
    explicit Bitmap(glm::ivec2 extent) : size(extent), pixels(std::size_t(extent.x) * std::size_t(extent.y)) {}

    /// Both throw for bytes that are no picture: a PNG or a JPEG, and an SVG drawing.
    static Bitmap Decode(std::string_view bytes);
    static Bitmap Rasterize(std::string_view svg, glm::ivec2 size);

    void SavePng(const std::string& path) const;
    /// A view for SDL, valid as long as the pixels.
    Surface AsSurface() const;

    Pixel& At(int x, int y) { return pixels[std::size_t(y) * std::size_t(size.x) + std::size_t(x)]; }
    const Pixel& At(int x, int y) const { return const_cast<Bitmap&>(*this).At(x, y); }

    glm::ivec2 size{0};
    std::vector<Pixel> pixels;
};

} // namespace Engine
