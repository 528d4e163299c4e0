/*
 * Plays whole levels of four kitchens, once for each entry of menus(), mainly through what is on
 * the stage. play_level() loops until the backdrop is gone: it reads the most urgent order, cooks
 * it, dishes up and taps each dish, then collects the coins. Recipes turn a dish name into the
 * buttons to press. Times are in game seconds, and a level that has not ended after 240 of them
 * stops the loop. Further cases follow the guiding hand, leave the player idle, or make every dish
 * that can be ordered.
 */
#include "restaurant/customers.h"
#include "restaurant/kitchen_core.h"
#include "shell/game_state.h"
#include "support/fixture.h"

namespace pyxo::restaurant {
namespace {

/// How a player makes the dishes whose names begin alike. What follows the base is a letter for each topping.
struct Recipe {
  // Matched as a prefix of the dish name. Within a kitchen no base is a prefix of another, so the
  // order of the recipes does not decide the match.
  std::string_view base;
  const char* raw;
  const char* bun = nullptr;
  const char* sauce = nullptr;
};

struct Menu {
  const char* scene;
  const char* hub_button;
  const char* level_button;
  std::vector<Recipe> recipes;
  std::map<char, const char*> toppings;
};

// The same letter can stand for different buttons: 'c' presses CheesBtn for burgers, ChilliBtn for
// pizza and CoconutBtn for donuts, so each entry carries its own map.
std::vector<Menu> menus() {
  const std::map<char, const char*> garnishes{{'c', "ChilliBtn"}, {'g', "SpinigBtn"}, {'o', "OnionBtn"}};
  return {
      {"Burger",
       "BurgerBtn",
       "burger_1",
       {{"bm", "MeatBallBtn", "BunBtn"},
        {"Fill-Chicken-Piece", "ChickenBtn"},
        {"ht-meat", "SusageBtn", "HotdogBunBtn"},
        {"ht-yellow", "SusageBtn", "HotdogBunBtn", "YellowKatchappBtn"},
        {"ht-red", "SusageBtn", "HotdogBunBtn", "RedKatchappBtn"}},
       {{'t', "TomatoBtn"}, {'p', "SpinigBtn"}, {'o', "OnionBtn"}, {'c', "CheesBtn"}}},
      {"PizzaKitchen", "PizzaBtn", "pizza_7", {{"pizza", "PizzaBtn"}, {"steak", "SteakBtn"}}, garnishes},
      {"DonutKitchen",
       "DonutBtn",
       "donut_13",
       {{"bm", "DonutBtn"}},
       {{'k', "ChocolateBtn"}, {'p', "PinkBtn"}, {'t', "TopingBtn"}, {'c', "CoconutBtn"}}},
      {"FishKitchen", "FishBtn", "Fish_20", {{"fish", "FishBtn"}, {"steak", "SteakBtn"}}, garnishes},
  };
}

/// Plays with the pointer, and knows only what is on the stage.
class Restaurant : public GameTest, public testing::WithParamInterface<Menu> {
 protected:
  static const Recipe* recipe_for(const std::string& dish) {
    // Has to be a reference: the returned pointer leads into the test parameter, and into a local
    // copy it would dangle.
    const auto& recipes = GetParam().recipes;
    const auto found = std::ranges::find_if(recipes, [&](const Recipe& each) { return dish.starts_with(each.base); });
    return found == recipes.end() ? nullptr : &*found;
  }

  static const Object* holder_of(const std::string& dish) {
    for (const char* name : {"Drink1", "Drink2", "Drink3", "Chips1"}) {
      const Object* holder = try_find(name);
      if (holder && is_there(piece_of(*holder)) && food_name(piece_of(*holder)) == dish) return holder;
    }
    return nullptr;
  }

  /// Puts the dishes on the grills in the order given, and the side dish on if there is none yet.
  void start_cooking(const std::vector<std::string>& dishes) {
    for (const std::string& dish : dishes) {
      if (const Recipe* recipe = recipe_for(dish)) play->tap(recipe->raw);
      if (is_one_of(dish, {"fries", "soup"}) && !holder_of(dish)) play->tap("ChipsBtn");
    }
    play->wait(3.1);
  }

  /// Returns the name of the plate or holder on which the dish then stands.
  std::string dish_up(const std::string& dish) {
    const Recipe* recipe = recipe_for(dish);
    if (!recipe) {
      // A dish without a recipe is not assembled but appears on its holder, so all there is to do
      // is wait, for up to 10 s.
      play->wait_until([&] { return holder_of(dish); }, dish, 10);
      return holder_of(dish)->name();
    }
    if (is_there(piece_of(find("Plate1")))) {
      // Open the bin, empty the plate into it, close the bin again. With the bin left open, the
      // next tap on the plate would throw the new dish away.
      for (const char* object : {"BinBtn", "Plate1", "BinBtn"}) play->tap(object);
    }
    if (recipe->bun) play->tap(recipe->bun);
    play->tap(is_there(find("Grill1")) ? "Grill1" : "Grill2");
    if (recipe->sauce) play->tap(recipe->sauce);
    // For "bmtc" the base is "bm", and the rest presses TomatoBtn, then CheesBtn. A letter without
    // an entry throws.
    for (const char letter : dish.substr(recipe->base.size())) play->tap(GetParam().toppings.at(letter));
    return "Plate1";
  }

  /// What the customer with the shortest bar still wants.
  static std::vector<std::string> most_urgent_order() {
    const Object* urgent = nullptr;
    for (int n = 1; n <= 4; ++n) {
      const Object& bubble = find(fmt::format("Character{}", n)).child("Bubble");
      // The bar shrinks in y as patience runs out, so the smallest y scale marks the customer who
      // will leave first. Hidden bubbles are passed over; when none is shown, the result is empty.
      if (is_there(bubble) && (!urgent || bubble.child(0).scale().y < urgent->child(0).scale().y)) urgent = &bubble;
    }
    std::vector<std::string> wanted;
    for (const Object* slot : urgent ? urgent->child(1).children() : std::vector<Object*>()) {
      if (food_name(*slot) != "order_complete") wanted.push_back(food_name(*slot));
    }
    return wanted;
  }

  static bool level_over() { return !is_there(find("bg")); }

  void play_level() {
    const double deadline = game_clock().time + 240;
    try {
      while (!level_over() && game_clock().time < deadline) {
        if (const std::vector<std::string> order = most_urgent_order(); !order.empty()) {
          start_cooking(order);
          for (const std::string& dish : order) play->tap(dish_up(dish));
        }
        play->wait(0.7);
        for (int n = 1; n <= 4; ++n) {
          if (const std::string coin = fmt::format("Character{}-coin", n); Player::can_press(coin)) play->tap(coin);
        }
      }
    } catch (const playtest::Stuck&) {
      // The end panel may come down on an order in the making.
      if (!level_over()) throw;
    }
  }

  void enter_with_call_period(int period) {
    // The pace is drawn on entry, so the scene is entered again until the wanted one comes up.
    // Periods run from 5 to 24, which makes 5 the fastest and 24 the slowest; a value outside that
    // range would loop forever.
    do enter(GetParam().scene);
    while (find<PlaceHolderManager>().CustomerCallTime != period);
  }

  void expect_a_win() {
    ASSERT_TRUE(is_there(find("LevelComplete")));
    EXPECT_FALSE(is_there(find("LevelFailed")));
    const int purse = kPurse.count();
    EXPECT_GE(purse, 200);
    EXPECT_EQ(find("CoinEarnedComplete").get<Label>().text, fmt::format("Earn {}", purse));
    // The kitchens' purse has a save key of its own, and the coins that the workshop earns must
    // stay untouched.
    EXPECT_FALSE(saved().has("Coins"));
  }
};

TEST_P(Restaurant, IsWonAtTheSlowestPaceAndThePurseSurvivesARestart) {
  enter_with_call_period(24);
  play_level();
  expect_a_win();
  EXPECT_EQ(find("TargetCoin").get<Label>().text, "6/2");

  const int purse = kPurse.count();
  launch();
  enter(GetParam().scene);
  EXPECT_EQ(find("TextCoin").get<Label>().text, std::to_string(purse));
}

TEST_P(Restaurant, IsWonAtTheFastestPaceAndGoesOnToTheNextLevel) {
  enter_with_call_period(5);
  play_level();
  expect_a_win();
  play->tap("Next_Button");
  EXPECT_EQ(scenes().current().name, GetParam().scene);
  EXPECT_FALSE(level_over());
  EXPECT_EQ(Christmas_GameManager::Instance().TargetMoney, 0);
}

TEST_P(Restaurant, IsWonByAPlayerWhoOnlyPressesWhereTheHandPoints) {
  enter_with_call_period(20);
  EXPECT_FALSE(find("LitStar").shown());
  for (const double deadline = game_clock().time + 240; !level_over() && game_clock().time < deadline;) {
    play->wait(0.3);
    if (const Object* hand = try_find("HelpingHand")) {
      // Presses the spot under the hand instead of a named object, so a hand that points beside
      // its target would not lead to a win.
      play->down(hand->world_position());
      play->up();
    }
  }
  expect_a_win();
  EXPECT_EQ(find("TargetCoin").get<Label>().text, "6/2");
  EXPECT_TRUE(find("LitStar").shown());
}

TEST_P(Restaurant, IsReachedFromTheMenuAndLostByAnIdlePlayer) {
  enter("MainMenu");
  play->tap("Restaurant_Button");
  play->until("KitchenHub");
  play->tap(GetParam().hub_button);
  play->tap(GetParam().level_button);
  play->until(GetParam().scene);

  play->wait_until(level_over, "the end of the level", 240);
  EXPECT_TRUE(is_there(find("LevelFailed")));
  EXPECT_EQ(find("CoinEarnedFailed").get<Label>().text, "Earn 0");
  EXPECT_EQ(count_of("sound", "s_order"), 6);
  play->tap("LevelFailed/Sheet/Card/Home_Button");
  play->until("Pyxo_Makeup_MainMenu");
}

TEST_P(Restaurant, CanMakeEveryDishThatMayBeOrderedAndEachMatchesOnlyItself) {
  enter(GetParam().scene);
  find<CharacterManager>().cancel_calls("CallCustomer");
  const auto& core = find<PlaceHolderManager>();
  for (const Sprites* pool : {&core.OrderPLaceOne, &core.OrderPLaceTwo, &core.OrderPLaceThree}) {
    for (const Sprite* order : *pool) {
      start_cooking({order->name});
      EXPECT_EQ(food_name(piece_of(find(dish_up(order->name)))), order->name);
      // Searches the whole catalogue for sprites that would be accepted for this order. Only the
      // sequence of the letters may differ: "bmct" may serve "bmtc", but "bmpc" may not.
      for (const auto& [key, other] : catalogue().sprites()) {
        if (!other.path.starts_with("Restaurant/") || !same_dish(other.name, order->name)) continue;
        EXPECT_TRUE(std::ranges::is_permutation(other.name, order->name)) << other.path << " serves " << order->path;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(, Restaurant, testing::ValuesIn(menus()), [](const auto& test) { return test.param.scene; });

}  // namespace
}  // namespace pyxo::restaurant
