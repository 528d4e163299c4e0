/*
 * Builds flat rectangular meshes, measures meshes and turns them into triangles for a draw list.
 * Drawing looks up each index's vertex, transforms it and hands over the corners with the chosen
 * material and sprite texture.
 */
#include "engine/render/mesh.h"

#include "engine/render/draw_list.h"

namespace engine {

Mesh Mesh::quad(const Rect& area, const Rect& uv_area) {
  Mesh mesh{.triangles = {0, 1, 2, 2, 3, 0}};
  // From the top right clockwise, with y upwards, so that both triangles show their front.
  for (const Vec2 side : {Vec2(1, 1), Vec2(1, 0), Vec2(0, 0), Vec2(0, 1)}) {
    mesh.vertices.emplace_back(glm::mix(area.min, area.max, side), 0);
    mesh.uv.push_back(glm::mix(uv_area.min, uv_area.max, side));
  }
  return mesh;
}

Rect MeshRenderer::bounds() const {
  if (!mesh || mesh->vertices.empty()) return {};
  Rect box{mesh->vertices.front(), mesh->vertices.front()};
  for (const Vec2 vertex : mesh->vertices) box = {glm::min(box.min, vertex), glm::max(box.max, vertex)};
  return box;
}

void MeshRenderer::draw(const Drawing& drawing) const {
  std::vector<Vertex> corners;
  corners.reserve(mesh->triangles.size());
  for (const int index : mesh->triangles) {
    const Vec2 uv = mesh->uv[index];
    const Color color = premultiplied(drawing.color) * (mesh->opacity.empty() ? 1 : mesh->opacity[index]);
    // Turns v over, since a mesh counts it upwards and a texture downwards: 0.25 becomes 0.75.
    corners.push_back({drawing.matrix * Vec4(mesh->vertices[index], 1), {uv.x, 1 - uv.y}, color});
  }
  material ? drawing.list.use(*material) : drawing.list.use_plain();
  drawing.list.triangles(sprite ? sprite->texture_for(drawing.pixels_per_unit) : nullptr, corners);
}

}  // namespace engine
