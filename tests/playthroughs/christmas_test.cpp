/*
 * Plays the Christmas mode from the menu through makeup and dressing up, then quits, launches
 * again and checks that an unlocked item is still open.
 */
#include "support/fixture.h"

namespace pyxo {
namespace {

class ChristmasPlaythrough : public GameTest {
 protected:
  void pick(std::string_view tab, std::string_view item) {
    play->tap(fmt::format("{}_Button", tab));
    play->tap(fmt::format("{}_Panel/List/Content/{}", tab, item));
  }
};

TEST_F(ChristmasPlaythrough, FromTheMenuThroughBothCelebrationsToHomeWithAnUnlockThatLasts) {
  launch_to_main_menu();
  play->tap("Christmas_Button");
  play->until("ChristmasMakeup");
  // The lock is tapped first and opens for one rewarded ad; the item itself is picked after that.
  pick("Glitter_Lips", "3/Lock");
  pick("Glitter_Lips", "3");
  EXPECT_EQ(count_of("ad", "reward rewarded"), 1);
  for (const char* tab : {"Blushon", "EyeShadow", "Lens", "EyeLash", "EyeBrow", "Sticker", "Earing", "Necklace"}) {
    pick(tab, "8");
  }
  play->tap("Next");

  play->until("ChristmasDressUp");
  EXPECT_EQ(find("Character_Lips").renderer().sprite_name(), "lips-glitter-3");
  for (const char* tab : {"Dress", "Hair", "Cap", "Scarf", "Shoes"}) pick(tab, "1");
  play->tap("Home");
  play->until("Pyxo_Makeup_MainMenu");

  quit();
  launch();
  play->until("Pyxo_Makeup_MainMenu");
  play->tap("Christmas_Button");
  play->until("ChristmasMakeup");
  // Picked without touching the lock: the saved unlock has to suffice, with no rewarded ad shown.
  pick("Glitter_Lips", "3");
  EXPECT_EQ(find("Character_Lips").renderer().sprite_name(), "lips-glitter-3");
  EXPECT_EQ(count_of("ad", "show rewarded"), 0);
}

}  // namespace
}  // namespace pyxo
