/*
 * Builds the hub: a sideways scrolling row of mode tiles, with round Home and More buttons in the
 * top corners. The controller is made first because the buttons take actions bound to it. The
 * scroll list must be stored in hub.selection before the first add_tile, which puts its tile into
 * that list's content. Two of the three tiles then go through lock(), which covers them with a
 * rewarded-video button.
 */
#include "shell/hub.h"

#include "colouring/puzzle/level_store.h"
#include "scenes/kit/kit.h"
#include "scenes/puzzle/puzzle_scenes.h"
#include "scenes/shell/shell_scenes.h"

namespace pyxo::scenery {
namespace {

using Hub = Pyxo_Makeup_Main_Selection_Script;

constexpr float kTileStep = 3.6F;
constexpr float kListMargin = 0.45F;

Object& add_tile(Hub& hub, const char* name, const char* mode, const char* caption, const char* handler) {
  Object& list = *hub.selection->content;
  // Placed by the number of tiles already there, so call order is screen order: centres at 0.45 +
  // 3.6 * 0.5 = 2.25, then 5.85, then 9.45.
  const Vec2 at{kListMargin + kTileStep * (list.child_count() + 0.5), 0};
  Object& tile = kit::button(list, name, fmt::format("Shell/Tile_{}", mode), at, call(hub, handler));
  tile.get<Button>().swell = 1.03;
  kit::title(tile, "Caption", caption, {0, -1.46}, 0.34);
  return tile;
}

void lock(Object& tile, Hub& hub) {
  tile.get<Button>().set_enabled(false);
  Object& overlay = kit::button(tile, "Lock", "Shell/TileVeil", {}, call(hub, "ShowRewardedVideo"));
  overlay.get<Button>().swell = 1.02;
  kit::image(overlay, "Padlock", "Kit/Padlock", {1.1, 1.42});
  kit::breathe(kit::image(overlay, "Video", "Kit/VideoBadge", {0, -0.68}).set_scale(1.5));
}

}  // namespace

void hub(Object& scene) {
  const kit::Stage stage = kit::stage(scene, "Shell/HubRoom");
  auto& hub = kit::controller<Hub>(scene);
  puzzle_managers(scene);
  hub.hand_over_next_level = colouring::start_next_easy_level;
  kit::twinkles(scene, "Twinkles", {0, 0.8}, {10, 4});

  // The last argument allows for three tiles and two margins, 11.7 in all, so a fourth tile needs
  // the 3 raised.
  hub.selection = kit::scroll_list(stage.ui, "Tiles", {0, -0.35}, {kit::kStageSize.x, 4.6},
                                   ScrollView::Axis::Horizontal, 3 * kTileStep + 2 * kListMargin);
  add_tile(hub, "MakeupWorkshop", "Workshop", "Make Makeup", "Makeup_btn");
  lock(add_tile(hub, "ColoringPuzzle", "Puzzle", "Colour Sort", "PlayColoringGame"), hub);
  lock(add_tile(hub, "PaintColor", "Painting", "Painting", "paintgame"), hub);

  kit::round_button(stage.ui, "Home_Button", "Home", Hue::Berry, kit::kTopLeft, call(hub, "HomeBtn"));
  kit::round_button(stage.ui, "More_Button", "Games", Hue::Mint, kit::kTopRight, call(hub, "more"));
}

}  // namespace pyxo::scenery
