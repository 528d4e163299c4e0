/*
 * Builds the furniture of a salon scene and stores in the controller handles to the pieces it
 * works with. `furnish` has to run first, since it creates the side panel and its "Tabs" object,
 * which `add_tab` and `open_first` look up through the controller. `open_first` belongs at the
 * end, once the tabs exist and the controller's panel array is filled. The late buttons, the dim
 * screen and the cartoon frame start inactive, and the hearts start at scale zero.
 */
#include "scenes/salon/studio.h"

#include "shell/game_state.h"

namespace pyxo::scenery::studio {
namespace {

using salon::Studio;

/// The side panel's positions are in units of this size.
constexpr float kPanelUnit = 0.013F;

// The dock shrinks positions by the unit and the panel's inverse scale undoes that for its
// contents, so only the panel's own position is in small units. With the panel at `slide.shown`
// the two offsets cancel and its contents lie in plain stage units. A panel 100 units away from
// there is 100 * 0.013 = 1.3 stage units off.
void add_side_panel(Object& ui, Studio& controller, const Studio::Slide& slide, const Rect& tray) {
  Object& dock = ui.add_child("Dock", -slide.shown * kPanelUnit).set_scale(kPanelUnit);
  controller.SideMainPanel = dock.add_child("SideMainPanel", slide.hidden).set_scale(1 / kPanelUnit);
  kit::panel(*controller.SideMainPanel, "Tray", tray.centre(), tray.size(), "Salon/Tray");
  controller.SideMainPanel->add_child("Tabs");
}

void add_hearts(Object& ui, Studio& controller, const Studio::Slide& slide) {
  Object& holder = ui.add_child("HeartDock", {0.12, 0});
  controller.HeartPanel = kit::image(holder, "HeartPanel", "Salon/HeartPanel", slide.hidden);
  for (int i = 0; i < 3; ++i) {
    // The hearts stand at heights 0.7, 0 and -0.7, from "Heart1" down to "Heart3", and stay
    // invisible until something scales them up.
    kit::image(*controller.HeartPanel, fmt::format("Heart{}", i + 1), "Kit/Heart", {0, 0.7 * (1 - i)}).set_scale(0);
  }
}

/// A button that waits out of sight, and then asks to be pressed. Its handler makes the sound.
Object& late_button(Object& ui, const std::string& name, std::string_view path, Vec2 at, const Action& action) {
  // The holder does the breathing, so the button's own scale stays free. Only the button is
  // switched off, not its holder.
  Object& button = kit::image(kit::breathe(ui.add_child(name + "_Holder", at)), name, path);
  kit::on_tap(button, action).buttonDownSound.clear();
  return button.set_active(false);
}

Object& magic(Object& scene, Vec2 at) {
  const std::vector<Color> gold{kWhite, rgb(0xffe27a), kit::kGold};
  const std::vector<Color> sweets{kit::kBerry, rgb(0xff8fbf), kit::kLilac, kit::kMint, kit::kSky};
  Object& root = scene.add_child("Particle", at);
  kit::particles(root, "RisingStars", "Kit/Sparkle", {0, -2.4},
                 {.burst = 14,
                  .rate = 60,
                  .duration = 1.3,
                  .spread = {3.2, 0.4},
                  .life = {1, 1.6},
                  .direction = {82, 98},
                  .speed = {2, 4.2},
                  .size = {0.5, 1.3},
                  .spin = {-120, 120},
                  .tints = gold});
  for (const float side : {-1.F, 1.F}) {
    // The direction ranges mirror each other around 90: 60 to 88 for the left emitter and 92 to
    // 120 for the right one.
    kit::particles(root, side < 0 ? "LeftHearts" : "RightHearts", "Kit/Heartlet", {side * 3, -2.6},
                   {.burst = 10,
                    .rate = 22,
                    .duration = 1,
                    .life = {1.4, 2},
                    .direction = {76 + side * 16, 104 + side * 16},
                    .speed = {4.5, 8},
                    .size = {0.6, 1.3},
                    .spin = {-90, 90},
                    .gravity = 3,
                    .drag = 0.8,
                    .tints = sweets});
  }
  kit::particles(root, "Bubbles", "Salon/Bubble", {0, -2.2},
                 {.burst = 8,
                  .rate = 26,
                  .duration = 1.2,
                  .spread = {5, 1.4},
                  .life = {1.4, 2.1},
                  .direction = {75, 105},
                  .speed = {1.4, 3},
                  .size = {0.35, 1.1},
                  .growth = 1.3,
                  .fade_in = 0.1});
  kit::particles(root, "StarBurst", "Kit/Sparkle", {0, 0.6},
                 {.burst = 60,
                  .rate = 50,
                  .duration = 1,
                  .life = {0.9, 1.5},
                  .speed = {3, 9},
                  .size = {0.7, 1.7},
                  .growth = 0.5,
                  .spin = {-160, 160},
                  .drag = 1.8,
                  .fade_in = 0.15,
                  .tints = gold});
  return root;
}

void add_sounds(Object& sounds) {
  // The first of each pair names the sound's object and the second its clip, so a new sound needs
  // only a new row.
  constexpr std::pair<const char*, const char*> kClips[] = {
      {"PanelsInSouns", "kit/whoosh"}, {"MainPanel_Sound", "kit/pop"},  {"PanelSound1", "salon/swish"},
      {"PanelSound2", "salon/pluck"},  {"PanelSound3", "salon/jingle"}, {"PanelSound4", "salon/flutter"},
      {"BtnSound", "kit/click"},       {"MagicSound", "kit/magic"},     {"SS_Sound", "salon/shutter"},
      {"CartoonSound", "salon/tada"},
  };
  for (const auto& [name, clip] : kClips) kit::sound(sounds, name, clip);
}

}  // namespace

void furnish(Object& scene, const kit::Stage& stage, Studio& controller, const Layout& layout) {
  // `chosen` refers to the game state itself, so the fallback to character 1 is stored there. A
  // choice that has already been made is kept.
  if (std::string& chosen = GameManager::Instance().Char_No; chosen.empty()) chosen = salon::char_no_of(1);
  add_side_panel(stage.ui, controller, layout.slides.side_panel, layout.tray);
  add_hearts(stage.ui, controller, layout.slides.hearts);
  kit::on_tap(kit::image(stage.ui, "home", kit::round_sprite("Home", Hue::Berry), kit::kTopLeft),
              call(controller, "MainMenu_fun"));
  controller.FrameBtn =
      late_button(stage.ui, "FrameBtn", "Salon/Camera", {-4.55, -2.22}, call(controller, "FrameNextBtn"));
  controller.NextBtn = late_button(stage.ui, "NextBtn", "Kit/Next", {4.3, -2.05}, call(controller, "BackLS_Btn"));
  add_sounds(stage.sounds);

  controller.Particle = magic(scene, layout.subject);
  // At order 45 the dim screen lies behind the photo's picture at 50 and frame at 80. The twinkles
  // are its children, so they appear and vanish with it.
  controller.DimScreen = kit::sprite(scene, "DimScreen", "Salon/PhotoStage", {}, kDimOrder).set_active(false);
  kit::twinkles(*controller.DimScreen, "Twinkles", {}, kit::kStageSize, kDimOrder + 1);
  Object& holder = photo_holder(scene, "Cartoon", {}, Vec2(layout.cartoon_scale));
  // The holder divides by `cartoon_scale`, so the frame starts at 1.5 times its final size. For a
  // scale of 0.8 the holder has 1.25 and the frame 1.2, which shows as 1.5; at 0.8 it shows as 1.
  controller.CartoonFrame = kit::sprite(holder, "CartoonFrame", layout.cartoon, {}, kFrameOrder + 1)
                                .set_scale(layout.cartoon_scale * 1.5F)
                                .set_active(false);
}

// The tab's name has to be its panel's name plus "_Button", because `open_first` finds it that
// way. The word "Dress" gives the tab "Dress_Panel_Button" for the panel "Dress_Panel".
void add_tab(Studio& controller, std::string_view word, Vec2 at) {
  Object& tab = kit::button(controller.SideMainPanel->child("Tabs"), fmt::format("{}_Panel_Button", word),
                            "Icon_Square", at, call(controller, "MainPanel_Btn"));
  tab.get<Button>().sound.clear();
  kit::image(tab, "Icon", fmt::format("Salon/Tab/{}", word));
}

// The panel to keep is recognised by identity, not by name, and its own scale and state are left
// as they are. A panel that is missing from the array would therefore leave all those in it
// folded.
void open_first(const Studio& controller, const Object& panel) {
  for (const Handle<Object>& other : controller.MainPanel_Array) {
    if (other.get() != &panel) other->set_scale(Studio::kFoldedScale).set_active(false);
  }
  controller.SideMainPanel->child("Tabs").child(panel.name() + "_Button").renderer().load("Icon_SquareSelected");
}

kit::ItemPanel shelf(Object& parent, std::string name, Vec2 at, float height, Studio& controller, const Stock& stock) {
  const kit::ItemPanel panel = kit::item_panel(parent, std::move(name), at, {.height = height});
  // The item's name serves both as the button's name and as the end of its icon's path, so each
  // item needs a sprite under "Salon/Icon/". One handler serves the whole card.
  const auto add = [&](const std::string& item) {
    panel.add_item(item, "Salon/Icon/" + item, call(controller, stock.handler), "Icon_Circle")
        .get<Button>()
        .sound.clear();
  };
  // Added before the stock, so that the clearing button comes first on the card.
  if (stock.clearable) add(std::string(salon::kClearItem));
  std::ranges::for_each(stock.items, add);
  return panel;
}

Object& photo_holder(Object& parent, std::string name, Vec2 final_place, Vec2 final_scale) {
  // A child at place p and scale s lands at the holder's place plus p / s, which cancels the
  // subtraction here, and its scale becomes s / s = 1. For p = (2, 1) and s = 0.5 the holder sits
  // at (-4, -2.27) with scale 2, and the child ends at (0, -0.27). Neither part of the scale may
  // be zero.
  return parent.add_child(std::move(name), kPhotoPlace - final_place / final_scale).set_scale(1.F / final_scale);
}

}  // namespace pyxo::scenery::studio
