#pragma once

#include "engine/input/collider.h"
#include "engine/render/mesh.h"

namespace engine {

/// The triangles of a mesh, which rays hit from the front only. A hit's `uv` is the mesh's own at that spot.
class MeshCollider : public Collider {
 public:
  explicit MeshCollider(std::shared_ptr<const Mesh> shape = nullptr) : mesh(std::move(shape)) {}

  std::shared_ptr<const Mesh> mesh;

  std::optional<Hit> cast(const Ray& ray) override;
  Rect world_bounds() const override;

 private:
  Vec3 in_world(int vertex) const;
};

}  // namespace engine
