/*
 * Checks how the character cards are built from saved look keys and how a choice leads on to the
 * dress-up scene. Saves are written before the scene starts, or on_start is run again, because
 * that is when the cards read them.
 */
#include "salon/char_selection.h"

#include "salon/salon_fixture.h"

namespace pyxo::salon {
namespace {

using Selection = SalonTest;

TEST_F(Selection, TheSavedClothesDecideTheBodyItsSizeAndWhetherItFloats) {
  struct Case {
    Keys keys;
    std::vector<std::string> worn;
    float scale;
    bool floats;
  };
  // In these cases saved shoes give the full body even beside a top, while a tail or a top
  // outweighs a dress. The half body shrinks to 0.8214105 unless a top is saved.
  const Case cases[] = {
      {{}, {"Char2_HalfBody", "DTop_Char2", "DTail_Char2"}, 0.8214105, true},
      {{{"DressChar2", "Dress_3"}}, {"Char2_FullBody", "Dress_3", "DShoes_Char2"}, 0.9, false},
      {{{"ShoesChar2", "Shoes_2"}}, {"Char2_FullBody", "DD_Char2", "Shoes_2"}, 0.9, false},
      {{{"DressChar2", "Dress_3"}, {"TailChar2", "Tail_1"}},
       {"Char2_HalfBody", "DTop_Char2", "Tail_1"},
       0.8214105,
       true},
      {{{"DressChar2", "Dress_3"}, {"TopsChar2", "Tops_1"}}, {"Char2_HalfBody", "Tops_1", "DTail_Char2"}, 0.9, true},
      {{{"TopsChar2", "Tops_1"}, {"ShoesChar2", "Shoes_2"}}, {"Char2_FullBody", "DD_Char2", "Shoes_2"}, 0.9, false},
  };
  launch();
  for (Case each : cases) {
    SCOPED_TRACE(testing::PrintToString(each.keys));
    // enter_as writes just the keys it is given, so clothes from the previous case would otherwise
    // stay on the card.
    for (const Category category : kCategories) clear_item(category, 2);
    enter_as("", "CharSelectionScene", each.keys);
    Object& card = find("Character2");
    each.worn.insert(each.worn.end(), {"FaceChar2", "OpenEyesChar2", "DHair_Char2"});
    EXPECT_THAT(showing(card), testing::UnorderedElementsAreArray(each.worn));
    EXPECT_THAT(card.scale(), Near(Vec2(each.scale)));
    EXPECT_EQ(card.position().y != 0, each.floats);
    EXPECT_THAT(showing(find("Character1")), Contains("Char1_HalfBody"));
  }
}

TEST_F(Selection, AnItemsNumberPlacesItAndAnyOtherTextLeavesTheLayerWhereItWas) {
  enter("CharSelectionScene");
  auto& selection = find<CharSelection_Script>();
  const Object& crown = find("CrownChar4");
  const Vec3 before = crown.position();
  selection.Crown_Pos = {{1, 0}, {2, 0}, {3, 0}};
  // With three positions the valid numbers are 1 to 3, so 0, -1 and 4 lie just outside and
  // 99999999999 overflows a 32-bit int. Crown_3 below picks the third entry, {3, 0}.
  for (const char* text : {"Crown", "_", "Crown_0", "Crown_-1", "Crown_4", "Crown_99999999999", "../{}_x", "\xff"}) {
    for (const Category category : kCategories) saved().set(look_key(category, 4), text);
    selection.on_start();
    EXPECT_EQ(crown.position(), before) << text;
  }
  saved().set("CrownChar4", "Crown_3");
  selection.on_start();
  EXPECT_THAT(crown.position(), Near({3, 0}));
}

TEST_F(Selection, AChoiceLocksEverythingAndOpensTheDressUpAfterTheDots) {
  enter("CharSelectionScene");
  play->grab("Character3");
  play->up();
  play->wait_until([&] { return count_of("sound", "Selection_Sound") == 1; }, "the choice");
  const double chosen_at = game_clock().time;
  EXPECT_EQ(GameManager::Instance().Char_No, "Character_3");
  EXPECT_FALSE(Player::can_press("Character1"));
  EXPECT_TRUE(Player::can_press("home"));

  // The cards lock at once, but home stays usable for a moment and is locked by 1.8 seconds after
  // the choice. The next test uses that gap to leave.
  play->wait(1.8);
  EXPECT_FALSE(Player::can_press("home"));
  EXPECT_TRUE(find("Dot2").shown());
  EXPECT_FALSE(find("Dot3").shown());
  play->until("DressUpScene");
  EXPECT_NEAR(game_clock().time - chosen_at, 8.52, 0.05);
}

TEST_F(Selection, HomeStillLeavesJustAfterAChoice) {
  enter("CharSelectionScene");
  play->tap("Character1");
  play->tap("home");
  play->until("MainMenu");
  EXPECT_EQ(count_of("scene", "DressUpScene"), 0);
}

}  // namespace
}  // namespace pyxo::salon
