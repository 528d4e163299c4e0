#pragma once

#include <memory>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/visual.h"

namespace engine {

/// Triangles in an object's space. Unlike a texture's own coordinates, a mesh's v runs upwards.
struct Mesh {
  std::vector<Vec3> vertices;
  std::vector<Vec2> uv;
  std::vector<float> opacity{};  ///< Of each vertex; left empty, all are opaque.
  std::vector<int> triangles;    ///< Three indexes each; clockwise is the front.

  /// A flat rectangle that shows the part `uv_area` of a texture.
  static Mesh quad(const Rect& area, const Rect& uv_area = {{0, 0}, {1, 1}});
};

/// Draws a mesh with a material, or with a sprite as its texture.
class MeshRenderer : public Visual {
 public:
  std::shared_ptr<const Mesh> mesh;
  std::shared_ptr<Material> material;
  const Sprite* sprite = nullptr;

  Rect bounds() const override;
  void draw(const Drawing& drawing) const override;
};

}  // namespace engine
