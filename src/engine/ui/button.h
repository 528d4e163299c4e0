#pragma once

#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "engine/ui/widget.h"

namespace engine {

/// Swells while it is held, and clicks when it is released.
class Button : public Widget {
 public:
  using Widget::Widget;

  /// Sent on a click, in order. A scene binds handlers here; code subscribes to `clicked`.
  std::vector<Action> actions;
  Signal<> clicked;
  /// The clip that a click plays; empty for a button whose handler makes the sound.
  std::string sound;
  /// Off, the button still covers what lies behind it, but does not answer.
  bool interactable = true;
  float swell = 1.08F;

  void press(Vec2 point) override;
  void release(Vec2 point, bool tapped) override;
  void cancel() override;
  void on_disable() override;
  std::optional<PressResponse> press_response() const override { return PressResponse{interactable, actions}; }

 protected:
  virtual void click();

 private:
  void swell_to(float factor);

  float swollen_ = 1;
  bool held_ = false;
};

/// Of the toggles below its object, at most one is on, and a click never switches that one off.
class ToggleGroup : public Component {};

/// A button that is on or off. Its actions are sent on every change, with 1 or 0 as their argument.
class Toggle : public Button {
 public:
  using Button::Button;

  /// Active exactly while the toggle is on.
  Handle<Object> mark;
  Signal<bool> changed;

  bool is_on() const { return on_; }
  void set_on(bool on);
  /// Sets how it starts, telling nobody.
  void start_on(bool on);

 protected:
  void click() override;

 private:
  bool on_ = false;
};

}  // namespace engine
