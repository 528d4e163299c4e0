#include "scenes/workshop/pouring.h"

#include "engine/input/collider.h"
#include "workshop/maker.h"

namespace pyxo::scenery::making {
namespace {

constexpr float kGravity = 7;
/// How fast a stream is already falling at the lip.
constexpr float kFirstFall = 0.3;

/// The world's upward direction, as something turned by that angle sees it.
Vec2 up_for(float degrees) { return {std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees))}; }

Emission emission_of(Flow flow) {
  switch (flow) {
    case Flow::Liquid: return {.rate = 260, .speed = {0.99, 1}, .size = {0.95, 1.05}, .growth = 0.3};
    case Flow::Dust:
      return {.rate = 160,
              .spread = Vec2(0.2),
              .direction = {-14, 14},
              .speed = {0.4, 1.5},
              .size = {0.4, 1.1},
              .spin = {-200, 200}};
    case Flow::Grains:
      return {.rate = 34,
              .spread = Vec2(0.2),
              .direction = {-14, 14},
              .speed = {0.5, 1.4},
              .size = {0.8, 1.05},
              .spin = {-260, 260}};
    case Flow::Chunks: return {.rate = 6, .direction = {-10, 10}, .speed = {0.6, 1.4}, .spin = {-200, 200}};
  }
  return {};
}

/// Droplets that leap up where a stream lands, for as long as it does.
void splash(Object& stream, Vec2 at, double fall_seconds) {
  Object& drops = kit::particles(world().scene(), stream.name() + "_Splash", "", at,
                                 {.rate = 26,
                                  .duration = workshop::Maker::kPourSeconds,
                                  .life = {0.25, 0.4},
                                  .direction = {50, 130},
                                  .speed = {1, 1.9},
                                  .size = {0.25, 0.5},
                                  .gravity = kGravity},
                                 kStream);
  once(
      drops,
      [&stream, fall_seconds, flowed = 0.0]() mutable {
        if (stream.particles().playing()) flowed += game_clock().frame_time;
        return flowed > fall_seconds;
      },
      [&stream, &drops] {
        drops.particles().sprite = stream.particles().sprite;
        drops.particles().play();
      });
}

}  // namespace

Object& stream(Object& item, std::string name, std::string_view particle, const Spout& spout) {
  const Vec2 up = up_for(spout.pose.degrees);
  const Vec2 lip = spout.pose.at + Vec2(glm::dot(spout.lip, {up.y, -up.x}), glm::dot(spout.lip, up)) * spout.scale;
  const Vec2 way = spout.target - lip;
  const float fall = (std::sqrt(kFirstFall * kFirstFall - 2 * kGravity * way.y) - kFirstFall) / kGravity;
  const Vec2 velocity{way.x / fall, -kFirstFall};
  const float aim = glm::degrees(std::atan2(velocity.y, velocity.x));

  Emission emission = emission_of(spout.flow);
  const bool liquid = spout.flow == Flow::Liquid;
  emission.direction =
      liquid ? Emission::Range{aim, aim} : Emission::Range{aim + emission.direction.low, aim + emission.direction.high};
  emission.speed = {emission.speed.low * glm::length(velocity), emission.speed.high * glm::length(velocity)};
  emission.life = {2, 2};
  emission.gravity = kGravity;
  emission.fade_out = 0;
  emission.floor = spout.target.y;
  Object& made = kit::particles(item, std::move(name), particle, spout.lip, emission, kStream);
  if (liquid) splash(made, spout.target, fall);
  return made;
}

void keep_level(Object& contents, const Spout& spout, Object& stream) {
  const float brim = contents.renderer().bounds().max.y;
  const float bottom = contents.renderer().mask->shape->bounds.min.y;
  every_frame(contents, [=, &stream, poured = 0.F](Object& self) mutable {
    if (stream.particles().playing()) {
      poured = std::min<float>(poured + game_clock().frame_time / workshop::Maker::kPourSeconds, 1);
    }
    // Heights are taken along the world's vertical, from the vessel's origin.
    const float angle = shortest_turn(0, self.parent().rotation().z);
    const Vec2 up = up_for(angle);
    const float lip = glm::dot(spout.lip, up);
    const float upright = glm::mix(brim, bottom, 0.8F * poured);
    const float tipped = glm::mix(std::max(lip + 0.35F, 0.4F), lip + 0.08F, poured);
    const float surface = glm::mix(upright, tipped, std::clamp(angle / spout.pose.degrees, 0.F, 1.F));
    self.set_rotation(-angle).set_position(up * (surface - brim));
  });
}

void run_to_lip(Object& mixture, const Object& bowl, Vec2 lip) {
  every_frame(mixture.parent(), [&mixture, &bowl, lip](Object& holder) {
    constexpr float kRadius = 1.21;
    const float tilt = std::clamp(-shortest_turn(0, bowl.rotation().z) / 50, 0.F, 1.F);
    // The maker's ease takes most of it in the first moment; the root evens that out.
    const float scale = std::max(mixture.scale().x, 1e-4F);
    const float left = std::sqrt(scale);
    holder.set_scale(Vec2(left, std::sqrt(left)) / scale).set_position((lip - Vec2(kRadius * left, 0)) * tilt);
  });
}

void dip(Object& spoon, Vec2 surface, float rest_y, float top_y) {
  Object& ripple = kit::sprite(spoon, "Ripple", "Workshop/Ripple", {}, kSpoon - 1);
  spoon.renderer().mask = ripple.add<SpriteMask>(load_sprite("Workshop/AboveSurface"));
  // The spoon's drawing begins with its tip, at the bottom left, and leans to the right.
  const Vec2 tip = spoon.renderer().bounds().min + Vec2(0.24, 0);
  every_frame(ripple, [&spoon, surface, rest_y, top_y, tip](Object& self) {
    // A spoon that is pulled down comes to the front of the bowl as well as sinking. One that is pushed up goes to
    // the back, and is drawn rising by only a part of the way, so that the top of its clamp never lifts it out.
    // Above the clamp, on its way to or from its place off the stage, it is drawn where it is.
    constexpr float kClimb = 0.25;
    const float y = spoon.position().y;
    const float leaving = std::clamp(1 - (y - top_y), 0.F, 1.F);
    const float sunk = -std::clamp(y - rest_y, 0.F, top_y - rest_y) * (1 - kClimb) * leaving;
    spoon.renderer().offset.y = sunk;
    if (auto* box = spoon.try_get<BoxCollider>()) box->centre = Vec3(spoon.renderer().bounds().centre(), 0);
    const float waterline = surface.y + std::clamp((y - rest_y) * 0.65F - 0.06F, -0.2F, 0.2F) - y;
    const float depth = waterline - tip.y - sunk;
    self.set_position({tip.x + 0.25F * std::clamp(depth, 0.F, 1.F), waterline});
    self.renderer().color.a = std::clamp(depth * 8, 0.F, 1.F);
  });

  // Many strokes pass between two milestones, so each throws up a star.
  Object& stars = kit::particles(ripple, "Stars", "Kit/Sparkle", {},
                                 {.burst = 1,
                                  .spread = {0.5, 0.1},
                                  .life = {0.4, 0.7},
                                  .direction = {50, 130},
                                  .speed = {0.8, 2},
                                  .size = {0.3, 0.6},
                                  .gravity = 2.5,
                                  .tints = {kWhite, rgb(0xffe27a)}},
                                 kStream);
  every_frame(stars, [&spoon, last_x = spoon.position().x](Object& self) mutable {
    if (std::abs(spoon.position().x - last_x) <= 0.4F) return;
    last_x = spoon.position().x;
    self.particles().play();
  });
}

}  // namespace pyxo::scenery::making
