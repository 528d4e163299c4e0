/*
 * Sets a kitchen's difficulty and handles presses on cooked food, plates and the bin. Cooked food
 * is matched to a row of a table, which says what plate it needs and what it becomes there. A
 * pressed plate is first checked against the customers' orders; then its food goes to the bin if
 * bin mode is on, or to the order that was found. Full glasses that leave this way are shown empty
 * and poured again.
 */
#include "restaurant/kitchen_core.h"

#include "restaurant/customers.h"
#include "restaurant/fish_kitchen.h"
#include "restaurant/helper.h"
#include "restaurant/press_recorders.h"
#include "shell/game_state.h"

namespace pyxo::restaurant {
namespace {

/// Five levels share a tier. Each range ends before its second number.
struct Tier {
  int customers[2];
  int call_time[2];
};
constexpr Tier kTiers[] = {{{5, 10}, {20, 25}}, {{8, 12}, {15, 20}}, {{12, 15}, {10, 15}}, {{15, 20}, {5, 10}}};

/// How cooked food gets from a grill to a plate. Raw food has no row, and stays where it is.
struct Plating {
  std::string_view cooked;
  std::string_view bun;  ///< What has to lie on the plate already; without one, the plate has to be empty.
  const Sprite* PlaceHolderManager::*dish;
  float scale;
};
constexpr Plating kPlatings[] = {
    {"susage-cooked", "ht", &PlaceHolderManager::HalfCookedHotDog, kAssembledScale},
    {"meat-cooked", "burger icon", &PlaceHolderManager::HalfCookedBurger, kAssembledScale},
    {"Fill-Chicken-Piece", "", &PlaceHolderManager::HalfCookedChicken, kAssembledScale},
    {"donut-cooked", "", &PlaceHolderManager::HalfCookedChicken, kAssembledScale},
    {"fh", "", &PlaceHolderManager::HalfCookedFish, 1},
    {"st", "", &PlaceHolderManager::HalfCookedSteak, 1},
};

constexpr Pouring kPouring{.keys_of = kBurgerScene, .third_look = 2, .hops = true};

void sparkle_at(const Object& holder) {
  Helper::SetParticlePosition("p_plate", holder.name());
  Helper::Instance().PlayParticle("p_plate", 0);
}

}  // namespace

void PlaceHolderManager::on_create() {
  const int level = chance().whole(1, 20);
  Christmas_GameManager::Instance().name = std::to_string(level);
  // Levels 1 to 5 use tier 0, 6 to 10 tier 1 and so on: level 7 gives (7 - 1) / 5 = 1, so 8 to 11
  // customers, called 15 to 19 seconds apart.
  const Tier& tier = kTiers[(level - 1) / 5];
  CustomerCounter = chance().whole(tier.customers[0], tier.customers[1]);
  CustomerCallTime = chance().whole(tier.call_time[0], tier.call_time[1]);
  barTime = chance().whole(30, 40);
}

void PlaceHolderManager::on_start() {
  // These keys unlock the second and third burger glass, and must be saved before the pours below,
  // which skip a locked glass.
  saved().set("Drink2Lock", 1);
  saved().set("Drink3Lock", 1);
  Christmas_GameManager::Instance().TargetMoney = 0;
  find<CharacterManager>().show_hearts();
  if (in_scene(kBurgerScene)) {
    run(kPouring.FillGlass1());
    run(kPouring.FillGlass2());
  }
}

void PlaceHolderManager::HalfCookedItem() {
  Object& item = *GetSceneObject::ClickedObject();
  const Plating* plating = std::ranges::find(kPlatings, food_name(item), &Plating::cooked);
  if (plating == std::end(kPlatings)) return;
  Object* piece = plating->bun.empty() ? empty_piece() : bun_named(plating->bun);
  // Leaves before anything has changed, so food without a place to go stays on the grill.
  if (!piece) return;

  clear_away(item);
  piece->renderer().sprite = this->*plating->dish;
  grow(*piece, plating->scale);
  hop(*piece);
  run(JellyAffect(piece));
}

Object* PlaceHolderManager::bun_named(std::string_view name) const {
  for (const Handle<Object>& plate : Plate) {
    if (Object& piece = piece_of(*plate); is_there(piece) && food_name(piece) == name) return &piece;
  }
  return nullptr;
}

Object* PlaceHolderManager::empty_piece() const {
  const Object* plate = kPlates.first_open(Plate, [](const Object& each) {
    log::info("yesy");
    // A bun at scale 1 and an assembled dish at 1.5 both count as taken; cleared food is at 0.
    return piece_of(each).scale().x < 1;
  });
  return plate ? &piece_of(*plate) : nullptr;
}

void PlaceHolderManager::PlateBtn() {
  Object& holder = *GetSceneObject::ClickedObject();
  sparkle_at(holder);
  auto& customers = find<CharacterManager>();
  customers.CheckCustomerOrder();
  if (binFlag) return throw_away(holder);

  // A copy, because AnimateOrder clears Target and still needs the name afterwards.
  const std::string target = customers.Target;
  if (target.empty()) return;
  Object& piece = piece_of(holder);
  if (is_there(find(target).parent().parent())) {
    AnimateOrder(piece, target);
    play("s_serve");
    play("s_serve_move");
  }
  if (food_name(piece) == kFullGlass) RestingMachine(piece);
}

void PlaceHolderManager::throw_away(Object& holder) {
  sparkle_at(holder);
  Helper::Instance().PlayParticle("p_bin", 0.2);
  Object& piece = piece_of(holder);
  clear_away(piece);
  play("s_bin");
  // Clearing changes the scale but not the sprite, so the name still tells whether this was a full
  // glass.
  if (food_name(piece) != kFullGlass) return;
  in_scene(kFishScene) ? find<FishManager>().RestingMachine(piece) : RestingMachine(piece);
}

void PlaceHolderManager::AnimateOrder(Object& go, const std::string& target) {
  if (auto* plate = go.parent().try_get<SpriteRenderer>()) plate->set_enabled(true);
  find<CharacterManager>().Target.clear();
  served.raise(go, find(target));
  run(CallBackOrderMatch(target));
}

// The name is passed by value, as the routine runs on after the press is over.
Routine PlaceHolderManager::CallBackOrderMatch(std::string target) const {
  co_await seconds(0.46);
  Helper::SetParticlePosition("p_match", target);
  find("p_match").particles().play();
  play("s_match");
  find(target).renderer().sprite = orderMatch;
  find<CharacterManager>().CheckOrderComplete();
}

void PlaceHolderManager::CheckBin() {
  // Bin mode lasts until the next press here; throwing something away does not end it.
  binFlag = !binFlag;
  find("BinBtn").set_shown(!binFlag);
  log::info("bin flage {}", binFlag ? "True" : "False");
}

Routine PlaceHolderManager::ResetGlasses(Handle<Object> go) {
  co_await seconds(1);
  go->set_scale(Vec3(1));
  co_await kPouring.refill(go);
}

}  // namespace pyxo::restaurant
