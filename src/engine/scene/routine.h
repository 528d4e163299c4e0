#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

/// What a routine is waiting for. No wait ends in the frame in which it began.
struct Wait {
  std::uint64_t first_frame = 0;
  double time = 0;
  double real_time = 0;

  bool over() const;
};

[[nodiscard]] Wait next_frame();
[[nodiscard]] Wait seconds(double duration);
[[nodiscard]] Wait real_seconds(double duration);

/// A timed routine: a coroutine that can `co_await` a wait or another routine. It does nothing until a
/// component runs it or a running routine awaits it.
///
/// It outlives the call that made it, so it takes its parameters by value (objects as handles) and is never a
/// lambda with captures.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Wait wait;
    std::unique_ptr<Routine> inner;
    std::exception_ptr failure;

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    static std::suspend_always initial_suspend() { return {}; }
    static std::suspend_always final_suspend() noexcept { return {}; }
    static void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    std::suspend_always await_transform(Wait next) {
      wait = next;
      return {};
    }
    std::suspend_always await_transform(Routine next) {
      inner = std::make_unique<Routine>(std::move(next));
      return {};
    }
  };

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(frame_, other.frame_);
    return *this;
  }
  ~Routine() {
    if (frame_) frame_.destroy();
  }

  bool done() const { return !frame_ || frame_.done(); }
  /// Runs on to the next wait if the present one is over. Throws what the routine throws.
  void advance();

 private:
  using Frame = std::coroutine_handle<promise_type>;
  explicit Routine(Frame frame) : frame_(frame) {}

  Frame frame_;
};

/// Waits until the condition holds, testing it at once and then once a frame.
template <class Condition>
Routine until(Condition condition) {
  // g++ 12 destroys the captures of a lambda written inside a co_await twice.
  static_assert(std::is_trivially_destructible_v<Condition>, "capture by reference: [&]");
  while (!condition()) co_await next_frame();
}

}  // namespace engine
