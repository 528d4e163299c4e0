/*
 * Keeps a kitchen's locks in step with the save and sells what they guard. A set key under a
 * lock's own name means bought, and scales the lock to zero at the start. A press opens the lock's
 * pop-up if the purse can pay; buying then works from the pop-up that stands open, sets the key
 * and applies the purchase at once.
 */
#include "restaurant/locks.h"

#include "restaurant/fish_kitchen.h"
#include "restaurant/press_recorders.h"
#include "workshop/tap_button.h"

namespace pyxo::restaurant {
namespace {

std::vector<Object*> locks() { return find("Lock").children(); }
Object& popup_of(const Object& lock) { return lock.child(0); }

int price_of(const Object& lock) {
  if (const std::optional<int> price = parse_int(popup_of(lock).name())) return *price;
  throw Missing(fmt::format("the pop-up of \"{}\" is not named after a price", lock.name()));
}

/// The pizza kitchen's plates keep the size that its scene gives them.
void lay_out_open_plates() {
  if (!is_one_of(scenes().current().name, {kBurgerScene, kDonutScene, kFishScene})) return;
  // Plates below always_open are left alone, and so are closed ones. For i = 3 the object is
  // "Plate4", which gets 0.9 in the fish kitchen and 0.8 in the other two; i = 4 gives 0.8 in all
  // three.
  for (int i = kPlates.always_open; i < 6; ++i) {
    if (kPlates.is_open(i)) find(fmt::format("Plate{}", i + 1)).set_scale(in_scene(kFishScene) && i < 4 ? 0.9F : 0.8F);
  }
}

void start_pouring(int glass) {
  find(fmt::format("drink{}", glass + 1)).set_scale(1);
  find<SoupKitchen>().RestingMachine(find(fmt::format("Glass{}", glass + 1)));
}

}  // namespace

void BurgerLockManager::on_start() {
  CheckLocks();
  for (const Object* lock : locks()) log::info("{} - {}", lock->name(), saved().get_int(lock->name()));
}

void BurgerLockManager::CheckLocks() {
  lay_out_open_plates();
  for (const int glass : {1, 2}) {
    if (in_scene(kFishScene) && kGlasses.is_open(glass)) start_pouring(glass);
  }
  for (Object* lock : locks()) {
    if (key_is_set(lock->name())) lock->set_scale(0);
  }
}

void BurgerLockManager::OpenPopUp() {
  const Object& pressed = find("Lock").child(GetName::ObjName());
  for (const Object* lock : locks()) {
    if (lock != &pressed) popup_of(*lock).set_scale(0);
  }
  // Comes after the loop, so a press on a lock that is too dear still closes the others' pop-ups.
  // A purse holding exactly the price is enough.
  if (kPurse.count() < price_of(pressed)) return;
  popup_of(pressed).set_scale(Vec2(is_one_of(pressed.name(), {"Drink2Lock", "Drink3Lock"}) ? 1 : 2, 2));
}

void BurgerLockManager::cross() {
  for (const Object* lock : locks()) popup_of(*lock).set_scale(0);
}

void BurgerLockManager::BuyItems() {
  // The open pop-up tells which lock is meant. The name recorded last may be that of a lock the finger slid off.
  const std::vector<Object*> all = locks();
  const auto offered = std::ranges::find_if(all, [](const Object* lock) { return is_there(popup_of(*lock)); });
  if (offered == all.end()) return;
  Object& lock = **offered;
  // The key is tested before the purse is touched, so an item already bought is not charged again.
  if (key_is_set(lock.name()) || !kPurse.spend(price_of(lock))) return;

  saved().set(lock.name(), 1);
  lock.set_scale(0);
  popup_of(lock).set_scale(0);
  show_purse();
  lay_out_open_plates();
  // Starts just the glass that was bought; one that was open at the start is pouring since
  // CheckLocks().
  for (const int glass : {1, 2}) {
    if (lock.name() == kGlasses.key(glass, kFishScene)) start_pouring(glass);
  }
}

void ManageKitchen::on_start() {
  for (const std::string_view name : {kFishScene, kDonutScene}) {
    const Object& kitchen = find(name);
    kitchen.renderer().color = kWhite;
    kitchen.child(0).renderer().color = kWhite;
    kitchen.child(0).get<workshop::TapButton>().set_enabled(true);
  }
}

}  // namespace pyxo::restaurant
