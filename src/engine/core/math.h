#pragma once

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <optional>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;

/// The stage in the pixels that the game sees, whatever the size of the window. The origin is bottom left.
inline const Vec2 kScreenSize{1280, 720};

/// An upright rectangle; y grows upwards.
struct Rect {
  Vec2 min{};
  Vec2 max{};

  static Rect around(Vec2 centre, Vec2 size) { return {centre - size / 2.F, centre + size / 2.F}; }

  Vec2 centre() const { return (min + max) / 2.F; }
  Vec2 size() const { return max - min; }
  bool empty() const { return !(min.x < max.x && min.y < max.y); }
  /// A point on the edge is outside.
  bool contains(Vec2 p) const { return min.x < p.x && p.x < max.x && min.y < p.y && p.y < max.y; }
  Rect cut_to(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  bool overlaps(const Rect& other) const { return !cut_to(other).empty(); }
  Rect grown(Vec2 margin) const { return {min - margin, max + margin}; }
  Vec2 clamp(Vec2 p) const { return glm::clamp(p, min, max); }
  bool operator==(const Rect&) const = default;
};

/// Equality of two positions or scales, allowing for rounding.
inline bool same(Vec3 a, Vec3 b) { return glm::dot(a - b, a - b) < 1e-10F; }

inline Vec3 transformed(const Mat4& matrix, Vec2 point) { return matrix * Vec4(point, 0, 1); }

/// The smallest upright rectangle around a transformed one.
inline Rect transformed(const Mat4& matrix, const Rect& rect) {
  const Vec2 half = rect.size() / 2.F;
  const Vec2 reach = glm::abs(Vec2(matrix[0]) * half.x) + glm::abs(Vec2(matrix[1]) * half.y);
  return Rect::around(transformed(matrix, rect.centre()), reach * 2.F);
}

/// The point of the matrix's own xy plane that is seen at `point`. The z axis takes no part, so a z scale of 0
/// is harmless; a plane that is seen edge-on or scaled to nothing has no such point.
inline std::optional<Vec2> untransformed(const Mat4& matrix, Vec2 point) {
  const Vec2 x = matrix[0];
  const Vec2 y = matrix[1];
  const float area = x.x * y.y - x.y * y.x;
  if (std::abs(area) < 1e-12F) return std::nullopt;
  const Vec2 d = point - Vec2(matrix[3]);
  return Vec2(d.x * y.y - d.y * y.x, x.x * d.y - x.y * d.x) / area;
}

/// Whether a transformed rectangle still has level sides.
inline bool upright(const Mat4& matrix) { return matrix[0].y == 0 && matrix[1].x == 0; }

/// The turn, between -180 and 180 degrees, that leads from one angle to another.
inline float shortest_turn(float from, float to) { return std::remainder(to - from, 360.F); }

}  // namespace engine
