#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/color.h"

namespace engine {

/// Pixels in memory: four bytes each (red, green, blue, alpha), premultiplied, top row first.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> bytes;

  Bitmap() = default;
  Bitmap(int pixels_across, int pixels_down)
      : width(pixels_across), height(pixels_down), bytes(static_cast<std::size_t>(width) * height * 4) {}

  std::uint8_t* at(int x, int y) { return &bytes[(static_cast<std::size_t>(y) * width + x) * 4]; }
  const std::uint8_t* at(int x, int y) const { return &bytes[(static_cast<std::size_t>(y) * width + x) * 4]; }
  Color pixel(int x, int y) const;

  /// Two thirds as wide and high, each pixel the mean of the one and a half by one and a half that it covers.
  Bitmap shrunk() const;
  /// The smallest rectangle of whole pixels outside which all are clear, y downwards. Empty when all are.
  Rect visible_area() const;

  /// Throws `Missing` when the file cannot be decoded.
  static Bitmap load(const std::filesystem::path& file);
  /// Throws when the file cannot be written.
  void save_png(const std::filesystem::path& file) const;
};

}  // namespace engine
