/*
 * Routes static notes to the journal constructed last, with one mutex guarding both that pointer
 * and the entries.
 */
#include "engine/core/journal.h"

#include <mutex>
#include <utility>

namespace engine {
namespace {

std::mutex mutex;
Journal* current = nullptr;

}  // namespace

Journal::Journal() {
  const std::lock_guard lock(mutex);
  current = this;
}

Journal::~Journal() {
  const std::lock_guard lock(mutex);
  // A newer journal may have taken over, and the end of an older one must not disconnect it.
  if (current == this) current = nullptr;
}

void Journal::note(std::string_view kind, std::string_view text) {
  const std::lock_guard lock(mutex);
  // The stamp is whatever set_time last gave this journal, 0 before that.
  if (current) current->entries_.push_back({current->time_, std::string(kind), std::string(text)});
}

void Journal::set_time(double seconds) {
  const std::lock_guard lock(mutex);
  if (current) current->time_ = seconds;
}

std::vector<Journal::Entry> Journal::take() {
  const std::lock_guard lock(mutex);
  return std::exchange(entries_, {});
}

}  // namespace engine
