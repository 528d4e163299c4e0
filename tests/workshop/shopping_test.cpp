/*
 * Plays the game from the menu where a product is chosen to the market where its goods are
 * gathered, and judges it by saved keys, state() and the objects on screen. The menu tests write a
 * saved value before they enter the scene and then tap tiles. The market tests put a product into
 * making_name before they enter and then tap goods. Waits stand between the steps because much of
 * what is checked takes game time.
 */
#include <set>

#include "shell/game_state.h"
#include "support/workshop_steps.h"
#include "workshop/market.h"

namespace pyxo::workshop {
namespace {

Christmas_GameManager& state() { return Christmas_GameManager::Instance(); }
// Takes both signs, an active Lock child and a tint other than white, so losing either one is
// enough for false.
bool locked(const char* tile) { return find(tile).child("Lock").active() && find(tile).renderer().color != kWhite; }

class ProductMenu : public GameTest {
 protected:
  void enter_with(const char* key, int value) {
    launch();
    saved().set(key, value);
    enter("ProductMenu");
    play->wait(2);
  }
};

TEST_F(ProductMenu, CoinsOpenATileAndOnlyASecondTapChoosesIt) {
  enter_with("Coins", 150);
  play->tap("NailPolish");
  play->wait(0.55);
  EXPECT_EQ(find("NotEnoughCoinPanel").get<CanvasGroup>().alpha, 1);
  // Taps again 0.55 seconds into the first refusal. The next check comes 1.15 seconds after the
  // first tap but 0.6 after the second, and the panel has to be gone 1.3 after the second.
  play->tap("NailPolish");
  play->wait(0.6);
  EXPECT_TRUE(try_find("NotEnoughCoinPanel")) << "a second refusal gets its full time";
  play->wait(0.7);
  EXPECT_FALSE(try_find("NotEnoughCoinPanel"));

  // Mascara takes all 150 coins, the sum that was too small for NailPolish. This tap just opens
  // the tile; the next one changes the scene.
  play->tap("Mascara");
  EXPECT_EQ(find("CoinBar").first_below<Label>().text, "0");
  EXPECT_FALSE(locked("Mascara"));
  EXPECT_TRUE(locked("NailPolish"));
  play->tap("Mascara");
  play->until("Market");
  EXPECT_EQ(state().making_name, "mascara");
  EXPECT_EQ(saved().get_int("MascaraOpen"), 1);
  EXPECT_EQ(saved().get_int("Coins"), 0);
}

TEST_F(ProductMenu, AVideoOpensItsOwnTileAlone) {
  launch_to_main_menu();
  enter("ProductMenu");
  play->wait(2);
  for (const auto& [tile, key] : {std::pair("Lipstick", "LipstickOpen"), std::pair("EyeShade", "EyeShadeOpen")}) {
    // In the second round this also shows that the video for Lipstick left EyeShade locked.
    EXPECT_TRUE(locked(tile));
    play->tap(tile);
    play->until("ProductMenu");
    play->wait(0.1);
    EXPECT_FALSE(locked(tile));
    EXPECT_EQ(saved().get_int(key), 1);
  }
}

TEST_F(ProductMenu, UnlockAllOpensEveryTileAndEachChoosesItsProduct) {
  enter_with("UnlockAll", 1);
  const std::pair<const char*, const char*> tiles[] = {{"Blushon", "blushon"},
                                                       {"EyeShade", "eyeshade"},
                                                       {"Lipstick", "lipstick"},
                                                       {"Mascara", "mascara"},
                                                       {"NailPolish", "nails"}};
  for (const auto& [tile, product] : tiles) {
    enter("ProductMenu");
    play->wait(2);
    play->tap(tile);
    EXPECT_EQ(state().making_name, product);
    EXPECT_EQ(state().scene_name, "market");
  }
  // The saved key of this tile is NailOpen and its product is nails, so neither follows from the
  // name NailPolish.
  EXPECT_EQ(saved().get_int("NailOpen"), 1);
}

class Market : public GameTest {
 protected:
  void shop_for(const char* product) {
    // Launches once per test, so that one running game can shop for several products. making_name
    // has to be set before the scene is entered.
    if (!play) launch();
    state().making_name = product;
    enter("Market");
  }

  static Vec2 on_screen(const char* item) { return main_camera().world_to_screen(find(item).world_position()); }
  static int counted() { return find<Pyxo_Makeup_Market_Script>().blushon; }
  // Takes the bounds of the cart's sprite into world space and tests the item's position alone, so
  // goods may stick out over the edge.
  static bool in_cart(const std::string& item) {
    return transformed(find("Cart").world_matrix(), find("Cart").renderer().bounds())
        .contains(find(item).world_position());
  }
};

TEST_F(Market, NextComesWithTheLastItemOfEachList) {
  const std::tuple<const char*, const char*, std::size_t> products[] = {{"blushon", "Blushon_Required", 7},
                                                                        {"eyeshade", "EyeShade_Required", 7},
                                                                        {"lipstick", "Lipstick_Required", 5},
                                                                        {"mascara", "Mascara_Required", 6},
                                                                        {"nails", "Nails_Required", 8}};
  for (const auto& [product, list, length] : products) {
    SCOPED_TRACE(product);
    shop_for(product);
    const std::vector<std::string> goods = shopping_list(list);
    EXPECT_EQ(std::set(goods.begin(), goods.end()).size(), length);
    EXPECT_FALSE(Player::can_press(goods.front())) << "not before the list has been shown";
    for (const std::string& item : goods) {
      play->await(item);
      // Checked before each tap: the indicator stands at the item whose turn it is, and Next stays
      // out of reach even when one item is left.
      EXPECT_THAT(find("Item_Ind").world_position(), Near(Vec2(find(item).world_position()), 0.2));
      EXPECT_FALSE(Player::can_press("Next_Button"));
      play->tap(item);
      play->wait(0.8);
      EXPECT_TRUE(in_cart(item)) << item;
      EXPECT_FALSE(Player::can_press(item));
    }
    for (const Object* line : find(list).children()) EXPECT_TRUE(line->child(0).shown());
    // They all stand at one sorting order, so the order of the cart's children decides which is in front.
    std::vector<float> heights;
    // Cart_Front belongs to the cart and is no good. A height is the sprite's own times its world
    // scale, so 2 at a scale of 0.5 counts as 1. Equal heights pass in either order.
    for (const Object* good : find("Cart").children()) {
      if (good->name() != "Cart_Front") heights.push_back(good->renderer().bounds().size().y * good->world_scale().y);
    }
    EXPECT_EQ(heights.size(), length);
    EXPECT_TRUE(std::ranges::is_sorted(heights, std::greater{})) << "the taller goods stand behind the shorter ones";
    play->tap("Next_Button");
    play->until("Pyxo_Makeup_Loading");
    EXPECT_EQ(state().scene_name, product);
  }
}

TEST_F(Market, AnItemThatIsNotOnTheListStaysOnItsShelf) {
  shop_for("blushon");
  const Vec2 shelf = play->await("Lemon").position();
  play->tap("Lemon");
  play->wait(1);
  EXPECT_THAT(find("Lemon").position(), Near(shelf));
  EXPECT_EQ(counted(), 0);
  EXPECT_TRUE(Player::can_press("Lemon"));
}

TEST_F(Market, QuickTapsAndSeveralFingersCountEachItemOnce) {
  using enum InputEvent::Kind;
  shop_for("blushon");
  play->await("Wax");
  // The count should run 1, 2, 2, 2 here, as the second Wax and the unlisted Lemon add nothing.
  // Fingers 1 and 2 then press Bowl and Compact a frame apart without lifting, which makes 4.
  for (const char* item : {"Wax", "Oil", "Wax", "Lemon"}) {
    play->down(find(item).world_position());
    play->up();
  }
  input().feed({Down, on_screen("Bowl"), 1});
  play->step();
  input().feed({Down, on_screen("Compact"), 2});
  play->wait(1);
  EXPECT_EQ(counted(), 4);
  for (const char* item : {"Wax", "Oil", "Bowl", "Compact"}) EXPECT_TRUE(in_cart(item)) << item;
}

TEST_F(Market, WithoutAProductThereIsOnlyTheWayBack) {
  shop_for("");
  // Hands the script its message without a button, so the script itself has to refuse it.
  find<Pyxo_Makeup_Market_Script>().receive("next_btn");
  play->wait(5);
  EXPECT_EQ(scenes().current().name, "Market");
  EXPECT_FALSE(try_find("Wax"));
  play->tap("Home_Button");
  play->until("ProductMenu");
}

}  // namespace
}  // namespace pyxo::workshop
