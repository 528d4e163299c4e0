#include "engine/render/bitmap.h"

#include <SDL_image.h>

#include <cstring>

#include "engine/core/failure.h"
#include "engine/platform/surface.h"

namespace engine {

Color Bitmap::pixel(int x, int y) const {
  const std::uint8_t* p = at(x, y);
  return Color(p[0], p[1], p[2], p[3]) / 255.F;
}

Bitmap Bitmap::halved() const {
  // With each channel spread over sixteen bits, one sum adds all four.
  const auto spread = [](const std::uint8_t* pixel) {
    std::uint32_t packed = 0;
    std::memcpy(&packed, pixel, sizeof packed);
    return (packed | std::uint64_t{packed} << 24U) & 0x00ff00ff00ff00ff;
  };
  Bitmap half((width + 1) / 2, (height + 1) / 2);
  for (int y = 0; y < half.height; ++y) {
    const std::uint8_t* upper = at(0, 2 * y);
    const std::uint8_t* lower = at(0, std::min(2 * y + 1, height - 1));
    std::uint8_t* out = half.at(0, y);
    for (int x = 0, last = width - 1, count = half.width; x < count; ++x, out += 4) {
      const int left = 8 * x;
      const int right = 4 * std::min(2 * x + 1, last);
      const std::uint64_t sum =
          spread(upper + left) + spread(upper + right) + spread(lower + left) + spread(lower + right);
      const std::uint64_t mean = (sum + 0x0002000200020002) >> 2U & 0x00ff00ff00ff00ff;
      const auto packed = static_cast<std::uint32_t>(mean | mean >> 24U);
      std::memcpy(out, &packed, sizeof packed);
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
