#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"

namespace engine {

class Object;

struct SceneEntry {
  int index;  ///< The build index.
  std::string name;
  std::function<void(Object& scene)> build;
  std::string second_name{};
};

using SceneList = std::vector<SceneEntry>;

/// Knows the scenes, and changes from one to the next at the end of a frame.
class Scenes {
 public:
  explicit Scenes(SceneList list) : list_(std::move(list)) {}

  const SceneList& list() const { return list_; }
  const SceneEntry* named(std::string_view name) const;
  const SceneEntry* numbered(int index) const;

  /// Throws `Missing` before the first scene.
  const SceneEntry& current() const;
  /// Counts the loads, and so tells two visits of one scene apart.
  unsigned visit() const { return visit_; }

  /// Of several requests in one frame the last wins.
  void request(const SceneEntry& scene, int frames_later = 0);
  /// Changes the scene if a request is due, and says whether it did.
  bool change_if_due();

  /// Raised between the end of one scene and the building of the next.
  Signal<> unloaded;
  /// Raised when a new scene has run its start hooks.
  Signal<> loaded;

 private:
  SceneList list_;
  const SceneEntry* current_ = nullptr;
  const SceneEntry* requested_ = nullptr;
  int frames_to_wait_ = 0;
  unsigned visit_ = 0;
};

Scenes& scenes();

/// Asks for a scene, which replaces the present one at the end of this frame. One that does not exist is a
/// logged error, and nothing changes.
void load_scene(std::string_view name);
void load_scene(int index);
/// The same, but the present scene runs and shows one more frame first.
void load_scene_async(std::string_view name);

}  // namespace engine
