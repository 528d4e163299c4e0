/*
 * Runs the donut kitchen, where button presses grill and dress donuts and a repeating timer sets
 * the juicer going, with a piece's sprite name deciding what it may take and a glass's scale
 * whether it is empty.
 */
#include "restaurant/donut_kitchen.h"

namespace pyxo::restaurant {
namespace {

constexpr std::string_view kPlainDonut = "bm";

Object* first_empty_glass() {
  for (const Object* glass : find("Drink").children()) {
    if (piece_of(*glass).scale().x < 1) return &piece_of(*glass);
  }
  return nullptr;
}

}  // namespace

void DonutManager::on_start() {
  kGrills.open(4);
  kPlates.open(6);
  call_every("DrinkManager", 1, 3);
}

Handlers DonutManager::handlers() {
  return {HANDLER(DonutBtn),  HANDLER(ChocolateBtn), HANDLER(PinkBtn),
          HANDLER(TopingBtn), HANDLER(CoconutBtn),   HANDLER(DrinkManager)};
}

void DonutManager::glaze(char letter) {
  add_topping(
      letter, [](const Object& piece) { return food_name(piece) == kPlainDonut; }, "s_sause");
}

// A plain donut is refused, so the glaze has to come first, and a piece that has the topping
// cannot take it twice.
void DonutManager::sprinkle(char letter) {
  add_topping(letter,
              [letter](const Object& piece) { return food_name(piece) != kPlainDonut && !has_topping(piece, letter); });
}

Routine DonutManager::PrepareDrink() {
  const Handle<Object> juice = first_empty_glass();
  if (!juice) co_return;
  find("layer").set_scale(Vec3(1));
  find("smoke2").particles().play();
  play("s_machine");
  run(GrillTimer(find("JuicerMachine").child(0)));
  co_await seconds(4);

  run(JellyAffect(juice));
  juice->set_scale(1);
  find("layer").set_scale(0);
}

}  // namespace pyxo::restaurant
