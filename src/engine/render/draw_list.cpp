#include "engine/render/draw_list.h"

#include <array>

namespace engine {

void DrawList::use(Material material) {
  material_ = static_cast<int>(materials_.size());
  materials_.push_back(std::move(material));
}

void DrawList::triangles(const TexturePtr& texture, std::span<const Vertex> vertices) {
  const bool continues = !batches_.empty() && batches_.back().texture == texture &&
                         batches_.back().material == material_ && batches_.back().clip == clip_;
  if (!continues) batches_.push_back({texture, material_, clip_, static_cast<int>(vertices_.size())});
  batches_.back().count += static_cast<int>(vertices.size());
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
}

void DrawList::strip(const TexturePtr& texture, std::span<const Vertex> vertices) {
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
  if (texture && texture->smaller && glm::all(glm::lessThanEqual(pixels.size(), texture->smaller->size()))) {
    return stamp(texture->smaller, pixels, color);
  }
  rectangle(texture, Mat4(1), pixels, {{0, 0}, {1, 1}}, color);
}

const Material& DrawList::material_of(const Batch& batch) const {
  static const Material plain;
  static const Material opaque = Material().set("_BlendDst", kBlendZero);
  if (batch.material >= 0) return materials_[batch.material];
  return batch.material == kOpaque ? opaque : plain;
}

}  // namespace engine
