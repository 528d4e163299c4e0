/*
 * Builds what the makers' rooms share and offers the pieces each one adds for itself. The
 * constructor makes the sounds, bowl, spoon, hints and coin bar from the maker's recipe, and the
 * later calls hang layers, ingredients, colour bottles and the product's container on them.
 * Positions come from the recipe, so the art follows the places the maker moves things to. Much is
 * built in its waiting state, off to the side, at scale 0, transparent or disabled, for the maker
 * to bring in by name or through its fields.
 */
#include "scenes/workshop/maker_room.h"

namespace pyxo::scenery::making {
namespace {

using workshop::ColourMaker;
using workshop::MakerDrag;

/// In the bowl's space.
const Vec2 kSurface{0, 0.3};
const Vec2 kBowlLip{1.36, 0.39};

void stand(Object& object, float rest_y) {
  const Rect drawn = object.renderer().bounds();
  // The foot is in the object's own units, so it is scaled before being added to the resting
  // height: with a foot of -1, a scale of 0.5 and a rest of 0.2, the ground is at -0.3.
  const float foot = drawn.min.y + 0.08F;
  kit::cast_shadow(object, {foot, rest_y + foot * object.scale().y, drawn.size().x * 1.1F});
}

/// Keeps a part that many sorting orders behind its parent.
Object& behind_parent(Object& part, int orders) {
  // Worked out anew every frame, so the part keeps its distance when the parent's order changes.
  return every_frame(part, [orders](Object& self) { self.renderer().order = self.parent().renderer().order - orders; });
}

/// When the confetti flies, the product swells before turning rays, and coins leap from it into the coin bar.
void add_finale(Object& scene, Object& product, Vec2 coin_bar) {
  const Vec2 centre{0, -0.9};
  Object& rays = kit::sprite(scene, "Rays", "Workshop/Rays", centre).set_scale(0);
  Object& fanfare = kit::sound(scene, "Fanfare", "kit/fanfare");

  constexpr float kFlight = 0.8;
  constexpr float kPull = 7;
  // The starting speed that lands a coin 0.55 left of the coin bar's centre after kFlight. The
  // pull takes 7 * 0.8 * 0.8 / 2 = 2.24 off the height on the way, and the extra upward speed of 7
  // * 0.8 / 2 = 2.8 gives back 2.8 * 0.8 = 2.24. Life and speed have to keep to these values.
  const Vec2 leap = (coin_bar - Vec2(0.55, 0) - centre) / kFlight + Vec2(0, kPull * kFlight / 2);
  const float aim = glm::degrees(std::atan2(leap.y, leap.x));
  Object& coins = kit::particles(scene, "Reward", "Kit/Coin", centre,
                                 {.rate = 12,
                                  .duration = 0.8,
                                  .spread = Vec2(0.3),
                                  .life = {kFlight, kFlight},
                                  .direction = {aim - 2, aim + 2},
                                  .speed = {glm::length(leap), glm::length(leap)},
                                  .size = {0.7, 0.8},
                                  .gravity = kPull,
                                  .fade_in = 0.15,
                                  .fade_out = 0.1});

  // The confetti is looked up now, not when it starts to play, so "pp1" must already be in the
  // scene. In the action below, centre is a local and has to be copied, while the other captures
  // refer to objects that stay.
  once(
      rays, [&confetti = find("pp1").particles()] { return confetti.playing(); },
      [&, centre] {
        rays.scale_to(1, 0.6).ease(Ease::OutBack);
        rays.rotate_to(-60, 5).ease(Ease::Linear).repeat();
        tween_value(
            product, [] { return 1.F; }, [&product](float swell) { product.set_swell(swell); }, 1.15F, 0.5)
            .ease(Ease::OutBack);
        fanfare.sound().play();
        coins.particles().play();
        kit::twinkles(scene, "Twinkles", centre, {3.6, 3}, kStream).particles().emission.rate = 7;
      });
}

}  // namespace

// The stage is built from look_, as the parameter has been moved from, so the class has to declare
// look_ ahead of stage_.
MakerRoom::MakerRoom(Object& scene, workshop::Maker& maker, std::string look)
    : scene_(scene), maker_(maker), look_(std::move(look)), stage_(kit::stage(scene, look_ + "/Room")) {
  kit::win_sounds(stage_.sounds);
  kit::sound(stage_.sounds, "Entry", "kit/whoosh");
  kit::sound(stage_.sounds, "Down_Sound", "kit/pick");
  kit::sound(stage_.sounds, "Up_Sound", "kit/put");
  sound("Bowl_Sound", "workshop/pour_cream");
  kit::sparkles(scene, "Complete_Particle", {0, -0.5});
  kit::confetti(scene);

  add_bowl();
  // add_hints hangs the stirring hint on maker.obj, so the spoon has to be made and stored first.
  maker.obj = stirring(maker.recipe.stirring, look_ + "/Spoon");
  add_hints();

  Object& exit = kit::sprite(stage_.ui, "MainMenu_Button", kit::round_sprite("Home", Hue::Berry), kit::kTopLeft);
  kit::on_tap(exit, call(maker, "MainMenu_fun"));
  maker.CoinBar = kit::coin_bar(stage_.ui);
  kit::remove_ads_offer(stage_.ui, maker, kit::kTopLeft + Vec2(0.88, 0));
}

// In the scene's space, and taken from where the bowl will rest, not from where it is: it still
// waits at y -4.4 while the room is being built.
Vec2 MakerRoom::surface() const { return maker_.recipe.bowl_in.to + kSurface; }

void MakerRoom::add_bowl() {
  constexpr float kFoot = -0.86F;
  bowl_ = &kit::sprite(scene_, "Bowl", look_ + "/Bowl", {0, -4.4}, kBowl);
  layers_ = &bowl_->add_child("Layers", kSurface);
  kit::sprite(*bowl_, "Bowl_Front", look_ + "/BowlFront", {}, kBowlFront);
  indicator(*bowl_, "Bowl_Ind", {0, 1.1}, 1);
  kit::cast_shadow(*bowl_, {kFoot, maker_.recipe.bowl_in.to.y + kFoot, 2.5});
}

void MakerRoom::add_hints() const {
  // While something is carried, an arrow shows where it belongs.
  const auto destination = []() -> std::optional<Rect> {
    for (const MakerDrag* drag : live_components<MakerDrag>()) {
      if (drag->held()) return drag->drop_box();
    }
    return std::nullopt;
  };
  Object& target = pointer(scene_, "Drop_Ind", {}, [=] { return destination().has_value(); });
  every_frame(target, [=, &recipe = maker_.recipe, over_bowl = surface() + Vec2(0, 0.35)](Object& self) {
    const std::optional<Rect> box = destination();
    if (!box) return;
    // Boxes are told apart by value. For the jar the arrow points at its resting x, for an
    // ingredient it goes above the bowl, and for other boxes it uses their centre.
    const float x = box == recipe.filling.jar_box ? recipe.filling.jar_in.x : box->centre().x;
    self.set_position(box == recipe.item_box ? over_bowl : Vec2(x, -0.42));
  });

  // The spoon's indicator travels with the spoon, and so shows from the moment that comes in.
  const workshop::SpoonRow& row = maker_.recipe.stirring.spoon;
  // The arrows keep the recipe's own coordinates inside the holder, which shifts them back to
  // (0.45, 1) from the spoon. With a rest of (2, -1) the holder sits at (-1.55, 2).
  const Vec2 beside = Vec2(0.45, 1) - row.indicator_rest;
  Object& holder = every_frame(maker_.obj->add_child("SpoonHint", beside), [beside](Object& self) {
    self.set_position(beside + Vec2(0, self.parent().renderer().offset.y));
  });
  Object& arrows = kit::sprite(holder, row.indicator.name, "Workshop/StirHint", row.indicator_rest, kHint);
  Tween& loop =
      arrows.move_x_to(row.indicator_rest.x - 0.9F, 0.45).ease(Ease::InOutSine).yoyo().id(row.indicator.tween_id);
  if (maker_.recipe.stirring.shows_indicator) {
    loop.paused();
    arrows.hide();
  }
}

void MakerRoom::growing_layer(const char* name, std::string_view sprite, Vec2 at) const {
  kit::sprite(*layers_, name, sprite, at, kLayers).set_scale(0);
}

void MakerRoom::fading_layer(const char* name, std::string_view sprite) const {
  // The layer that the recipe pours into the jar gets a parent of its own to flow in, and is
  // masked by the bowl's opening. Its name must match filling.mixture exactly, or it merely fades.
  const bool poured_out = std::string_view(name) == maker_.recipe.filling.mixture;
  Object& layer = kit::sprite(poured_out ? layers_->add_child("Flow") : *layers_, name, sprite, {}, kLayers);
  layer.renderer().color.a = 0;
  if (!poured_out) return;
  layer.renderer().mask = bowl_->add<SpriteMask>(load_sprite("Workshop/BowlOpening"));
  // The lip is given in the bowl's space and the layer lives in that of "Layers", hence the
  // subtraction. The target comes to (1.68, 0.04).
  run_to_lip(layer, *bowl_, kBowlLip - kSurface + Vec2(0.32, -0.05));
}

Object& MakerRoom::ingredient(const workshop::Ingredient& item, const Stuff& stuff, float aim_x,
                              const char* lid) const {
  const auto art = [&](const char* part) { return fmt::format("Ingredient/{}{}", stuff.art, part); };
  const Vec2 rest = item.in.to;
  // Waits on the side it will rest on: a rest x of -2 starts at -7.2, and 0 starts at 7.2.
  Object& object = kit::sprite(scene_, item.name, art(""), {std::copysign(7.2F, rest.x), rest.y}, kItem);
  object.set_scale(item.scale);

  const Spout spout{stuff.flow, stuff.lip, item.pose, item.scale, surface() + Vec2(aim_x, 0)};
  Object& flow = stream(object, item.stream, art("_Bit"), spout);
  float top = object.renderer().bounds().max.y;
  // With a lid on, the indicator has to clear the lid and not just the bottle.
  if (lid) top = kit::sprite(object, lid, art("_Lid"), {}, kItem + 1).renderer().bounds().max.y;
  if (stuff.clear) {
    // Seen through a clear bottle, from back to front: the inside, the contents masked to its
    // shape, then the bottle itself.
    behind_parent(kit::sprite(object, "Glass", art("_Inside")), 2);
    Object& contents = behind_parent(kit::sprite(object, "Contents", art("_Contents")), 1);
    contents.renderer().mask = object.add<SpriteMask>(load_sprite(art("_Inside")));
    keep_level(contents, spout, flow);
  }
  indicator(object, item.indicator.name, {0, top + 0.08F}, item.indicator.children);
  stand(object, rest.y);
  if (item.sound) sound(item.sound, stuff.clip);
  return object;
}

void MakerRoom::add_colour_bottle(const workshop::Colour& colour) const {
  Object& bottle = kit::sprite(scene_, colour.bottle(), "Workshop/Flask", ColourMaker::kBottleAway, kItem);
  // The makers reach these four children by their numbers.
  kit::sprite(bottle, "Glass", fmt::format("Workshop/FlaskFront_{}", colour.name), {}, kItem + 3);
  kit::sprite(bottle, "Cork", "Workshop/Cork", {}, kItem + 2);
  Object& liquid = kit::sprite(bottle, "Liquid", fmt::format("Workshop/FlaskLiquid_{}", colour.name), {}, kItem + 1);
  stream(bottle, "Stream", fmt::format("{}_Material", colour.name),
         {Flow::Liquid, {0.06, 0.7}, ColourMaker::kBottlePose, 1, surface() - Vec2(0.35, 0)});

  // The maker drains the liquid by its height, so its foot has to stay at the bottom of the round belly.
  liquid.renderer().mask = bottle.add<SpriteMask>(load_sprite("Workshop/Flask_Inside"));
  every_frame(liquid, [](Object& self) {
    // Cancels the bottle's turn, so the liquid stays level, and finds which way is down in the
    // bottle's space. Upright, the foot is at (0, -0.78); with the bottle turned by 90 degrees, at
    // (-0.6, -0.18), which is again below the belly's centre.
    const float angle = -self.parent().rotation().z;
    const Vec2 down{std::sin(glm::radians(angle)), -std::cos(glm::radians(angle))};
    self.set_rotation(angle).set_position(Vec2(0, -0.18) + down * 0.6F);
  });
  // Comes after the four numbered children, so that it does not shift their numbers.
  indicator(bottle, colour.indicator().name, {0, 1.08}, colour.indicator().children);
  stand(bottle, ColourMaker::kBottleRest.y);
}

void MakerRoom::colour_choice(const workshop::Palette& palette) const {
  sound("Bottle_Sound", "workshop/glug");
  Object& bar = kit::sprite(scene_, "Bar", "Workshop/ColourBar", {7.57, -0.61}, kBars);
  for (float y = 1.4F; const workshop::Colour& colour : palette.colours) {
    const std::string name(colour.name);
    kit::on_tap(kit::sprite(bar, name, "Workshop/Swatch_" + name, {0, y}, kBars + 1), call(maker_, colour.handler));
    add_colour_bottle(colour);
    y -= 0.7F;
  }
  pointer(bar, "Bar_Ind", {0, 1.92}, [&maker = maker_] { return maker.color_name.empty(); });
}

Object& MakerRoom::stirring(const workshop::Stirring& stage, std::string_view spoon_sprite) const {
  sound(stage.spoon.sound, "workshop/stir");
  Object& bar = kit::masked_bar(scene_, stage.bar, stage.bar_out, 2.5, {stage.mask, 0, 2.5}, kBars);
  kit::sprite(bar, "Heart", "Kit/Heart", {1.5, 0}, kBars + 2);
  Object& spoon = kit::sprite(scene_, stage.spoon.object, spoon_sprite, {stage.spoon_in.to.x, 4.67}, kSpoon);
  // The resting height is clamped first, as the spoon's target may lie outside the range it is
  // allowed to move in.
  dip(spoon, surface(), stage.spoon.clamp.clamp(stage.spoon_in.to).y, stage.spoon.clamp.max.y);
  return spoon;
}

Object& MakerRoom::container(std::string_view sprite, Vec2 mouth, std::string_view particle) const {
  const workshop::Filling& filling = maker_.recipe.filling;
  Object& jar = kit::sprite(scene_, filling.jar, sprite, {7.4, filling.jar_in.y}, kAppliance);
  stand(jar, std::max(filling.jar_in.y, filling.on_show.y));
  // Needs maker_.CoinBar, which the constructor has set by the time a room asks for its container.
  add_finale(scene_, jar, maker_.CoinBar->position());
  stream(*bowl_, "Bowl_Particle", particle,
         {Flow::Liquid, kBowlLip, filling.pose, workshop::Maker::kTippedBowlScale, filling.jar_in + mouth});
  return jar;
}

void MakerRoom::cap_button(Object& cap, const char* handler, Object& jar, Vec2 hint_at) const {
  workshop::TapButton& button = kit::on_tap(cap, call(maker_, handler));
  button.targetScale = 1.04;
  button.buttonPressedSound = "kit/pop";
  button.set_enabled(false);
  tap_hint(cap, jar, hint_at);
}

Object& MakerRoom::add_buttons(Vec2 at) const {
  Object& next = next_button(scene_, at, call(maker_, "next_btn"));
  // A child of the next button, so that moving that one brings both along.
  Object& home = kit::sprite(next, "Home_Button", kit::round_sprite("Games", Hue::Sky), {0, -1.2}, kBars);
  kit::on_tap(home, call(maker_, "home_btn"));
  return next;
}

void MakerRoom::buttons_off_stage() const { add_buttons({7.4, 1.12}); }

void MakerRoom::buttons_hidden() const {
  // Set back, so that they never take a press that is meant for the colour bar.
  Object& next = add_buttons({}).set_position(Vec3(4.16, 1.12, 1));
  for (workshop::TapButton* button : next.all_below<workshop::TapButton>()) {
    // Whatever brings these buttons in has to undo both the disabling and the hiding.
    button->set_enabled(false);
    button->object().hide();
  }
}

}  // namespace pyxo::scenery::making
