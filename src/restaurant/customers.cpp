/*
 * Runs the visits of a level. A repeated call starts `MoveCutomer`, a routine that takes one
 * customer through order, patience and timeout, and raises signals at which the scene moves them.
 * Meanwhile `CheckCustomerOrder` finds the slot for a pressed dish and `CheckOrderComplete` pays
 * whole orders; `rewarded_` keeps the timeout from paying the same visit again. Once enough
 * customers have been counted, `LoadFinalPanel` compares the earnings with `coins_due`.
 */
#include "restaurant/customers.h"

#include "restaurant/helper.h"
#include "restaurant/kitchen_core.h"
#include "restaurant/press_recorders.h"
#include "shell/game_state.h"

namespace pyxo::restaurant {
namespace {

const Color kGreen = Color(152, 255, 0, 207) / 255.F;
const Color kYellow = Color(225, 204, 0, 207) / 255.F;
const Color kRed = Color(222, 15, 0, 203) / 255.F;

PlaceHolderManager& core() { return find<PlaceHolderManager>(); }
int earnings() { return Christmas_GameManager::Instance().TargetMoney; }

/// From 0 for "Character1".
int number_of(const Object& customer) { return customer.name().back() - '1'; }
Object& face_of(const Object& customer) { return customer.child(0).child(0); }
// Customers who are away wait to the left of -10; the leftmost place at the counter is -7.3.
bool is_present(const Object& customer) { return customer.position().x > -10; }

void leave_coin(const Object& customer, int worth) {
  find(customer.name() + "-coin").set_scale(Vec3(0.3F));
  // The worth stays here until `CoinManager::collect` takes it and leaves 0.
  core().coin_of(number_of(customer)) = worth;
}

}  // namespace

bool same_dish(std::string_view dish, std::string_view ordered) {
  return dish.size() == ordered.size() && dish.find_first_not_of(ordered) == std::string_view::npos;
}

// With the 5 that `on_start` sets, 200 coins are due.
int coins_due() { return core().CustomerCounter * 40; }

void CharacterManager::on_start() {
  core().CustomerCounter = 5;
  TargetHeart = 0;
  // `LoadFinalPanel` stops the calls by this same name, so the two must agree.
  call_every("CallCustomer", 2, core().CustomerCallTime);
}

void CharacterManager::show_hearts() const {
  set_text("TargetCoin", fmt::format("{}/{}", TargetHeart, core().CustomerCounter / 2));
}

Sprites& CharacterManager::faces_of(int number) {
  // The array holds pointers to the members, so the reference returned outlives it. `at` throws
  // for a number outside 0 to 3.
  return *std::array{&CharOneExp, &CharTwoExp, &CharThreeExp, &CharFourExp}.at(number);
}

void CharacterManager::CallCustomer() {
  log::info("{}  <=  {}", countCustomer, core().CustomerCounter);
  // The count rises only when a visit begins. With a counter of 5, counts 0 to 5 still bring a
  // customer, and the panel comes at 6.
  if (core().CustomerCounter < countCustomer) {
    run(LoadFinalPanel());
    return;
  }
  run(MoveCutomer());
  log::info("----------------------------------{}", earnings());
}

Routine CharacterManager::MoveCutomer() {
  // The next in turn, or the first in the list if that one is not yet away.
  const Handle<Object> customer = Customer.at(Customer.at(characterSeq)->world_position().x < -10 ? characterSeq : 0);
  // Nobody is free, or the one chosen is still on the way out, say at -10.5. The call then changes
  // nothing, and the turn stays for the next one.
  if (customer->world_position().x >= -11) co_return;
  characterSeq = (characterSeq + 1) % 4;
  ++countCustomer;
  take_order(*customer);
  called.raise(*customer);

  const int patience = core().barTime;
  Helper::Instance().PlaySound("s_customer_come", 2);
  bubble_of(*customer).scale_to(Vec3(0.6F), 0.3).delay(3);
  Helper::Instance().PlaySound("s_order", 3);
  run(BarColorControll(bar_of(*customer)));
  // The delay matches the 3 s wait below, so the bar starts to shrink as the patience begins.
  bar_of(*customer).scale_y_to(0, patience).ease(Ease::Linear).delay(3);
  co_await seconds(3);

  SetOrderLayer(*customer, "+");
  run(ChangeExpression(customer));
  co_await seconds(patience);

  SetOrderLayer(*customer, "-");
  // Before `timed_out` is raised, since a customer whom the scene has already moved away is not
  // paid.
  reward_at_timeout(*customer);
  bubble_of(*customer).scale_to(0.F, 0.1);
  bar_of(*customer).scale_to(kFullBar, 0.3);
  timed_out.raise(*customer);
  co_await seconds(5);
  SetOrderLayer(*customer, "+");
}

void CharacterManager::take_order(Object& customer) {
  const int number = number_of(customer);
  if (number == 0) log::info("in character1");
  // Clears the mark of the previous visit, without which this one could not be paid.
  rewarded_.at(number) = false;
  face_of(customer).renderer().sprite = faces_of(number).at(0);
  bar_of(customer).set_scale(kFullBar);

  const std::vector<Object*> slots = slots_of(customer);
  for (Object* slot : slots) slot->set_scale(Vec3(0.9F));
  // The slots are filled from the last to the first: the first list goes to slot 2, the third to
  // slot 0.
  slots.at(2)->renderer().sprite = chance().pick(core().OrderPLaceOne);
  slots.at(1)->renderer().sprite = chance().pick(core().OrderPLaceTwo);
  slots.at(0)->renderer().sprite = chance().pick(core().OrderPLaceThree);

  SetOrderLayer(customer, "-");
  log::info("GetCustomer Name  =  {}Counter Position {}", customer.name(), kCounterPlaces.at(number));
}

Routine CharacterManager::BarColorControll(Handle<Object> go) {
  const int until_yellow = core().barTime / 2;
  // Counted from the change to yellow: with a `barTime` of 30, yellow comes after 15 s and red
  // after 25 s.
  const int until_red = core().barTime / 3;
  go->renderer().color = kGreen;
  co_await seconds(until_yellow);
  go->renderer().color = kYellow;
  co_await seconds(until_red);
  go->renderer().color = kRed;
}

Routine CharacterManager::ChangeExpression(Handle<Object> go) {
  // The wait comes before each face, and the first is the one already shown. With a `barTime` of
  // 30 the second appears after 10 s.
  const int step = core().barTime / 6;
  for (const Sprite* face : faces_of(number_of(*go))) {
    co_await seconds(step);
    face_of(*go).renderer().sprite = face;
  }
}

void CharacterManager::CheckCustomerOrder() {
  Target.clear();
  // An empty plate still has the sprite of what lay on it last.
  const Object& piece = piece_of(*GetSceneObject::ClickedObject());
  if (!is_there(piece)) return;
  const std::string& dish = food_name(piece);

  Objects goList;
  std::ranges::copy_if(Customer, std::back_inserter(goList), [](const auto& each) { return is_present(*each); });
  // Longest bar first. The loop below goes on after a match and overwrites `Target`, so the last
  // match stands: of bars at 0.9 and 0.4, the one at 0.4 gets the dish.
  std::ranges::stable_sort(goList, std::greater(), [](const auto& each) { return bar_of(*each).scale().y; });
  for (const Handle<Object>& customer : goList) {
    for (const Object* slot : slots_of(*customer)) {
      if (!same_dish(dish, food_name(*slot))) continue;
      if (dish != food_name(*slot)) log::info("LetterCounter {0} lredf {0}", dish.size());
      Target = slot->name();
      break;
    }
  }
}

void CharacterManager::CheckOrderComplete() {
  for (const Handle<Object>& customer : Customer) {
    bool& rewarded = rewarded_.at(number_of(*customer));
    if (rewarded || !is_present(*customer) || !std::ranges::all_of(slots_of(*customer), is_served)) continue;
    // The visit's routine still runs to its timeout, where this mark stops `reward_at_timeout`
    // from paying as well.
    rewarded = true;
    bubble_of(*customer).scale_to(0.F, 0.1).ease(Ease::OutBack);
    bar_of(*customer).set_scale(kFullBar);
    leave_coin(*customer, chance().whole(50, 100));
    ++TargetHeart;
    play("s_heart");
    pulse(find("heart"));
    show_hearts();
    satisfied.raise(*customer);
  }
}

void CharacterManager::reward_at_timeout(const Object& customer) {
  if (rewarded_.at(number_of(customer)) || !is_present(customer)) return;
  for (const Object* slot : slots_of(customer)) {
    // The count carries over between customers. One served slot here brings it to 1 and pays
    // nothing; one more at a later customer makes 2, which pays that customer and starts again
    // from 0.
    if (!is_served(slot) || ++orderCompleted < 2) continue;
    orderCompleted = 0;
    leave_coin(customer, chance().whole(10, 20));
  }
}

Routine CharacterManager::LoadFinalPanel() {
  cancel_calls("CallCustomer");
  // Settled before the wait, so coins collected during the grace time do not change the outcome.
  const bool failed = earnings() < coins_due();
  const int grace = core().barTime / 3;
  co_await seconds(grace);

  Helper& helper = Helper::Instance();
  helper.PlaySound(failed ? "s_btn" : "s_win", 0);
  helper.PlaySound(failed ? "s_lose" : "s_win2", failed ? 0 : 2);
  helper.PlayParticle("p_final", 0);
  find(failed ? "LevelFailed" : "LevelComplete").set_scale(Vec2(1.1F, 1.2F));
  find("bg").set_scale(0);
  set_text(failed ? "CoinEarnedFailed" : "CoinEarnedComplete", fmt::format("Earn {}", earnings()));
}

// A visit calls this with minus, plus, minus, plus, so the drawing orders end where they began.
// Leaving one out would make them drift from visit to visit.
void CharacterManager::SetOrderLayer(const Object& go, std::string_view signs) {
  // Other signs give 0 and move nothing.
  const int sign = signs == "+" ? 1 : signs == "-" ? -1 : 0;
  const Object& body = go.child(0);
  body.renderer().order += 8 * sign;
  for (const Object* part : {&body.child(0), &body.child(1)}) {
    part->renderer().order += 10 * sign;
    for (const Object* detail : part->children()) detail->renderer().order += 10 * sign;
  }
}

}  // namespace pyxo::restaurant
