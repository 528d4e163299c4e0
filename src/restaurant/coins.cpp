/*
 * Pays out the coins that customers leave and answers the panel buttons. `collect` takes a coin's
 * worth from `PlaceHolderManager`, where the customers' code put it, and adds it both to the purse
 * and to the level's earnings.
 */
#include "restaurant/coins.h"

#include "restaurant/helper.h"
#include "restaurant/kitchen_core.h"
#include "shell/game_state.h"
#include "shell/music.h"
#include "shell/routes.h"

namespace pyxo::restaurant {

Handler link_button(std::string handler, Link link) {
  // The link is captured by value, because the handler is called after this function has returned.
  return {std::move(handler), [link] {
            play("s_btn");
            open_link(link);
          }};
}

void CoinManager::on_start() { background_music().play_if_silent(); }

Handlers CoinManager::handlers() {
  return {HANDLER(GoCoin1),
          HANDLER(GoCoin2),
          HANDLER(GoCoin3),
          HANDLER(GoCoin4),
          HANDLER(NextLevel),
          HANDLER(retry),
          HANDLER(Home),
          HANDLER(PauseMenu),
          link_button("rate", Link::StorePage),
          link_button("more", Link::Publisher)};
}

// Customers count from 1 here, as in the scene's names, but from 0 in `coin_of`: customer 3 has
// entry 2.
void CoinManager::collect(int customer) {
  const std::string glitter = fmt::format("p_{}", customer);
  find(glitter).particles().play();
  play("s_coin");
  pulse(find("coin"));

  Object& coin = find(fmt::format("Character{}-coin", customer));
  Object& picture = coin.child(0);
  picture.move_in_world_to(find("coinPos").world_position(), 0.5);
  // Not by its place in the world: after a second press the coin is hidden by then, and no such place leads back.
  picture.move_to(Vec2(0), 0).delay(0.6);
  // The flight takes 0.5 s, so the coin is hidden just after it lands.
  coin.scale_to(0.F, 0).delay(0.6);

  // Taking the worth leaves 0 behind, so a second press on the same coin adds nothing.
  const int worth = std::exchange(find<PlaceHolderManager>().coin_of(customer - 1), 0);
  kPurse.add(worth);
  // `coins_due` is compared with this sum at the end of the level.
  Christmas_GameManager::Instance().TargetMoney += worth;
  show_purse();
  Helper::Instance().StopParticle(glitter, 0.6);
}

void CoinManager::NextLevel() {
  retry();
  log::info("Game Manager - {}", Christmas_GameManager::Instance().name);
}

void CoinManager::retry() {
  play("s_btn");
  load_scene(scenes().current().index);
}

void CoinManager::Home() {
  play("s_btn");
  leave_by_route("home");
}

void CoinManager::PauseMenu() { play("s_btn"); }

}  // namespace pyxo::restaurant
