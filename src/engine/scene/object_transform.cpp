/*
 * Keeps the local transform and derives the world matrix from it on demand. Setters mark the
 * matrix stale here and below, and world_matrix() recomputes it from the parent's when next asked.
 * A new setter has to call invalidate_matrix() too, or old matrices stay in use.
 */
#include <glm/ext/matrix_transform.hpp>

#include "engine/scene/object.h"

namespace engine {

Object& Object::set_position(Vec3 position) {
  position_ = position;
  invalidate_matrix();
  return *this;
}

Object& Object::set_rotation(Vec3 degrees) {
  rotation_ = degrees;
  invalidate_matrix();
  return *this;
}

Object& Object::set_scale(Vec3 scale) {
  scale_ = scale;
  invalidate_matrix();
  return *this;
}

void Object::set_swell(float factor) {
  swell_ = factor;
  invalidate_matrix();
}

void Object::invalidate_matrix() {
  // A matrix is only ever computed after its parent's, so everything below a stale one is stale already.
  if (std::exchange(matrix_stale_, true)) return;
  for (const auto& below : children_) below->invalidate_matrix();
}

const Mat4& Object::world_matrix() const {
  if (!matrix_stale_) return world_matrix_;
  Mat4 matrix = glm::translate(parent_ ? parent_->world_matrix() : Mat4(1), position_);
  if (rotation_.y != 0) matrix = glm::rotate(matrix, glm::radians(rotation_.y), {0, 1, 0});
  if (rotation_.x != 0) matrix = glm::rotate(matrix, glm::radians(rotation_.x), {1, 0, 0});
  if (rotation_.z != 0) matrix = glm::rotate(matrix, glm::radians(rotation_.z), {0, 0, 1});
  // Each step multiplies on the right, so this last one acts on a point first.
  world_matrix_ = glm::scale(matrix, scale_ * swell_);
  matrix_stale_ = false;
  return world_matrix_;
}

Object& Object::set_world_position(Vec3 position) {
  const Mat4& outer = parent().world_matrix();
  const Vec2 local = untransformed(outer, position).value_or(Vec2(position_));
  const float depth_scale = outer[2].z;
  // With the parent at depth 4 and a depth scale of 2, world depth 10 becomes 3. A parent scaled
  // by x and y alone has depth scale 0, and the division is avoided.
  const float depth = std::abs(depth_scale) > 1e-6F ? (position.z - outer[3].z) / depth_scale : 0;
  return set_position(Vec3(local, depth));
}

float Object::world_angle() const { return rotation_.z + (parent_ ? parent_->world_angle() : 0); }

// Swell is left out, so set_parent() does not make a passing swell permanent.
Vec3 Object::world_scale() const { return parent_ ? scale_ * parent_->world_scale() : scale_; }

}  // namespace engine
