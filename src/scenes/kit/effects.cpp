/*
 * Makes the kit's particle effects, its endless movements and two components that follow another
 * state on each frame: the side that a turning picture shows, and the shadow under an object. The
 * particle effects are all presets over one function, which returns the object so that callers can
 * reach its particle system. The movements start from the scale or position that the object has
 * when they are called, so that has to be set first.
 */
#include "scenes/kit/effects.h"

namespace pyxo::kit {
namespace {

// Swaps the sprite of its own object according to how far that is turned about x and y.
class TwoSided : public Component {
 public:
  const Sprite* front = nullptr;
  const Sprite* back = nullptr;

  void on_frame() override {
    // Each quarter turn past 90 degrees flips the sign of one cosine. With y at 120 and x at 0 the
    // product is -0.5 and the back shows; turned by 180 about both axes, the front shows again.
    const Vec2 turned = glm::cos(glm::radians(Vec2(object().rotation())));
    object().renderer().sprite = turned.x * turned.y < 0 ? back : front;
  }
};

// Lives on the blot, not on the caster, and reads the caster's world place and scale anew on each
// frame.
class Shadow : public Component {
 public:
  Handle<Object> caster;
  Footing footing{};

  // Puts the blot in its place at the start, as it is created at the origin.
  void on_start() override { on_frame(); }
  void on_frame() override {
    // Hides the blot along with its caster, or when there is none; past the return below, the
    // caster can be used without a test.
    object().set_shown(caster && caster->active_in_scene() && caster->shown());
    if (!object().shown()) return;
    const Vec2 place = caster->world_position();
    const float scale = caster->world_scale().x;
    const float foot = place.y + footing.foot * scale;
    // Falls from 1 on the ground to 0 at a height of 1.2. At 0.6 it is 0.5, which gives a blot of
    // 0.8 times its full width and an alpha of 0.25.
    const float nearness = std::clamp(1 - (foot - footing.ground) / 1.2F, 0.F, 1.F);
    // The blot stays on the ground while the caster is lifted, but goes down with a foot that dips
    // below it.
    object().set_world_position(Vec2(place.x, std::min(foot, footing.ground)));
    object().set_scale(footing.width * scale * glm::mix(0.6F, 1.F, nearness));
    object().renderer().color.a = nearness * nearness;
  }
};

std::vector<Color> party_colours() { return {kBerry, kMint, kLilac, kGold, kSky, rgb(0xff8fbf)}; }

}  // namespace

Object& particles(Object& parent, std::string name, std::string_view path, Vec2 at, Emission emission, int order) {
  Object& object = parent.add_child(std::move(name), at);
  object.add<ParticleSystem>(path.empty() ? nullptr : load_sprite(path), std::move(emission)).order = order;
  return object;
}

// Spread and speed both grow with reach: the default 1.6 gives speeds from 1.6 to 5.12.
Object& sparkles(Object& parent, std::string name, Vec2 at, float reach) {
  return particles(parent, std::move(name), "Kit/Sparkle", at,
                   {.burst = 26,
                    .spread = Vec2(reach / 2, reach / 4),
                    .life = {0.6, 1.1},
                    .speed = {reach, reach * 3.2F},
                    .size = {0.45, 1.15},
                    .growth = 0.4,
                    .spin = {-140, 140},
                    .gravity = 0.6,
                    .drag = 2.8,
                    .tints = {kWhite, rgb(0xffe27a), kGold, rgb(0xff8fbf)}});
}

void confetti(Object& parent) {
  const auto cannon = [&](const char* name, float side) {
    // Aims both cannons inwards: the left one, with side -1, at 60 degrees and the right one at
    // 120, each with 20 to either side.
    const float aim = 90 + side * 30;
    particles(parent, name, "Kit/Confetti", {side * 5.2F, -3.1},
              {.burst = 40,
               .rate = 40,
               .duration = 0.7,
               .life = {2, 3.2},
               .direction = {aim - 20, aim + 20},
               .speed = {6, 14},
               .size = {0.6, 1.15},
               .spin = {-420, 420},
               .gravity = 3.4,
               .drag = 1.7,
               .tints = party_colours()});
  };
  cannon("pp1", -1);
  cannon("pp2", 1);
  particles(parent, "pp3", "Kit/Heartlet", {0, 3.2},
            {.rate = 18,
             .duration = 2,
             .spread = {10, 0},
             .life = {2.2, 3.2},
             .direction = {250, 290},
             .speed = {0.8, 1.6},
             .size = {0.6, 1.2},
             .spin = {-70, 70},
             .gravity = 0.5,
             .tints = party_colours()});
}

Object& twinkles(Object& parent, std::string name, Vec2 at, Vec2 area, int order) {
  // The rate grows with the area, so that large and small ones look about equally dense: 9 by 3.6
  // gives 1 + 5.4 = 6.4.
  Object& object = particles(parent, std::move(name), "Kit/Sparkle", at,
                             {.rate = 1 + area.x * area.y / 6,
                              .spread = area,
                              .life = {1.2, 2},
                              .speed = {0, 0.08},
                              .size = {0.3, 0.75},
                              .fade_in = 0.4,
                              .fade_out = 0.5},
                             order);
  object.particles().play_on_start = true;
  return object;
}

Object& breathe(Object& object, float by, double seconds) {
  object.scale_to(object.scale() * by, seconds).ease(Ease::InOutSine).yoyo();
  return object;
}

Object& float_gently(Object& object, float by, double seconds) {
  object.move_y_to(object.position().y + by, seconds).ease(Ease::InOutSine).yoyo();
  return object;
}

void two_sided(Object& object, std::string_view back_path) {
  auto& sides = object.add<TwoSided>();
  // Takes the sprite shown at this moment for the front, so the object must already have it.
  sides.front = object.renderer().sprite;
  sides.back = load_sprite(back_path);
}

Object& cast_shadow(Object& object, const Footing& footing, int order) {
  // The blot belongs to the scene rather than to the object, so it does not inherit the object's
  // turns and scale.
  Object& blot = sprite(world().scene(), object.name() + "_Shadow", "Kit/Shadow", {}, order);
  auto& shadow = blot.add<Shadow>();
  shadow.caster = object;
  shadow.footing = footing;
  return blot;
}

}  // namespace pyxo::kit
