/*
 * Runs routines on behalf of components: start takes the first step at once, and resume_due takes
 * one more step of each task that may run. Stopping a task only makes Task::running false; the
 * task stays in the list until sweep frees it.
 */
#include "engine/scene/scheduler.h"

#include "engine/scene/object.h"

namespace engine {
namespace {

void advance(Task& task) {
  Component& owner = *task.owner;
  // When guarded reports a failed step, the routine is not resumed again.
  if (!guarded(typeid(owner), [&] { task.routine.advance(); })) task.stopped = true;
}

}  // namespace

bool Task::running() const {
  return !stopped && !routine.done() && owner && !owner->doomed() && owner->generation_ == generation;
}

void RoutineHandle::stop() {
  if (const auto task = task_.lock()) task->stopped = true;
}

bool RoutineHandle::running() const {
  const auto task = task_.lock();
  return task && task->running();
}

RoutineHandle Scheduler::start(Component& owner, Routine routine, std::string call_name) {
  // A refused routine takes no step, and its caller gets an empty handle.
  if (owner.doomed() || !owner.object().active_in_scene()) return {};
  const auto task = std::make_shared<Task>(Task{std::move(routine), owner, owner.generation_, std::move(call_name)});
  tasks_.push_back(task);
  advance(*task);
  return RoutineHandle(task);
}

void Scheduler::cancel_calls(const Component& owner, std::string_view call_name) {
  for (const auto& task : tasks_) {
    if (task->owner.get() == &owner && task->call_name == call_name) task->stopped = true;
  }
}

void Scheduler::resume_due() {
  // By index, because a step may start further routines; those have had their turn.
  for (std::size_t i = 0, count = tasks_.size(); i < count; ++i) {  // NOLINT(modernize-loop-convert)
    // This refers to the task and not to its slot in the vector, so it stays valid when a step
    // starts a routine and the vector reallocates.
    Task& task = *tasks_[i];
    if (task.running() && !task.owner->object().held_by_pause()) advance(task);
  }
}

void Scheduler::sweep() {
  std::erase_if(tasks_, [](const auto& task) { return !task->running(); });
}

}  // namespace engine
