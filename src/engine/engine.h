#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/render/bitmap.h"
#include "engine/scene/scenes.h"
#include "engine/services/services.h"

namespace engine {

/// Fills the window around the stage where the window is not 16:9.
inline constexpr std::uint32_t kBarColour = 0x2b1226;

struct EngineSetup {
  std::filesystem::path assets;
  std::filesystem::path data;
  SceneList scenes;
  std::vector<std::string> sorting_layers{"Default"};
  std::uint64_t seed = 0;
  /// No window, no sound and no browser. Drawing still works, offscreen, and is set up when first asked for.
  bool headless = true;
  bool fullscreen = false;
  std::string title{};
  std::string icon{};  ///< A sprite's path.
  /// A provider that is left empty is replaced by the offline one.
  Services services{};
};

/// One launch of the game. There is one at a time; `world()`, `saved()`, `input()` and their like lead to it.
class Engine {
 public:
  /// Throws `Fatal` when the game cannot run here.
  explicit Engine(EngineSetup setup);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// One frame that is not drawn.
  void step(double seconds);
  /// Draws the game as it stands. The first drawing opens the window, and throws `Fatal` when that fails.
  void draw();
  /// Loads the scene that has been asked for, without running a frame of the present one.
  void finish_frame();
  /// Plays in the window until it is closed.
  void run();

  struct Parts;

 private:
  void simulate(double seconds);

  std::unique_ptr<Parts> parts_;
};

/// How many pixels of the window a world unit covers through the main camera, as the window stands.
float stage_pixels_per_unit();

/// Draws the stage as it stands, and reads it back.
Bitmap screenshot();

}  // namespace engine
