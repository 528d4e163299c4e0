/*
 * Finds which colliders lie under a ray or a point, and tells objects when their colliders come to
 * touch. The queries gather hits from the live colliders through hits_along() and then choose one:
 * ray_cast() by distance alone, the others through frontmost(), which also asks a Survey what is
 * drawn in front. Contacts do not use rays: they compare bounds and remember the last result
 * between calls.
 */
#include "engine/input/collider.h"

#include "engine/render/survey.h"
#include "engine/render/visual.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

template <class Filter>
std::vector<Hit> hits_along(const Ray& ray, Filter wanted) {
  std::vector<Hit> hits;
  for (Collider* collider : live_components<Collider>()) {
    if (!wanted(*collider)) continue;
    if (const std::optional<Hit> hit = collider->cast(ray)) hits.push_back(*hit);
  }
  return hits;
}

Collider* frontmost(const std::vector<Hit>& hits, const Survey& survey) {
  const auto behind = [&](const Hit& a, const Hit& b) {
    // Hits at 5 and 5.005 count as equally near, and the drawing order decides; between 5 and 5.02
    // the nearer one wins.
    if (std::abs(a.distance - b.distance) > 0.01F) return a.distance > b.distance;
    return survey.depth_of(a.collider->object()) < survey.depth_of(b.collider->object());
  };
  return hits.empty() ? nullptr : std::ranges::max(hits, behind).collider;
}

}  // namespace

void BoxCollider::on_create() {
  // A size given in x or y is kept. Otherwise the face comes from the visual, or is a unit square
  // if there is none or it is empty; the depth stays as set.
  if (size.x != 0 || size.y != 0) return;
  const auto* look = object().try_get<Visual>();
  const Rect face = look && !look->bounds().empty() ? look->bounds() : Rect::around({}, {1, 1});
  centre = {face.centre(), 0};
  size = {face.size(), size.z};
}

std::optional<Hit> BoxCollider::cast(const Ray& ray) {
  // The box is hit where its middle plane is, less half its depth. That holds for a z scale of 0 too.
  const Mat4& matrix = object().world_matrix();
  const Rect face = Rect::around(centre, size);
  const std::optional<Vec2> local = untransformed(matrix, ray.origin);
  if (!local || !face.contains(*local)) return std::nullopt;
  // With z scale 1, depth 0.2 and a middle plane at z = 5, the face is at 4.9; from an origin at z
  // = -10 the distance is 14.9. Only the ray's origin is used, so rays run along z.
  const float depth = (matrix * Vec4(*local, centre.z, 1)).z - std::abs(matrix[2].z) * size.z / 2;
  return Hit{this, depth - ray.origin.z, (*local - face.min) / face.size()};
}

Rect BoxCollider::world_bounds() const { return transformed(object().world_matrix(), Rect::around(centre, size)); }

void ContactSensor::sense() {
  // The list is rebuilt each time, and stays empty while the sensor's own collider is missing or
  // not live. What it touches afterwards then counts as new.
  const std::vector<Handle<Collider>> before = std::exchange(touching_, {});
  const auto* own = object().try_get<Collider>();
  if (!own || !own->live()) return;
  const Rect reach = own->world_bounds();
  for (Collider* other : live_components<Collider>()) {
    if (other == own || !other->live() || !reach.overlaps(other->world_bounds())) continue;
    touching_.emplace_back(other);
    if (std::ranges::count(before, touching_.back()) > 0) continue;
    for (Component* component : object().components()) {
      // Asked before each call, since an earlier callback may have switched the component off.
      if (component->live()) guarded(typeid(*component), [&] { component->on_contact(*other); });
    }
  }
}

std::optional<Hit> ray_cast(const Ray& ray, float max_distance) {
  std::optional<Hit> nearest;
  for (const Hit& hit : hits_along(ray, [](const Collider& collider) { return !collider.flat(); })) {
    // A negative distance lies behind the origin. Of equally near hits the later one is taken.
    if (hit.distance >= 0 && hit.distance <= (nearest ? nearest->distance : max_distance)) nearest = hit;
  }
  return nearest;
}

Collider* overlap_point(Vec2 point) {
  // The ray starts at z = 0, and hits with a negative distance count here as well.
  const auto hits = hits_along({Vec3(point, 0)}, [](const Collider& collider) { return collider.flat(); });
  return frontmost(hits, Survey(main_camera().view()));
}

Collider* collider_under(const Ray& ray, const Survey& survey) {
  return frontmost(hits_along(ray, [](const Collider&) { return true; }), survey);
}

}  // namespace engine
