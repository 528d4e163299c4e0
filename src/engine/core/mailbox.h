#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

/// Work handed to the main thread, which does it at the start of a frame, also while the game is paused.
class Mailbox {
 public:
  /// May be called from any thread. The delay is in real seconds.
  void post(std::function<void()> work, double delay = 0);
  void deliver(double real_time);

 private:
  struct Letter {
    double due;
    std::function<void()> work;
  };

  std::mutex mutex_;
  double now_ = 0;
  std::vector<Letter> letters_;
};

Mailbox& main_thread();

}  // namespace engine
