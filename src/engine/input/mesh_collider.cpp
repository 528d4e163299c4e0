/*
 * Finds where a ray meets a triangle mesh, and the box around the mesh, both in world space.
 * Vertices go through the object's matrix anew on each call, so no cached position can go stale.
 * Rays run straight along z: x and y choose the triangles, and depth picks the nearest.
 */
#include "engine/input/mesh_collider.h"

#include "engine/scene/object.h"

namespace engine {
namespace {

/// Twice the area of a triangle as the camera sees it; above 0 when its corners go clockwise.
float clockwise_area(Vec2 a, Vec2 b, Vec2 c) { return (c.x - a.x) * (b.y - a.y) - (c.y - a.y) * (b.x - a.x); }

}  // namespace

Vec3 MeshCollider::in_world(int vertex) const { return object().world_matrix() * Vec4(mesh->vertices[vertex], 1); }

std::optional<Hit> MeshCollider::cast(const Ray& ray) {
  // Keeps rounding from letting a ray slip between two triangles.
  constexpr float kSeam = 1e-5F;
  if (!mesh) return std::nullopt;

  std::optional<Hit> nearest;
  for (std::size_t first = 0; first + 3 <= mesh->triangles.size(); first += 3) {
    const int* corner = &mesh->triangles[first];
    const Vec3 a = in_world(corner[0]);
    const Vec3 b = in_world(corner[1]);
    const Vec3 c = in_world(corner[2]);
    const float area = clockwise_area(a, b, c);
    // Drops triangles seen from behind or edge-on, which also keeps the division below from
    // dividing by 0.
    if (area <= 0) continue;
    const Vec2 p = ray.origin;
    // The shares add up to 1. For a (0,0), b (0,4), c (4,0) and p (1,1), they are 0.5, 0.25 and
    // 0.25.
    const Vec3 share = Vec3(clockwise_area(p, b, c), clockwise_area(a, p, c), clockwise_area(a, b, p)) / area;
    if (std::min({share.x, share.y, share.z}) < -kSeam) continue;

    const float distance = glm::dot(share, Vec3(a.z, b.z, c.z)) - ray.origin.z;
    if (distance < 0 || (nearest && nearest->distance <= distance)) continue;
    const Vec2 uv = share.x * mesh->uv[corner[0]] + share.y * mesh->uv[corner[1]] + share.z * mesh->uv[corner[2]];
    nearest = Hit{this, distance, uv};
  }
  return nearest;
}

Rect MeshCollider::world_bounds() const {
  if (!mesh || mesh->triangles.empty()) return {};
  // Starting from a real vertex keeps the world's origin out of the box.
  const Vec2 start = in_world(mesh->triangles.front());
  Rect box{start, start};
  for (const int vertex : mesh->triangles) {
    const Vec2 point = in_world(vertex);
    box = {glm::min(box.min, point), glm::max(box.max, point)};
  }
  return box;
}

}  // namespace engine
