/*
 * Plays one round for each pair of seed and scene, each with a new player on a temporary data
 * folder of its own. A round that ends in `Stuck` is printed and counted, and the run goes on;
 * another standard exception ends the whole run. The exit code is 0 only if no round failed.
 */
#include <CLI/CLI.hpp>

#include "app/scene_list.h"
#include "monkey/monkey.h"

int main(int argc, char** argv) try {
  std::vector<std::string> scenes;
  std::uint64_t first_seed = 1;
  int rounds = 1;
  double seconds = 120;

  CLI::App app("Plays Pyxo Makeup at random, and reports logged errors and dead ends.", "monkey");
  app.add_option("scenes", scenes, "The scenes to start from; all unless given");
  app.add_option("--seed", first_seed, "The seed of the first round")->capture_default_str();
  app.add_option("--rounds", rounds, "Rounds from each scene, each with the next seed")->capture_default_str();
  app.add_option("--seconds", seconds, "Game seconds a round")->capture_default_str();
  CLI11_PARSE(app, argc, argv);
  if (scenes.empty()) {
    for (const engine::SceneEntry& scene : pyxo::scene_list()) scenes.push_back(scene.name);
  }

  engine::log::print_from(engine::log::Level::Error);
  int failures = 0;
  double played = 0;
  for (std::uint64_t seed = first_seed; seed < first_seed + rounds; ++seed) {
    for (const std::string& scene : scenes) {
      // Declared before the player, so that the folder is removed only after the player is gone.
      const pyxo::playtest::TemporaryFolder data;
      pyxo::playtest::Player player({.data = data.path(), .seed = seed});
      try {
        pyxo::playtest::Monkey(player, seed).play_round(scene, seconds);
      } catch (const pyxo::playtest::Stuck& stuck) {
        // Begins with the arguments that repeat just this round, since one round is the default.
        fmt::print("monkey {} --seed {} --seconds {}: {}\n", scene, seed, seconds, stuck.what());
        ++failures;
      }
      played += engine::game_clock().real_time;
    }
  }
  fmt::print("{} rounds, {:.2f} game hours, {} failed\n", scenes.size() * rounds, played / 3600, failures);
  return failures == 0 ? 0 : 1;
} catch (const std::exception& failure) {
  fmt::print(stderr, "monkey: {}\n", failure.what());
  return 1;
}
