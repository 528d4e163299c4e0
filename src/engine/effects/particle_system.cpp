/*
 * Gives off particles, moves them and draws each as a tinted, turned and scaled sprite. play()
 * starts a run with a burst; advance() then adds the steady stream, ages what is there and drops
 * what is spent, and draw() only reads the result. Particles are kept in world space, so moving
 * the emitter leaves those in the air where they are.
 */
#include "engine/effects/particle_system.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/render/draw_list.h"
#include "engine/scene/object.h"

namespace engine {

void ParticleSystem::play() {
  if (!object().active_in_scene()) return;
  random_ = chance().branch();
  time_ = 0;
  emitting_ = emission.rate > 0;
  for (int i = 0; i < emission.burst; ++i) emit();
}

void ParticleSystem::on_start() {
  if (play_on_start) play();
}

void ParticleSystem::on_disable() {
  emitting_ = false;
  particles_.clear();
}

ParticleSystem::Particle& ParticleSystem::emit() {
  const auto within = [this](Emission::Range range) { return random_.between(range.low, range.high); };
  const float direction = glm::radians(within(emission.direction));
  const Vec2 offset{within({-0.5F, 0.5F}), within({-0.5F, 0.5F})};
  const bool spins = emission.spin.low != 0 || emission.spin.high != 0;
  // The reference is good only until the next emplace_back, which may move the vector; advance()
  // uses it at once.
  return particles_.emplace_back(Particle{
      .position = Vec2(object().world_position()) + offset * emission.spread,
      .velocity = Vec2(std::cos(direction), std::sin(direction)) * within(emission.speed),
      .tint = emission.tints.empty() ? kWhite : random_.pick(emission.tints),
      .size = within(emission.size),
      .angle = spins ? within({0, 360}) : 0,
      .spin = within(emission.spin),
      .life = within(emission.life),
      .age = 0,
  });
}

void ParticleSystem::move(Particle& particle, float seconds) const {
  const Vec2 pull{0, -emission.gravity * seconds};
  // Half the pull gives the exact path for steady gravity without drag: from rest, gravity 10 over
  // 0.1 s moves it down by 0.05 and leaves a speed of 1.
  particle.position += (particle.velocity + pull / 2.F) * seconds;
  particle.velocity = (particle.velocity + pull) * std::exp(-emission.drag * seconds);
  particle.angle += particle.spin * seconds;
  particle.age += seconds;
}

void ParticleSystem::advance(float seconds) {
  for (Particle& particle : particles_) move(particle, seconds);
  if (emitting_) {
    // Each is moved on by the time since it was due, so a dense stream has no gaps from frame to frame.
    owed_ += emission.rate * seconds;
    while (owed_ >= 1) {
      // At a rate of 100 and a frame of 0.025 s, 2.5 are owed: two appear, moved on by 0.015 s and
      // 0.005 s, and the half stays for the next frame.
      owed_ -= 1;
      move(emit(), owed_ / emission.rate);
    }
    time_ += seconds;
    emitting_ = emission.duration <= 0 || time_ < emission.duration;
  }
  std::erase_if(particles_, [this](const Particle& p) { return p.age >= p.life || p.position.y < emission.floor; });
}

Rect ParticleSystem::bounds() const {
  // Particles leave their emitter far behind, so they count as being everywhere.
  return sprite && !particles_.empty() ? Rect::around({}, Vec2(1e4F)) : Rect{};
}

void ParticleSystem::draw(const Drawing& drawing) const {
  const float magnification = std::max(glm::length(Vec2(drawing.matrix[0])), glm::length(Vec2(drawing.matrix[1])));
  // One texture serves all particles, chosen for the largest starting size. The scale of
  // drawing.matrix is divided out because the rectangles below do not use that matrix.
  const TexturePtr& texture = sprite->texture_for(drawing.pixels_per_unit / magnification * emission.size.high);
  for (const Particle& particle : particles_) {
    const float t = particle.age / particle.life;
    Color tint = drawing.color * particle.tint;
    // With a fade_in of 0 this does not hold, so nothing is divided by 0. With a fade_out of 0.3,
    // a particle at t = 0.85 has half its alpha.
    if (t < emission.fade_in) tint.a *= t / emission.fade_in;
    if (1 - t < emission.fade_out) tint.a *= (1 - t) / emission.fade_out;

    Mat4 matrix = glm::translate(Mat4(1), Vec3(particle.position, 0));
    matrix = glm::rotate(matrix, glm::radians(particle.angle), {0, 0, 1});
    matrix = glm::scale(matrix, Vec3(particle.size * glm::mix(1.F, emission.growth, t)));
    drawing.list.rectangle(texture, matrix, sprite->bounds, DrawList::kUpright, premultiplied(tint));
  }
}

}  // namespace engine
