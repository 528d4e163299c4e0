#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/tween/ease.h"

namespace engine {

/// One value on its way to an end value. Set it up by chaining calls on the spot; later it is reached by its id.
/// Of two tweens on one value the later one wins while both run. A duration of zero or less lands in the next
/// frame.
class Tween {
 public:
  /// Writes the value for an eased progress, which is exactly 1 at the end.
  using Apply = std::function<void(float)>;
  /// Reads the start value. Called when the delay has passed.
  using Begin = std::function<Apply()>;
  static constexpr int kForever = -1;

  Tween(Tracked& owner, double seconds, Begin begin);

  Tween& ease(Ease curve);
  Tween& delay(double seconds);
  /// Goes there and back, `passes` ways in all.
  Tween& yoyo(int passes = kForever);
  /// Starts over from the start value, `passes` times in all.
  Tween& repeat(int passes = kForever);
  Tween& id(std::string name);
  /// Waits to be played by its id.
  Tween& paused();
  Tween& in_real_time();
  Tween& then(std::function<void()> callback);

 private:
  friend class Tweens;
  void advance();

  Handle<Tracked> owner_;
  Begin begin_;
  Apply apply_;
  std::function<void()> callback_;
  std::string id_;
  double duration_;
  double delay_ = 0;
  double elapsed_ = 0;
  std::uint64_t first_frame_;
  int passes_ = 1;
  Ease ease_ = Ease::OutQuad;
  bool yoyo_ = false;
  bool real_time_ = false;
  bool paused_ = false;
  bool ended_ = false;
};

/// The running tweens.
class Tweens {
 public:
  Tween& add(std::unique_ptr<Tween> tween) { return *tweens_.emplace_back(std::move(tween)); }
  void advance();

  /// These act on every tween with that id, of which there may be none.
  void pause(std::string_view id) { set(id, &Tween::paused_, true); }
  void play(std::string_view id) { set(id, &Tween::paused_, false); }
  void kill(std::string_view id) { set(id, &Tween::ended_, true); }
  /// Ends the tweens that an object or component owns, where they stand.
  void kill_all_of(const Tracked& owner);

 private:
  void set(std::string_view id, bool Tween::*flag, bool value);

  std::vector<std::unique_ptr<Tween>> tweens_;
};

Tweens& tweens();

/// A tween of anything. It ends when its owner dies.
inline Tween& start_tween(Tracked& owner, double seconds, Tween::Begin begin) {
  return tweens().add(std::make_unique<Tween>(owner, seconds, std::move(begin)));
}

template <class Value, class Read, class Write>
Tween& tween_value(Tracked& owner, Read read, Write write, Value end, double seconds) {
  return start_tween(owner, seconds, [=]() -> Tween::Apply {
    return [=, start = Value(read())](float t) { write(t == 1 ? end : start + (end - start) * t); };
  });
}

/// Tweens a field of `owner`.
template <class Value>
Tween& tween_field(Tracked& owner, Value& field, std::type_identity_t<Value> end, double seconds) {
  return tween_value<Value>(
      owner, [&field] { return field; }, [&field](Value value) { field = value; }, end, seconds);
}

}  // namespace engine
