/*
 * Steps through a list of sprites on a named object with a repeating call, and starts a short
 * mirror flip at each frame. `on_start` has to run first, since it takes the number of frames and
 * raises the flag without which `StartAnimation` does nothing. Stopping keeps the frame counter,
 * and `CompleteAnimation` acts only when that counter has reached the end.
 */
#include "workshop/bowl_mixing_animation.h"

#include "workshop/velmo_drag.h"

namespace pyxo::workshop {

void BowlMixingAnimation::on_start() {
  counterOfLimit = 0;
  Flag = true;
  limit = static_cast<int>(animArray.size());
}

Handlers BowlMixingAnimation::handlers() {
  return {HANDLER(StartAnimation), HANDLER(Animate), HANDLER(ShakeLayer), HANDLER(StopAnimation)};
}

void BowlMixingAnimation::StartAnimation() {
  if (!Flag) return;
  call_every("Animate", waitInSeconds, waitInSeconds);
  find(NameOfSprite).fade_to(1, 0.5);
  // Lowered until `StopAnimation`, so repeated starts cannot stack up several timers.
  Flag = false;
}

void BowlMixingAnimation::Animate() {
  // The timer keeps calling after the last frame until it is stopped; those calls change nothing.
  if (counterOfLimit >= limit) return;
  find(NameOfSprite).renderer().sprite = animArray.at(counterOfLimit++);
  ShakeLayer();
}

// Mirrors the sprite after half a second and turns it back after a full one. With frames less than
// a second apart, the flips of neighbouring frames overlap.
Routine BowlMixingAnimation::layerFlip() const {
  for (const bool mirrored : {true, false}) {
    co_await seconds(0.5);
    find(NameOfSprite).renderer().flip_x = mirrored;
  }
}

void BowlMixingAnimation::StopAnimation() {
  cancel_calls("Animate");
  Flag = true;
}

void BowlMixingAnimation::CompleteAnimation(std::string_view outObj, std::string_view inObj, float inObjPosX,
                                            float inObjPosY, float moveDuration) const {
  // With no frames at all, 0 equals 0 and the exchange goes ahead at once.
  if (counterOfLimit != limit) return;
  Object& leaving = find(outObj);
  leaving.remove<VelmoDrag>();
  leaving.move_in_world_to({20, leaving.world_position().y, 0}, moveDuration).delay(2);
  find(inObj).move_to({inObjPosX, inObjPosY}, moveDuration).delay(2.5);
}

}  // namespace pyxo::workshop
