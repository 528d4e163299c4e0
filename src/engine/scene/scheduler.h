#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// A routine that a component is running.
struct Task {
  Routine routine;
  Handle<Component> owner;
  unsigned generation;    ///< The owner ends all its tasks at once by moving on to a new generation.
  std::string call_name;  ///< Set for a delayed or repeated call, which can be cancelled by name.
  bool stopped = false;

  bool running() const;
};

/// Resumes the running routines, in the order in which they were started.
class Scheduler {
 public:
  RoutineHandle start(Component& owner, Routine routine, std::string call_name = {});
  void cancel_calls(const Component& owner, std::string_view call_name);
  void resume_due();
  /// Frees what has ended. Never called while a routine is in the middle of a step.
  void sweep();

 private:
  std::vector<std::shared_ptr<Task>> tasks_;
};

Scheduler& scheduler();

}  // namespace engine
