/*
 * Takes a component through its life and lets its methods be called by name, at once or later.
 * Changes of the switch or of the object's activity meet in refresh(), which compares the state
 * that is due with live_ and calls only the hooks owed. Delayed calls are routines on the
 * scheduler that end in receive(), the same way in that a message from an object takes.
 */
#include "engine/scene/component.h"

#include "engine/core/clock.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/world.h"

namespace engine {

void Action::send() const {
  if (target && !handler.empty()) target->send(handler, argument);
}

void Component::set_enabled(bool enabled) {
  enabled_ = enabled;
  refresh();
}

void Component::destroy() {
  doomed_ = true;
  world().queue_destruction();
}

void Component::refresh() {
  if (world().building()) return;
  const auto call = [this](void (Component::*hook)()) { guarded(typeid(*this), [&] { (this->*hook)(); }); };

  // Creation comes before the live check, because on_create may switch the component off or
  // destroy it. Both flags are set ahead of their hooks, so a refresh() from inside a hook does
  // not call it twice.
  if (!created_ && !doomed_ && object_->active_in_scene()) {
    created_ = true;
    call(&Component::on_create);
  }
  const bool live = created_ && enabled_ && !doomed_ && object_->active_in_scene();
  if (live == live_) return;
  live_ = live;
  if (live && !started_) world().queue_start(*this);
  call(live ? &Component::on_enable : &Component::on_disable);
}

RoutineHandle Component::run(Routine routine) { return scheduler().start(*this, std::move(routine)); }

void Component::call_after(std::string handler, double delay) {
  // The routine takes a copy of the name, so the next line can still move the original.
  Routine call = repeat_call(handler, delay, std::nullopt);
  scheduler().start(*this, std::move(call), std::move(handler));
}

void Component::call_every(std::string handler, double first_delay, double period) {
  Routine calls = repeat_call(handler, first_delay, period);
  scheduler().start(*this, std::move(calls), std::move(handler));
}

void Component::cancel_calls(std::string_view handler) { scheduler().cancel_calls(*this, handler); }

Routine Component::repeat_call(std::string handler, double first_delay, std::optional<double> period) {
  // Counted from the start, so that rounding to frames does not add up.
  for (double due = game_clock().time + first_delay;; due += *period) {
    // Started at time 10 with delay 2 and period 0.5, calls fall due at 12, 12.5 and 13; if the
    // first comes at 12.02, the next wait is 0.48. Calls that are overdue are made one a frame.
    co_await seconds(due - game_clock().time);
    if (!receive(handler)) throw Missing(fmt::format("there is no handler \"{}\" to call", handler));
    if (!period) co_return;
  }
}

bool Component::receive(std::string_view handler, int argument) {
  if (!handler_table_) handler_table_ = std::make_unique<const Handlers>(handlers());
  // The first entry of a name wins, so in tables joined with + the left one takes precedence.
  for (const Handler& candidate : *handler_table_) {
    if (candidate.name != handler) continue;
    guarded(typeid(*this), [&] {
      if (std::optional<Routine> routine = candidate.call(argument)) run(std::move(*routine));
    });
    return true;
  }
  return false;
}

}  // namespace engine
