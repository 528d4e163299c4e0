#pragma once

#include "shell/prelude.h"

namespace pyxo::workshop {

/// Shows the frames of a mixing on a named object, shaking each, for as long as it is left running.
class BowlMixingAnimation : public Component {
 public:
  std::vector<const Sprite*> animArray;
  float waitInSeconds = 0;
  std::string NameOfSprite;

  /// The number of frames, and how many of them have been shown.
  int limit = 0;
  int counterOfLimit = 0;
  /// It may be started.
  bool Flag = false;

  void on_start() override;
  Handlers handlers() override;

  /// Goes on from the frame at which it was stopped.
  void StartAnimation();
  void Animate();
  void ShakeLayer() { run(layerFlip()); }
  void StopAnimation();
  /// Once every frame has been shown, sends one object off to the right and brings in another.
  void CompleteAnimation(std::string_view outObj, std::string_view inObj, float inObjPosX, float inObjPosY,
                         float moveDuration) const;

 private:
  Routine layerFlip() const;
};

}  // namespace pyxo::workshop
