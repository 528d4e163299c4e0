/*
 * Adds free coins to the purse and then redraws the coin bar, so that the bar shows the new
 * balance. It also opens and closes the store along with its close button, saves the ad removal,
 * and leads back to the main menu.
 */
#include "contest/coin_store.h"

#include "shell/purse.h"
#include "shell/remove_ads.h"
#include "shell/routes.h"

namespace pyxo::contest {

Handlers CoinStore::handlers() {
  return {HANDLER(Store_button),
          HANDLER(close_store),
          HANDLER(Hundred_coins),
          HANDLER(TwoHundred_coins),
          HANDLER(FiveHundred_coins),
          HANDLER(ThousandsHundred_coins),
          HANDLER(Remove),
          HANDLER(Home)};
}

void CoinStore::Remove() {
  saved().set(kStoreAdsRemoved, 1);
  find("Remove_Ads").hide().get<Button>().set_enabled(false);
}

void CoinStore::Home() { load_scene(scene_index::kMainMenu); }

void CoinStore::grant(int amount) const {
  kCoins.add(amount);
  kCoins.show_on(coin_bar());
}

void CoinStore::set_store_open(bool open) const {
  store->set_active(open);
  close_btn->set_active(open);
}

}  // namespace pyxo::contest
