#pragma once

#include "colouring/painting/check_points.h"

namespace pyxo::colouring {

/// Turns the pointer into strokes of a painter that erases, and shows how much has been scratched away.
class ScratchOffController : public Component {
 public:
  /// Grows to 300 of its units.
  Handle<Image> proBar;
  Handle<Label> proTex;

  Handlers handlers() override { return {HANDLER(OnClickReset)}; }
  /// Covers the picture again.
  void OnClickReset() const;

  void on_frame() override;
  std::optional<PressResponse> press_response() const override { return PressResponse{}; }

 private:
  virtual PainterBase& cover() const = 0;
  virtual CheckPointTracker& tracker() const = 0;

  void show(float progress) const;
};

/// For the painter and the checker on its own object.
class EarseController : public ScratchOffController {
 public:
  void on_start() override;

 private:
  PainterBase& cover() const override { return *_painter; }
  CheckPointTracker& tracker() const override { return *_completeChecker; }

  Handle<RenderTexturePainter> _painter;
  Handle<PaintCompleteChecker> _completeChecker;
};

class Earse2Controller : public ScratchOffController {
 public:
  Handle<Painter> painter;
  Handle<PainterProgressChecker> proChecker;

 private:
  PainterBase& cover() const override { return *painter; }
  CheckPointTracker& tracker() const override { return *proChecker; }
};

}  // namespace pyxo::colouring
