#pragma once

#include "colouring/painting/painter.h"
#include "engine/ui/slider.h"

namespace pyxo::colouring {

/// On each toggle of the pens.
class PenSetting : public Component {
 public:
  bool isColorful = false;
  /// A picture that keeps its own colours, whichever colour is chosen.
  bool isRawImg = false;
};

/// Hands the settings of a toolbar to a painter, and turns the pointer into stamps and strokes.
class PenToolbarController : public Component {
 public:
  /// The pens: the sprite of each toggle's image is what it stamps.
  Handle<ToggleGroup> leftBar;
  /// The colours: that of each toggle's image.
  Handle<ToggleGroup> rightBar;
  Handle<Slider> penScaleBar;
  Handle<Slider> penAlphaBar;
  Handle<Slider> penLerp;
  Handle<Toggle> isEarseBar;
  Handle<Toggle> isColorfulBar;

  Handlers handlers() override { return {HANDLER(OnClickClearCanvas)}; }
  void OnClickClearCanvas() const { painter().ClearCanvas(); }

  void on_fixed_step() override;
  void on_frame() override;
  std::optional<PressResponse> press_response() const override { return PressResponse{}; }

 protected:
  virtual PainterBase& painter() const = 0;
  virtual void stamp_at(Vec2 screen) const { painter().stamp_at(screen); }
  virtual void stroke_to(Vec2 screen) const { painter().stroke_to(screen, false); }

 private:
  bool _isMouseDown = false;
};

/// For a `Painter` on a quad in the world.
class PaintCanvas2Controller : public PenToolbarController {
 public:
  Handle<Painter> painterCanvas;

 private:
  PainterBase& painter() const override { return *painterCanvas; }
};

/// For a `Painter` in UI-canvas mode.
class PaintCanvas2UiController : public PaintCanvas2Controller {
  void stamp_at(Vec2 screen) const override;
  void stroke_to(Vec2 screen) const override;
};

}  // namespace pyxo::colouring
