#pragma once

#include <set>

#include "playtest/player.h"

namespace pyxo::playtest {

/// Plays at random, as a small child would: taps, double taps, drags, scribbles, second fingers and long stalls,
/// whether or not the game is ready for them. The same seed plays the same game.
class Monkey {
 public:
  Monkey(Player& player, std::uint64_t seed) : player_(player), random_(seed) {}

  /// Enters a scene as the game would have, plays from there for so many game seconds, and then shows that the
  /// scene in which it has ended up can be left. Throws `Stuck` on a logged error, a purse below zero, or a dead end.
  void play_round(const std::string& scene, double seconds);

 private:
  struct Control {
    std::string path;
    Vec2 point;
  };

  void act();
  void find_way_out();
  void check();
  /// Something that a press would reach, if there is anything. It mostly passes over what it has learnt to be exits.
  std::optional<Control> pick_control(bool exits_too);
  Vec2 anywhere();
  void tap(Vec2 at);
  void drag(Vec2 from);
  void tap_with_two_fingers(Vec2 first);

  Player& player_;
  Random random_;
  std::set<std::string> exits_;
};

}  // namespace pyxo::playtest
