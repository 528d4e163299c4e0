/*
 * Drives the kitchens' timed work as routines that run beside each other. A press looks for the
 * first slot that fits, changes its picture and scale, and leaves any waiting to a routine. Grill
 * and trays share one kind of dial, which is wound up in small ticks and emptied when put away.
 * Toppings are kept in the dish's name: each adds a letter, and the longer name selects the next
 * picture.
 */
#include "restaurant/station.h"

#include "restaurant/helper.h"

namespace pyxo::restaurant {
namespace {

float& dial_of(const Object& timer) { return timer.child(0).child(1).get<Image>().fill; }

Routine wind_up(Handle<Object> timer, float scale, double tick, float step) {
  timer->set_scale(Vec3(scale));
  // GrillTimer() needs 96 steps of 0.0105 to fill the dial, nominally 1.92 seconds at 0.02 a tick.
  // The min() stops the last step at exactly 1.
  while (dial_of(*timer) < 1) {
    co_await seconds(tick);
    dial_of(*timer) = std::min(dial_of(*timer) + step, 1.F);
  }
}

void put_away(Object& timer) {
  // The dial must go back to zero here, as wind_up() does not reset it and would skip its loop on
  // a full one.
  dial_of(timer) = 0;
  timer.set_scale(0);
}

}  // namespace

void Station::grill(const Sprites& looks, Cooking cooking) {
  Object* slot = kGrills.first_open(core().Grill, [](const Object& each) { return !is_there(each); });
  if (!slot) return;
  pop_in(*slot);
  slot->renderer().sprite = looks.at(0);
  run((this->*cooking)(slot, looks.at(1)));
  hop(*slot);
  play("s_fry");
}

Routine Station::CookChicken(Handle<Object> go, const Sprite* cooked) {
  co_await cook_quietly(go, cooked);
  play("s_fry");
}

Routine Station::Cook(Handle<Object> go, const Sprite* cooked) {
  co_await CookChicken(go, cooked);
  pop_in(go->set_scale(0));
}

Routine Station::cook_quietly(Handle<Object> go, const Sprite* cooked) {
  // Started, not awaited, so that the three seconds run alongside the dial instead of after it.
  run(GrillTimer(go->child(0)));
  co_await seconds(3);
  go->renderer().sprite = cooked;
  hop(*go);
  run(JellyAffect(go));
}

Routine Station::GrillTimer(Handle<Object> go) {
  co_await wind_up(go, 0.05, 0.02, 0.0105);
  put_away(*go);
  play("s_ready");
}

void Station::lay_bun(const Sprite* bun) {
  Object* plate = kPlates.first_open(core().Plate, [](const Object& each) { return !is_there(piece_of(each)); });
  if (!plate) return;
  Object& piece = piece_of(*plate);
  piece.renderer().sprite = bun;
  pop_in(piece);
  run(JellyAffect(piece));
  hop(*plate);
}

Object* Station::first_piece(const PieceTest& test) {
  for (const Handle<Object>& plate : core().Plate) {
    if (Object& piece = piece_of(*plate); is_there(piece) && test(piece)) return &piece;
  }
  return nullptr;
}

void Station::add_topping(char letter, const PieceTest& takes_it, std::string_view sound) {
  Object* piece = first_piece(takes_it);
  if (!piece) return;
  if (!sound.empty()) play(sound);
  const std::string name = food_name(*piece) + letter;
  ChangeBurger(*piece, name);
  log::info("{}", name);
  grow(*piece, kAssembledScale);
}

void Station::ChangeBurger(Object& go, std::string_view spName) {
  // The name must match exactly, so the order in which letters were added counts: "AB" does not
  // find "BA". Without a match the picture stays as it is.
  for (const Sprite* dish : core().Burger) {
    if (dish->name != spName) continue;
    pop_in(go.set_scale(0));
    go.renderer().sprite = dish;
    run(JellyAffect(go));
    hop(go);
  }
}

Routine Station::fill_tray(Objects trays, bool hides_tray) {
  const Handle<Object> tray = kTrays.first_open(
      trays, [](const Object& each) { return piece_of(each).scale().x < 0.2F || each.scale().x < 0.2F; });
  if (!tray) co_return;
  Helper::Instance().PlaySound("s_fries", 1.5);
  Helper::Instance().PlayParticle("smoke2", 0);
  // 77 ticks of 0.05 fill this dial in nominally 3.85 seconds. It then stays full until put_away()
  // after the five-second wait.
  run(FriesClock());
  co_await seconds(5);

  if (hides_tray) tray->hide();
  tray->scale_to(Vec3(1), 0.1);
  piece_of(*tray).scale_to(Vec3(1), 0.1).ease(Ease::OutBack);
  run(JellyAffect(piece_of(*tray)));
  Helper::Instance().PlaySound("s_ready", 0);
  put_away(find("fries_canvas"));
}

Routine Station::FriesClock() { return wind_up(find("fries_canvas"), 0.1, 0.05, 0.013); }

}  // namespace pyxo::restaurant
