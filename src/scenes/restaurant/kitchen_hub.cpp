/*
 * Builds the street of shops from which a kitchen and a level are chosen. A tap on a shop calls
 * OpenSelectionPanel on the SelectionManager, and a tap on a level button calls its LoadScene. The
 * level pictures are loaded first, because the grids of the level panel read them from hub.Levels.
 */
#include "restaurant/kitchen_hub.h"

#include "restaurant/helper.h"
#include "restaurant/press_recorders.h"
#include "scenes/restaurant/diner.h"
#include "scenes/restaurant/restaurant_scenes.h"

namespace pyxo::scenery {
namespace {

using diner::art, diner::silent;
using restaurant::HubFood, restaurant::kLevelCount, restaurant::SelectionManager;

void add_level_grid(Object& frame, SelectionManager& hub, const HubFood& food) {
  // The foods' grids share one place in the frame, so they start at scale 0 and don't cover one
  // another.
  Object& grid = frame.add_child(std::string(food.grid), {1.25, -0.42}).set_scale(0).add_child("Grid");
  for (int i = 0; i < kLevelCount; ++i) {
    // Five to a row, centred across: i = 7 gives row 1 and column 2, so level 8 stands at (0,
    // 0.46).
    const std::div_t cell = std::div(i, 5);
    silent(kit::button(grid, fmt::format("{}{}", food.level_prefix, i + 1), hub.Levels[i]->path,
                       {0.98 * (cell.rem - 2), 0.92 * (1.5 - cell.quot)}, call(hub, "LoadScene")));
  }
}

Object& level_panel(Object& ui, SelectionManager& hub) {
  // The frame is moved in sixtieths of a unit, and is in the middle at (-48, -28).
  constexpr float kSteps = 60;
  Object& panel = kit::dimmer(ui, "SelectionLevel").set_active(false);
  // The size is multiplied by kSteps to make up for the small scale. The 2 extra units, one on
  // each side, cover the panel's shift of (0.8, 0.47).
  panel.set_scale(1 / kSteps).set_position(Vec2(48, 28) / kSteps).get<Image>().size = (kit::kStageSize + 2.F) * kSteps;
  // Scaled back to normal size, and parked (28 - 500) / 60, or nearly 8 units, below the middle.
  Object& frame = panel.add_child("Frame", {-100, -500}).set_scale(kSteps);
  kit::card(frame, "Card", "Pick a level", {8, 4.8}, call(hub, "SelectionLevelClose"));
  kit::image(frame, "Dish", art("Hub/Doily"), {-2.5, -0.42});
  kit::breathe(kit::image(frame, "icon", "", {-2.5, -0.42}), 1.05, 0.9);
  for (const HubFood& food : restaurant::kHubFoods) add_level_grid(frame, hub, food);
  return panel;
}

}  // namespace

void kitchen_hub(Object& scene) {
  const kit::Stage stage = kit::stage(scene, art("Hub/Street"));
  auto& hub = kit::controller<SelectionManager>(scene);
  kit::controller<restaurant::Helper>(scene, "Helper");
  kit::sound(stage.sounds, "s_btn", "kit/click");
  kit::twinkles(scene, "Twinkles", {0, 1.6}, {10, 2.4});
  for (int level = 1; level <= kLevelCount; ++level)
    hub.Levels.push_back(load_sprite(art(fmt::format("Level/{}", level))));

  for (int i = 0; const HubFood& food : restaurant::kHubFoods) {
    const std::string icon = art(fmt::format("Hub/Icon/{}", food.scene));
    // The food holds a pointer to a member, which picks the hub's field for its icon.
    hub.*food.icon = load_sprite(icon);
    const Vec2 at{2.56 * (i - 1.5), -0.75};
    Object& shop = kit::sprite(scene, std::string(food.button), art(fmt::format("Hub/Shop/{}", food.scene)), at, 2);
    shop.add<BoxCollider>(Rect{{-1.2, -1.4}, {1.2, 2.6}});
    shop.add<restaurant::GetName>();
    kit::on_tap(shop, call(hub, "OpenSelectionPanel")).targetScale = 1.04;
    // The count goes up here, after its last use in the round. It also gives the signs periods of
    // 1.2, 1.35 and so on, so they don't bob in step.
    kit::float_gently(kit::sprite(shop, "Sign", icon, {0, 1.78}, 1).set_scale(0.86), 0.07, 1.2 + 0.15 * i++);
  }

  const auto add_button = [&](const char* name, const char* icon, Hue hue, Vec2 at, const char* handler) {
    silent(kit::round_button(stage.ui, name, icon, hue, at, call(hub, handler)));
  };
  add_button("Home_Button", "Home", Hue::Berry, kit::kTopLeft, "home");
  add_button("Rate_Button", "Star", Hue::Gold, kit::kTopRight - Vec2(1.76, 0), "rate");
  add_button("More_Button", "Games", Hue::Mint, kit::kTopRight - Vec2(0.88, 0), "more");
  add_button("Privacy_Button", "Shield", Hue::Sky, kit::kTopRight, "policy");
  hub.SelectionLevel = level_panel(stage.ui, hub);
}

}  // namespace pyxo::scenery
