/*
 * Keeps posted work under a mutex until it is due, then runs it on the thread that calls deliver.
 */
#include "engine/core/mailbox.h"

#include <utility>

#include "engine/core/clock.h"
#include "engine/core/failure.h"

namespace engine {

void Mailbox::post(std::function<void()> work, double delay) {
  const std::lock_guard lock(mutex_);
  // The delay counts from the last delivery: after one at 10, a delay of 2 is due at 12.
  letters_.push_back({now_ + delay, std::move(work)});
}

void Mailbox::deliver(double real_time) {
  std::vector<Letter> due;
  {
    const std::lock_guard lock(mutex_);
    now_ = real_time;
    for (Letter& letter : std::exchange(letters_, {})) {
      (letter.due <= now_ + Clock::kRounding ? due : letters_).push_back(std::move(letter));
    }
  }
  // Runs with the mutex released, so work may post again without deadlock; such letters wait for
  // the next delivery.
  for (const Letter& letter : due) guarded(typeid(Mailbox), letter.work);
}

}  // namespace engine
