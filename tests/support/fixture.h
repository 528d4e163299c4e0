#pragma once

#include <gmock/gmock.h>

#include "playtest/player.h"

namespace pyxo {

using playtest::Player;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// Runs the whole game without a window, in a data folder of its own. A logged error that was not announced with
/// `play->expect_error` fails the test.
class GameTest : public testing::Test {
 protected:
  /// Starts the game at the splash, or starts it again with the same save.
  void launch();
  /// Starts it if need be, and loads a scene.
  void enter(std::string_view scene);
  /// Starts it if need be, and loads a scene that has a camera and whatever `build` adds.
  void enter(const std::function<void(Object& scene)>& build);
  /// Goes from the launch through the consent form to the main menu, by pointer.
  void launch_to_main_menu();
  void quit();

  /// How many events of a kind, with exactly this text, there have been since the launch.
  int count_of(std::string_view kind, std::string_view text);
  /// The colour of the drawn stage at a point of the world.
  static Color colour_at(const Bitmap& shot, Vec2 world);

  void TearDown() override { quit(); }

  playtest::TemporaryFolder data;
  /// May be changed before `launch`.
  Launch options{.data = data.path()};
  std::optional<Player> play;

 private:
  std::function<void(Object&)> build_;
};

/// Matches a position, scale or colour that is within `tolerance` of the given one on every axis that it names.
template <class Vector = Vec2>
auto Near(Vector expected, float tolerance = 1e-3F) {
  return testing::ResultOf(
      [expected](const auto& actual) {
        float furthest = 0;
        for (int i = 0; i < Vector::length(); ++i) furthest = std::max(furthest, std::abs(actual[i] - expected[i]));
        return furthest;
      },
      testing::Le(tolerance));
}

}  // namespace pyxo

namespace glm {

template <length_t Length>
std::ostream& operator<<(std::ostream& out, const vec<Length, float>& vector) {
  for (length_t i = 0; i < Length; ++i) out << (i == 0 ? "(" : ", ") << vector[i];
  return out << ")";
}

}  // namespace glm
