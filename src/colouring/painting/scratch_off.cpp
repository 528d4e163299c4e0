/*
 * Plays the held pointer into a cover that is erased and a tracker that measures it, then shows
 * the tracker's progress as a bar and a text.
 */
#include "colouring/painting/scratch_off.h"

namespace pyxo::colouring {

void ScratchOffController::on_frame() {
  const Pointer& pointer = input().pointer();
  if (pointer.held) {
    cover().stroke_to(pointer.screen, true);
    tracker().Drawing(pointer.screen);
    show(tracker().Progress());
  } else if (pointer.released) {
    cover().EndDraw();
    tracker().EndDraw();
  }
}

void ScratchOffController::OnClickReset() const {
  // With the eraser off, "complete" is the whole cover.
  cover().set_isErase(false);
  cover().ShowScribbleComplete();
  tracker().Reset();
  cover().set_isErase(true);
  show(0);
}

void ScratchOffController::show(float progress) const {
  constexpr float kFullWidth = 300;
  // A progress of 0.25 gives a bar 75 units wide and the text 25%. The height stays the one set,
  // or that of the bounds if none is.
  proBar->size = Vec2(progress * kFullWidth, proBar->size.value_or(proBar->bounds().size()).y);
  proTex->text = fmt::format("Progress:{}%", progress * 100);
}

void EarseController::on_start() {
  _painter = object().get<RenderTexturePainter>();
  _completeChecker = object().get<PaintCompleteChecker>();
}

}  // namespace pyxo::colouring
