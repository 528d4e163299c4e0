#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/random.h"

namespace pyxo::colouring {

namespace VectorExtensions {

using engine::Vec2;
using engine::Vec3;

inline Vec3 WithX(Vec3 vec, float x) { return {x, vec.y, vec.z}; }
inline Vec3 WithY(Vec3 vec, float y) { return {vec.x, y, vec.z}; }
inline Vec3 WithZ(Vec3 vec, float z) { return {vec.x, vec.y, z}; }
inline Vec3 WithXY(Vec3 vec, float x, float y) { return {x, y, vec.z}; }
inline Vec3 WithXZ(Vec3 vec, float x, float z) { return {x, vec.y, z}; }
inline Vec3 WithYZ(Vec3 vec, float y, float z) { return {vec.x, y, z}; }
inline Vec2 ToXZ(Vec3 vec) { return {vec.x, vec.z}; }
inline Vec3 ToXZtoXYZ(Vec2 xz, float y = 0) { return {xz.x, y, xz.y}; }

/// These three take a vector as the range from its x to its y.
inline float RandomWithIn(Vec2 range) { return engine::chance().between(range.x, range.y); }
inline float Lerb(Vec2 range, float t) { return std::lerp(range.x, range.y, std::clamp(t, 0.F, 1.F)); }
inline float Clamp(Vec2 range, float value) { return std::min(std::max(value, range.x), range.y); }

/// The point nearest to `point` on the line through `origin` along `direction`.
inline Vec3 GetNearestPointToVector(Vec3 origin, Vec3 direction, Vec3 point) {
  const float length_squared = glm::dot(direction, direction);
  return length_squared > 0 ? origin + direction * glm::dot(point - origin, direction) / length_squared : origin;
}

}  // namespace VectorExtensions

namespace ColorExtensions {

inline engine::Color WithAlpha(engine::Color color, float a) { return {engine::Vec3(color), a}; }

}  // namespace ColorExtensions

namespace PrimitiveExtensions {

/// Sets the last `digit` decimal places to zero.
inline int FloorTo(int value, int digit) { return digit <= 0 ? value : FloorTo(value / 10, digit - 1) * 10; }

}  // namespace PrimitiveExtensions

namespace LinqExtensions {

/// There must be at least one item.
template <class Items>
const auto& GetRandom(const Items& items) {
  return engine::chance().pick(items);
}

template <class Item>
std::vector<Item> Shuffled(std::vector<Item> items) {
  for (int left = static_cast<int>(items.size()); left > 1; --left) {
    std::swap(items[left - 1], items[engine::chance().whole(0, left)]);
  }
  return items;
}

}  // namespace LinqExtensions
}  // namespace pyxo::colouring
