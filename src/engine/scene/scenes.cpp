/*
 * Looks scenes up by name or index and swaps the current one for the requested one. A request only
 * stores a pointer into list_ and a wait; change_if_due later does the work, emptying the world
 * before it builds the next scene.
 */
#include "engine/scene/scenes.h"

#include "engine/core/journal.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

void request_by_name(std::string_view name, int frames_later) {
  if (const SceneEntry* scene = scenes().named(name)) return scenes().request(*scene, frames_later);
  log::error("there is no scene named \"{}\"", name);
}

}  // namespace

const SceneEntry* Scenes::named(std::string_view name) const {
  for (const SceneEntry& scene : list_) {
    // Without the test for an empty name, "" would match a scene that has no second name.
    if (!name.empty() && (scene.name == name || scene.second_name == name)) return &scene;
  }
  return nullptr;
}

const SceneEntry* Scenes::numbered(int index) const {
  const auto scene = std::ranges::find(list_, index, &SceneEntry::index);
  return scene == list_.end() ? nullptr : &*scene;
}

const SceneEntry& Scenes::current() const {
  if (!current_) throw Missing("no scene has been loaded yet");
  return *current_;
}

void Scenes::request(const SceneEntry& scene, int frames_later) {
  requested_ = &scene;
  frames_to_wait_ = frames_later;
}

bool Scenes::change_if_due() {
  // With frames_later at 1, the first call finds 1, leaves 0 and returns false; the second finds 0
  // and changes the scene.
  if (!requested_ || frames_to_wait_-- > 0) return false;
  // Taken out before the hooks and signals below run, so a request that one of them makes is kept
  // for a later call.
  const SceneEntry* next = std::exchange(requested_, nullptr);
  world().clear_scene();
  unloaded.raise();

  current_ = next;
  ++visit_;
  Journal::note("scene", current_->name);
  world().build([this] { current_->build(world().scene()); });
  guarded(typeid(Scenes), [this] { loaded.raise(); });
  return true;
}

void load_scene(std::string_view name) { request_by_name(name, 0); }

void load_scene_async(std::string_view name) { request_by_name(name, 1); }

void load_scene(int index) {
  if (const SceneEntry* scene = scenes().numbered(index)) return scenes().request(*scene);
  log::error("there is no scene with the build index {}", index);
}

}  // namespace engine
