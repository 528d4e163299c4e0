/*
 * Checks the locks on plates, grills and glasses: which of them a kitchen opens on its first
 * start, and how others are bought from the purse. A purchase goes through a tap on the lock, an
 * offer that appears as the lock's first child, and Buy, which takes the price and sets the lock's
 * name as a save key, so that it stays open after a relaunch.
 */
#include "restaurant/locks.h"

#include "restaurant/kitchen_fixture.h"

namespace pyxo::restaurant {
namespace {

class Locks : public KitchenTest {
 protected:
  static bool offered(std::string_view lock) { return is_there(find(lock).child(0)); }

  static std::vector<std::string> shut_locks() {
    std::vector<std::string> names;
    for (const Object* lock : find("Lock").children()) {
      if (is_there(*lock)) names.push_back(lock->name());
    }
    return names;
  }
};

TEST_F(Locks, AKitchensFirstStartOpensItsOwnAndTheFishKitchenThoseOfThePizzaKitchen) {
  enter("PizzaKitchen");
  EXPECT_EQ(shut_locks().size(), 12);
  EXPECT_FALSE(Player::can_press("Plate3"));
  enter("DonutKitchen");
  EXPECT_THAT(shut_locks(), ElementsAre("Grill5Lock-donut", "Grill6Lock-donut"));
  // The sequence matters: the pizza kitchen had 12 shut locks on the first visit and is expected
  // to be open now, so its turn has to come after the fish kitchen's.
  for (const char* scene : {"Burger", "FishKitchen", "PizzaKitchen"}) {
    enter(scene);
    EXPECT_THAT(shut_locks(), IsEmpty()) << scene;
    EXPECT_THAT(find("Plate4").scale(), Near(Vec2(in_scene(kFishScene) ? 0.9 : 0.8)));
  }
}

TEST_F(Locks, OneIsOfferedOnlyToAPurseThatCanPayAndIsBoughtForGood) {
  enter_quiet("PizzaKitchen");
  saved().set("coin", 100);
  tap({"Plate3Lock-fish", "Grill4Lock-fish"});
  EXPECT_FALSE(offered("Plate3Lock-fish"));
  EXPECT_FALSE(offered("Grill4Lock-fish"));
  tap({"Grill3Lock-fish", "Close"});
  EXPECT_FALSE(offered("Grill3Lock-fish"));

  tap({"Grill3Lock-fish", "Buy", "PizzaBtn", "PizzaBtn", "PizzaBtn", "PizzaBtn"});
  EXPECT_EQ(text_of("TextCoin"), "0");
  EXPECT_TRUE(is_there(find("Grill3")));
  EXPECT_FALSE(is_there(find("Grill4")));
  launch();
  enter("PizzaKitchen");
  EXPECT_THAT(shut_locks(), Not(Contains("Grill3Lock-fish")));
}

TEST_F(Locks, APurchaseNeverChargesTwiceOverdrawsOrOpensAnotherLock) {
  enter_quiet("PizzaKitchen");
  saved().set("coin", 100);
  tap({"Plate3Lock-fish"});
  // The price is 100, so the offer stands, but one coin is missing by the time Buy is pressed.
  saved().set("coin", 99);
  tap({"Buy"});
  EXPECT_EQ(kPurse.count(), 99);
  EXPECT_FALSE(saved().has("Plate3Lock-fish"));

  saved().set("coin", 1000);
  play->grab("Grill6Lock-fish");
  // The press on another lock ends elsewhere, so Buy must still refer to Plate3Lock-fish.
  play->move({0, 3});
  play->up();
  tap({"Buy"});
  find<BurgerLockManager>().receive("BuyItems");
  // Even with the offer forced back on screen, buying an open lock again takes nothing: 1000 - 100
  // = 900.
  find("Plate3Lock-fish").child(0).set_scale(2);
  find<BurgerLockManager>().receive("BuyItems");
  EXPECT_EQ(kPurse.count(), 900);
  EXPECT_TRUE(key_is_set("Plate3Lock-fish"));
  EXPECT_FALSE(saved().has("Grill6Lock-fish"));
}

TEST_F(Locks, AGlassIsFilledAsSoonAsItIsBought) {
  enter_quiet("PizzaKitchen");
  saved().set("coin", 150);
  tap({"Drink3Lock-fish", "Buy"});
  play->wait(4.2);
  EXPECT_THAT((std::array{on("Drink1"), on("Drink2"), on("Drink3")}),
              ElementsAre("fill-glass", "empty-glass", "fill-glass"));
}

}  // namespace
}  // namespace pyxo::restaurant
