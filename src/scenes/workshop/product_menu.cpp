/*
 * Lays out the product menu as a row of tiles in a horizontal scroll list, each tied to a handler
 * of the controller. Four of the five start under a lock overlay, two with a video badge and two
 * with a price, and the controller is given that badge or label. Switching an overlay off sets off
 * its tile's stars.
 */
#include "workshop/product_menu.h"

#include "scenes/workshop/props.h"
#include "scenes/workshop/workshop_scenes.h"

namespace pyxo::scenery {
namespace {

using Menu = workshop::Pyxo_Makeup_Selection_Script;

constexpr float kTileStep = 2.85F;
constexpr float kListMargin = 0.3F;
const Vec2 kBadgeAt{0, -0.72};

// The number of tiles already in the list decides the place: the first is centred at 0.3 + 2.85 *
// 0.5 = 1.725, the second at 4.575. Anything else added to the list would shift the tiles after
// it.
Object& add_tile(Menu& menu, const char* name, const char* caption, const char* handler) {
  Object& list = *menu.selection->content;
  const Vec2 at{kListMargin + kTileStep * (list.child_count() + 0.5), -0.1};
  Object& tile = kit::button(list, name, fmt::format("Products/Tile_{}", name), at, call(menu, handler));
  tile.get<Button>().swell = 1.03;
  kit::title(tile, "Caption", caption, {0, -1.41}, 0.31);
  return tile;
}

/// Dims a tile and gives it an overlay, which leaves presses to the tile. It goes with a burst of stars.
Object& lock(Object& tile) {
  tile.renderer().color = rgb(0xe2dff2);
  Object& overlay = tile.add_child("Lock");
  kit::image(overlay, "Padlock", "Kit/Padlock", {0.86, 1.3});
  Object& stars = kit::sparkles(tile, "Stars", {});
  stars.add<AudioSource>("kit/magic");
  // The stars belong to the tile and not to the overlay, so they can still play once the overlay
  // is inactive. An overlay that goes within the first 0.2 seconds uses up the single reaction
  // silently.
  making::once(
      stars, [&overlay] { return !overlay.active(); },
      [&stars, opened_at = game_clock().time] {
        // A tile that was open before opens again as the scene starts, which is nothing to cheer.
        if (game_clock().time - opened_at < 0.2) return;
        stars.particles().play();
        stars.sound().play();
      });
  return overlay;
}

// The result is the badge, a child of the overlay. Hiding the badge alone does not count as
// opening the tile.
Object& lock_behind_video(Object& tile) {
  return kit::breathe(kit::image(lock(tile), "Video", "Kit/VideoBadge", kBadgeAt).set_scale(1.3));
}

// The price is only shown here, as text; no coins are taken.
Object& lock_behind_price(Object& tile, int price) {
  Object& overlay = lock(tile);
  kit::image(overlay, "Tag", "Kit/CoinBar", kBadgeAt);
  return kit::label(overlay, "Price", std::to_string(price), kBadgeAt + Vec2(0.2, 0.005));
}

// The panel starts inactive and with its CanvasGroup at 0, so both have to change before it can be
// seen.
Object& not_enough_coins(Object& ui) {
  Object& panel = kit::image(ui, "NotEnoughCoinPanel", "Kit/Panel", {0, -0.1}, Vec2(4.4, 2.2)).set_active(false);
  panel.add<CanvasGroup>(0.F);
  kit::image(panel, "Coins", "Kit/CoinsFew", {0, 0.36});
  kit::label(panel, "Text", "Not enough coins", {0, -0.52}, 0.36);
  return panel;
}

}  // namespace

void product_menu(Object& scene) {
  const kit::Stage stage = kit::stage(scene, "Products/Room");
  auto& menu = kit::controller<Menu>(scene);
  kit::twinkles(scene, "Twinkles", {0, 0.8}, {10, 4});

  // This must be set before the first add_tile, which reaches the list through it. The content is
  // 5 * 2.85 + 0.6 = 14.85 wide, so a sixth tile needs a larger factor.
  menu.selection = kit::scroll_list(stage.ui, "Tiles", {0, -0.25}, {kit::kStageSize.x, 4.6},
                                    ScrollView::Axis::Horizontal, 5 * kTileStep + 2 * kListMargin);
  Object& blush = add_tile(menu, "Blushon", "Blush", "blushon_btn");
  kit::breathe(kit::image(blush, "Blushon_Ind", "Kit/Hand", {0.6, -0.5}).set_rotation(40), 0.86, 0.4);
  menu.EyeShade = lock_behind_video(add_tile(menu, "EyeShade", "Eye Shadow", "eyelash_btn"));
  menu.Lipstick = lock_behind_video(add_tile(menu, "Lipstick", "Lipstick", "lipstick_btn"));
  menu.Mascara = lock_behind_price(add_tile(menu, "Mascara", "Mascara", "mascara_btn"), 150);
  menu.NailPolish = lock_behind_price(add_tile(menu, "NailPolish", "Nail Polish", "nail_paint_btn"), 250);

  kit::round_button(stage.ui, "Home_Button", "Home", Hue::Berry, kit::kTopLeft, call(menu, "home_btn"));
  menu.CoinBar = kit::coin_bar(stage.ui);
  menu.NotEnoughCoinPanel = not_enough_coins(stage.ui);
}

}  // namespace pyxo::scenery
