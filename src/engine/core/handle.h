#pragma once

#include <concepts>
#include <memory>

#include "engine/core/failure.h"

namespace engine {

/// Base of everything that a `Handle` can point to.
class Tracked {
 public:
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked() { anchor_->target = nullptr; }

 protected:
  Tracked() : anchor_(std::make_shared<Anchor>()) { anchor_->target = this; }
  Tracked(const Tracked& original)
      : anchor_(original.anchor_->twin ? original.anchor_->twin : std::make_shared<Anchor>()) {
    anchor_->target = this;
  }

  /// Between these two calls, a copied handle to this thing points to this thing's copy instead. That is how
  /// the components of a copied tree come to refer to each other and not to the originals.
  void begin_copy() const { anchor_->twin = std::make_shared<Anchor>(); }
  void end_copy() const { anchor_->twin.reset(); }

 private:
  template <class>
  friend class Handle;

  struct Anchor {
    Tracked* target = nullptr;
    std::shared_ptr<Anchor> twin;
  };
  std::shared_ptr<Anchor> anchor_;
};

/// Refers to an object or component without owning it, and turns empty when its target dies.
/// Using an empty handle throws `Missing`.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(T& target) : anchor_(target.Tracked::anchor_) {}
  Handle(T* target) : anchor_(target ? target->Tracked::anchor_ : nullptr) {}
  Handle(const Handle& other) : anchor_(other.anchor_ && other.anchor_->twin ? other.anchor_->twin : other.anchor_) {}
  Handle(Handle&&) noexcept = default;
  Handle& operator=(const Handle&) = default;
  Handle& operator=(Handle&&) noexcept = default;
  ~Handle() = default;

  T* get() const { return anchor_ ? static_cast<T*>(anchor_->target) : nullptr; }
  explicit operator bool() const { return anchor_ && anchor_->target; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (T* target = get()) return *target;
    throw Missing(
        fmt::format("a reference to a {} {}", type_name(typeid(T)), anchor_ ? "has outlived it" : "was never set"));
  }
  bool operator==(const Handle& other) const { return get() == other.get(); }

 private:
  std::shared_ptr<Tracked::Anchor> anchor_;
};

}  // namespace engine
