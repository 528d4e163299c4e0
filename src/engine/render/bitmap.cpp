#include "engine/render/bitmap.h"

#include <SDL_image.h>

#include "engine/core/failure.h"
#include "engine/platform/surface.h"

namespace engine {

Color Bitmap::pixel(int x, int y) const {
  const std::uint8_t* p = at(x, y);
  return Color(p[0], p[1], p[2], p[3]) / 255.F;
}

Bitmap Bitmap::halved() const {
  Bitmap half((width + 1) / 2, (height + 1) / 2);
  for (int y = 0; y < half.height; ++y) {
    const std::uint8_t* upper = at(0, 2 * y);
    const std::uint8_t* lower = at(0, std::min(2 * y + 1, height - 1));
    std::uint8_t* out = half.at(0, y);
    for (int x = 0; x < half.width; ++x) {
      const int left = 8 * x;
      const int right = 4 * std::min(2 * x + 1, width - 1);
      for (int c = 0; c < 4; ++c) {
        *out++ = (upper[left + c] + upper[right + c] + lower[left + c] + lower[right + c] + 2) / 4;
      }
    }
  }
  return half;
}

Bitmap Bitmap::load(const std::filesystem::path& file) {
  const Surface surface(IMG_Load(file.c_str()));
  if (!surface) throw Missing(fmt::format("cannot read the picture {}: {}", file.string(), IMG_GetError()));
  return to_bitmap(*surface);
}

void Bitmap::save_png(const std::filesystem::path& file) const {
  if (IMG_SavePNG(view_of(*this).get(), file.c_str()) != 0) {
    throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), IMG_GetError()));
  }
}

}  // namespace engine
