#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/render/camera.h"

namespace engine {

class Survey;

struct Hit {
  Collider* collider;
  float distance;
  Vec2 uv;  ///< Where on the collider's face, from 0 to 1, with v upwards.
};

/// A shape that rays and the pointer can hit. Its object's components get the pointer callbacks.
class Collider : public Component {
 public:
  virtual std::optional<Hit> cast(const Ray& ray) = 0;
  virtual Rect world_bounds() const = 0;
  /// A flat collider is found by `overlap_point` and passed over by `ray_cast`.
  virtual bool flat() const { return false; }
};

/// A box. Left without a size, it takes that of what its object draws when it is created.
class BoxCollider : public Collider {
 public:
  BoxCollider() = default;
  explicit BoxCollider(const Rect& face) : centre(face.centre(), 0), size(face.size(), kUsualDepth) {}

  static constexpr float kUsualDepth = 0.2F;
  Vec3 centre{};
  Vec3 size{0, 0, kUsualDepth};

  void on_create() override;
  std::optional<Hit> cast(const Ray& ray) override;
  Rect world_bounds() const override;
};

class BoxCollider2D : public BoxCollider {
 public:
  using BoxCollider::BoxCollider;
  bool flat() const override { return true; }
};

/// Makes its object's collider report the colliders that it comes to touch, through `on_contact`.
class ContactSensor : public Component {
 public:
  /// The engine calls this once a frame.
  void sense();

 private:
  std::vector<Handle<Collider>> touching_;
};

/// The nearest hit of a collider that is not flat.
std::optional<Hit> ray_cast(const Ray& ray, float max_distance = std::numeric_limits<float>::infinity());
/// The frontmost flat collider at a point of the world.
Collider* overlap_point(Vec2 point);
/// The collider of either kind that a press along this ray goes to: the nearest, or of equally near ones that
/// whose object is drawn in front.
Collider* collider_under(const Ray& ray, const Survey& survey);

}  // namespace engine
