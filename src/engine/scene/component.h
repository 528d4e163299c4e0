#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/scene/handlers.h"
#include "engine/scene/routine.h"

namespace engine {

class Collider;
struct Task;

/// Refers to a routine that was started.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<Task> task) : task_(std::move(task)) {}

  void stop();
  bool running() const;

 private:
  std::weak_ptr<Task> task_;
};

/// How a component answers the pointer. Only tools ask: they play the game and check its wiring.
struct PressResponse {
  bool ready = true;            ///< A press that reached it now would be taken.
  std::vector<Action> actions;  ///< The handlers that a press calls, in order.
};

/// A piece of behaviour or appearance on an object. The engine calls the `on_` hooks; whatever one of them
/// throws is logged and ends only that call.
class Component : public Tracked {
 public:
  Object& object() const { return *object_; }

  bool enabled() const { return enabled_; }
  /// A component that is off gets no frames and no pointer, and draws nothing. Its routines run on.
  void set_enabled(bool enabled);
  /// Switched on, on an active object, and not about to be destroyed.
  bool live() const { return live_ && !doomed_; }

  /// Stops the component at once and frees it at the end of the frame.
  void destroy();
  bool doomed() const { return doomed_; }

  /// Runs a routine up to its first wait, and from then on as its waits end. It stops when this component is
  /// destroyed or its object is deactivated; on an inactive object it never begins.
  RoutineHandle run(Routine routine);
  void stop_routines() { ++generation_; }

  /// Calls one of this component's handlers later, once or again and again, in game time.
  void call_after(std::string handler, double delay);
  void call_every(std::string handler, double first_delay, double period);
  void cancel_calls(std::string_view handler);

  /// The methods that can be called by name. Asked once, when the first message comes, and kept.
  virtual Handlers handlers() { return {}; }
  /// False when this component has no handler of that name.
  bool receive(std::string_view handler, int argument = 0);

  virtual std::optional<PressResponse> press_response() const { return std::nullopt; }

  /// When the object is first active. In a new scene, that is after the whole tree has been built.
  virtual void on_create() {}
  virtual void on_enable() {}
  /// Once, before the first frame in which the component is live.
  virtual void on_start() {}
  virtual void on_fixed_step() { wants_fixed_steps_ = false; }
  virtual void on_frame() { wants_frames_ = false; }
  /// After the frame's routines, tweens and particles have moved things, just before it is drawn.
  virtual void on_late_frame() { wants_late_frames_ = false; }
  virtual void on_disable() {}
  virtual void on_destroy() {}

  /// The pointer went down on the object's collider, is still held (every frame), was released.
  virtual void on_pointer_down() {}
  virtual void on_pointer_drag() {}
  virtual void on_pointer_up() {}
  /// The object's `ContactSensor` has just come to touch another collider.
  virtual void on_contact(Collider& /*other*/) {}
  /// The window was minimised or restored.
  virtual void on_application_pause(bool /*paused*/) {}

 protected:
  Component() = default;
  /// A copy keeps the switch and starts its own life from the beginning.
  Component(const Component& original) : Tracked(original), enabled_(original.enabled_) {}

 private:
  friend class Object;
  friend class Scheduler;
  friend class World;
  friend struct Task;

  /// Calls the hooks that are owed after a change of the switch or of the object's activity.
  void refresh();
  Routine repeat_call(std::string handler, double first_delay, std::optional<double> period);

  Object* object_ = nullptr;
  std::unique_ptr<Component> (*clone_)(const Component&) = nullptr;
  /// A table of handlers costs many allocations, and a press would make it anew.
  std::unique_ptr<const Handlers> handler_table_;
  unsigned generation_ = 0;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool live_ = false;
  bool doomed_ = false;
  // The default hooks clear these, so that only components with something to do are visited.
  bool wants_frames_ = true;
  bool wants_late_frames_ = true;
  bool wants_fixed_steps_ = true;
};

}  // namespace engine
