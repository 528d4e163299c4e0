#pragma once

#include "engine/engine.h"

namespace pyxo {

inline constexpr const char* kApplicationName = "pyxo-makeup";

struct Launch {
  std::filesystem::path data;
  std::uint64_t seed = 0;
  bool headless = true;
  bool fullscreen = false;
  /// The splash when empty.
  std::string first_scene{};
  /// For tests: providers in place of the offline ones, further scenes, and other assets.
  engine::Services services{};
  engine::SceneList extra_scenes{};
  std::filesystem::path assets{};
};

/// The engine, set up as Pyxo Makeup and standing in its first scene.
class Game : public engine::Engine {
 public:
  /// Throws `engine::Fatal` when the game cannot run here or the first scene is unknown.
  explicit Game(const Launch& launch);
};

}  // namespace pyxo
