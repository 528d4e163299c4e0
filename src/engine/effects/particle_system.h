#pragma once

#include <limits>
#include <vector>

#include "engine/core/random.h"
#include "engine/render/sprite.h"
#include "engine/render/visual.h"

namespace engine {

/// What a particle system gives off. Lengths are world units and directions are the world's, however the
/// emitter is turned or scaled: a stream falls down from a tilted bottle.
struct Emission {
  struct Range {
    float low = 0;
    float high = 0;
  };

  int burst = 0;       ///< Particles at the start.
  float rate = 0;      ///< Particles a second from then on.
  float duration = 0;  ///< Seconds of that; 0 goes on until stopped.
  Vec2 spread{};       ///< The size of the box around the emitter in which they appear.
  Range life{1, 1};
  Range direction{0, 360};  ///< Degrees anticlockwise from the right.
  Range speed{};
  Range size{1, 1};   ///< Times the sprite's own size.
  float growth = 1;   ///< The size at the end of life, as a part of that at its start.
  Range spin{};       ///< Degrees a second. Particles that spin also start at any angle.
  float gravity = 0;  ///< Downwards.
  float drag = 0;     ///< How quickly they slow down, per second.
  float fade_in = 0;  ///< The parts of life spent appearing and vanishing.
  float fade_out = 0.3F;
  float floor = -std::numeric_limits<float>::infinity();  ///< They end on falling to this height.
  std::vector<Color> tints{};                             ///< Each takes one; none leaves the sprite as it is.
};

class ParticleSystem : public Visual {
 public:
  ParticleSystem(const Sprite* particle, Emission settings) : sprite(particle), emission(std::move(settings)) {}

  /// What each particle looks like; without one nothing is drawn.
  const Sprite* sprite;
  Emission emission;
  bool play_on_start = false;

  /// Starts the emission from its beginning.
  void play();
  /// Ends the emission; the particles in the air live on.
  void stop() { emitting_ = false; }
  bool playing() const { return emitting_ || !particles_.empty(); }

  /// The engine calls this once a frame.
  void advance(float seconds);

  void on_start() override;
  void on_disable() override;
  Rect bounds() const override;
  void draw(const Drawing& drawing) const override;

 private:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    Color tint;
    float size;
    float angle;
    float spin;
    float life;
    float age;
  };

  Particle& emit();
  void move(Particle& particle, float seconds) const;

  std::vector<Particle> particles_;
  Random random_;
  float time_ = 0;
  float owed_ = 0;
  bool emitting_ = false;
};

}  // namespace engine
