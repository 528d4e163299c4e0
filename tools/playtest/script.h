#pragma once

#include <iosfwd>

#include "playtest/player.h"

namespace pyxo::playtest {

/// Carries out one command a line, and answers each with one line of JSON. See docs/playtest.md.
/// False when a command failed or an error was logged that the script did not announce.
bool run_script(Player& player, std::istream& commands, std::ostream& answers);

}  // namespace pyxo::playtest
