#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>

#include "engine/core/log.h"

namespace engine {

/// An object, component or resource that the code relies on is not there.
struct Missing : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The game cannot run on this machine at all: no display, no graphics, no assets. Ends the program.
struct Fatal : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The name of a class without its namespaces, for messages.
std::string type_name(const std::type_info& type);

/// Runs one hook, handler or step of a routine. A failure ends only that, with a logged error.
template <class Work>
bool guarded(const std::type_info& who, Work&& work) {
  try {
    work();
    return true;
  } catch (const Fatal&) {
    throw;
  } catch (const std::exception& failure) {
    log::error("{}: {}", type_name(who), failure.what());
    return false;
  }
}

}  // namespace engine
