// The members of `Object` that stand for a tween or for a call on one of the engine's own components.

#include <numbers>

#include "engine/audio/audio_source.h"
#include "engine/effects/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

using Getter = Vec3 (Object::*)() const;
using Setter = Object& (Object::*)(Vec3);

// The tween reads and writes through a getter and a setter, not the field itself, so each step
// also marks the matrix stale. The lambdas refer to the object, which is sound because its tweens
// end when it dies.
Tween& tween_vector(Object& object, Getter get, Setter set, Vec3 end, double seconds) {
  return tween_value<Vec3>(
      object, [&object, get] { return (object.*get)(); }, [&object, set](Vec3 v) { (object.*set)(v); }, end, seconds);
}

Tween& tween_axis(Object& object, Getter get, Setter set, int axis, float end, double seconds) {
  const auto write = [&object, get, set, axis](float value) {
    // The other two axes are read afresh at each step, so tweens of x and y can run side by side
    // without undoing each other.
    Vec3 whole = (object.*get)();
    whole[axis] = value;
    (object.*set)(whole);
  };
  return tween_value<float>(
      object, [&object, get, axis] { return (object.*get)()[axis]; }, write, end, seconds);
}

}  // namespace

Tween& Object::move_to(Vec3 position, double seconds) {
  return tween_vector(*this, &Object::position, &Object::set_position, position, seconds);
}

Tween& Object::move_x_to(float x, double seconds) {
  return tween_axis(*this, &Object::position, &Object::set_position, 0, x, seconds);
}

Tween& Object::move_y_to(float y, double seconds) {
  return tween_axis(*this, &Object::position, &Object::set_position, 1, y, seconds);
}

Tween& Object::move_in_world_to(Vec3 position, double seconds) {
  // Each step is converted through the parent's matrix of that moment, so the path holds in the
  // world even while the parent moves.
  return tween_vector(*this, &Object::world_position, &Object::set_world_position, position, seconds);
}

Tween& Object::jump_to(Vec3 position, float height, int jumps, double seconds) {
  const auto begin = [=, this]() -> Tween::Apply {
    // The start is read when the tween calls begin, not when jump_to() is called.
    return [=, this, start = position_](float t) {
      // With 2 jumps the sine peaks at t = 0.25 and 0.75 and touches down at 0.5 and 1; abs()
      // turns the second half-wave upwards.
      const float arc = std::abs(std::sin(t * static_cast<float>(jumps) * std::numbers::pi_v<float>));
      // At t = 1 the target is set exactly, because the sine of a rounded multiple of pi is not
      // quite 0.
      set_position(t == 1 ? position : glm::mix(start, position, t) + Vec3(0, arc * height, 0));
    };
  };
  // Time is linear so that all arcs last equally long.
  return start_tween(*this, seconds, begin).ease(Ease::Linear);
}

Tween& Object::rotate_to(Vec3 degrees, double seconds) {
  const auto nearest_start = [this, degrees] {
    Vec3 start;
    for (int axis = 0; axis < 3; ++axis) {
      // Moves the start by whole turns and leaves the end as given. From 350 to 10 the turn is 20,
      // so the tween runs from -10 to 10 and not back through 340 degrees.
      start[axis] = degrees[axis] - shortest_turn(rotation_[axis], degrees[axis]);
    }
    return start;
  };
  return tween_value<Vec3>(
      *this, nearest_start, [this](Vec3 v) { set_rotation(v); }, degrees, seconds);
}

Tween& Object::scale_to(Vec3 scale, double seconds) {
  return tween_vector(*this, &Object::scale, &Object::set_scale, scale, seconds);
}

Tween& Object::scale_x_to(float x, double seconds) {
  return tween_axis(*this, &Object::scale, &Object::set_scale, 0, x, seconds);
}

Tween& Object::scale_y_to(float y, double seconds) {
  return tween_axis(*this, &Object::scale, &Object::set_scale, 1, y, seconds);
}

Tween& Object::fade_to(float alpha, double seconds) {
  // A group takes precedence over what the object itself draws. With neither, get() below throws
  // Missing.
  if (auto* group = try_get<CanvasGroup>()) return tween_field(*group, group->alpha, alpha, seconds);
  auto& visual = get<Visual>();
  return tween_field(visual, visual.color.a, alpha, seconds);
}

Tween& Object::tint_to(Color color, double seconds) {
  auto& visual = get<Visual>();
  // The whole colour is tweened, alpha included, so this and a fade_to() on the same visual write
  // to the same field.
  return tween_field(visual, visual.color, color, seconds);
}

SpriteRenderer& Object::renderer() const { return get<SpriteRenderer>(); }

AudioSource& Object::sound() const { return get<AudioSource>(); }

ParticleSystem& Object::particles() const { return get<ParticleSystem>(); }

Object& Object::set_shown(bool shown) {
  get<Visual>().set_enabled(shown);
  return *this;
}

// Tells only how the visual is switched; it can be true on an inactive object.
bool Object::shown() const { return get<Visual>().enabled(); }

}  // namespace engine
