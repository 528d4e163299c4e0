/*
 * Plays the blush maker by hand, through the pointer, to check where a drop counts, which of two
 * colours is poured and what a finished blush pays and saves. Each test enters the scene afresh,
 * and those about colours first run `play_to_the_colours`, whose seven steps must keep the order
 * in which the maker offers them.
 */
#include "workshop/blush_maker.h"

#include "shell/game_state.h"
#include "support/fixture.h"

namespace pyxo::workshop {
namespace {

class Blush : public GameTest {
 protected:
  void SetUp() override { enter("BlushMaker"); }

  void play_to_the_colours() {
    play->drag("Wax", {0, 0});
    play->tap("Oven_Door");
    play->drag("Bowl", {2.5, -0.5});
    play->tap("Oven_Door");
    play->tap("Oven_Door");
    play->drag("Coconut_Oil", {0, 0});
    play->drag("Oil_Bottle", {0, 0});
  }
};

TEST_F(Blush, ADropOutsideItsBoxSnapsBackAndIsOfferedAgain) {
  // The box ends at x = 1.21, so 1.22 just misses and the 1.2 below just hits.
  play->drag("Wax", {1.22, 0});
  EXPECT_THAT(find("Wax").world_position(), Near({3.7, -0.84}));
  EXPECT_TRUE(find("Wax_Ind").shown());
  EXPECT_EQ(count_of("sound", "Up_Sound"), 1);

  play->drag("Wax", {1.2, 0});
  EXPECT_FALSE(find("Wax_Ind").shown());
  EXPECT_FALSE(Player::can_press("Wax"));
}

TEST_F(Blush, IsMadeFromStartToFinishAndPaysOnce) {
  play_to_the_colours();
  play->tap("Bar/Red");
  play->tap("Bar/Green");
  play->drag("Green_Bottle", {0, 0});
  EXPECT_THAT(find("Red_Bottle").position(), Near({-6.16, -1.23})) << "the later of two quick choices wins";

  play->grab("Spoon");
  // Switching sides makes each move a stroke. The last of the 149 goes to the right, so the move
  // to the left after the loop is the 150th, which ends the stirring.
  for (int stroke = 0; stroke < 149; ++stroke) play->move({stroke % 2 == 0 ? 3 : -3, 0});
  EXPECT_EQ(find<Blushon_Making>().a, 149);
  play->move({-3, 0});
  EXPECT_FALSE(find("Spoon_Sound").sound().playing());
  play->up();

  play->tap("Jar_Cap");
  // The jar's box begins at x = 1.84, so 1.5 falls short of it and 3 is inside.
  play->drag("Bowl", {1.5, -1});
  EXPECT_TRUE(Player::can_press("Bowl")) << "the oven's box no longer counts";
  play->drag("Bowl", {3, -1});
  play->await("Next_Button");
  EXPECT_EQ(find("Jar_Mixture").renderer().sprite_name(), "Green_Mixture");
  // Kept to compare after the scene is left, which must not pay a second time.
  const int coins = saved().get_int("Coins");
  EXPECT_THAT(coins, testing::AllOf(testing::Ge(60), testing::Le(99)));
  EXPECT_EQ(find("CoinBar").first_below<Label>().text, std::to_string(coins));

  play->tap("Next_Button");
  play->until("Pyxo_Makeup_Loading");
  EXPECT_THAT(play->texts_of("analytics"), ElementsAre("blushon_start", "blushon_end"));
  EXPECT_EQ(Christmas_GameManager::Instance().making_name, "eyeshade");
  EXPECT_EQ(Christmas_GameManager::Instance().scene_name, "market");
  EXPECT_EQ(saved().get_int("eyelash1"), 1);
  EXPECT_EQ(saved().get_int("Coins"), coins);
}

TEST_F(Blush, AColourTappedJustBeforeTheDropDoesNotChangeWhatIsPoured) {
  play_to_the_colours();
  play->tap("Bar/Pink");
  play->grab("Pink_Bottle");
  play->move({0, 0});
  // The pointer is busy holding the bottle, so the swatch's message is delivered directly, between
  // the carry and the drop.
  find<Blushon_Making>().receive("blue_btn");
  play->up();
  play->await("Spoon");
  EXPECT_EQ(find<Blushon_Making>().color_name, "Pink");
  EXPECT_FALSE(Player::can_press("Blue_Bottle"));
}

}  // namespace
}  // namespace pyxo::workshop
