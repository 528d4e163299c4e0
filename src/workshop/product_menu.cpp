/*
 * Lets the player choose a product, and opens locked ones by a rewarded video or for coins. Blush
 * is always open; the other four each keep a saved key, and a value of 1 means open. Choosing an
 * open product stores its name for the market and goes there, while unlocking only updates the
 * tile, so a further tap is needed to go shopping.
 */
#include "workshop/product_menu.h"

#include "engine/core/text.h"
#include "shell/ads_controller.h"
#include "shell/auto_scroll.h"
#include "shell/game_state.h"
#include "shell/main_menu.h"
#include "shell/music.h"
#include "shell/purse.h"
#include "shell/remove_ads.h"
#include "shell/routes.h"

namespace pyxo::workshop {
namespace {

using Menu = Pyxo_Makeup_Selection_Script;

void go_shopping_for(const char* making_name) {
  Christmas_GameManager::Instance().making_name = making_name;
  leave_by_route("market");
}

}  // namespace

const Menu::Product Menu::kLipstick{"lipstick", "LipstickOpen", "Lipstick", &Menu::Lipstick};
const Menu::Product Menu::kMascara{"mascara", "MascaraOpen", "Mascara", &Menu::Mascara};
const Menu::Product Menu::kNailPolish{"nails", "NailOpen", "NailPolish", &Menu::NailPolish};
const Menu::Product Menu::kEyeShade{"eyeshade", "EyeShadeOpen", "EyeShade", &Menu::EyeShade};

Handlers Menu::handlers() {
  return {HANDLER(blushon_btn), HANDLER(lipstick_btn),   HANDLER(eyelash_btn),
          HANDLER(mascara_btn), HANDLER(nail_paint_btn), HANDLER(home_btn)};
}

// Unlocking again at each start brings the tiles into line with the saved keys. When kAllUnlocked
// is 1 it also saves each product's own key.
void Menu::on_start() {
  kCoins.show_on(*CoinBar);
  background_music().play_if_silent();
  for (const Product& product : {kLipstick, kMascara, kNailPolish, kEyeShade}) {
    if (product.open() || saved().get_int(kAllUnlocked) == 1) unlock(product);
  }
  run(show_the_list());
}

// The second scroll starts 0.6 seconds after the first, which takes 0.5, so the two do not
// overlap.
Routine Menu::show_the_list() {
  co_await seconds(0.2);
  run(AutoScroll(selection, 0, 1, 0.5));
  co_await seconds(0.6);
  run(AutoScroll(selection, 1, 0, 0.5));
}

void Menu::blushon_btn() { go_shopping_for("blushon"); }

void Menu::lipstick_btn() {
  if (kLipstick.open()) return go_shopping_for(kLipstick.making_name);
  AdsController::ShowRewardedVideo(1, [this] { lipstickcomplete(); });
}

void Menu::eyelash_btn() {
  if (kEyeShade.open()) return go_shopping_for(kEyeShade.making_name);
  AdsController::ShowRewardedVideo(2, [this] { eyeshadecomplete(); });
}

void Menu::home_btn() { leave_by_route("selection"); }

void Menu::unlock(const Product& product) {
  saved().set(product.key, 1);
  (this->*product.in_overlay)->parent().set_active(false);
  find(product.tile).renderer().color = kWhite;
}

void Menu::buy_or_choose(const Product& product) {
  if (product.open()) return go_shopping_for(product.making_name);
  // The label on the tile is the source of the price, so changing its text changes what is
  // charged.
  const int price = parse_int((this->*product.in_overlay)->get<Label>().text).value_or(0);
  if (kCoins.spend(price)) {
    unlock(product);
    kCoins.show_on(*CoinBar);
    return;
  }
  // The wait of an earlier tap must not cut this showing short.
  hiding_panel_.stop();
  fade_panel_in(*NotEnoughCoinPanel);
  hiding_panel_ = run(wait1());
}

// The second wait matches the 0.5 second fade, so the panel is switched off only once it is
// invisible, 1.2 seconds after this starts.
Routine Menu::wait1() const {
  co_await seconds(0.7);
  NotEnoughCoinPanel->fade_to(0, 0.5);
  co_await seconds(0.5);
  NotEnoughCoinPanel->set_active(false);
}

}  // namespace pyxo::workshop
