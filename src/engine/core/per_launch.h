#pragma once

#include <memory>
#include <typeindex>

namespace engine {
namespace detail {
void* per_launch(std::type_index type, std::shared_ptr<void> (*make)());
}

/// The one `T` of this launch of the game, made on first use, from any thread. Use it instead of a static variable:
/// tests launch the game many times in one process, and each launch must start afresh.
template <class T>
T& per_launch() {
  return *static_cast<T*>(
      detail::per_launch(typeid(T), []() -> std::shared_ptr<void> { return std::make_shared<T>(); }));
}

}  // namespace engine
