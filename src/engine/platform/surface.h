#pragma once

#include <SDL_surface.h>

#include <memory>

#include "engine/render/bitmap.h"

namespace engine {

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// Copies a surface of 32-bit pixels into the bitmap's byte order, without touching the values.
inline Bitmap to_bitmap(const SDL_Surface& surface) {
  Bitmap bitmap(surface.w, surface.h);
  SDL_ConvertPixels(surface.w, surface.h, surface.format->format, surface.pixels, surface.pitch, SDL_PIXELFORMAT_RGBA32,
                    bitmap.bytes.data(), bitmap.width * 4);
  return bitmap;
}

/// A surface that borrows the bitmap's pixels, for reading only.
inline Surface view_of(const Bitmap& bitmap) {
  return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bitmap.bytes.data()), bitmap.width,
                                                    bitmap.height, 32, bitmap.width * 4, SDL_PIXELFORMAT_RGBA32));
}

}  // namespace engine
