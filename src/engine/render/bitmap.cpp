#include "engine/render/bitmap.h"

#include <SDL_image.h>

#include "engine/core/failure.h"
#include "engine/platform/surface.h"

namespace engine {

Color Bitmap::pixel(int x, int y) const {
  const std::uint8_t* p = at(x, y);
  return Color(p[0], p[1], p[2], p[3]) / 255.F;
}

Rect Bitmap::visible_area() const {
  const auto clear = [&](int x, int y) { return at(x, y)[3] == 0; };
  int top = 0;
  int bottom = height;
  const auto clear_row = [&](int y) {
    for (int x = 0; x < width; ++x) {
      if (!clear(x, y)) return false;
    }
    return true;
  };
  while (top < bottom && clear_row(top)) ++top;
  while (bottom > top && clear_row(bottom - 1)) --bottom;
  // Each row is looked at only as far in as the columns found so far.
  int left = width;
  int right = 0;
  for (int y = top; y < bottom; ++y) {
    for (int x = 0; x < left; ++x) {
      if (!clear(x, y)) left = x;
    }
    for (int x = width; x > right; --x) {
      if (!clear(x - 1, y)) right = x;
    }
  }
  return top < bottom ? Rect{{left, top}, {right, bottom}} : Rect{};
}

Bitmap Bitmap::shrunk() const {
  // Every three pixels become two: the first takes the whole of the first and half of the middle one, the second the
  // other half and the whole of the last. That weighs them 2:1 and 1:2, down and then across, in sums of nine parts.
  // Past the edge, the edge pixel stands in.
  Bitmap small((width * 2 + 2) / 3, (height * 2 + 2) / 3);
  const std::size_t across = static_cast<std::size_t>(width) * 4;
  constexpr std::size_t kPastTheEdge = 8;
  std::vector<std::uint16_t> rows(across + kPastTheEdge);
  const auto sum = [](const std::uint16_t* whole, const std::uint16_t* half, int channel) {
    return static_cast<std::uint8_t>((2U * whole[channel] + half[channel] + 4U) / 9U);
  };
  for (int y = 0; y < small.height; ++y) {
    const std::uint8_t* whole = at(0, std::min(y / 2 * 3 + y % 2 * 2, height - 1));
    const std::uint8_t* half = at(0, std::min(y / 2 * 3 + 1, height - 1));
    for (std::size_t i = 0; i < across; ++i) rows[i] = static_cast<std::uint16_t>(2 * whole[i] + half[i]);
    for (std::size_t i = across; i < rows.size(); ++i) rows[i] = rows[across - 4 + i % 4];

    std::uint8_t* out = small.at(0, y);
    const std::uint16_t* in = rows.data();
    for (int x = 0; x < small.width; x += 2, in += 12, out += 8) {
      for (int channel = 0; channel < 4; ++channel) out[channel] = sum(in, in + 4, channel);
      if (x + 1 == small.width) break;
      for (int channel = 0; channel < 4; ++channel) out[4 + channel] = sum(in + 8, in + 4, channel);
    }
  }
  return small;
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
