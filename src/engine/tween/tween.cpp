/*
 * Moves tweens on by one frame's time and hands their eased progress to a function that writes the
 * value. That function comes from begin_ on the first advance past the delay, so the start value
 * is read then and not at creation. Ending a tween only sets a flag; the list drops it after a
 * whole pass.
 */
#include "engine/tween/tween.h"

#include <cmath>

#include "engine/core/clock.h"

namespace engine {

Tween::Tween(Tracked& owner, double seconds, Begin begin)
    : owner_(owner),
      begin_(std::move(begin)),
      duration_(seconds),
      first_frame_(game_clock().frame + (seconds > 0 ? 0 : 1)) {}

Tween& Tween::ease(Ease curve) {
  ease_ = curve;
  return *this;
}

Tween& Tween::delay(double seconds) {
  delay_ = seconds;
  return *this;
}

Tween& Tween::yoyo(int passes) {
  yoyo_ = true;
  return repeat(passes);
}

Tween& Tween::repeat(int passes) {
  passes_ = passes;
  return *this;
}

Tween& Tween::id(std::string name) {
  id_ = std::move(name);
  return *this;
}

Tween& Tween::paused() {
  paused_ = true;
  return *this;
}

Tween& Tween::in_real_time() {
  real_time_ = true;
  return *this;
}

Tween& Tween::then(std::function<void()> callback) {
  callback_ = std::move(callback);
  return *this;
}

void Tween::advance() {
  const Clock& clock = game_clock();
  if (paused_ || clock.frame < first_frame_ || (clock.paused && !real_time_)) return;
  elapsed_ += real_time_ ? clock.real_frame_time : clock.frame_time;
  const double running = elapsed_ - delay_;
  if (running + Clock::kRounding < 0) return;
  if (!apply_) apply_ = begin_();

  if (duration_ <= 0 || (passes_ != kForever && running + Clock::kRounding >= duration_ * passes_)) {
    ended_ = true;
    // An even number of passes there and back finishes at the start: yoyo(2) ends on 0, yoyo(3) on
    // 1.
    apply_(yoyo_ && passes_ % 2 == 0 ? 0 : 1);
    if (callback_) callback_();
    return;
  }
  double pass = 0;
  // The whole part counts finished passes and the fraction is the place in the current one: 5
  // seconds into passes of 2 gives pass 2 and t 0.5, which a yoyo runs forwards.
  const auto t = static_cast<float>(std::modf(running / duration_, &pass));
  const bool backwards = yoyo_ && std::fmod(pass, 2) == 1;
  apply_(eased(ease_, backwards ? 1 - t : t));
}

void Tweens::advance() {
  // By index, because a callback may start further tweens; those begin in the next frame.
  for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert)
    Tween& tween = *tweens_[i];
    if (!tween.ended_ && tween.owner_ && !guarded(typeid(Tween), [&] { tween.advance(); })) tween.ended_ = true;
  }
  std::erase_if(tweens_, [](const auto& tween) { return tween->ended_ || !tween->owner_; });
}

void Tweens::kill_all_of(const Tracked& owner) {
  for (const auto& tween : tweens_) {
    if (tween->owner_.get() == &owner) tween->ended_ = true;
  }
}

void Tweens::set(std::string_view id, bool Tween::*flag, bool value) {
  for (const auto& tween : tweens_) {
    // A tween that was given no id has an empty one, so an empty `id` would otherwise match all of
    // those.
    if (!id.empty() && tween->id_ == id) (*tween).*flag = value;
  }
}

}  // namespace engine
