#pragma once

#include <functional>
#include <stdexcept>

#include "app/game.h"
#include "engine/core/journal.h"
#include "shell/prelude.h"

namespace pyxo::playtest {

/// Something that the player was asked to do could not be done.
struct Stuck : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// A fresh folder that is removed with this object.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

/// Plays the game without a window, sixty frames to the second, through the same pointer as a person would.
/// An object is named by its name or the end of its path; places are in the main camera's world units.
class Player {
 public:
  static constexpr double kFrame = 1.0 / 60;

  explicit Player(const Launch& launch) : game_(launch) {}
  virtual ~Player() = default;
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;

  Game& game() { return game_; }

  void step(int frames = 1);
  void wait(double seconds);
  /// Runs until the condition holds. `what` completes "gave up waiting for ...".
  void wait_until(const std::function<bool()>& condition, std::string_view what, double patience = 60);
  /// Runs until that scene shows with no full-screen ad over it.
  void until(std::string_view scene);
  /// Loads a scene by name or index, and runs its first frame.
  void load(std::string_view scene);

  /// Whether a press could reach the object now, at most after scrolling.
  static bool can_press(std::string_view object);
  /// Waits up to 30 s until a press can reach the object, scrolling its list if need be.
  Object& await(std::string_view object);
  /// Each of these awaits the object first. A tap lasts 0.15 s, by when a `TapButton` has sent its messages.
  void tap(std::string_view object);
  Object& grab(std::string_view object);
  /// Carries the object's origin to a place and lets go.
  void drag(std::string_view object, Vec2 to);

  /// The bare pointer, one frame each.
  void down(Vec2 at);
  void move(Vec2 to);
  void up();
  /// Moves the pointer in a straight line, over that many frames.
  void glide(Vec2 to, int frames);
  /// Where the pointer is, in stage pixels from the bottom left, and whether it is pressed.
  Vec2 pointer() const { return pointer_; }
  bool pointer_held() const;

  virtual void shoot(const std::filesystem::path& png) { screenshot().save_png(png); }

  /// What has happened since the last call.
  std::vector<Journal::Entry> take_events();
  /// The texts of every event of a kind since the launch.
  std::vector<std::string> texts_of(std::string_view kind);
  /// Announces a logged error that contains this text.
  void expect_error(std::string text) { expected_errors_.push_back(std::move(text)); }
  /// The logged errors since the last call that were not announced.
  std::vector<std::string> take_unexpected_errors();

 protected:
  /// Every frame and scene load goes through here, so that it can be timed.
  virtual void run_frame(const std::function<void()>& logic) { logic(); }

 private:
  void feed(InputEvent::Kind kind, Vec2 world);
  void read_journal();

  Journal journal_;
  Game game_;
  Vec2 pointer_{};  ///< On the screen.
  Vec2 press_point_{};
  std::vector<Journal::Entry> history_;
  std::size_t events_taken_ = 0;
  std::size_t errors_checked_ = 0;
  std::vector<std::string> expected_errors_;
};

}  // namespace pyxo::playtest
