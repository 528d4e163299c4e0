/*
 * Decodes a QOI image into a bitmap. After checking the header it reads one code at a time; each
 * changes or repeats the current pixel, which is remembered in a table of 64 for later codes. A
 * bad header or too few codes give no bitmap.
 */
#include "engine/render/qoi.h"

#include <array>
#include <cstring>
#include <utility>

namespace engine {
namespace {

constexpr std::size_t kHeaderBytes = 14;
/// The end mark is longer than any code, so a code that begins before it cannot run off the file.
constexpr std::size_t kEndMarkBytes = 8;
// Bounds the memory a header can ask for: 8192 by 8192 pixels take 256 MiB.
constexpr unsigned kLongestSide = 8192;

using Pixel = std::array<std::uint8_t, 4>;

unsigned big_endian(const std::uint8_t* at) { return unsigned{at[0]} << 24U | at[1] << 16U | at[2] << 8U | at[3]; }

void shift(Pixel& pixel, int red, int green, int blue) {
  // Channels wrap around at 256, as the format intends: 255 plus 1 is 0.
  pixel[0] += red;
  pixel[1] += green;
  pixel[2] += blue;
}

}  // namespace

std::optional<Bitmap> decode_qoi(std::string_view file) {
  if (!file.starts_with("qoif") || file.size() < kHeaderBytes + kEndMarkBytes) return std::nullopt;
  const auto* in = reinterpret_cast<const std::uint8_t*>(file.data());
  const std::uint8_t* const in_end = in + file.size() - kEndMarkBytes;
  const unsigned width = big_endian(in + 4);
  const unsigned height = big_endian(in + 8);
  if (width == 0 || height == 0 || width > kLongestSide || height > kLongestSide) return std::nullopt;
  in += kHeaderBytes;

  Bitmap bitmap(static_cast<int>(width), static_cast<int>(height));
  std::array<Pixel, 64> seen{};
  Pixel pixel{0, 0, 0, 255};
  for (std::uint8_t *out = bitmap.bytes.data(), *out_end = out + bitmap.bytes.size(); out < out_end;) {
    if (in >= in_end) return std::nullopt;
    const int code = *in++;
    const int value = code & 0x3f;
    int run = 1;
    // Tested before the runs, whose range these two codes would otherwise fall into as lengths 63
    // and 64.
    if (code >= 0xfe) {
      const int channels = code == 0xff ? 4 : 3;
      std::copy_n(std::exchange(in, in + channels), channels, pixel.begin());
    } else if (code >= 0xc0) {
      run += value;
    } else if (code >= 0x80) {
      const int rest = *in++;
      // Red and blue move relative to green. A value of 34 with a second byte of 0x9a adds 3, 2
      // and 4.
      shift(pixel, value - 40 + (rest >> 4), value - 32, value - 40 + (rest & 15));
    } else if (code >= 0x40) {
      shift(pixel, (value >> 4) - 2, (value >> 2 & 3) - 2, (value & 3) - 2);
    } else {
      pixel = seen[value];
    }
    seen[(pixel[0] * 3 + pixel[1] * 5 + pixel[2] * 7 + pixel[3] * 11) % 64] = pixel;
    // Stops at the end of the bitmap even if the run is longer.
    for (; run > 0 && out < out_end; --run, out += 4) std::memcpy(out, pixel.data(), 4);
  }
  return bitmap;
}

}  // namespace engine
