#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// What the window, or a tool in its place, reports.
struct InputEvent {
  enum class Kind { Down, Move, Up, Wheel, Key };
  static constexpr int kMouse = -1;

  Kind kind;
  Vec2 screen{};  ///< In the stage's pixels.
  int finger = kMouse;
  float notches = 0;
  char key = 0;  ///< A lower-case letter.
};

/// The mouse with its first button, or the first finger on the screen.
struct Pointer {
  Vec2 screen{};
  bool pressed = false;  ///< Went down in this frame.
  bool held = false;
  bool released = false;  ///< Went up in this frame.

  /// Where it is through the main camera.
  Vec2 world() const;
};

struct Touch {
  enum class Phase { Began, Held, Ended };

  int finger;
  Vec2 screen;
  Phase phase;
};

/// This frame's input as the game may see it: a press that went to a widget, or came while the game was paused,
/// is not here.
class Input {
 public:
  /// While off, `touches` is empty and only the first finger counts, as the pointer.
  bool multi_touch = true;
  /// The window hides the mouse cursor when a finger comes down, and shows it when the mouse moves.
  bool cursor_visible = true;

  const Pointer& pointer() const { return pointer_; }
  const std::vector<Touch>& touches() const { return touches_; }
  bool key_pressed(char key) const { return keys_.find(key) != std::string::npos; }

  void feed(const InputEvent& event) { queue_.push_back(event); }

 private:
  friend class PointerRouter;

  /// Takes events from the queue, but no second change of one finger: a tap within one frame lasts two.
  void read();
  void apply(const InputEvent& event);

  std::deque<InputEvent> queue_;
  Pointer raw_pointer_;
  int pointer_finger_ = InputEvent::kMouse;
  std::vector<Touch> raw_touches_;
  float notches_ = 0;
  std::string keys_;

  Pointer pointer_;
  std::vector<Touch> touches_;
};

Input& input();

}  // namespace engine
