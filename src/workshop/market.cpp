/*
 * Runs a shopping trip for the one product named in making_name. The opening routine shows its two
 * racks, brings in the cart and the list, and only then switches the items' buttons on. A press is
 * noted by GetName1, and the button's handler passes the noted item to pick, which ticks the
 * matching line and raises the product's count. The frame loop compares that count with the number
 * needed and brings in the Next button, whose routine leaves by the route of the same name.
 */
#include "workshop/market.h"

#include "shell/game_state.h"
#include "shell/routes.h"
#include "workshop/cheers.h"
#include "workshop/tap_button.h"

namespace pyxo::workshop {

using Market = Pyxo_Makeup_Market_Script;

// clang-format off
const Market::Product Market::kBlush{"blushon", "Blushon", "Blushon_Required", "blushon_things_btn",
    {&Market::blushon_rack, &Market::blushon_rack1}, &Market::blushon, &Market::blushon_helper, 7};
// The closing number is how many ticks on_frame waits for, 7 here, so the list needs at least that
// many lines with a matching item or Next never comes in.
const Market::Product Market::kEyeShadow{"eyeshade", "EyeShade", "EyeShade_Required", "eyeshade_things_btn",
    {&Market::eyeshade_rack, &Market::eyeshade_rack1}, &Market::eyeshade, &Market::eyeshade_helper, 7};
const Market::Product Market::kLipstick{"lipstick", "Lipstick", "Lipstick_Required", "lipstick_things_btn",
    {&Market::lipstick_rack, &Market::lipstick_rack1}, &Market::lipstick, &Market::lipstick_helper, 5};
const Market::Product Market::kMascara{"mascara", "Mascara", "Mascara_Required", "mascara_things_btn",
    {&Market::mascara_rack, &Market::mascara_rack1}, &Market::mascara, &Market::mascara_heper, 6};
const Market::Product Market::kNailPolish{"nails", "Nail_Polish", "Nails_Required", "nails_things_btn",
    {&Market::nails_rack, &Market::nails_rack1}, &Market::nails, &Market::nails_helper, 8};
// clang-format on

namespace {

// Holds addresses, not copies, because pick tells products apart by comparing pointers.
constexpr const Market::Product* kProducts[] = {&Market::kBlush, &Market::kEyeShadow, &Market::kLipstick,
                                                &Market::kMascara, &Market::kNailPolish};

struct LastClicked {
  Handle<Object> item;
};

// Once its tick shows, a line matches nothing more, so it cannot be counted twice.
bool asks_for(const Object& line, const Object& item) {
  return !line.child(0).shown() && line.renderer().sprite_name() == item.renderer().sprite_name() + "_1";
}

}  // namespace

Handle<Object>& GetName1::clickedCardName() { return per_launch<LastClicked>().item; }

void GetName1::on_pointer_down() {
  clickedCardName() = object();
  log::info("{}-", object().name());
}

// Only the frame in which a touch begins counts, so a finger that slides onto the item later is
// ignored.
void GetName1::on_frame() {
  for (const Touch& touch : input().touches()) {
    if (touch.phase == Touch::Phase::Began && object().get<Collider>().cast(main_camera().ray_through(touch.screen))) {
      clickedCardName() = object();
    }
  }
}

Handlers Market::handlers() {
  Handlers all{HANDLER(next_btn), HANDLER(home_btn)};
  for (const Product* product : kProducts) {
    // The item is read now, since another may be pressed while this one's sequence waits.
    all.emplace_back(product->handler, [this, product] { return pick(*product, GetName1::clickedCardName()); });
  }
  return all;
}

// Gives null when making_name matches no product, so callers test the result first.
const Market::Product* Market::current_product() {
  const auto* product =
      std::ranges::find(kProducts, Christmas_GameManager::Instance().making_name, &Product::making_name);
  return product == std::end(kProducts) ? nullptr : *product;
}

std::vector<Object*> Market::items_of(const Product& product) const {
  std::vector<Object*> items;
  for (const auto rack : product.racks) std::ranges::copy((this->*rack)->children(), std::back_inserter(items));
  return items;
}

// The first line appears 0.5 + 0.3 + 1 + 0.4 = 2.2 seconds in and each further one 0.2 later, so
// with five lines the buttons come on at about 3.2 seconds. Without a product only the cart moves
// in.
Routine Market::opening() {
  const Product* product = current_product();
  if (product) {
    for (const auto rack : product->racks) (this->*rack)->set_active(true);
  }
  co_await seconds(0.5);
  find("Cart").move_to({-2.3, -1.88}, 0.3);
  co_await seconds(0.3);
  if (!product) co_return;

  find(product->picture).show().move_y_to(0, 0.3).ease(Ease::OutBack);
  co_await seconds(1);
  find(product->picture).move_y_to(5.3, 0.4).ease(Ease::InBack);
  co_await seconds(0.4);
  for (int line = 0; line < find(product->list).child_count(); ++line) {
    find(product->list).child(line).scale_to(1, 0.2).ease(Ease::OutBack);
    co_await seconds(0.2);
  }
  for (Object* item : items_of(*product)) item->get<TapButton>().set_enabled(true);
}

Routine Market::pick(const Product& product, Handle<Object> item) {
  co_await seconds(0.1);
  for (int i = 0; item && i < find(product.list).child_count(); ++i) {
    const Object& line = find(product.list).child(i);
    if (!asks_for(line, *item)) continue;

    // Counted before the flight, so on_frame can start the confetti while the last item is still
    // moving.
    const int count = ++(this->*product.count);
    posX = chance().between(kCartSpots.min.x, kCartSpots.max.x);
    if (&product == &kNailPolish) posY = chance().between(kCartSpots.min.y, kCartSpots.max.y);
    if (&product == &kBlush) {
      log::info("{}", count);
      log::info("{}", posX);
    }
    item->get<TapButton>().set_enabled(false);
    item->renderer().order = kInCart;
    item->move_to({posX, &product == &kNailPolish ? posY : kUsualCartY}, 0.3);
    line.child(0).show();
    co_await seconds(0.3);
    win_cue();
  }
}

Object* Market::wanted_item() const {
  const Product* product = current_product();
  if (!product) return nullptr;
  const std::vector<Object*> items = items_of(*product);
  for (const Object* line : find(product->list).children()) {
    for (Object* item : items) {
      if (item->get<TapButton>().live() && asks_for(*line, *item)) return item;
    }
  }
  return nullptr;
}

// With lipstick, counts 0 to 4 are passed over; at 5 the flag goes up first, so the confetti and
// the button come once and later frames skip the product.
void Market::on_frame() {
  for (const Product* product : kProducts) {
    if (this->*product->complete || this->*product->count < product->needed) continue;
    this->*product->complete = true;
    throw_confetti();
    run(next_Btnfun());
  }
}

Routine Market::next_Btnfun() {
  co_await seconds(0.3);
  find("Next_Button").move_to({-4.01, 1.32}, 0.3);
}

Routine Market::next_btn() {
  co_await seconds(0.15);
  if (const Product* product = current_product()) leave_by_route(std::string(product->making_name));
}

void Market::home_btn() { leave_by_route("Makeup_selection"); }

}  // namespace pyxo::workshop
