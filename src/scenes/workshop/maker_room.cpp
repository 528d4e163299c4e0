#include "scenes/workshop/maker_room.h"

#include "engine/core/text.h"

namespace pyxo::scenery {
namespace {

using namespace maker_order;

/// Keeps the liquid of a round bottle level, and at the bottom, however the bottle is tipped.
class LevelLiquid : public Component {
  void on_frame() override {
    const Vec2 belly{0, -0.18};
    const float angle = -object().parent().rotation().z;
    const Vec2 down{std::sin(glm::radians(angle)), -std::cos(glm::radians(angle))};
    object().set_rotation(angle).set_position(belly + down * 0.6F);
  }
};

class ShownWhileOn : public Component {
 public:
  Handle<Component> watched;

  void on_frame() override { object().set_shown(watched && watched->enabled()); }
};

}  // namespace

MakerRoom::MakerRoom(Object& scene, workshop::Maker& maker, std::string_view backdrop)
    : scene_(scene), maker_(maker), stage_(kit::stage(scene, backdrop)) {
  kit::win_sounds(stage_.sounds);
  kit::sound(stage_.sounds, "Entry", "kit/whoosh");
  kit::sound(stage_.sounds, "Down_Sound", "kit/pick");
  kit::sound(stage_.sounds, "Up_Sound", "kit/put");
  sound("Spoon_Sound", "workshop/stir");
  sound("Bottle_Sound", "workshop/glug");
  sound("Bowl_Sound", "workshop/pour_cream");
  kit::sparkles(scene, "Complete_Particle", {0, -0.5});
  kit::confetti(scene);

  Object& exit = kit::sprite(stage_.ui, "MainMenu_Button", kit::round_sprite("Home", Hue::Berry), kit::kTopLeft);
  kit::on_tap(exit, call(maker, "MainMenu_fun"));
  maker.CoinBar = kit::coin_bar(stage_.ui);
  kit::remove_ads_offer(stage_.ui, maker, kit::kTopLeft + Vec2(0.88, 0));
}

void MakerRoom::indicator(Object& over, std::string name, Vec2 at, int children) {
  // The makers bob their indicators by up to 0.8, which the small holder tames.
  constexpr float kTaming = 0.42F;
  Object& holder = over.add_child("Hint", at).set_scale(kTaming);
  Object& arrow = kit::sprite(holder, std::move(name), "Kit/Arrow", {}, kHint).set_scale(1 / kTaming).hide();
  const Vec2 places[] = {{0.46, 0.5}, {-0.44, 0.36}, {-0.28, 0.72}};
  for (int i = 0; i < children; ++i)
    kit::sprite(arrow, "Sparkle", "Kit/Sparkle", places[i], kHint).set_scale(0.7).hide();
}

Object& MakerRoom::bowl(std::string_view look, float rest_y) {
  constexpr float kFoot = -0.86F;
  Object& bowl = kit::sprite(scene_, "Bowl", fmt::format("Workshop/Bowl_{}", look), {0, -4.4}, kBowl);
  layers_ = &bowl.add_child("Layers", {0, 0.3});
  kit::sprite(bowl, "Bowl_Front", fmt::format("Workshop/BowlFront_{}", look), {}, kBowlFront);
  indicator(bowl, "Bowl_Ind", {0, 1.1}, 1);
  kit::cast_shadow(bowl, {kFoot, rest_y + kFoot, 2.5});
  return bowl;
}

Object& MakerRoom::growing_layer(const char* name, std::string_view sprite, Vec2 at) const {
  return kit::sprite(*layers_, name, sprite, at, kLayers).set_scale(0);
}

Object& MakerRoom::fading_layer(const char* name, std::string_view sprite) const {
  Object& layer = kit::sprite(*layers_, name, sprite, {}, kLayers);
  layer.renderer().color.a = 0;
  return layer;
}

Object& MakerRoom::ingredient(const Ingredient& item, const char* indicator_name) const {
  Object& object = kit::sprite(scene_, item.name, item.sprite, {std::copysign(7.2F, item.rest.x), item.rest.y}, kItem);
  const Rect drawn = object.renderer().bounds();
  indicator(object, indicator_name ? indicator_name : fmt::format("{}_Ind", item.name), {0, drawn.max.y + 0.05});
  const float foot = drawn.min.y + 0.08F;
  kit::cast_shadow(object, {foot, item.rest.y + foot, drawn.size().x * 1.1F});
  return object;
}

Object& MakerRoom::flow(Object& item, const Flow& flow) {
  const bool liquid = flow.kind == Flow::Kind::Liquid;
  const float scatter = liquid ? 0.6F : 16;
  return kit::particles(item, flow.name, flow.particle, flow.mouth,
                        {.rate = liquid ? 260.F : 34.F,
                         .spread = Vec2(liquid ? 0 : 0.22F),
                         .life = {2, 2},
                         .direction = {flow.direction - scatter, flow.direction + scatter},
                         .speed = {flow.speed * (liquid ? 0.99F : 0.6F), flow.speed},
                         .size = {liquid ? 0.95F : 0.7F, 1.05},
                         .growth = liquid ? 0.3F : 1,
                         .spin = liquid ? Emission::Range{} : Emission::Range{-260, 260},
                         .gravity = 7,
                         .fade_out = 0,
                         .floor = flow.floor},
                        kStream);
}

Object& MakerRoom::colour_bottle(std::string_view colour) const {
  const std::string name = fmt::format("{}_Bottle", colour);
  Object& bottle = kit::sprite(scene_, name, "Workshop/Flask", {-6.16, -1.23}, kItem);
  // The makers reach these four children by their numbers.
  kit::sprite(bottle, "Glass", fmt::format("Workshop/FlaskFront_{}", colour), {}, kItem + 3);
  kit::sprite(bottle, "Cork", "Workshop/Cork", {}, kItem + 2);
  Object& liquid = kit::sprite(bottle, "Liquid", fmt::format("Workshop/FlaskLiquid_{}", colour), {0, -0.78}, kItem + 1);
  flow(bottle, {"Stream", Flow::Kind::Liquid, fmt::format("{}_Material", colour), {0, 0.72}, -25, 1.1});

  liquid.renderer().mask = bottle.add<SpriteMask>(load_sprite("Workshop/Flask_Inside"));
  liquid.add<LevelLiquid>();
  indicator(bottle, name + "_Ind", {0, 1.08}, colour == "Red" ? 2 : 3);
  kit::cast_shadow(bottle, {-0.7, -1.93, 1.2});
  return bottle;
}

void MakerRoom::colour_choice(std::initializer_list<const char*> colours) const {
  Object& bar = kit::sprite(scene_, "Bar", "Workshop/ColourBar", {7.57, -0.61}, kBars);
  for (float y = 1.4F; const char* colour : colours) {
    Object& swatch = kit::sprite(bar, colour, fmt::format("Workshop/Swatch_{}", colour), {0, y}, kBars + 1);
    kit::on_tap(swatch, call(maker_, lower_case(colour) + "_btn"));
    colour_bottle(colour);
    y -= 0.7F;
  }

  // Until a colour has been chosen, the bar is what wants pressing.
  Object& arrow = kit::float_gently(kit::sprite(bar, "Bar_Ind", "Kit/Arrow", {0, 1.92}, kHint), 0.18, 0.3);
  for (workshop::TapButton* swatch : bar.all_below<workshop::TapButton>()) {
    swatch->ButtonPressedEvent.subscribe(arrow, [&arrow](auto&) { arrow.hide(); });
  }
}

Object& MakerRoom::spoon(const char* name) const {
  return kit::sprite(scene_, name, "Workshop/Spoon", {0.35, 4.67}, kSpoon);
}

void MakerRoom::spoon_indicator(const char* tween_id, Vec2 rest) const {
  Object& holder = scene_.add_child("SpoonHint", Vec2(0.75, 0.15) - rest);
  Object& hand = kit::sprite(holder, "Spoon_Ind", "Workshop/StirHint", rest, kHint).hide();
  hand.move_x_to(rest.x - 0.9F, 0.45).ease(Ease::InOutSine).yoyo().id(tween_id).paused();
}

void MakerRoom::progress_bar(const char* name, const char* mask) const {
  Object& bar = kit::masked_bar(scene_, name, {0.19, 3.93}, 2.5, {mask, 0, 2.5}, kBars);
  kit::sprite(bar, "Heart", "Kit/Heart", {1.5, 0}, kBars + 2);
}

void MakerRoom::tap_hint(Object& button, Object& parent, Vec2 at) {
  Object& hand = kit::sprite(parent, button.name() + "_Ind", "Kit/Hand", at, kHint).set_rotation(30).hide();
  kit::breathe(hand, 0.85, 0.3).add<ShownWhileOn>().watched = button.get<workshop::TapButton>();
}

void MakerRoom::finish_buttons() const {
  Object& next = kit::sprite(scene_, "Next_Button", "Kit/Next", {7.2, 1.12}, kBars);
  kit::on_tap(next, call(maker_, "next_btn"));
  Object& home = kit::sprite(next, "Home_Button", kit::round_sprite("Games", Hue::Sky), {0, -1.2}, kBars);
  kit::on_tap(home, call(maker_, "home_btn"));
}

}  // namespace pyxo::scenery
