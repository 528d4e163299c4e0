#pragma once

#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/handle.h"
#include "engine/scene/routine.h"

namespace engine {

class Object;

/// A method that can be called by its name. It takes nothing or one integer, and returns nothing or a routine,
/// which the receiving component then runs.
struct Handler {
  std::string name;
  std::function<std::optional<Routine>(int)> call;

  template <class Function>
  Handler(std::string handler_name, Function function)
      : name(std::move(handler_name)), call([function](int argument) -> std::optional<Routine> {
          const auto invoke = [&] {
            if constexpr (std::is_invocable_v<Function, int>) {
              return function(argument);
            } else {
              return function();
            }
          };
          if constexpr (std::is_same_v<decltype(invoke()), Routine>) {
            return invoke();
          } else {
            invoke();
            return std::nullopt;
          }
        }) {}

  template <class Self, class Method>
  static Handler bound(std::string handler_name, [[maybe_unused]] Self* self, Method method) {
    if constexpr (std::is_member_function_pointer_v<Method>) {
      return {std::move(handler_name), std::bind_front(method, self)};
    } else {
      return {std::move(handler_name), method};
    }
  }
};

using Handlers = std::vector<Handler>;

inline Handlers operator+(Handlers first, const Handlers& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

/// Lists a method under its own name: `Handlers handlers() override { return {HANDLER(next_btn)}; }`
#define HANDLER(method) ::engine::Handler::bound(#method, this, &std::remove_pointer_t<decltype(this)>::method)

/// What a control does when it is used: it sends a handler's name to an object.
struct Action {
  Handle<Object> target;
  std::string handler;
  int argument = 0;

  /// Does nothing without a target or a name.
  void send() const;
};

}  // namespace engine
