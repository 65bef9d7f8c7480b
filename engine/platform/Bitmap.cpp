/*
 * Turns encoded pictures into pixels and back through SDL. Both ways of loading wrap the bytes in
 * a stream and end in `TakeSurface`, which copies whatever format SDL produced into a `Bitmap`.
 * Saving and copying both go through `AsSurface`, which shares the bitmap's memory instead of
 * duplicating it.
 */
#include "engine/platform/Bitmap.h"

#include "engine/core/Error.h"

#include <SDL_image.h>

namespace Engine {

namespace {

using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// The stream reads the caller's bytes in place, so they must outlive it.
Stream StreamOver(std::string_view bytes) {
    return {SDL_RWFromConstMem(bytes.data(), int(bytes.size())), &SDL_RWclose};
}

Bitmap TakeSurface(SDL_Surface* loaded) {
    const Bitmap::Surface source(loaded, &SDL_FreeSurface);
    if (!source) {
        throw Error(std::string("the picture cannot be read: ") + SDL_GetError());
    }
    Bitmap bitmap({source->w, source->h});
    // Blending would scale colours by alpha on the empty target: 200 at alpha 128 would arrive as
    // about 100.
    SDL_SetSurfaceBlendMode(source.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(source.get(), nullptr, bitmap.AsSurface().get(), nullptr);
    return bitmap;
}

} // namespace

Bitmap Bitmap::Decode(std::string_view bytes) {
    const Stream stream = StreamOver(bytes);
    // The decoder takes any format it knows, drawings included, and pictures from outside are only ever these two.
    if (!IMG_isPNG(stream.get()) && !IMG_isJPG(stream.get())) {
        throw Error("the picture is neither a PNG nor a JPEG");
    }
    // The 0 leaves closing to `stream`, which would otherwise close it twice.
    return TakeSurface(IMG_Load_RW(stream.get(), 0));
}

Bitmap Bitmap::Rasterize(std::string_view svg, glm::ivec2 size) {
    return TakeSurface(IMG_LoadSizedSVG_RW(StreamOver(svg).get(), size.x, size.y));
}

void Bitmap::SavePng(const std::string& path) const {
    if (IMG_SavePNG(AsSurface().get(), path.c_str()) != 0) {
        throw Error(path + " cannot be written: " + SDL_GetError());
    }
}

Bitmap::Surface Bitmap::AsSurface() const {
    auto* data = const_cast<Pixel*>(pixels.data());
    return {SDL_CreateRGBSurfaceWithFormatFrom(data, size.x, size.y, 32, size.x * 4, SDL_PIXELFORMAT_RGBA32),
            &SDL_FreeSurface};
}

} // namespace Engine
