/*
 * Works the make-up scene with real drags and checks colour, saves, eyes, tool positions and the
 * photo. Lipstick and eye shadow lie under small cover pieces that a tool's tip switches off while
 * Count and Count2 rise; at a threshold the remaining pieces go at once. Eyebrows, blush and
 * stickers need no rubbing and are saved when picked. The rub helpers steer the tip and not the
 * pointer, so their areas are given in the face's frame.
 */
#include "salon/make_up.h"

#include "engine/render/mesh.h"
#include "salon/salon_fixture.h"
#include "shell/pointer_drag.h"

namespace pyxo::salon {
namespace {

class MakeUp : public SalonTest {
 protected:
  void SetUp() override { enter_as("Character_2", "MakeUpScene"); }

  static MakeUp_Script& script() { return find<MakeUp_Script>(); }
  static std::vector<std::string> worn() { return showing(find("HalfChar2")); }
  // A rubbed piece is made inactive and not removed, so the active children are the ones still
  // covering.
  static auto pieces_left(const Object& covers) { return std::ranges::count_if(covers.children(), &Object::active); }

  /// The largest difference in any channel between two pictures of the face.
  static float difference(const Bitmap& a, const Bitmap& b) {
    const Object& face = find("Hair").parent();
    float largest = 0;
    // Samples every 0.01 units in the face's frame, from -0.95 to 0.94 across and -0.75 to 0.71
    // up, whatever the face's place on screen.
    for (int y = -75; y < 72; ++y) {
      for (int x = -95; x < 95; ++x) {
        const Vec2 point = face.to_world(Vec2(x, y) / 100.F);
        const Color apart = glm::abs(colour_at(a, point) - colour_at(b, point));
        largest = std::max({largest, apart.r, apart.g, apart.b});
      }
    }
    return largest;
  }
};

TEST_F(MakeUp, SheWearsHerSavedHairOrElseHerOwn) {
  EXPECT_THAT(worn(), Contains("Hair_13").Times(2));
  enter_as("Character_2", "MakeUpScene", {{"HairChar2", "Hair_5"}});
  EXPECT_THAT(worn(), Contains("Hair_5").Times(2));
}

TEST_F(MakeUp, NoColourShowsUntilItIsRubbedOn) {
  // The twinkles move by themselves and would count as a difference between the two pictures.
  find("Twinkles").set_active(false);
  for (const std::string word : {"Lipstick", "EyeShadow"}) {
    if (word != "Lipstick") play->tap(word + "_Panel_Button");
    for (const Object* button : find(word + "_1").parent().children()) {
      const Bitmap before = screenshot();
      pick_at_once(button->name());
      EXPECT_LT(difference(before, screenshot()), 0.12) << button->name();
    }
  }
}

TEST_F(MakeUp, ADraggedToolRubsWithItsTipAndJumpsBack) {
  pick("EyeShadow", "EyeShadow_1");
  pick("Lipstick", "Lipstick_1");
  // This path crosses the eyelids with the lipstick. Neither count may rise, although eye shadow
  // has been picked as well.
  rub("LipstickHD", {{-0.6, 0.3}, {0.6, 0.5}}, 2);
  EXPECT_EQ(script().Count + script().Count2, 0) << "the case passed over the lips, and the eyelids are locked";

  rub("LipstickHD", {{-0.3, -0.55}, {-0.1, -0.55}}, 1);
  EXPECT_GT(script().Count, 0);
  // Count grows by one for each piece taken off, so 60 pieces and a Count of 12 would leave 48.
  // Picking another lipstick resets both.
  EXPECT_EQ(pieces_left(*script().LipsMasking), 60 - script().Count);
  EXPECT_THAT(find("LipstickHD").position(), Near({2.47, -1.55}));
  EXPECT_THAT(find("LipstickHD").get<BoxCollider>().size, Near({1.205763, 2.945184}));

  pick("Lipstick", "Lipstick_2");
  EXPECT_EQ(script().Count, 0);
  EXPECT_EQ(pieces_left(*script().LipsMasking), 60);
}

TEST_F(MakeUp, AHandShowsHowToRubOnlyWhileAToolWaitsForIt) {
  const auto hints = [this] {
    bool seen = false;
    // The first frames are ignored, so a hand left over from the previous state is not taken for a
    // new hint. The whole 150 frames are always played.
    for (int frame = 0; frame < 150; ++frame, play->step()) seen = seen || (frame > 30 && try_find("Hand"));
    return seen;
  };
  EXPECT_FALSE(hints());
  pick("Lipstick", "Lipstick_1");
  EXPECT_TRUE(hints());
  EXPECT_EQ(script().Count, 0);
  play->grab("LipstickHD");
  EXPECT_FALSE(hints()) << "held";
  play->up();
  EXPECT_TRUE(hints());
  play->tap("EyeShadow_Panel_Button");
  EXPECT_FALSE(hints()) << "put away";
  for (const char* item : {"EyeShadow_1", "EyeShadow_2"}) {
    pick("EyeShadow", item);
    EXPECT_TRUE(hints()) << item;
    rub_eyelids();
    EXPECT_FALSE(hints()) << item;
  }
}

TEST_F(MakeUp, TheThresholdsEndTheRubbing) {
  pick("Lipstick", "Lipstick_1");
  pick("EyeShadow", "EyeShadow_1");
  for (const int missing : {1, 0}) {
    // Sets the counts directly, without rubbing. At 47 and 78 all 60 and 96 pieces are still
    // there; at 48 and 79 one step clears them.
    script().Count = 48 - missing;
    script().Count2 = 79 - missing;
    play->step();
    EXPECT_EQ(pieces_left(*script().LipsMasking), missing * 60);
    EXPECT_EQ(pieces_left(*script().ES_Masking), missing * 96);
  }
}

TEST_F(MakeUp, ASecondColourCanBeRubbedOnAfterTheFirstIsComplete) {
  for (const char* item : {"Lipstick_1", "Lipstick_2"}) {
    pick("Lipstick", item);
    rub_lips();
    EXPECT_EQ(pieces_left(*script().LipsMasking), 0) << item;
    EXPECT_FALSE(Player::can_press("LipstickHD"));
    EXPECT_EQ(saved().get_string("LipstickChar2"), item);
  }
  pick("EyeShadow", "EyeShadow_1");
  rub_eyelids();
  ASSERT_TRUE(script().helper1);
  // Count2 is not reset by a new eye shadow, unlike Count for the lips, so the second rubbing must
  // add at least 79 to it. The brush stays usable afterwards because completion has already
  // happened once.
  const int count = script().Count2;
  pick("EyeShadow", "EyeShadow_2");
  rub_eyelids();
  EXPECT_GE(script().Count2, count + 79);
  EXPECT_TRUE(Player::can_press("EyeShadowBrush")) << "the eye shadow is completed only once";
}

TEST_F(MakeUp, HerEyesAreShutWhileTheBrushIsHeldAndOpenWhenItIsLetGoOrDone) {
  pick("EyeShadow", "EyeShadow_1");
  for (const bool done : {false, true}) {
    play->grab("EyeShadowBrush");
    for (int frame = 0; frame < 200; ++frame, play->step()) {
      ASSERT_EQ(find("Eyes").renderer().sprite_name(), "HalfChar2_CloseEye");
      ASSERT_FALSE(find("EyeOverlay").shown());
    }
    // In the second round the threshold is reached while the brush is still held, so the eyes must
    // open after completion as well as after a plain release.
    if (done) script().Count2 = 79;
    play->step();
    play->up();
    play->wait_until([] { return find("EyeOverlay").shown(); }, "open eyes", 0.2);
    play->wait_until([] { return !find("EyeOverlay").shown(); }, "a blink", 3.2);
  }
}

TEST_F(MakeUp, TabsPutToolsAwayEvenOneThatWasCaughtOnItsWay) {
  pick_at_once("Lipstick_1");
  play->wait(0.3);
  // Catches the lipstick 0.3 seconds into its flight. The assertion makes sure the drag really
  // took hold; otherwise the check that the tool is put away would prove little.
  play->down(find("LipstickHD").world_position());
  ASSERT_TRUE(find<PointerDrag>().held());
  play->wait(0.3);
  play->up();
  pick("EyeShadow", "EyeShadow_1");
  play->wait(0.5);
  EXPECT_THAT(find("LipstickHD").position(), Near({2.47, -6.14}));

  for (const auto& [tab, y] : {std::pair{"EyeBrow_Panel_Button", -1.18}, {"Lipstick_Panel_Button", -6.7}}) {
    play->tap(tab);
    play->wait(0.5);
    EXPECT_THAT(find("EyeShadowBrush").position(), Near({2.83, y})) << tab;
  }
}

TEST_F(MakeUp, EyebrowsBlushAndStickersAreSavedAndClearedAndTwoOfThemGiveHearts) {
  for (const auto& [word, key] : {std::pair<std::string, const char*>{"Sticker", "StickerChar2"},
                                  {"BlushOn", "BlushChar2"},
                                  {"EyeBrow", "EyeBrowChar2"}}) {
    pick(word, word + "_5");
    play->wait(0.1);
    EXPECT_THAT(worn(), Contains(word + "_5"));
    EXPECT_EQ(saved().get_string(key), word + "_5");
    // Clears while the sixth item is still on its way, so neither a late landing nor a late save
    // may bring it back.
    pick_at_once(word + "_6");
    pick_at_once("clear");
    play->wait(1.2);
    EXPECT_THAT(worn(), testing::Each(Not(testing::AnyOf(word + "_5", word + "_6"))));
    EXPECT_EQ(saved().get_string(key), "");
  }
  EXPECT_THAT(worn(), Contains("EyeBrow_3"));
  EXPECT_THAT(find("EyeBrows").position(), Near({0.045, 0.636}));
  EXPECT_THAT(find("Heart2").scale(), Near({1, 1}));
  EXPECT_THAT(find("Heart3").scale(), Near({0, 0}));
}

TEST_F(MakeUp, ThePhotoKeepsTheUnrubbedCoversOnHerLips) {
  pick("Lipstick", "Lipstick_1");
  rub("LipstickHD", {{-0.3, -0.55}, {-0.1, -0.55}}, 1);
  play->tap("FrameBtn");
  const double began = game_clock().time;
  pick_at_once("Lipstick_2");
  play->wait_until([] { return try_find("NextBtn"); }, "Next");
  EXPECT_NEAR(game_clock().time - began, 8.42, 0.15);
  EXPECT_FALSE(Player::can_press("FrameBtn") || Player::can_press("Perfume"));

  ASSERT_EQ(find("Frame").child_count(), 3);
  Object& copy = find("Frame").child(2);
  // The covers that were not rubbed off must go with the photo. They have to line up with the copy
  // and lie one order above its lips, or the whole lipstick would show.
  const Object& covers = find("Cont_LipstickMasking").child(0);
  EXPECT_EQ(pieces_left(covers), 60 - script().Count);
  EXPECT_THAT(covers.to_world({1, 1}), Near(Vec2(copy.to_world({1, 1}))));
  EXPECT_EQ(covers.child(0).child(0).get<MeshRenderer>().order, copy.child("Lips").renderer().order + 1);
  for (int frame = 0; frame < 240; ++frame, play->step()) {
    ASSERT_THAT(showing(copy), testing::IsSupersetOf({"Lipstick_1", "EyesOpen_HalfChar2", "HalfChar2_Glints"}));
  }
}

TEST_F(MakeUp, WithAStrangerNothingIsSavedAndThereIsNoFinale) {
  enter_as("Somebody", "MakeUpScene");
  for (const std::string word : {"EyeBrow", "BlushOn", "Sticker", "EyeShadow"}) pick(word, word + "_1");
  play->drag("EyeShadowBrush", {0, -1});
  play->tap("Lipstick_Panel_Button");
  play->tap("FrameBtn");
  play->wait(1);
  EXPECT_EQ(count_of("sound", "MagicSound"), 0);
  // Char0 and Char1 are the keys that a name without a number could fall back to.
  EXPECT_FALSE(saved().has("EyeBrowChar0") || saved().has("EyeBrowChar1"));
}

}  // namespace
}  // namespace pyxo::salon
