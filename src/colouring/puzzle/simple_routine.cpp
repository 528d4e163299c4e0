/*
 * Runs small timed jobs as coroutines: waits, calls on each frame, easing, and moves of a number,
 * vector, rotation or angle at a given speed. The starting methods build one coroutine and hand it
 * to Routine, which wraps it in RoutineEnumerator and runs it on the component. At its end
 * FinishAndDestroy calls the caller's callback and then, with AutoDestruct, clears the component
 * away. The static enumerators only build a coroutine and destroy nothing.
 */
#include "colouring/puzzle/simple_routine.h"

namespace pyxo::colouring {
namespace {

using Callback = SimpleRoutine::Callback;

Routine every_frame(SimpleRoutine::Condition ended, Callback work) {
  while (!ended()) {
    if (work) work();
    co_await next_frame();
  }
}

Routine pause_for(double delay) { co_await seconds(delay); }

// Covers a share of the remaining way on each frame, so the target must lie above 1 for a sure
// end. With a target of 1.1 and a share of 0.5, the value goes 0, 0.55, 0.825, 0.9625, 1.03, and
// the last is reported as 1.
Routine ease_past_one(SimpleRoutine::OnFrame<float> report, float speed, float value, float target) {
  while (true) {
    value = std::lerp(value, target, std::min(speed * game_clock().frame_time, 1.F));
    report(std::min(value, 1.F));
    if (value >= 1) co_return;
    co_await next_frame();
  }
}

Routine in_turn(std::vector<Routine> routines, double delay_between) {
  for (std::size_t i = 0; i < routines.size(); ++i) {
    // The pause falls only between two routines, not before the first or after the last.
    if (i > 0 && delay_between > 0) co_await seconds(delay_between);
    co_await std::move(routines[i]);
  }
}

}  // namespace

SimpleRoutine& SimpleRoutine::Create(Object* object, bool autoDestruct) {
  auto& made = (object ? *object : world().scene().add_child("SimpleRoutine")).add<SimpleRoutine>();
  made.IsMineObject = !object;
  made.AutoDestruct = autoDestruct;
  return made;
}

Routine SimpleRoutine::RoutineEnumerator(engine::Routine routine, Callback completed) {
  co_await std::move(routine);
  if (completed) completed();
}

Routine SimpleRoutine::MoveTowardsEnumerator(float start, float end, OnFrame<float> onFrame, Callback onFinished,
                                             float speed) {
  return MoveTowardsEnumerator(start, end, std::move(onFrame), std::move(onFinished), [speed](float) { return speed; });
}

// Sets the value to the end itself once the rest fits into one step, so the exact comparison can
// stop the loop. From 0 to 1 in steps of 0.4 it reports 0.4, 0.8 and 1. Equal ends report nothing
// but still finish.
Routine SimpleRoutine::MoveTowardsEnumerator(float start, float end, OnFrame<float> onFrame, Callback onFinished,
                                             std::function<float(float)> speed) {
  for (float value = start; value != end;) {
    const float step = speed(value) * game_clock().frame_time;
    value = std::abs(end - value) <= step + Clock::kRounding ? end : value + std::copysign(step, end - value);
    onFrame(value);
    if (value != end) co_await next_frame();
  }
  if (onFinished) onFinished();
}

void SimpleRoutine::WaitUntil(Condition condition, Callback action) {
  Routine(every_frame(std::move(condition), {}), std::move(action));
}

void SimpleRoutine::Delay(double delay, Callback onFinished) { Routine(pause_for(delay), std::move(onFinished)); }

void SimpleRoutine::CallRoutineForEveryFrame(Condition terminateFunc, Callback frameFunction, Callback onFinished) {
  Routine(every_frame(std::move(terminateFunc), std::move(frameFunction)), std::move(onFinished));
}

void SimpleRoutine::LerpNormalized(OnFrame<float> onFrame, Callback onFinished, float lerpSpeed, float startNormalized,
                                   float targetNormalized) {
  Routine(ease_past_one(std::move(onFrame), lerpSpeed, startNormalized, targetNormalized), std::move(onFinished));
}

void SimpleRoutine::MoveTowards(float start, float end, OnFrame<float> onFrame, Callback onFinished, float speed) {
  // The enumerator gets an empty callback because Routine already sees to onFinished; giving it to
  // both would call it twice.
  Routine(MoveTowardsEnumerator(start, end, std::move(onFrame), {}, speed), std::move(onFinished));
}

void SimpleRoutine::MoveTowards(Vec3 start, Vec3 end, OnFrame<Vec3> onFrame, Callback onFinished, float speed) {
  const float length = glm::distance(start, end);
  // Equal points make the length 0, but then the move reports nothing, so the division is not
  // reached.
  const auto report = [=, onFrame = std::move(onFrame)](float gone) { onFrame(glm::mix(start, end, gone / length)); };
  MoveTowards(0.F, length, report, std::move(onFinished), speed);
}

void SimpleRoutine::MoveTowards(glm::quat start, glm::quat end, OnFrame<glm::quat> onFrame, Callback onFinished,
                                float speed) {
  // Opposite quaternions are the same rotation, so the absolute value picks the shorter turn, and
  // the cap keeps rounding from taking acos out of its range. A dot product of 0.7071 gives 90
  // degrees.
  const float turn = glm::degrees(2 * std::acos(std::min(std::abs(glm::dot(start, end)), 1.F)));
  const auto report = [=, onFrame = std::move(onFrame)](float gone) { onFrame(glm::slerp(start, end, gone / turn)); };
  MoveTowards(0.F, turn, report, std::move(onFinished), speed);
}

void SimpleRoutine::MoveTowardsAngle(float start, float end, OnFrame<float> onFrame, Callback onFinished, float speed) {
  MoveTowards(start, start + shortest_turn(start, end), std::move(onFrame), std::move(onFinished), speed);
}

void SimpleRoutine::MergeSequence(std::vector<engine::Routine> routines, Callback completed, double delayBetween) {
  Routine(in_turn(std::move(routines), delayBetween), std::move(completed));
}

// With AutoDestruct, the first routine to end takes the component with it, even if others were
// started on it.
void SimpleRoutine::Routine(engine::Routine routine, Callback completed) {
  run(RoutineEnumerator(std::move(routine), [this, completed = std::move(completed)] { FinishAndDestroy(completed); }));
}

void SimpleRoutine::FinishAndDestroy(const Callback& onFinished) {
  if (onFinished) onFinished();
  if (AutoDestruct) IsMineObject ? object().destroy() : destroy();
}

void SimpleRoutine::StopRoutineManually() {
  // The stopped routines do not reach their callbacks, and the empty one passed next keeps it so.
  stop_routines();
  FinishAndDestroy({});
}

}  // namespace pyxo::colouring
