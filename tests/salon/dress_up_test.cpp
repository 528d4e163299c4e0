/*
 * Dresses characters through the panels and checks the figure, the saves, the hearts and the
 * finale. A pick flies to its layer and is stored under a key made of category word and character
 * number, from which a later scene rebuilds the look. Dress with shoes and top with tail are rival
 * pairs, each tied to its own body, so many checks compare what is shown now with what comes back
 * after entering a scene again.
 */
#include "salon/dress_up.h"

#include "salon/salon_fixture.h"

namespace pyxo::salon {
namespace {

using testing::IsSupersetOf;

// Starts with Character_2, which is why the keys and sprite names below mostly end in Char2. Tests
// that need another character or earlier saves call enter_as again.
class DressUp : public SalonTest {
 protected:
  void SetUp() override { enter_as("Character_2", "DressUpScene"); }

  static std::vector<std::string> worn() { return showing(find("Character2")); }
  static Vec2 heart(int index) { return find("HeartPanel").child(index).scale(); }

  /// What the sprite of that name covers, in the frame of the figure that shows it.
  static Rect place_on(Object& figure, const std::string& item) {
    for (const SpriteRenderer* renderer : figure.all_below<SpriteRenderer>()) {
      if (!renderer->live() || renderer->sprite_name() != item) continue;
      // Goes through world space into the figure's own frame, so that the result can be compared
      // between scenes that place or scale the figure differently.
      const Rect world = transformed(renderer->object().world_matrix(), renderer->bounds());
      return {figure.to_local(world.min).value_or(Vec2()), figure.to_local(world.max).value_or(Vec2())};
    }
    ADD_FAILURE() << item << " is not shown";
    return {};
  }
};

TEST_F(DressUp, AnItemIsSavedAndSitsInOnePlaceWhetherItFlewInOrWasRestored) {
  for (const Category category : kCategories) {
    const std::string word(traits(category).word);
    const std::string item = word + "_8";
    SCOPED_TRACE(item);
    pick(word, item);
    play->wait(0.5);
    EXPECT_EQ(saved().get_string(word + "Char2"), item);
    EXPECT_FALSE(saved().has(word + "Char1"));
    const Rect flown = place_on(find("Character2"), item);
    for (const char* scene : {"CharSelectionScene", "DressUpScene"}) {
      // No keys are passed, so the item can come only from the save made by the pick. Its
      // rectangle must match the one it had after flying in.
      enter_as("Character_2", scene);
      const Rect restored = place_on(find("Character2"), item);
      EXPECT_THAT(restored.min, Near(flown.min)) << scene;
      EXPECT_THAT(restored.max, Near(flown.max)) << scene;
    }
  }
}

TEST_F(DressUp, EitherPairPutsTheOtherAwayAndForgetsIt) {
  pick("Tail", "Tail_2");
  pick("Dress", "Dress_2");
  EXPECT_THAT(worn(), IsSupersetOf({"Char2_FullBody", "Dress_2", "DShoes_Char2"}));
  EXPECT_THAT(worn(), testing::Each(Not(testing::AnyOf("Tail_2", "DTail_Char2", "DTop_Char2"))));
  EXPECT_EQ(saved().get_string("TailChar2"), "");

  // Picking the dress emptied the saved tail, yet Tail_2 returns together with the half body.
  // Within the scene the hidden pair is therefore remembered apart from the save.
  pick("Tops", "Tops_2");
  play->wait(0.3);
  EXPECT_THAT(worn(), IsSupersetOf({"Char2_HalfBody", "Tops_2", "Tail_2"}));
  EXPECT_THAT(worn(), testing::Each(Not(testing::AnyOf("Dress_2", "DShoes_Char2", "DTail_Char2", "DTop_Char2"))));
  EXPECT_EQ(saved().get_string("DressChar2"), "");
}

TEST_F(DressUp, WhatEitherBodyWearsWhenSheLeavesComesBackOnEveryCharacter) {
  using Steps = std::vector<std::pair<Category, std::string>>;
  struct Case {
    Steps saved;
    Steps picks;
    std::vector<std::string> worn;  ///< "{}" stands for the character's number.
  };
  using enum Category;
  // The last pick decides the body, and that body's other piece returns as it was last worn. In
  // the first row Dress_4 gives the full body, Tops_2 switches to the half body, and Shoes_3
  // switches back with Dress_4 still on. A "clear" switches the body too, leaving the default
  // piece in its category.
  const Case cases[] = {
      {{}, {{Dress, "Dress_4"}, {Tops, "Tops_2"}, {Shoes, "Shoes_3"}}, {"Char{}_FullBody", "Dress_4", "Shoes_3"}},
      {{}, {{Shoes, "Shoes_3"}, {Tail, "Tail_1"}, {Dress, "Dress_4"}}, {"Char{}_FullBody", "Dress_4", "Shoes_3"}},
      {{}, {{Tops, "Tops_2"}, {Dress, "Dress_4"}, {Tail, "Tail_1"}}, {"Char{}_HalfBody", "Tops_2", "Tail_1"}},
      {{}, {{Tail, "Tail_1"}, {Shoes, "Shoes_3"}, {Tops, "Tops_2"}}, {"Char{}_HalfBody", "Tops_2", "Tail_1"}},
      {{{Dress, "Dress_4"}}, {{Tops, "Tops_2"}, {Shoes, "Shoes_3"}}, {"Char{}_FullBody", "Dress_4", "Shoes_3"}},
      {{{Tail, "Tail_1"}}, {{Dress, "Dress_4"}, {Tops, "clear"}}, {"Char{}_HalfBody", "DTop_Char{}", "Tail_1"}},
      {{}, {{Shoes, "Shoes_3"}, {Tops, "Tops_2"}, {Dress, "clear"}}, {"Char{}_FullBody", "DD_Char{}", "Shoes_3"}},
      {{}, {{Dress, "Dress_4"}, {Tail, "clear"}}, {"Char{}_HalfBody", "DTop_Char{}", "DTail_Char{}"}},
  };
  // The body and what its two pairs show, leaving out what either body wears.
  const auto clothes = [](int character) {
    std::vector<std::string> names = showing(find(fmt::format("Character{}", character)));
    // Keeps the body and sprites named after a body category's word or default stem. For example,
    // DD_Char2 stays and OpenEyesChar2 is dropped, so the expected lists need not name face or
    // hair.
    std::erase_if(names, [](const std::string& name) {
      return !name.ends_with("Body") && !std::ranges::any_of(kCategories, [&](Category category) {
        const CategoryTraits& category_traits = traits(category);
        return category_traits.body && (name.starts_with(fmt::format("{}_", category_traits.word)) ||
                                        name.starts_with(fmt::format("{}_", category_traits.default_stem)));
      });
    });
    return names;
  };
  for (int character = 1; character <= kCharacters; ++character) {
    for (const Case& each : cases) {
      std::vector<std::string> worn;
      for (const std::string& name : each.worn) worn.push_back(fmt::format(fmt::runtime(name), character));
      SCOPED_TRACE(fmt::format("character {}, wearing {}", character, testing::PrintToString(worn)));
      Keys keys;
      // Empties all categories first. The case's own keys follow in the same list and are written
      // later, so they win.
      for (const Category category : kCategories) keys.emplace_back(look_key(category, character), "");
      for (const auto& [category, item] : each.saved) keys.emplace_back(look_key(category, character), item);
      enter_as(char_no_of(character), "DressUpScene", keys);
      for (const auto& [category, item] : each.picks) pick(std::string(traits(category).word), item);
      play->wait(0.6);
      EXPECT_THAT(clothes(character), testing::UnorderedElementsAreArray(worn));
      for (const char* scene : {"CharSelectionScene", "DressUpScene"}) {
        enter_as(char_no_of(character), scene);
        EXPECT_THAT(clothes(character), testing::UnorderedElementsAreArray(worn)) << scene;
      }
    }
  }
}

TEST_F(DressUp, ClearGoesBackToTheDefaultOrToNothing) {
  enter_as("Character_2", "DressUpScene", {{"DressChar2", "Dress_1"}, {"CrownChar2", "Crown_1"}});
  pick("Dress", "clear");
  pick("Crown", "clear");
  // Both saved items are cleared and nothing else is on, so the button to the finale is gone.
  EXPECT_FALSE(try_find("FrameBtn"));
  for (const char* word : {"Hair", "Glasses"}) {
    pick(word, word + std::string("_1"));
    pick(word, "clear");
  }
  play->wait(0.5);
  EXPECT_THAT(worn(), IsSupersetOf({"DD_Char2", "DHair_Char2"}));
  EXPECT_THAT(worn(), testing::Each(Not(testing::EndsWith("_1"))));
  for (const Category category : kCategories) EXPECT_EQ(saved().get_string(look_key(category, 2)), "");
}

TEST_F(DressUp, PicksFasterThanTheirFlightLeaveOnlyTheLast) {
  // With 0 frames between them, all four handlers run in the same frame. With 10, earlier items
  // are still in flight when the next is picked.
  for (const int frames_between : {0, 1, 10}) {
    for (const char* item : {"Dress_1", "Dress_2", "Dress_3", "Dress_4"}) {
      pick_at_once(item);
      play->step(frames_between);
    }
    play->wait(0.5);
    EXPECT_THAT(showing(find("Dress2_Container")), ElementsAre("Dress_4")) << frames_between;
  }
}

TEST_F(DressUp, APickWhoseSpriteIsMissingKeepsTheSave) {
  enter_as("Character_2", "DressUpScene", {{"DressChar2", "Dress_5"}, {"TailChar2", "Tail_1"}});
  // The button keeps its name but now shows a picture that is no dress. A normal dress pick would
  // empty the tail's save, so both keys must survive.
  find("Dress_1").child(0).renderer().load("Kit/Star");
  play->tap("Dress_1");
  EXPECT_EQ(saved().get_string("DressChar2"), "Dress_5");
  EXPECT_EQ(saved().get_string("TailChar2"), "Tail_1");
}

TEST_F(DressUp, TheFirstDressWingsAndTailFillAHeartEach) {
  // The second Wings and the Crown add nothing. After Dress, hearts 0 and 1 have scale 1 and heart
  // 2 still has scale 0.
  for (const auto& [word, hearts] : {std::pair{"Wings", 1}, {"Wings", 1}, {"Crown", 1}, {"Dress", 2}, {"Tail", 3}}) {
    pick(word, word + std::string("_3"));
    play->wait(1.4);
    for (int i = 0; i < 3; ++i) EXPECT_THAT(heart(i), Near(Vec2(i < hearts))) << word;
  }
}

TEST_F(DressUp, ATabOpensItsPanelAloneAndRunsThroughIt) {
  play->tap("Hair_Panel_Button");
  play->wait(1.4);
  EXPECT_FALSE(try_find("Dress_Panel"));
  EXPECT_EQ(find("Dress_Panel_Button").renderer().sprite_name(), "Icon_Square");
  EXPECT_EQ(find("Hair_Panel_Button").renderer().sprite_name(), "Icon_SquareSelected");
  EXPECT_EQ(find("Hair_Panel").first_below<ScrollView>().normalized_position(), 0);
}

TEST_F(DressUp, TheFinaleMakesOneStillCopyWhateverIsPressedMeanwhile) {
  pick("Dress", "Dress_1");
  play->tap("FrameBtn");
  const double began = game_clock().time;
  // Both calls bypass the tap, so they reach the script even while buttons are locked. The single
  // child in the holder shows that the second FrameNextBtn made no further copy, and Dress_1 on it
  // shows that the pick came too late.
  pick_at_once("Dress_2");
  find<DressUp_Script>().receive("FrameNextBtn");
  EXPECT_FALSE(try_find("FrameBtn"));
  play->wait_until([] { return try_find("NextBtn"); }, "Next");
  EXPECT_NEAR(game_clock().time - began, 8.26, 0.15);
  EXPECT_EQ(count_of("sound", "MagicSound"), 4);

  Object& holder = find("CharInstantiate_Container");
  ASSERT_EQ(holder.child_count(), 1);
  EXPECT_EQ(holder.child(0).child("Dress2_Container").child(0).renderer().order, 60);
  EXPECT_THAT(find("Frame").scale(), Near({0.7329635, 0.6913657}));
  // Looks at each of 240 frames, since a blink in the copy would last only a few of them.
  for (int frame = 0; frame < 240; ++frame, play->step()) {
    ASSERT_THAT(showing(holder), IsSupersetOf({"Dress_1", "OpenEyesChar2"}));
  }
}

TEST_F(DressUp, StartedAloneItDressesTheFirstCharacterAndWithAStrangerNobody) {
  enter_as("", "DressUpScene");
  EXPECT_TRUE(try_find("Character1"));

  // No figure belongs to this name, so the pick and the finale must do nothing, while home still
  // has to work.
  enter_as("Character_5", "DressUpScene");
  play->tap("Dress_1");
  find<DressUp_Script>().receive("FrameNextBtn");
  play->wait(1);
  EXPECT_EQ(count_of("sound", "MagicSound"), 0);
  play->tap("home");
  play->until("MainMenu");
}

}  // namespace
}  // namespace pyxo::salon
