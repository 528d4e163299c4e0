/*
 * Drives the components' hooks and keeps the indexes that look-ups read. New components wait in
 * starting_ until start_new_components enters them in the three frame lists and calls their start
 * hook. Destruction takes two phases: objects are first marked as doomed, then destroy_queued runs
 * the last hooks, drops the raw pointers and frees the owners.
 */
#include "engine/scene/world.h"

namespace engine {
namespace {

void call(Component& component, void (Component::*hook)()) {
  guarded(typeid(component), [&] { (component.*hook)(); });
}

/// By index, because a hook may add to the list.
void call_each(const std::vector<Component*>& components, void (Component::*hook)()) {
  // The size is read once, so what a hook adds waits for the next round.
  for (std::size_t i = 0, count = components.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert)
    Component& component = *components[i];
    if (component.live() && !component.object().held_by_pause()) call(component, hook);
  }
}

}  // namespace

World::World() : scene_(new Object("")), kept_(new Object("")) {}

void World::build(const std::function<void()>& construct) {
  // New components are appended, so those from this index on came from the builder.
  const std::size_t first = components_.size();
  building_ = true;
  guarded(typeid(World), construct);
  building_ = false;
  // Here the size is read on each turn, so components added during the loop are refreshed too.
  for (std::size_t i = first; i < components_.size(); ++i) components_[i]->refresh();
  // The builder may also have switched objects that survive from earlier scenes.
  kept_->refresh_components();
  start_new_components();
}

void World::clear_scene() {
  // Again and again, since a hook of a dying object may make a new one.
  while (scene_->child_count() > 0) {
    for (Object* object : scene_->children()) object->destroy();
    destroy_queued();
  }
}

void World::clear_all() {
  // The scene goes first, so its dying components can still reach the kept objects.
  clear_scene();
  for (Object* object : kept_->children()) object->destroy();
  destroy_queued();
}

void World::start_new_components() {
  while (!starting_.empty()) {
    // The queue is swapped out because a start hook may add to it; the outer loop then starts
    // those components in the same call.
    for (const Handle<Component>& component : std::exchange(starting_, {})) {
      // A component that is not live here leaves the queue unstarted. The started_ flag keeps one
      // that was queued twice from starting twice.
      if (!component || !component->live() || component->started_) continue;
      component->started_ = true;
      with_frames_.push_back(component.get());
      with_late_frames_.push_back(component.get());
      with_fixed_steps_.push_back(component.get());
      call(*component, &Component::on_start);
    }
  }
}

void World::run_fixed_step() {
  call_each(with_fixed_steps_, &Component::on_fixed_step);
  // Components enter this list on starting, whatever their flag says; those with the flag off
  // leave after the round.
  std::erase_if(with_fixed_steps_, [](const Component* component) { return !component->wants_fixed_steps_; });
}

void World::run_frame() {
  call_each(with_frames_, &Component::on_frame);
  std::erase_if(with_frames_, [](const Component* component) { return !component->wants_frames_; });
}

void World::run_late_frame() {
  call_each(with_late_frames_, &Component::on_late_frame);
  std::erase_if(with_late_frames_, [](const Component* component) { return !component->wants_late_frames_; });
}

void World::destroy_queued() {
  if (!destruction_queued_) return;
  // All last hooks run before anything is freed, so they can still reach what dies with them.
  while (std::exchange(destruction_queued_, false)) {
    // A copy, since a last hook may add components to the list.
    for (Component* component : std::vector(components_)) {
      // Clearing created_ below keeps a later pass from running the last hook twice.
      if (!component->doomed_ || !component->created_) continue;
      component->refresh();
      component->created_ = false;
      call(*component, &Component::on_destroy);
    }
  }

  const auto doomed = [](const Component* component) { return component->doomed_; };
  // These lists do not own the components, so the pointers must go before free_doomed_below
  // deletes what they point to.
  for (auto* list : {&components_, &with_frames_, &with_late_frames_, &with_fixed_steps_}) std::erase_if(*list, doomed);
  for (auto& [type, index] : by_type_) std::erase_if(index.members, doomed);
  free_doomed_below(*scene_);
  free_doomed_below(*kept_);
}

void World::free_doomed_below(Object& object) {
  if (object.doomed_) forget_name(object);
  // The walk goes down before anything is erased, so doomed objects below leave the name index
  // while they still exist.
  for (const auto& child : object.children_) free_doomed_below(*child);
  std::erase_if(object.components_, [](const auto& component) { return component->doomed_; });
  std::erase_if(object.children_, [](const auto& child) { return child->doomed_; });
}

Object* World::named(std::string_view name) const {
  const auto entry = by_name_.find(name);
  if (entry == by_name_.end()) return nullptr;
  // An inactive or doomed object is passed over and does not hide a later one of the same name.
  for (Object* object : entry->second) {
    if (object->active_in_scene() && !object->doomed()) return object;
  }
  return nullptr;
}

const std::vector<Component*>& World::index_of(std::type_index type, TypeTest matches) {
  const auto [entry, is_new] = by_type_.try_emplace(type, TypeIndex{matches, {}});
  // The first query for a type scans all components; from then on, remember keeps its index up to
  // date.
  if (is_new) {
    for (Component* component : components_) {
      if (matches(component)) entry->second.members.push_back(component);
    }
  }
  return entry->second.members;
}

void World::remember(Component& component) {
  components_.push_back(&component);
  for (auto& [type, index] : by_type_) {
    // The test uses dynamic_cast, which sees the derived type only once its constructor has begun,
    // so a component must be remembered after it is fully made.
    if (index.matches(&component)) index.members.push_back(&component);
  }
}

void World::remember_name(Object& object) { by_name_[object.name()].push_back(&object); }

void World::forget_name(Object& object) {
  // Relies on the object being indexed under its present name.
  const auto entry = by_name_.find(object.name());
  std::erase(entry->second, &object);
  if (entry->second.empty()) by_name_.erase(entry);
}

Object* try_find(std::string_view name) { return world().named(name); }

Object& find(std::string_view name) {
  if (Object* object = try_find(name)) return *object;
  throw Missing(fmt::format("the scene has no active object \"{}\"", name));
}

}  // namespace engine
