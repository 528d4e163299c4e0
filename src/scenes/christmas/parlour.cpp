#include "scenes/christmas/parlour.h"

#include "engine/core/text.h"

namespace pyxo::scenery::parlour {
namespace {

using christmas::Category;

/// The view is about as high as the usual one at first, and a third higher once the zoom has stepped down to 1.09.
constexpr float kHalfHeight = 4.4F;
constexpr float kFirstZoom = 1.44F;

constexpr int kLockedItems[] = {3, 6};
constexpr float kPanelHeight = 4.8F;
constexpr float kPanelY = -0.42F;
constexpr float kTabPitch = 0.92F;

/// Their handlers ring a bell, so these buttons have no click of their own.
Object& without_click(Object& button) {
  button.get<Button>().sound.clear();
  return button;
}

/// The first backdrop is only what the zoomed-in camera sees, which loads in half the time. This puts the whole
/// room in its place for the zoom-out, having decoded it in the meantime.
class WholeRoom : public Component {
 public:
  WholeRoom(const Sprite* whole, Signal<>& zooming_out) : whole_(whole) {
    zooming_out.subscribe(*this, [this] { object().renderer().sprite = whole_; });
  }

  void on_frame() override {
    const bool drawn = !object().renderer().sprite->levels.empty();
    if (drawn) whole_->decode_ahead();
  }

 private:
  const Sprite* whole_;
};

/// Now and then, squeezes the open eyes to a hairline, with whatever lenses and lashes they wear, and shows shut ones.
class Blinking : public Component {
  void on_start() override { run(blink()); }

  Routine blink() {
    for (;;) {
      co_await seconds(3.7);
      set_shut(true);
      co_await seconds(0.13);
      set_shut(false);
    }
  }

  void set_shut(bool shut) {
    object().child("Eyes").set_scale({1, shut ? 0.001F : 1});
    object().child("ShutEyes").set_shown(shut);
  }
};

/// Lights a tab while its panel is open, and ticks it once something has been picked there.
class TabLook : public Component {
 public:
  explicit TabLook(const Category& category) : category_(category) {}

  void on_start() override {
    look_ = object().renderer();
    tick_ = object().child("Tick");
    on_frame();
  }
  void on_frame() override {
    look_->sprite = category_.panel->active() ? open_ : shut_;
    tick_->set_shown(category_.picked);
  }

 private:
  const Category& category_;
  Handle<SpriteRenderer> look_;
  Handle<Object> tick_;
  const Sprite* open_ = load_sprite("Christmas/TabOpen");
  const Sprite* shut_ = load_sprite("Christmas/Tab");
};

void bring_to_life(Object& room, const View& view) {
  const float scale = view.furniture_scale;
  Object& snow = kit::particles(room, "Snow", "Kit/Speck", view.window + Vec2(0, 0.25F * scale),
                                {.burst = 14,
                                 .rate = 12,
                                 .spread = Vec2(2.1, 2.4) * scale,
                                 .life = {2, 3.4},
                                 .direction = {263, 277},
                                 .speed = {0.25, 0.5},
                                 .size = {0.18, 0.45},
                                 .fade_in = 0.2,
                                 .floor = view.window.y - 1.5F * scale},
                                0);
  snow.particles().play_on_start = true;

  Object& lights = kit::twinkles(room, "Lights", view.tree + Vec2(0, 2.1F * scale), Vec2(1.7, 3) * scale);
  lights.particles().emission.rate = 6;
  lights.particles().emission.tints = {kWhite, rgb(0xffe27a)};

  Object& fire = kit::sprite(room, "Fire", "Christmas/Fire", view.hearth + Vec2(0, 0.36F * scale)).set_scale(scale);
  fire.scale_to(Vec2(0.95, 1.12) * scale, 0.37).ease(Ease::InOutSine).yoyo();
}

/// The kit's confetti, spread over the wider view that it falls in here.
void add_confetti(Object& scene) {
  constexpr float kWider = 1.35F;
  Object& confetti = scene.add_child("Confetti").set_scale(kWider);
  kit::confetti(confetti);
  for (ParticleSystem* burst : confetti.all_below<ParticleSystem>()) {
    burst->emission.spread *= kWider;
    burst->emission.speed.high *= kWider;
  }
}

}  // namespace

kit::Stage furnish(Object& scene, const View& view, Component& controller, Signal<>& zooming_out) {
  const kit::Stage stage = kit::stage(scene, view.backdrop, kHalfHeight);
  stage.camera.set_position(Vec3(view.camera, -10)).get<Camera>().zoom = kFirstZoom;
  stage.backdrop.set_scale(1);  // The room is drawn in world units.
  stage.backdrop.add<WholeRoom>(load_sprite(fmt::format("{}Whole", view.backdrop)), zooming_out);
  bring_to_life(scene.add_child("Room"), view);
  add_confetti(scene);

  for (int n = 1; n <= 5; ++n) {
    kit::sound(stage.sounds, fmt::format("Button{}", n), fmt::format("christmas/bell{}", n));
    kit::sound(stage.sounds, fmt::format("Win_Sound{}", n), fmt::format("christmas/carol{}", n));
  }
  without_click(
      kit::round_button(stage.ui, "Back_Button", "Back", Hue::Berry, kit::kTopLeft, call(controller, "back_btn")));
  return stage;
}

void add_exit(Object& ui, std::string name, std::string_view icon, Hue hue, float y, Action action) {
  without_click(kit::round_button(ui, std::move(name), icon, hue, {6.2, y}, std::move(action))).set_scale(1.12);
}

Object& add_face(Object& parent, Vec2 at) {
  Object& face = parent.add_child("Face", at);
  kit::sprite(face, "Character_Blushon", "", {}, 3).hide();
  kit::sprite(face, "Character_EyeShadow", "", {}, 3).hide();
  kit::sprite(face, "Character_EyeBrow", "Christmas/BareBrows", {}, 4);
  kit::sprite(face, "Character_Lips", "Christmas/BareLips", {}, 4);
  kit::sprite(face, "Character_Sticker", "", {}, 6).hide();

  kit::sprite(face, "ShutEyes", "Christmas/ShutEyes", {}, 5).hide();
  face.add<Blinking>();

  const Vec2 lids_meet{0, 0.17F * kCloseUpScale};
  Object& eyes = face.add_child("Eyes", lids_meet);
  kit::sprite(eyes, "Eyeballs", "Christmas/Eyeballs", -lids_meet, 4);
  kit::sprite(eyes, "Character_Lens", "", -lids_meet, 4).hide();
  kit::sprite(eyes, "Eyelids", "Christmas/Eyelids", -lids_meet, 5);
  kit::sprite(eyes, "Character_EyeLash", "", -lids_meet, 5).hide();
  return face;
}

christmas::Sprites items_of(std::string_view sprite_prefix) {
  return kit::numbered_sprites([&](int number) { return fmt::format("Christmas/{}{}", sprite_prefix, number); });
}

Object& holder(Object& templates, std::string name, const Category& category, int order) {
  return kit::sprite(templates, std::move(name), category.sprites.front()->path, {}, order).set_scale(0.3);
}

// The canvas lies behind her, so that an item on its way to her is seen in front of the panel that it leaves.
Wardrobe::Wardrobe(Object& scene, Component& controller, const Layout& layout)
    : controller_(controller), layout_(layout), canvas_(kit::canvas(scene, "Wardrobe", "Default", 1)) {
  // The rail runs off the left edge of the stage.
  const float columns = static_cast<float>(layout.tab_columns);
  const Vec2 size{(columns + 0.5F) * kTabPitch + 0.14F, kPanelHeight};
  kit::image(canvas_, "Rail", "Christmas/TabRail", {kit::kTopLeft.x + (columns - 1.5F) * kTabPitch / 2, kPanelY}, size);
}

void Wardrobe::add(std::string_view name, const Category& category) {
  const kit::ItemPanel panel = kit::item_panel(canvas_, fmt::format("{}_Panel", name), {layout_.panel_x, kPanelY},
                                               {.height = kPanelHeight, .cell = layout_.cell});
  kit::image(panel.card, "Garland", "Christmas/Garland", {0, kPanelHeight / 2}).set_scale(layout_.cell.x / 1.14F);
  category.panel = panel.card.set_active(tabs_ == 0);
  category.scroll = panel.list;
  category.sprites = items_of(category.sprite_prefix);
  for (int number = 1; number <= std::ssize(category.sprites); ++number) {
    add_item(panel, lower_case(name) + "_panel_work", category, number);
  }
  add_tab(name, category);
}

void Wardrobe::add_tab(std::string_view name, const Category& category) {
  const std::div_t place = std::div(tabs_++, layout_.tab_columns);
  const Vec2 at = Vec2(kit::kTopLeft.x, kPanelY) + Vec2(place.rem, 2 - place.quot) * kTabPitch;
  Object& tab = without_click(kit::button(canvas_, fmt::format("{}_Button", name), "Christmas/Tab", at,
                                          call(controller_, lower_case(name) + "_button")));
  kit::image(tab, "Icon", fmt::format("Christmas/Tab/{}", name));
  kit::image(tab, "Tick", "Christmas/Tick", {0.3, 0.3});
  tab.add<TabLook>(category);
}

void Wardrobe::add_item(const kit::ItemPanel& panel, const std::string& handler, const Category& category, int number) {
  // An icon comes with its ground, since the first child's place belongs to the lock cover, which lies over both.
  const std::string icon = fmt::format("Christmas/Icon/{}{}", category.sprite_prefix, number);
  Object& item = without_click(
      kit::button(*panel.list.content, std::to_string(number), icon, panel.next_place(), call(controller_, handler)));
  if (std::ranges::count(kLockedItems, number) == 0) return;

  item.get<Button>().set_enabled(false);
  without_click(kit::button(item, "Lock", layout_.lock_cover, {}, call(controller_, "unlock_by_video")));
  category.ad_locked.emplace_back(item);
}

}  // namespace pyxo::scenery::parlour
