#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {

class AudioSource;
class ParticleSystem;
class SpriteRenderer;

/// A named node of the scene tree, with a transform and components. Positions, rotations and scales are
/// relative to the parent unless a name says "world". Wherever only x and y are given, z is 0.
class Object final : public Tracked {
 public:
  ~Object() override;

  const std::string& name() const { return name_; }
  void rename(std::string name);
  /// The names from the top of the scene down to this object, joined by slashes.
  std::string path() const;
  std::string tag;

  // The tree.

  Object& add_child(std::string name, Vec2 position = {});
  /// Throws `Missing` above the top of the scene.
  Object& parent() const;
  bool at_top() const { return !parent_ || !parent_->parent_; }
  Object& child(int index) const;
  /// The first child of that name, active or not.
  Object& child(std::string_view name) const;
  int child_count() const { return static_cast<int>(children_.size()); }
  /// A snapshot, so that the loop over it may change the tree.
  std::vector<Object*> children() const;
  /// This object and everything below it, in tree order.
  std::vector<Object*> subtree();
  bool is_within(const Object& ancestor) const;

  /// Moves the object to the end of another's children. It stays where it is in the world.
  void set_parent(Object& parent);
  /// A deep copy with the same name and local transform, as the last child of `parent`. Handles between the
  /// copied objects and components lead to the copies. A template is an object below an inactive one.
  Object& copy_into(Object& parent);
  /// Lifts the object out of its scene, so that it survives scene loads.
  void keep_across_scenes();

  /// Stops the object and everything below it at once, and hides them from look-ups. They leave the tree and
  /// are freed at the end of the frame.
  void destroy();
  bool doomed() const { return doomed_; }

  // Activity.

  bool active() const { return active_; }
  /// Active itself, and so are all its ancestors.
  bool active_in_scene() const { return active_in_scene_; }
  Object& set_active(bool active);
  /// Lets this object and everything below it run on while the game is paused.
  void ignore_pause() { ignores_pause_ = true; }
  bool held_by_pause() const;

  // The transform. Rotations are Euler angles in degrees, applied about z, then x, then y.

  Vec3 position() const { return position_; }
  Object& set_position(Vec3 position);
  Object& set_position(Vec2 position) { return set_position(Vec3(position, 0)); }
  Vec3 rotation() const { return rotation_; }
  Object& set_rotation(Vec3 degrees);
  Object& set_rotation(float about_z) { return set_rotation(Vec3(0, 0, about_z)); }
  Vec3 scale() const { return scale_; }
  Object& set_scale(Vec3 scale);
  Object& set_scale(Vec2 scale) { return set_scale(Vec3(scale, 0)); }
  Object& set_scale(float scale) { return set_scale(Vec2(scale)); }
  /// A further factor on the scale, with which a control swells under a press without disturbing tweens.
  void set_swell(float factor);

  const Mat4& world_matrix() const;
  Vec3 world_position() const { return world_matrix()[3]; }
  /// Under a parent that is scaled to nothing no position leads there, and the object stays.
  Object& set_world_position(Vec3 position);
  /// Keeps the depth.
  Object& set_world_position(Vec2 position) { return set_world_position(Vec3(position, world_position().z)); }
  float world_angle() const;
  Vec3 world_scale() const;
  Vec3 to_world(Vec2 local) const { return transformed(world_matrix(), local); }
  /// Nothing when the object is scaled to nothing.
  std::optional<Vec2> to_local(Vec2 world) const { return untransformed(world_matrix(), world); }

  // Tweens. They run while the object is inactive too, and end when it dies.

  Tween& move_to(Vec3 position, double seconds);
  Tween& move_to(Vec2 position, double seconds) { return move_to(Vec3(position, 0), seconds); }
  Tween& move_x_to(float x, double seconds);
  Tween& move_y_to(float y, double seconds);
  Tween& move_in_world_to(Vec3 position, double seconds);
  /// Moves in `jumps` arcs that are `height` high.
  Tween& jump_to(Vec3 position, float height, int jumps, double seconds);
  /// Takes the shortest way about each axis.
  Tween& rotate_to(Vec3 degrees, double seconds);
  Tween& rotate_to(float about_z, double seconds) { return rotate_to(Vec3(0, 0, about_z), seconds); }
  Tween& scale_to(Vec3 scale, double seconds);
  Tween& scale_to(Vec2 scale, double seconds) { return scale_to(Vec3(scale, 0), seconds); }
  Tween& scale_to(float scale, double seconds) { return scale_to(Vec2(scale), seconds); }
  Tween& scale_x_to(float x, double seconds);
  Tween& scale_y_to(float y, double seconds);
  /// Fades the object's canvas group if it has one, else what it draws.
  Tween& fade_to(float alpha, double seconds);
  Tween& tint_to(Color color, double seconds);

  // Components.

  template <class T, class... Args>
  T& add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    if constexpr (std::is_copy_constructible_v<T>) {
      component->Component::clone_ = [](const Component& original) -> std::unique_ptr<Component> {
        return std::make_unique<T>(static_cast<const T&>(original));
      };
    }
    T& added = *component;
    attach(std::move(component)).refresh();
    return added;
  }

  template <class T>
  T* try_get() const {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get()); match && !component->doomed()) return match;
    }
    return nullptr;
  }

  /// Throws `Missing` when there is none.
  template <class T>
  T& get() const {
    if (T* component = try_get<T>()) return *component;
    throw lacks(typeid(T));
  }

  template <class T>
  T& get_or_add() {
    T* component = try_get<T>();
    return component ? *component : add<T>();
  }

  /// Destroys the first component of that type, if there is one.
  template <class T>
  void remove() {
    if (T* component = try_get<T>()) component->destroy();
  }

  /// Every component of that type on this object and below it, in tree order, active or not.
  template <class T>
  std::vector<T*> all_below() {
    std::vector<T*> found;
    for (const Object* object : subtree()) {
      if (T* component = object->try_get<T>()) found.push_back(component);
    }
    return found;
  }

  template <class T>
  T& first_below() {
    const std::vector<T*> found = all_below<T>();
    if (found.empty()) throw lacks(typeid(T));
    return *found.front();
  }

  /// On this object or its nearest ancestor that has one.
  template <class T>
  T* nearest_above() const {
    for (const Object* object = this; object; object = object->parent_) {
      if (T* component = object->try_get<T>()) return component;
    }
    return nullptr;
  }

  /// A snapshot, like `children`.
  std::vector<Component*> components() const;

  /// Calls the handler of that name on every component that has one. Having none is a logged error.
  void send(std::string_view handler, int argument = 0) const;

  // Short ways to the components that choreography touches most.

  SpriteRenderer& renderer() const;
  AudioSource& sound() const;
  ParticleSystem& particles() const;
  /// Showing and hiding switch what the object itself draws; it stays active, and its children are untouched.
  Object& set_shown(bool shown);
  Object& show() { return set_shown(true); }
  Object& hide() { return set_shown(false); }
  bool shown() const;

 private:
  friend class World;
  friend class Survey;

  explicit Object(std::string name) : name_(std::move(name)) {}
  Object(const Object& original);

  Object& adopt(std::unique_ptr<Object> child);
  Component& attach(std::unique_ptr<Component> component);
  void copy_contents_from(const Object& original);
  void update_activity();
  void refresh_components();
  void invalidate_matrix();
  Missing lacks(const std::type_info& type) const;

  std::string name_;
  Object* parent_ = nullptr;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;

  Vec3 position_{};
  Vec3 rotation_{};
  Vec3 scale_{1};
  float swell_ = 1;
  mutable Mat4 world_matrix_{1};
  mutable bool matrix_stale_ = true;

  bool active_ = true;
  bool active_in_scene_ = true;
  bool ignores_pause_ = false;
  bool doomed_ = false;
};

}  // namespace engine
