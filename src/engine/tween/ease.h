#pragma once

namespace engine {

enum class Ease {
  Linear,
  OutQuad,
  OutCubic,
  OutSine,
  InOutSine,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
};

/// How far a tween has come when the part `t` of its time has passed. Exactly 0 at 0 and 1 at 1.
float eased(Ease ease, float t);

}  // namespace engine
