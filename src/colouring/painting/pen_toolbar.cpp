#include "colouring/painting/pen_toolbar.h"

namespace pyxo::colouring {
namespace {

/// The first toggle below `bar`, in tree order, that is on and live. This runs every step, so it goes through the
/// scene's few toggles rather than the bar's many objects; only where more than one is on does the tree decide.
const Object* chosen_in(const ToggleGroup& bar) {
  const Toggle* chosen = nullptr;
  for (Component* component : world().components_of<Toggle>()) {
    const auto* toggle = static_cast<const Toggle*>(component);
    if (!toggle->is_on() || !toggle->live() || !toggle->object().is_within(bar.object())) continue;
    if (!chosen) {
      chosen = toggle;
      continue;
    }
    for (const Toggle* first : bar.object().all_below<Toggle>()) {
      if (first->is_on() && first->live()) return &first->object();
    }
  }
  return chosen ? &chosen->object() : nullptr;
}

}  // namespace

void PenToolbarController::on_fixed_step() {
  PainterBase& canvas = painter();
  bool raw = false;
  if (const Object* pen = chosen_in(*leftBar)) {
    const Sprite* tip = pen->renderer().sprite;
    // Not a coarser level that stands in while this one decodes: it would stamp too small.
    const Sprite::WaitForFineLevels true_size;
    canvas.set_pen_texture(tip ? tip->texture_for(tip->density * canvas.detail) : nullptr);
    raw = pen->get<PenSetting>().isRawImg;
  }

  const bool colourful = isColorfulBar->is_on();
  if (!colourful && raw) {
    canvas.set_penColor(kWhite);
  } else if (const Object* paint = colourful ? nullptr : chosen_in(*rightBar)) {
    canvas.set_penColor(paint->renderer().color);
  }

  if (Material* ink = canvas.pen_material()) ink->set("_Alpha", penAlphaBar->value());
  canvas.brushScale = penScaleBar->value();
  canvas.drawLerpDamp = penLerp->value();
  canvas.set_isErase(isEarseBar->is_on());
  canvas.paint_lines(colourful);
}

void PenToolbarController::on_frame() {
  const Pointer& pointer = input().pointer();
  if (pointer.pressed) {
    _isMouseDown = true;
    stamp_at(pointer.screen);
  }
  // The stroke begins with the press, or a quick one would leave a gap after its first stamp.
  if (pointer.held && _isMouseDown) {
    stroke_to(pointer.screen);
  } else if (std::exchange(_isMouseDown, false)) {
    painter().EndDraw();
  }
}

void PaintCanvas2UiController::stamp_at(Vec2 screen) const {
  if (const std::optional<Vec2> point = painterCanvas->point_in_rectangle(screen)) {
    painterCanvas->ClickDraw(*point, nullptr, nullptr, painterCanvas->brushScale, nullptr, nullptr, true);
  }
}

void PaintCanvas2UiController::stroke_to(Vec2 screen) const {
  if (const std::optional<Vec2> point = painterCanvas->point_in_rectangle(screen)) {
    painterCanvas->Drawing(*point, nullptr, painterCanvas->renderTexture(), false, true);
  }
}

}  // namespace pyxo::colouring
