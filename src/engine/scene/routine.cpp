/*
 * Decides when waits end and resumes coroutines, the innermost awaited routine first.
 */
#include "engine/scene/routine.h"

#include "engine/core/clock.h"

namespace engine {

bool Wait::over() const {
  const Clock& clock = game_clock();
  // All three limits must be met; those a wait does not use are 0 and hold at once.
  return clock.frame >= first_frame && clock.time + Clock::kRounding >= time &&
         clock.real_time + Clock::kRounding >= real_time;
}

Wait next_frame() { return {.first_frame = game_clock().frame + 1}; }

Wait seconds(double duration) { return {.first_frame = game_clock().frame + 1, .time = game_clock().time + duration}; }

Wait real_seconds(double duration) {
  return {.first_frame = game_clock().frame + 1, .real_time = game_clock().real_time + duration};
}

void Routine::advance() {
  while (!done()) {
    promise_type& promise = frame_.promise();
    if (promise.inner) {
      promise.inner->advance();
      if (!promise.inner->done()) return;
      promise.inner.reset();
    } else if (!promise.wait.over()) {
      return;
    }
    frame_.resume();
    // A failure passes up through each outer advance() without resuming the outer coroutines, so
    // they cannot catch it around a co_await.
    if (promise.failure) std::rethrow_exception(promise.failure);
  }
}

}  // namespace engine
