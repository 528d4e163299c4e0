/*
 * Collects triangles into batches that can each be drawn in one go. The shapes all end up in
 * `triangles`, which finds or opens a batch for the current material and clip, appends the
 * vertices and widens the batch's bounds. Those bounds decide whether later triangles may join an
 * older batch without changing what covers what.
 */
#include "engine/render/draw_list.h"

#include <array>

namespace engine {

// Batches compare materials by index, and each call takes a new one. Triangles added after it
// therefore never join a batch from before it, even if the two materials are equal.
void DrawList::use(Material material) {
  material_ = static_cast<int>(materials_.size());
  materials_.push_back(std::move(material));
}

namespace {

/// Also where they only touch, to be sure.
bool meet(const Rect& a, const Rect& b) {
  return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

Rect bounds_of(std::span<const Vertex> vertices) {
  // Needs at least one vertex; `triangles` returns early when there are none.
  Rect bounds{vertices.front().position, vertices.front().position};
  for (const Vertex& vertex : vertices) {
    bounds.min = glm::min(bounds.min, vertex.position);
    bounds.max = glm::max(bounds.max, vertex.position);
  }
  return bounds;
}

/// The smallest level that is no smaller than `pixels`.
const TexturePtr& level_for(const TexturePtr& texture, const Rect& pixels) {
  // With levels 90, 60 and 40 pixels square, a square of 50 gets the 60: it fits in 60, but not in
  // 40. A null texture comes back as null.
  if (texture && texture->smaller && glm::all(glm::lessThanEqual(pixels.size(), texture->smaller->size()))) {
    return level_for(texture->smaller, pixels);
  }
  return texture;
}

}  // namespace

DrawList::Batch& DrawList::batch_for(const TexturePtr& texture, const Rect& bounds) {
  // Looking further back costs more than the batches it could save.
  constexpr int kLookBack = 32;
  int looked = 0;
  for (auto batch = batches_.rbegin(); batch != batches_.rend() && looked++ < kLookBack; ++batch) {
    // This comes before the overlap test because overlapping the matching batch itself does no
    // harm: the new vertices go to its end and are still drawn later.
    if (batch->texture == texture && batch->material == material_ && batch->clip == clip_) return *batch;
    // Drawn before this batch instead of after it, these triangles would go under it.
    if (meet(batch->bounds, bounds)) break;
  }
  return batches_.emplace_back(Batch{.texture = texture, .material = material_, .clip = clip_, .bounds = bounds});
}

void DrawList::triangles(const TexturePtr& texture, std::span<const Vertex> vertices) {
  if (vertices.empty()) return;
  const Rect bounds = bounds_of(vertices);
  Batch& batch = batch_for(texture, bounds);
  batch.vertices.insert(batch.vertices.end(), vertices.begin(), vertices.end());
  batch.bounds = {glm::min(batch.bounds.min, bounds.min), glm::max(batch.bounds.max, bounds.max)};
}

void DrawList::strip(const TexturePtr& texture, std::span<const Vertex> vertices) {
  // Each vertex from the third on closes a triangle with the two before it, so five vertices give
  // 0-1-2, 1-2-3 and 2-3-4. Fewer than three give nothing.
  for (std::size_t i = 0; i + 3 <= vertices.size(); ++i) triangles(texture, vertices.subspan(i, 3));
}

void DrawList::quad(const TexturePtr& texture, const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
  triangles(texture, std::array{a, b, c, a, c, d});
}

void DrawList::rectangle(const TexturePtr& texture, const Mat4& matrix, const Rect& area, const Rect& uv, Color color) {
  const auto corner = [&](Vec2 side) {
    return Vertex{transformed(matrix, glm::mix(area.min, area.max, side)), glm::mix(uv.min, uv.max, side), color};
  };
  quad(texture, corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1}));
}

void DrawList::stamp(const TexturePtr& texture, const Rect& pixels, Color color) {
  rectangle(level_for(texture, pixels), Mat4(1), pixels, {{0, 0}, {1, 1}}, color);
}

void DrawList::stamp_visible(const TexturePtr& texture, const Rect& pixels, Color color) {
  const TexturePtr& level = level_for(texture, pixels);
  const Rect uv = level ? level->visible() : Rect{{0, 0}, {1, 1}};
  if (uv.empty()) return;
  // Shrinks the rectangle by the same fractions as the texture. If 0.25 to 0.75 is visible, pixels
  // 100 to 200 become 125 to 175.
  const Rect area{glm::mix(pixels.min, pixels.max, uv.min), glm::mix(pixels.min, pixels.max, uv.max)};
  rectangle(level, Mat4(1), area, uv, color);
}

const Material& DrawList::material_of(const Batch& batch) const {
  static const Material plain;
  static const Material opaque = Material().set("_BlendDst", kBlendZero);
  // The reference points into `materials_`, so a later `use` can invalidate it.
  if (batch.material >= 0) return materials_[batch.material];
  return batch.material == kOpaque ? opaque : plain;
}

}  // namespace engine
