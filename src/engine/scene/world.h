#pragma once

#include <functional>
#include <typeindex>
#include <unordered_map>

#include "engine/core/text.h"
#include "engine/scene/object.h"

namespace engine {

/// Owns every object, keeps the indexes for look-ups, and calls the components' hooks.
class World {
 public:
  World();

  /// The nameless parent of the present scene's top objects, and that of the objects that survive loads.
  Object& scene() { return *scene_; }
  Object& kept() { return *kept_; }

  /// Holds back every hook while `construct` runs, then runs the creation hooks and then the start hooks.
  void build(const std::function<void()>& construct);
  bool building() const { return building_; }
  /// Destroys the objects of the scene, or all there are.
  void clear_scene();
  void clear_all();

  void start_new_components();
  void run_fixed_step();
  void run_frame();
  void run_late_frame();
  void destroy_queued();

  Object* named(std::string_view name) const;

  /// Every component of that type or a derived one, in the order made, whatever its state.
  template <class T>
  const std::vector<Component*>& components_of() {
    return index_of(typeid(T), [](Component* candidate) { return dynamic_cast<T*>(candidate) != nullptr; });
  }

 private:
  friend class Component;
  friend class Object;

  using TypeTest = bool (*)(Component*);
  struct TypeIndex {
    TypeTest matches;
    std::vector<Component*> members;
  };

  const std::vector<Component*>& index_of(std::type_index type, TypeTest matches);
  void remember(Component& component);
  void remember_name(Object& object);
  void forget_name(Object& object);
  void queue_start(Component& component) { starting_.emplace_back(component); }
  void queue_destruction() { destruction_queued_ = true; }
  void free_doomed_below(Object& object);

  std::unique_ptr<Object> scene_;
  std::unique_ptr<Object> kept_;
  std::vector<Component*> components_;
  std::vector<Handle<Component>> starting_;
  std::vector<Component*> with_frames_;
  std::vector<Component*> with_late_frames_;
  std::vector<Component*> with_fixed_steps_;
  TextMap<std::vector<Object*>> by_name_;
  std::unordered_map<std::type_index, TypeIndex> by_type_;
  bool building_ = false;
  bool destruction_queued_ = false;
};

World& world();

/// The oldest active object of that name. `find` throws `Missing` when there is none.
Object* try_find(std::string_view name);
Object& find(std::string_view name);

/// The components of a type that are switched on, on active objects, oldest first.
template <class T>
std::vector<T*> live_components() {
  std::vector<T*> found;
  for (Component* component : world().components_of<T>()) {
    if (component->live()) found.push_back(static_cast<T*>(component));
  }
  return found;
}

/// The oldest component of a type on an active object, switched on or not.
template <class T>
T* try_find() {
  for (Component* component : world().components_of<T>()) {
    if (!component->doomed() && component->object().active_in_scene()) return static_cast<T*>(component);
  }
  return nullptr;
}

template <class T>
T& find() {
  if (T* component = try_find<T>()) return *component;
  throw Missing(fmt::format("the scene has no active {}", type_name(typeid(T))));
}

}  // namespace engine
