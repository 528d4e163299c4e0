/*
 * Builds a player from the command line and runs a script of commands on it, from a file or
 * standard input. The exit code tells whether the script succeeded.
 */
#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "engine/platform/machine.h"
#include "playtest/script.h"

int main(int argc, char** argv) try {
  pyxo::Launch launch;
  std::filesystem::path script;
  bool offline = false;
  bool quiet = false;

  CLI::App app("Plays Pyxo Makeup without a window, by commands. See docs/playtest.md.", "playtest");
  app.add_option("--data-dir", launch.data, "The data folder; a temporary one unless given")->type_name("DIR");
  app.add_option("--seed", launch.seed, "The seed of all chance")->type_name("N");
  app.add_flag("--offline", offline, "Pretend that there is no network");
  app.add_flag("--quiet", quiet, "Log only warnings and errors");
  app.add_option("file", script, "The commands; standard input unless given")->check(CLI::ExistingFile);
  CLI11_PARSE(app, argc, argv);

  // Stays empty when a data folder is given, so that folder is not removed at the end. It is
  // declared before the player and therefore outlives it.
  std::optional<pyxo::playtest::TemporaryFolder> temporary;
  if (launch.data.empty()) launch.data = temporary.emplace().path();
  const auto device = std::make_shared<engine::NoDevice>();
  device->online = !offline;
  launch.services.device = device;
  if (quiet) engine::log::print_from(engine::log::Level::Warning);

  pyxo::playtest::Player player(launch);
  // With no script this stream fails to open, which does no harm, as standard input is read
  // instead.
  std::ifstream file(script);
  return pyxo::playtest::run_script(player, script.empty() ? std::cin : file, std::cout) ? 0 : 1;
} catch (const std::exception& failure) {
  std::cerr << "playtest: " << failure.what() << '\n';
  return 1;
}
