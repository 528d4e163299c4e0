#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "engine/core/handle.h"

namespace engine {

/// An event. Its subscribers are called in the order in which they subscribed, on the thread that raises it.
/// Subscribing is safe from any thread and from inside a subscriber.
template <class... Args>
class Signal {
 public:
  using Callback = std::function<void(Args...)>;

  Signal() = default;
  /// The copy of a component starts without subscribers.
  Signal(const Signal& /*original*/) {}
  Signal& operator=(const Signal&) = delete;
  ~Signal() = default;

  /// Subscribes for as long as the signal exists.
  void subscribe(Callback callback) { add({{}, false, std::move(callback)}); }
  /// Subscribes until `owner` dies or unsubscribes.
  void subscribe(Tracked& owner, Callback callback) { add({owner, true, std::move(callback)}); }

  void unsubscribe(const Tracked& owner) {
    const std::lock_guard lock(mutex_);
    std::erase_if(slots_, [&](const Slot& slot) { return slot.owner.get() == &owner; });
  }

  void raise(Args... args) const {
    for (const Slot& slot : snapshot()) {
      if (!slot.ended()) slot.callback(args...);
    }
  }

 private:
  struct Slot {
    Handle<Tracked> owner;
    bool owned;
    Callback callback;

    bool ended() const { return owned && !owner; }
  };

  void add(Slot slot) {
    const std::lock_guard lock(mutex_);
    std::erase_if(slots_, [](const Slot& old) { return old.ended(); });
    slots_.push_back(std::move(slot));
  }

  std::vector<Slot> snapshot() const {
    const std::lock_guard lock(mutex_);
    return slots_;
  }

  mutable std::mutex mutex_;
  std::vector<Slot> slots_;
};

}  // namespace engine
