#pragma once

#include "shell/prelude.h"

namespace pyxo {

/// Shows frames on its object's sprite renderer, each after a wait. It begins when the component starts, and
/// switching the component off afterwards does not stop it.
class BlinkAnimation : public Component {
 public:
  /// Read as each is shown, so a frame may be replaced while the animation runs.
  std::vector<const Sprite*> animArray;
  float time = 0.5;
  bool loop = false;

  void on_start() override { statCardAnimation(); }
  Handlers handlers() override { return {HANDLER(statCardAnimation)}; }

  void statCardAnimation() { run(waitforAnim()); }
  /// Shows the frames backwards, once, on the object of that name.
  void repeatAnimation(std::string name) { run(repeatAnimation2(std::move(name))); }

 private:
  Routine waitforAnim();
  Routine repeatAnimation2(std::string name);
};

}  // namespace pyxo
