/*
 * Reads the command line into a launch request and runs the game with it. Options write straight
 * into the request, so one that is not given leaves its default. A standard exception ends as one
 * line on stderr and exit status 1.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <random>

#include "app/game.h"
#include "engine/platform/machine.h"
#include "engine/services/settings.h"

namespace {

// Passed as a function, so the shipped settings are read only when the version is asked for.
std::string version_line() {
  engine::Settings shipped;
  shipped.override_from(engine::locate_assets(pyxo::kApplicationName) / "settings.json");
  return "Pyxo Makeup " + shipped.version;
}

}  // namespace

int main(int argc, char** argv) try {
  pyxo::Launch launch{
      .data = engine::default_data_folder(pyxo::kApplicationName), .seed = std::random_device()(), .headless = false};

  CLI::App app("Pyxo Makeup: mix cosmetics, sort colours, paint, dress up and cook.", "pyxo");
  app.set_version_flag("--version", version_line);
  app.add_flag("--fullscreen", launch.fullscreen, "Fill the screen");
  app.add_option("--data-dir", launch.data, "Keep the save and the settings in this folder")->type_name("DIR");
  app.add_option("--scene", launch.first_scene, "Start in this scene instead of the splash")->type_name("NAME");
  app.failure_message(
      [](const CLI::App*, const CLI::Error& error) { return fmt::format("pyxo: {} (see --help)\n", error.what()); });
  // Returns from main on a parse error, and also after help or version, before a game is built.
  CLI11_PARSE(app, argc, argv);

  engine::log::print_from(engine::log::Level::Warning);
  pyxo::Game(launch).run();
  return 0;
} catch (const std::exception& failure) {
  fmt::print(stderr, "pyxo: {}\n", failure.what());
  return 1;
}
