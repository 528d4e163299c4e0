/*
 * Builds and reshapes the tree of objects, in which each parent owns its children and parent_ only
 * points back. A node gets its place through adopt(), which brings its matrix and activity flags
 * into line with the new parent. Hooks come afterwards, from refresh_components(), so that they
 * see a finished tree. Destruction only marks the nodes and queues the work, so walks over
 * children_ and components_ can still meet doomed entries and have to skip them where it matters.
 */
#include "engine/scene/object.h"

#include "engine/core/clock.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

template <class T>
std::vector<T*> pointers_to(const std::vector<std::unique_ptr<T>>& owned) {
  std::vector<T*> pointers;
  pointers.reserve(owned.size());
  for (const auto& item : owned) pointers.push_back(item.get());
  return pointers;
}

}  // namespace

// Copies only the node's own values. The copy starts without parent, children or components and
// not doomed; copy_contents_from() fills in the rest.
Object::Object(const Object& original)
    : Tracked(original),
      tag(original.tag),
      name_(original.name_),
      position_(original.position_),
      rotation_(original.rotation_),
      scale_(original.scale_),
      active_(original.active_) {}

Object::~Object() = default;

void Object::rename(std::string name) {
  // The world has to forget the object while it still bears the old name.
  world().forget_name(*this);
  name_ = std::move(name);
  world().remember_name(*this);
}

// The scene's root is left out: "play" below "menu" below the root gives "menu/play".
std::string Object::path() const { return at_top() ? name_ : parent_->path() + "/" + name_; }

Object& Object::add_child(std::string name, Vec2 position) {
  Object& child = adopt(std::unique_ptr<Object>(new Object(std::move(name))));
  world().remember_name(child);
  return child.set_position(position);
}

Object& Object::adopt(std::unique_ptr<Object> child) {
  Object& adopted = *children_.emplace_back(std::move(child));
  adopted.parent_ = this;
  adopted.invalidate_matrix();
  // Needs parent_, which is why that is set first. A new object starts with active_in_scene_ true,
  // and this corrects it under an inactive parent.
  adopted.update_activity();
  // What joins a doomed parent is doomed too, as destroy() marked only what was below it at the
  // time.
  if (doomed_) adopted.destroy();
  return adopted;
}

Object& Object::parent() const {
  if (!parent_) throw Missing("the scene itself has no parent");
  return *parent_;
}

Object& Object::child(int index) const {
  if (index < 0 || index >= child_count()) throw Missing(fmt::format("\"{}\" has no child {}", path(), index));
  return *children_[index];
}

Object& Object::child(std::string_view name) const {
  for (const auto& candidate : children_) {
    // A doomed child keeps its place until it is freed, and must not hide a new one of the same
    // name.
    if (candidate->name_ == name && !candidate->doomed_) return *candidate;
  }
  throw Missing(fmt::format(R"("{}" has no child "{}")", path(), name));
}

std::vector<Object*> Object::children() const { return pointers_to(children_); }

std::vector<Component*> Object::components() const { return pointers_to(components_); }

std::vector<Object*> Object::subtree() {
  std::vector<Object*> objects;
  const auto collect = [&](const auto& self, Object& object) -> void {
    objects.push_back(&object);
    for (const auto& below : object.children_) self(self, *below);
  };
  collect(collect, *this);
  return objects;
}

bool Object::is_within(const Object& ancestor) const {
  return this == &ancestor || (parent_ && parent_->is_within(ancestor));
}

void Object::set_parent(Object& new_parent) {
  // Without this check the object would end up owned by its own subtree, cut off from the scene.
  if (new_parent.is_within(*this)) throw std::logic_error(fmt::format("\"{}\" cannot hold itself", path()));
  // World values are read before the move, since afterwards they would be measured against the new
  // parent.
  const Vec3 place = world_position();
  const Vec3 size = world_scale();
  const float angle = world_angle();

  auto& siblings = parent().children_;
  const auto slot = std::ranges::find(siblings, this, &std::unique_ptr<Object>::get);
  // Ownership is taken out of the slot first; erasing a slot that still held it would delete this
  // object.
  std::unique_ptr<Object> self = std::move(*slot);
  siblings.erase(slot);
  new_parent.adopt(std::move(self));

  const Vec3 outer = new_parent.world_scale();
  for (int axis = 0; axis < 3; ++axis) {
    // A world size of 6 under an outer scale of 2 becomes a local 3. On an axis where the outer
    // scale is 0 the local scale stays as it was.
    if (outer[axis] != 0) scale_[axis] = size[axis] / outer[axis];
  }
  rotation_.z = angle - new_parent.world_angle();
  // Comes after the direct writes to scale_ and rotation_, because it also marks the matrix stale
  // on their behalf.
  set_world_position(place);
  refresh_components();
}

Object& Object::copy_into(Object& parent) {
  // Gathered once, before anything is copied, so that begin_copy and end_copy reach the same
  // objects.
  const std::vector<Object*> originals = subtree();
  const auto mark = [&](auto step) {
    for (const Object* object : originals) {
      step(*object);
      for (const auto& component : object->components_) step(*component);
    }
  };

  // The copy joins the tree only when it is whole, since `parent` may lie inside the original.
  mark([](const auto& original) { original.begin_copy(); });
  std::unique_ptr<Object> copy(new Object(*this));
  copy->copy_contents_from(*this);
  mark([](const auto& original) { original.end_copy(); });

  Object& placed = parent.adopt(std::move(copy));
  // Copying attaches components without calling hooks. They get on_create here, when the whole
  // copy is in place.
  placed.refresh_components();
  return placed;
}

void Object::copy_contents_from(const Object& original) {
  world().remember_name(*this);
  for (const auto& component : original.components_) {
    if (component->doomed()) continue;
    if (!component->clone_) {
      const Component& uncopyable = *component;
      log::error("\"{}\" has a {}, which cannot be copied", original.path(), type_name(typeid(uncopyable)));
      continue;
    }
    // The copy constructor of a component does not carry clone_ over; without this a copy could
    // not be copied again.
    attach(component->clone_(*component)).clone_ = component->clone_;
  }
  for (const auto& below : original.children_) {
    // The child is adopted before it is filled, so its activity is settled before its own children
    // read it.
    if (!below->doomed_) adopt(std::unique_ptr<Object>(new Object(*below))).copy_contents_from(*below);
  }
}

void Object::keep_across_scenes() {
  if (parent_ != &world().kept()) set_parent(world().kept());
}

void Object::destroy() {
  for (Object* object : subtree()) {
    object->doomed_ = true;
    // The flag is set directly, not through the component's destroy(), so the world is asked once
    // for the whole subtree.
    for (const auto& component : object->components_) component->doomed_ = true;
  }
  world().queue_destruction();
}

Object& Object::set_active(bool active) {
  if (active_ == active) return *this;
  active_ = active;
  update_activity();
  refresh_components();
  return *this;
}

void Object::update_activity() {
  const bool now = active_ && parent_->active_in_scene_;
  // When this flag stays the same, nothing below can change either. A child that is itself off
  // stops the walk when its parent goes off.
  if (now == active_in_scene_) return;
  active_in_scene_ = now;
  if (!now) {
    for (const auto& component : components_) component->stop_routines();
  }
  for (const auto& below : children_) below->update_activity();
}

void Object::refresh_components() {
  if (world().building()) return;
  // Both loops run over snapshots, because hooks may add objects or components on the way.
  for (const Object* object : subtree()) {
    for (Component* component : object->components()) component->refresh();
  }
}

bool Object::held_by_pause() const {
  // The object is held only if neither it nor an ancestor ignores the pause, so one such ancestor
  // frees all below it.
  return game_clock().paused && !ignores_pause_ && (!parent_ || parent_->held_by_pause());
}

Component& Object::attach(std::unique_ptr<Component> component) {
  Component& attached = *components_.emplace_back(std::move(component));
  attached.object_ = this;
  world().remember(attached);
  if (doomed_) attached.destroy();
  return attached;
}

void Object::send(std::string_view handler, int argument) const {
  if (doomed_) return;
  bool received = false;
  for (Component* component : components()) {
    // Tested at each step, since a handler called earlier in the loop may have destroyed a later
    // component. The loop goes on after a match, so several components can answer one message.
    if (!component->doomed() && component->receive(handler, argument)) received = true;
  }
  if (!received) log::error(R"(no component of "{}" has the handler "{}")", path(), handler);
}

Missing Object::lacks(const std::type_info& type) const {
  return Missing{fmt::format("\"{}\" has no {}", path(), type_name(type))};
}

}  // namespace engine
