/*
 * Builds the template for the puzzle's bottles: a holder with its collider, clips, lips and stream
 * at the root, and below a drag object the body with glass, liquid and spray can. Small components
 * keep the parts in step by watching two objects: the spill follows the stream, while the can's
 * aim and the droplets follow the mist. Sizing a bottle is a separate step, since the stream must
 * not shrink or grow in length with it.
 */
#include "scenes/puzzle/bottle.h"

#include "colouring/puzzle/sound.h"
#include "colouring/puzzle/spray.h"
#include "engine/input/collider.h"
#include "scenes/puzzle/level_liquid.h"

namespace pyxo::scenery::puzzle {
namespace {

// In the bottle's own units; see assets/art/puzzle/bottle.svg. Four units of liquid less the cap are 2.9 high, which
// is how the level manager knows a finished bottle.
constexpr float kUnitHeight = 0.85F;
constexpr float kCapHeight = 0.5F;
const Vec2 kLip{0.44, 4.4};
const Vec2 kNozzle{0.38, 4.68};
const Vec2 kLanding{2.88, 4.68};
const Rect kPressable{{-0.94, -0.4}, {0.94, 4.9}};

// From back to front. The stream and the spill share a place behind the liquid and the glass, and
// the can covers them all but for its mist.
enum Order { kBack, kStream, kLiquid, kGlass, kCanPaint, kCan, kMist };

class StageSized : public Component {
 public:
  // Fits the emission to the camera's view, so the main camera must exist by now. With twice the
  // usual half height, a speed of 2.4 to 4 becomes 4.8 to 8; rate and life stay as they are.
  void on_create() override {
    const float factor = main_camera().half_height / Camera::kUsualHalfHeight;
    Emission& emission = object().particles().emission;
    for (Emission::Range* range : {&emission.speed, &emission.size})
      *range = {range->low * factor, range->high * factor};
    emission.spread *= factor;
    emission.gravity *= factor;
  }
};

/// Joins the liquid to the stream along the bottle's lower wall.
class Spill : public Component {
 public:
  Handle<SpriteRenderer> stream;

  void on_frame() override {
    SpriteRenderer& spill = object().renderer();
    spill.set_enabled(stream->object().active());
    if (!spill.enabled()) return;
    spill.color = stream->color;
    spill.flip_x = object().world_angle() > 0;
  }
};

/// While the can is held it steps aside and points at the finger, wherever it was grabbed.
class Aim : public Component {
 public:
  Handle<Object> mist;

  // The finger is kept in the parent's space, because this object itself moves. After release the
  // last point stays, so the bottle goes back along the line it came by.
  void on_frame() override {
    constexpr float kSize = 0.66F;
    constexpr float kDegrees = -14;
    constexpr float kSeconds = 0.15F;
    const bool held = mist->active();
    if (held) finger_ = object().parent().to_local(input().pointer().world()).value_or(finger_);
    if (!held && aimed_ == 0) return;
    // Stepping aside takes 0.15 seconds and the return, at half the speed, 0.3. Letting go halfway
    // turns the movement round from where it is, without a jump.
    aimed_ = std::clamp(aimed_ + (held ? 1.F : -0.5F) * game_clock().frame_time / kSeconds, 0.F, 1.F);

    // The way from the bottle's origin to the mist's landing point once shrunk and tilted. Taking
    // it from the finger puts that landing point exactly under the finger when t is 1; when t is 0
    // the bottle rests at its origin, upright and at full size.
    const Vec2 reach = glm::angleAxis(glm::radians(kDegrees), Vec3(0, 0, 1)) * Vec3(kLanding * kSize, 0);
    const float t = eased(Ease::InOutSine, aimed_);
    object().set_position((finger_ - reach) * t).set_rotation(kDegrees * t).set_scale(std::lerp(1.F, kSize, t));
  }

 private:
  Vec2 finger_{};
  float aimed_ = 0;
};

/// The can's parts drop onto the bottle, with a chime.
class Unveiling : public Component {
 public:
  void on_start() override {
    object().set_scale({1.3, 1.1}).scale_to(1, 0.35).ease(Ease::OutBack);
    PlaySound::PlaySfx(object().sound(), true);
  }
};

/// Fly in the mist's colour for as long as it shows.
class Droplets : public Component {
 public:
  Handle<SpriteRenderer> mist;

  // The colour is copied only here, so the mist must have its colour before it is activated; a
  // later change does not reach the droplets until the next time.
  void on_enable() override {
    object().particles().color = mist->color;
    object().particles().play();
  }
};

Object& part(Object& parent, std::string name, std::string_view sprite, Order order, Vec2 at = {}) {
  return kit::sprite(parent, std::move(name), fmt::format("Puzzle/Bottle/{}", sprite), at, order);
}

Liquid& liquid_template(Object& templates) {
  auto& liquid = templates.add_child("Liquid").add<Liquid>();
  liquid.colorScaler = liquid.object().add_child("ColorScaler");
  liquid._renderer = part(*liquid.colorScaler, "Body", "Liquid", kLiquid).renderer();
  liquid._bottomRenderer = part(*liquid.colorScaler, "Bottom", "LiquidCap", kLiquid).renderer();
  liquid._unitSize = kUnitHeight;
  liquid._bottomRendererSize = kCapHeight;
  for (const std::uint32_t colour : kLiquidColours) liquid._groupColors.push_back(rgb(colour));
  return liquid;
}

// Needs the drag object to be set already. The can starts inactive and dragging starts disabled,
// both the component and its collider, which covers the same rectangle as the one on the root.
void add_can(Holder& bottle, Object& body) {
  Object& spray = kit::sound(body, "Spray", "puzzle/can").set_active(false);
  bottle._spray = spray;
  bottle._sprayColorInside = part(spray, "SprayColorInside", "CanPaint", kCanPaint);
  part(spray, "Can", "Can", kCan);
  sized_for_stage(kit::sparkles(spray, "Sparkles", {0, 3.6}, 0.8)).particles().play_on_start = true;

  Object& mist = spray.add_child("SprayColor").set_active(false);
  bottle._sprayInput = part(mist, "SprayInput", "Mist", kMist, kLanding);
  Object& droplets = kit::particles(
      mist, "Droplets", "Kit/Speck", kNozzle,
      {.rate = 110, .life = {0.16, 0.3}, .direction = {-38, 10}, .speed = {2.4, 4}, .size = {0.1, 0.3}}, kMist);
  sized_for_stage(droplets).add<Droplets>().mist = bottle._sprayInput->renderer();
  spray.add<Unveiling>();
  body.add<Aim>().mist = mist;

  auto& drag = bottle._drag->add<Drag>();
  drag.sprayColor = mist;
  drag.dragSound = "puzzle/spray";
  drag.set_enabled(false);
  bottle._drag->add<BoxCollider2D>(kPressable).set_enabled(false);
}

}  // namespace

Holder& bottle_template(Object& templates) {
  Object& root = kit::sound(templates, "Holder", "");
  auto& bottle = root.add<Holder>();
  root.add<BoxCollider2D>(kPressable);
  bottle._audio = root.sound();
  bottle._popClip = "puzzle/lift";
  bottle._putClip = "puzzle/put";
  bottle._liquidTransferClip = "puzzle/pour";
  bottle._liquidTemplate = liquid_template(templates);
  bottle._leftSideDeliverPoint = root.add_child("LeftLip", kLip * Vec2(-1, 1));
  bottle._rightSideDeliverPoint = root.add_child("RightLip", kLip);
  bottle._transferNearOffset = {1.7, 0.6};
  bottle._liquidLine = part(root.add_child("Stream"), "LiquidLine", "Stream", kStream).set_active(false).renderer();

  bottle._drag = root.add_child("Drag");
  Object& body = bottle._drag->add_child("Bottle");
  part(body, "Back", "Back", kBack);
  part(body, "Spill", "Spill", kStream).hide().add<Spill>().stream = bottle._liquidLine;
  bottle._content = body.add_child("Content");
  auto& level = bottle._content->add<LevelLiquid>();
  level.bottle = bottle;
  level.glass = part(body, "Glass", "Front", kGlass).renderer();
  level.order = kLiquid;
  add_can(bottle, body);

  // The liquid's template is a sibling of the root, not a child, so it needs its own pass. This
  // comes last because a visual added later would miss the layer.
  for (Object* top : {&root, &bottle._liquidTemplate->object()}) {
    for (Visual* visual : top->all_below<Visual>()) visual->set_layer(kBottlesLayer);
  }
  return bottle;
}

void size_bottle(Holder& bottle, float scale) {
  bottle.object().set_scale(scale);
  // The stream's length is set in world units, while its width goes with the bottle.
  Object& stream = bottle._liquidLine->object();
  // The parent undoes the bottle's scale, and the stream then takes it back for its width alone.
  // At a scale of 0.8 the parent gets 1.25, so the width comes to 0.8 x 1.25 x 0.8 = 0.8 and the
  // length to 0.8 x 1.25 = 1. The scale must not be zero.
  stream.parent().set_scale(1 / scale);
  stream.set_scale({scale, 1});
}

Object& sized_for_stage(Object& particles) { return particles.add<StageSized>().object(); }

}  // namespace pyxo::scenery::puzzle
