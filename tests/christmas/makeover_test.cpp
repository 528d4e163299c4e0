/*
 * Plays the Christmas makeup and dress-up scenes through their tabs and items, and checks what she
 * wears, what is remembered and what is locked. The fixture turns a tab and an item number into
 * object paths, and reads the result back from sprites, containers and the log of sounds. Makeup
 * choices pass from one scene to the next through `Christmas_GameManager`, so several tests set or
 * read its fields around `enter`. Items that fly need time to land, which is why waits stand
 * between a pick and its checks.
 */
#include "christmas/dress_up.h"
#include "christmas/makeup.h"
#include "shell/game_state.h"
#include "shell/links.h"
#include "shell/music.h"
#include "support/fixture.h"

namespace pyxo::christmas {
namespace {

using State = Christmas_GameManager;

class Makeover : public GameTest {
 protected:
  static std::string item(std::string_view tab, int number) {
    return fmt::format("{}_Panel/List/Content/{}", tab, number);
  }
  void open(std::string_view tab) { play->tap(fmt::format("{}_Button", tab)); }
  void pick(std::string_view tab, int number = 1) {
    open(tab);
    play->tap(item(tab, number));
  }
  /// Calls an item's handler with no time passing.
  static void pick_at_once(std::string_view tab, int number) {
    Object& button = find(fmt::format("{}_Panel", tab)).child("List").child("Content").child(std::to_string(number));
    select_object(button);
    button.get<Button>().actions.front().send();
  }

  static std::vector<std::string> worn_in(std::string_view container) {
    // Every child is listed, so a piece left behind by an earlier pick shows up as an extra name.
    std::vector<std::string> names;
    for (const Object* holder : find(container).children()) names.push_back(holder->renderer().sprite_name());
    return names;
  }
  static std::string shown_on(std::string_view name) {
    // A hidden part reads as an empty string, whatever sprite its renderer still holds.
    return find(name).shown() ? find(name).renderer().sprite_name() : "";
  }
  int sounds_named(std::string_view stem) {
    return std::ranges::count_if(play->texts_of("sound"), [&](const auto& name) { return name.starts_with(stem); });
  }
};

TEST_F(Makeover, EachKindOfMakeupIsDrawnKeptAndWornAgainInTheDressUp) {
  struct Case {
    const char* tab;
    const char* sprite;
    // A pointer to the member lets one loop read a different field of the state in each case.
    std::string State::*field;
    const char* renderer;
    Vec2 star;
    bool second_star;
    // Set for pieces that are put into a container in the makeup scene. The others change the
    // sprite of the named renderer.
    const char* container = nullptr;
  };
  const Case cases[] = {
      {"Blushon", "blush-on-2", &State::blushon_name, "Character_Blushon", {1.31, -0.12}, true},
      {"Earing", "earing-2", &State::earing_name, "Character_Earings", {0.8, -0.21}, true, "Earing_Cont"},
      {"Lens", "eye-lens-2", &State::lens_name, "Character_Lens", {1.41, 0.68}, true},
      {"EyeBrow", "eye-brow-2", &State::eyebrow_name, "Character_EyeBrow", {1.39, 1.13}, true},
      {"EyeLash", "eye-lashes-2", &State::eyelash_name, "Character_EyeLash", {1.39, 0.87}, true},
      {"EyeShadow", "Eye-Shadow-2", &State::eyeshade_name, "Character_EyeShadow", {1.39, 0.87}, true},
      {"Glitter_Lips", "lips-glitter-2", &State::lips_name, "Character_Lips", {2.17, -0.59}, false},
      {"Lips", "lips-2", &State::lips_name, "Character_Lips", {2.17, -0.59}, false},
      {"Necklace", "necklace-2", &State::necklace_name, "Character_Necklace", {2.17, -1.87}, false, "Necklace_Cont"},
      {"Sticker", "sticker-2", &State::sticker_name, "Character_Sticker", {2.17, 0.2}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tab);
    enter("ChristmasMakeup");
    pick(c.tab, 2);
    EXPECT_EQ(c.container ? worn_in(c.container).at(0) : shown_on(c.renderer), c.sprite);
    EXPECT_EQ(State::Instance().*c.field, c.sprite);
    EXPECT_THAT(find("Star_Particle1").position(), Near(c.star));
    EXPECT_TRUE(find("Star_Particle1").particles().playing());
    EXPECT_EQ(find("Star_Particle2").particles().playing(), c.second_star);

    // Nothing is picked in this scene: the look has to come from the name stored in the state.
    // Here even the earrings and the necklace are read from a named renderer.
    enter("ChristmasDressUp");
    EXPECT_EQ(shown_on(c.renderer), c.sprite);
  }
}

TEST_F(Makeover, WithoutMakeupOrWithUnknownMakeupSheHasABareFace) {
  launch();
  // One name has a number that is not on offer, and the other belongs to a different category.
  // Neither may put anything on her face.
  State::Instance().lens_name = "eye-lens-99";
  State::Instance().blushon_name = "lips-1";
  enter("ChristmasDressUp");
  for (const char* part : {"Blushon", "Lens", "EyeLash", "EyeShadow", "Sticker", "Earings", "Necklace"}) {
    EXPECT_EQ(shown_on(fmt::format("Character_{}", part)), "") << part;
  }
  // Lips and brows fall back to bare sprites, while the parts in the loop are hidden altogether.
  EXPECT_EQ(shown_on("Character_Lips"), "BareLips");
  EXPECT_EQ(shown_on("Character_EyeBrow"), "BareBrows");
}

TEST_F(Makeover, ATabOpensOnlyItsPanelAndGlidesItToTheEnd) {
  enter("ChristmasDressUp");
  open("Cap");
  EXPECT_FALSE(try_find("Dress_Panel"));
  const ScrollView& list = *find<Christmas_Dressup_Script>().cap_scroll;
  // The list starts at 1 and has glided to 0 after 1.6 seconds, without a drag.
  EXPECT_EQ(list.normalized_position(), 1);
  play->wait(1.6);
  EXPECT_EQ(list.normalized_position(), 0);
  EXPECT_EQ(sounds_named("Button"), 1);
}

TEST_F(Makeover, AnItemWithoutASpriteIsNoPickUnlessItFlies) {
  enter("ChristmasMakeup");
  // With no sprite to give, the pick stores no name and plays no winning sound.
  find<Christmas_Makeup_Script>().blushon_array.clear();
  pick("Blushon");
  EXPECT_EQ(State::Instance().blushon_name, "");
  EXPECT_EQ(sounds_named("Win_Sound"), 0);

  find<Christmas_Makeup_Script>().earing_array.clear();
  // Number 2 is picked, yet the name stored is that of `earing-1`: the flying piece keeps the
  // sprite it was made with when the array has none for it.
  pick("Earing", 2);
  EXPECT_EQ(State::Instance().earing_name, "earing-1") << "the template's own";
}

TEST_F(Makeover, ADressFliesFromTheFingerAndReplacesHerJumperOnLanding) {
  enter("ChristmasDressUp");
  const Vec2 finger = play->grab(item("Dress", 2)).world_position();
  // The handler runs with no frame after the grab, so the piece can be caught at the start of its
  // flight, within 0.05 of the finger.
  pick_at_once("Dress", 2);
  const Object& holder = find("Dress_Container").child(0);
  EXPECT_THAT(holder.world_position(), Near(finger, 0.05));
  // Until the landing the jumper stays on and no winning sound is heard, or she would stand
  // undressed during the flight.
  EXPECT_TRUE(find("Character_Dress").shown());
  EXPECT_EQ(sounds_named("Win_Sound"), 0);

  // By 0.35 seconds the piece has landed, and its place, scale and drawing order are the final
  // ones.
  play->wait(0.35);
  EXPECT_THAT(holder.position(), Near({0, -0.719}));
  EXPECT_THAT(holder.scale(), Near({1, 1}));
  EXPECT_EQ(holder.renderer().order, 7);
  EXPECT_FALSE(find("Character_Dress").shown());
  EXPECT_EQ(sounds_named("Win_Sound"), 1);
}

TEST_F(Makeover, PicksFasterThanTheirFlightLeaveOnlyTheNewest) {
  struct Case {
    const char *scene, *tab, *container, *newest;
  };
  const Case cases[] = {{"ChristmasMakeup", "Earing", "Earing_Cont", "earing-5"},
                        {"ChristmasMakeup", "Necklace", "Necklace_Cont", "necklace-5"},
                        {"ChristmasDressUp", "Dress", "Dress_Container", "dress-5"},
                        {"ChristmasDressUp", "Hair", "Hair_Container", "hair-5"},
                        {"ChristmasDressUp", "Shoes", "Shoes_Container", "shoes-5"},
                        {"ChristmasDressUp", "Scarf", "Scarf_Container", "scarf-5"},
                        {"ChristmasDressUp", "Cap", "Cap_Container", "cap-5"}};
  // With no frame between them, the pieces all settle in one frame, as they do after a stall.
  for (const int frames_between : {0, 5}) {
    for (const Case& c : cases) {
      enter(c.scene);
      open(c.tab);
      // Number 3 is left out because it starts locked. The last number must match the sprite named
      // as the newest in the table.
      for (const int number : {1, 2, 4, 5}) {
        pick_at_once(c.tab, number);
        play->step(frames_between);
      }
      // This outlasts the flight of the last piece. Older pieces that were still under way must be
      // gone by then as well.
      play->wait(0.4);
      EXPECT_THAT(worn_in(c.container), ElementsAre(c.newest)) << frames_between;
    }
  }
}

TEST_F(Makeover, TheCelebrationWaitsForEveryCategoryAndComesOnceAVisit) {
  // `Glitter_Lips` is not in the list, so the celebration has to come without it.
  const std::pair<const char*, std::vector<const char*>> visits[] = {
      {"ChristmasMakeup",
       {"Blushon", "Earing", "Lens", "EyeBrow", "EyeLash", "EyeShadow", "Lips", "Necklace", "Sticker"}},
      {"ChristmasDressUp", {"Dress", "Hair", "Shoes", "Scarf", "Cap"}}};
  for (const auto& [scene, tabs] : visits) {
    // Each category takes a turn at being the last, so one that was not counted would let the
    // celebration come too early in its own round.
    for (const char* last : tabs) {
      SCOPED_TRACE(last);
      enter(scene);
      for (const char* tab : tabs) {
        if (tab != last) pick(tab);
      }
      play->wait(0.5);
      EXPECT_FALSE(Player::can_press("Home"));
      pick(last);
      play->wait(0.5);
      EXPECT_TRUE(Player::can_press("Home"));
      EXPECT_TRUE(find("pp3").particles().playing());
      // The celebration also closes the panel from which the last pick was made.
      EXPECT_FALSE(try_find(fmt::format("{}_Panel", last)));
    }

    play->wait(6);
    EXPECT_THAT(main_camera().object().position(), Near(Vec3(0, 0, -10)));
    EXPECT_NEAR(main_camera().zoom, 1.09, 1e-3);
    // A further pick after the celebration finds every category done already. The panel has to
    // stay open and the particles have to stay still.
    pick(tabs.front(), 2);
    EXPECT_TRUE(Player::can_press(item(tabs.front(), 1)));
    EXPECT_FALSE(find("pp3").particles().playing());
  }
}

TEST_F(Makeover, TheZoomTakesAtMostEightyStepsAndTheRoomFillsTheViewOnTheWay) {
  const auto room_fills_the_view = [] {
    // Cutting the view to the bounds of the room changes nothing just when the room covers the
    // whole view.
    return main_camera().view().cut_to(find("Backdrop").renderer().bounds()) == main_camera().view();
  };
  for (const char* scene : {"ChristmasMakeup", "ChristmasDressUp"}) {
    enter(scene);
    EXPECT_TRUE(room_fills_the_view()) << scene;
    find("Controller").send("camera_zoom_out");
    // Faster frames take the steps sooner, while the camera is still further from the middle.
    for (int frame = 0; frame < 100; ++frame, play->game().step(0.01)) {
      EXPECT_TRUE(room_fills_the_view()) << scene << " " << frame;
    }
  }
  // From 6 the limit on steps decides: eighty of them take off 4, or 0.05 each, and end at 2. From
  // 2 the zoom gets close to 1, and the tolerance of about half a step accepts both 1.05 and 1.1.
  // At 1 there is nothing to do.
  for (const auto& [from, to] : {std::pair{1.F, 1.F}, {2.F, 1.075F}, {6.F, 2.F}}) {
    main_camera().zoom = from;
    find("Controller").send("camera_zoom_out");
    play->wait(2);
    EXPECT_NEAR(main_camera().zoom, to, 0.0251) << from;
  }
}

TEST_F(Makeover, EachCategoryHasTwoLocksThatOnlyItsOwnKeysAtOneOpen) {
  const std::pair<const char*, std::vector<const char*>> visits[] = {
      {"ChristmasMakeup",
       {"Blushon", "Earing", "Lens", "EyeBrow", "EyeLash", "EyeShadow", "Lips", "Glitter_Lips", "Necklace", "Sticker"}},
      {"ChristmasDressUp", {"Dress", "Hair", "Shoes", "Scarf", "Cap"}}};
  launch();
  for (const auto& [scene, tabs] : visits) {
    for (const char* tab : tabs) {
      SCOPED_TRACE(tab);
      // The value 1 opens a lock, and 2 does not, so a test for a mere non-zero value would fail
      // on item 6.
      saved().set(fmt::format("{}_Container3", tab), 1);
      saved().set(fmt::format("{}_Container6", tab), 2);
      enter(scene);
      open(tab);
      for (int number = 1; number <= 8; ++number) EXPECT_EQ(Player::can_press(item(tab, number)), number != 6);
      // A locked item cannot be pressed itself, but the lock on it can.
      EXPECT_TRUE(Player::can_press(item(tab, 6) + "/Lock"));
    }
  }
}

TEST_F(Makeover, AVideoClosedEarlyUnlocksNothingEvenWhenALaterOneIsWatched) {
  enter("ChristmasDressUp");
  play->tap(item("Dress", 3) + "/Lock");
  play->tap("Ad_Close");
  // If the request for item 3 were still pending after its video was closed, the reward earned
  // here would open it too. That is why both keys are checked, and item 3 is tried as well.
  play->tap(item("Dress", 6) + "/Lock");
  play->tap(item("Dress", 6));
  EXPECT_THAT(worn_in("Dress_Container"), ElementsAre("dress-6"));
  EXPECT_EQ(saved().get_int("Dress_Container6"), 1);
  EXPECT_FALSE(saved().has("Dress_Container3"));
  EXPECT_FALSE(Player::can_press(item("Dress", 3)));
}

TEST_F(Makeover, TheExitsLeadWhereTheySay) {
  enter("ChristmasMakeup");
  play->tap("Back_Button");
  EXPECT_EQ(scenes().current().name, "Pyxo_Makeup_MainMenu");
  EXPECT_EQ(State::Instance().scene_name, "") << "not through the loading scene";

  // The music is silenced first, so that hearing it afterwards proves that entering the scene
  // starts it.
  background_music().stop();
  enter("ChristmasDressUp");
  EXPECT_TRUE(background_music().playing());
  // One pick from each of the five tabs brings on the celebration, and with it the buttons tapped
  // below.
  for (const char* tab : {"Dress", "Hair", "Shoes", "Scarf", "Cap"}) pick(tab);
  play->tap("Rate");
  play->tap("More");
  EXPECT_THAT(play->texts_of("link"), ElementsAre(address_of(Link::StorePage), address_of(Link::SecondPublisher)));
  play->tap("Replay");
  play->until("Pyxo_Makeup_Hub");
}

}  // namespace
}  // namespace pyxo::christmas
