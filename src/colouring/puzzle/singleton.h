#pragma once

#include "shell/prelude.h"

namespace pyxo::colouring {

/// Where the instance of a class that counts for this launch is noted. Empty until there is one, and after its end.
template <class T>
Handle<T>& instance_slot() {
  return per_launch<Handle<T>>();
}

/// Makes `candidate` the lasting instance of its class, unless there is one: then its object is destroyed.
template <class T>
bool keep_if_first(T& candidate) {
  if (instance_slot<T>()) {
    candidate.object().destroy();
    return false;
  }
  instance_slot<T>() = candidate;
  candidate.object().keep_across_scenes();
  return true;
}

/// A component of which the first survives scene loads, and every later one destroys its own object.
template <class T>
class Singleton : public Component {
 public:
  /// Never creates one.
  static Handle<T> Instance() { return instance_slot<T>(); }

  void on_create() override {
    if (keep_if_first(static_cast<T&>(*this))) OnInit();
  }

 protected:
  virtual void OnInit() {}
};

/// A component of which each scene has at most one.
template <class T>
class SceneInstance : public Component {
 public:
  static Handle<T> Instance() { return instance_slot<T>(); }

  void on_create() override { instance_slot<T>() = static_cast<T&>(*this); }
};

/// A call that the present state does not allow: a fault of the caller.
struct InvalidOperation : std::logic_error {
  using std::logic_error::logic_error;
};

}  // namespace pyxo::colouring
