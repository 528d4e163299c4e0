/*
 * Takes five workshop products through shopping and making, starting from the hub and ending
 * there. Only the first product is chosen by hand; the Next button leads from each maker to the
 * market for the following one, so the rows of the chain must stand in the game's own sequence.
 */
#include "support/workshop_steps.h"

namespace pyxo::workshop {
namespace {

using WorkshopPlaythrough = GameTest;

TEST_F(WorkshopPlaythrough, AllFiveProductsAreShoppedForAndMadeFromTheHubBackToTheHub) {
  launch_to_main_menu();
  play->tap("Play_Button");
  play->tap("MakeupWorkshop");
  play->until("ProductMenu");
  play->tap("Blushon");

  const std::tuple<const char*, const char*, const char*> chain[] = {
      {"Blushon_Required", "BlushMaker", "Pink"},       {"EyeShade_Required", "EyeShadowMaker", "Yellow"},
      {"Lipstick_Required", "LipstickMaker", "Orange"}, {"Mascara_Required", "MascaraMaker", ""},
      {"Nails_Required", "NailPolishMaker", "Purple"},
  };
  for (const auto& [list, maker, colour] : chain) {
    // Read before shopping, so that the difference below covers this product alone.
    const int coins = saved().get_int("Coins");
    play->until("Market");
    for (const std::string& item : shopping_list(list)) play->tap(item);
    play->tap("Next_Button");
    play->until(maker);
    for (const Step& step : steps_of(maker, colour)) perform(*play, step);
    play->tap("Next_Button");
    EXPECT_THAT(saved().get_int("Coins") - coins, testing::AllOf(testing::Ge(60), testing::Le(99))) << maker;
  }

  play->until("Pyxo_Makeup_Hub");
  play->wait(2);
  EXPECT_FALSE(try_find("Lock"));
  EXPECT_TRUE(Player::can_press("ColoringPuzzle"));
  EXPECT_TRUE(Player::can_press("PaintColor"));
  std::vector<std::string> events = play->texts_of("analytics");
  // Ads may come between the product events; they are dropped so that the rest can be compared in
  // exact order.
  std::erase(events, "ad_impression");
  EXPECT_THAT(events,
              ElementsAre("blushon_start", "blushon_end", "eyeshade_start", "eyeshade_end", "lipstick_start",
                          "lipstick_end", "mascara_start", "mascara_end", "nailpolish_start", "nailpolish_end"));
}

}  // namespace
}  // namespace pyxo::workshop
