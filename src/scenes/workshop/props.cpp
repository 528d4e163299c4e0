/*
 * Small helpers for hints and per-frame behaviour in the making scenes. They rest on one component
 * that calls a stored function on its object each frame; one-time reactions and conditional
 * visibility are closures handed to it, and the hints build on those. What a closure refers to
 * must live as long as the object that carries it.
 */
#include "scenes/workshop/props.h"

namespace pyxo::scenery::making {
namespace {

class EveryFrame : public Component {
 public:
  explicit EveryFrame(std::function<void(Object&)> adjust) : adjust_(std::move(adjust)) {}

  void on_frame() override { adjust_(object()); }

 private:
  std::function<void(Object&)> adjust_;
};

}  // namespace

Object& every_frame(Object& object, std::function<void(Object&)> adjust) {
  return object.add<EveryFrame>(std::move(adjust)).object();
}

// The flag lives in the closure, which stays on the owner and does nothing more after the
// reaction. It is set before react runs, and the condition is not asked again.
void once(Object& owner, std::function<bool()> condition, std::function<void()> react) {
  every_frame(owner, [condition = std::move(condition), react = std::move(react), done = false](Object&) mutable {
    if (done || !condition()) return;
    done = true;
    react();
  });
}

Object& show_while(Object& object, std::function<bool()> condition) {
  return every_frame(object.hide(), [condition = std::move(condition)](Object& self) { self.set_shown(condition()); });
}

// The arrow's scale cancels the holder's, so it keeps its full size while a bob of 0.83 shrinks to
// about 0.35. There are places for three sparkles, so children must not exceed 3.
void indicator(Object& over, std::string name, Vec2 at, int children) {
  // The makers bob their indicators by up to 0.83, which the small holder tames.
  constexpr float kTaming = 0.42F;
  Object& holder = over.add_child("Hint", at).set_scale(kTaming);
  Object& arrow = kit::sprite(holder, std::move(name), "Kit/Arrow", {}, kHint).set_scale(1 / kTaming).hide();
  const Vec2 places[] = {{0.46, 0.5}, {-0.44, 0.36}, {-0.28, 0.72}};
  for (int i = 0; i < children; ++i) {
    kit::sprite(arrow, "Sparkle", "Kit/Sparkle", places[i], kHint).set_scale(0.7).hide();
  }
}

// Returns the holder, so that a caller can turn or scale the hint without disturbing the arrow's
// own floating.
Object& pointer(Object& parent, const std::string& name, Vec2 at, std::function<bool()> condition) {
  Object& holder = parent.add_child("Hint", at);
  show_while(kit::float_gently(kit::sprite(holder, name, "Kit/Arrow", {}, kHint), 0.18, 0.3), std::move(condition));
  return holder;
}

// The button must already have its TapButton, as its enabled state decides whether the hand shows.
void tap_hint(Object& button, Object& parent, Vec2 at) {
  Object& hand = kit::sprite(parent, button.name() + "_Ind", "Kit/Hand", at, kHint).set_rotation(50);
  show_while(kit::breathe(hand, 0.85, 0.3), [&tap = button.get<workshop::TapButton>()] { return tap.enabled(); });
}

Object& next_button(Object& scene, Vec2 at, const Action& action) {
  Object& next = kit::sprite(scene, "Next_Button", "Kit/Next", at, kBars);
  kit::on_tap(next, action);
  pointer(next, "Next_Ind", {-0.6, 0}, [&next] { return next.shown(); }).set_rotation(90).set_scale(0.85);
  return next;
}

}  // namespace pyxo::scenery::making
