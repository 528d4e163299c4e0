#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace engine {

/// Red, green, blue and alpha from 0 to 1, not premultiplied.
using Color = Vec4;

/// A colour written as 0xRRGGBB.
inline Color rgb(std::uint32_t hex, float alpha = 1) {
  return {Vec3(hex >> 16U & 0xffU, hex >> 8U & 0xffU, hex & 0xffU) / 255.F, alpha};
}

inline Color premultiplied(Color color) { return {Vec3(color) * color.a, color.a}; }

inline const Color kWhite{1, 1, 1, 1};

}  // namespace engine
