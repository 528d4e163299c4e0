#pragma once

#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "shell/prelude.h"

namespace pyxo::colouring {

/// Small timed routines, and a component to run them on that can clear itself away afterwards.
/// Every callback that reports an end may be empty. Speeds are per second.
class SimpleRoutine : public Component {
 public:
  using Callback = std::function<void()>;
  using Condition = std::function<bool()>;
  template <class Value>
  using OnFrame = std::function<void(Value)>;

  /// It has made its own object, and takes that with it.
  bool IsMineObject = false;
  bool AutoDestruct = false;

  /// Without an object, it makes one.
  static SimpleRoutine& Create(Object* object = nullptr, bool autoDestruct = true);

  static engine::Routine RoutineEnumerator(engine::Routine routine, Callback completed);
  /// The first step is taken at once, and the last lands exactly on `end`.
  static engine::Routine MoveTowardsEnumerator(float start, float end, OnFrame<float> onFrame, Callback onFinished,
                                               float speed);
  static engine::Routine MoveTowardsEnumerator(float start, float end, OnFrame<float> onFrame, Callback onFinished,
                                               std::function<float(float)> speed);

  void WaitUntil(Condition condition, Callback action);
  void Delay(double delay, Callback onFinished);
  void CallRoutineForEveryFrame(Condition terminateFunc, Callback frameFunction, Callback onFinished);
  /// Eases towards the target and ends on passing 1, so the target lies a little beyond that.
  void LerpNormalized(OnFrame<float> onFrame, Callback onFinished, float lerpSpeed, float startNormalized = 0,
                      float targetNormalized = 1.1F);
  void MoveTowards(float start, float end, OnFrame<float> onFrame, Callback onFinished, float speed);
  void MoveTowards(Vec3 start, Vec3 end, OnFrame<Vec3> onFrame, Callback onFinished, float speed);
  /// These two turn the shorter way, in degrees.
  void MoveTowards(glm::quat start, glm::quat end, OnFrame<glm::quat> onFrame, Callback onFinished, float speed);
  void MoveTowardsAngle(float start, float end, OnFrame<float> onFrame, Callback onFinished, float speed);
  void MergeSequence(std::vector<engine::Routine> routines, Callback completed, double delayBetween = 0);
  void Routine(engine::Routine routine, Callback completed);

  void FinishAndDestroy(const Callback& onFinished);
  void StopRoutineManually();
};

}  // namespace pyxo::colouring
