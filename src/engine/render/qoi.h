#pragma once

#include <optional>
#include <string_view>

#include "engine/render/bitmap.h"

namespace engine {

/// Decodes a baked picture; nothing when the bytes are not a whole QOI file. SDL_image could too, but through a
/// second buffer, and touching that much new memory takes longer than all the decoding.
std::optional<Bitmap> decode_qoi(std::string_view file);

}  // namespace engine
