/*
 * Plays the whole painting scene through its buttons, sliders and page, and compares the screen
 * and the painter's state with what the player chose. The toolbar tests follow a choice from a tap
 * to the pen, the paint and the ticks, which have to agree. The later tests run on the game clock,
 * because the ad loop, the gift and the way home share its timing. Coins outlast a change of
 * scene, while the gift is offered again on the next visit.
 */
#include "colouring/painting/paint_scene.h"
#include "colouring/painting_fixture.h"
#include "shell/purse.h"

namespace pyxo::colouring {
namespace {

class PaintingScene : public CanvasTest {
 protected:
  void SetUp() override { enter("Painting"); }

  // Looked up anew at each call, since a test may enter the scene a second time and a kept
  // reference would belong to the first.
  static GameViewController& view() { return find<GameViewController>(); }
  static Color paint_of(const char* colour) { return find(colour).renderer().color; }
};

TEST_F(PaintingScene, TheFastestStrokeIsUnbrokenFromThePressOnAndHasNoDarkFringe) {
  const Color paper = seen_at({0, 0});
  play->tap("Colour_Yellow");
  const Color yellow = paint_of("Colour_Yellow");
  for (const auto& [pen, y] : {std::pair{"Pen_Marker", 1.F}, {"Pen_Soft", -1.F}}) {
    play->tap(pen);
    play->down({-3.3, y});
    // Two jumps of 3.3 units with nothing in between, so the painter has to fill the gaps itself.
    // The samples are 0.01 apart and start 0.1 from the press, which shows a missing first stamp
    // as well as a hole.
    play->move({0, y});
    play->move({3.3, y});
    play->up();
    const Bitmap shot = screenshot();
    for (int x = -320; x < 320; ++x) ASSERT_THAT(colour_at(shot, {x / 100.0, y}), Near(yellow, 0.06)) << pen << x;
    for (int dy = -50; dy < 50; ++dy) {
      const Color seen = colour_at(shot, {0, y + dy / 100.0});
      // Across the soft edge, a clean blend of paper and yellow lies between the two. Red below
      // both of them would be a dark fringe.
      ASSERT_GT(seen.r, std::min(paper.r, yellow.r) - 0.02) << pen << dy;
    }
  }
}

TEST_F(PaintingScene, AStrokeMayComeFromBesideThePageButASliderThatStraysOntoItPaintsNothing) {
  const Color paper = seen_at({0, 1});
  // The slider keeps the drag that began on it, so the page stays bare. A press beside the page,
  // or on a pen's button, does turn into a stroke once it gets there.
  stroke(find("Size_Slider").world_position(), {-1.24, 2});
  EXPECT_THAT(seen_at({-1.24, 1}), Is(paper));
  stroke({0, 2.8}, {0, 0});
  // No colour has been tapped yet: pink is what the scene opens with.
  EXPECT_THAT(seen_at({0, 1}), Is(paint_of("Colour_Pink")));
  const Vec2 pen = find("Pen_Star").world_position();
  stroke(pen, {0, pen.y});
  EXPECT_THAT(seen_at({-2, pen.y}), Is(paint_of("Colour_Pink")));
}

TEST_F(PaintingScene, APictureKeepsItsColoursUnlessNoPenIsChosen) {
  const RenderTexturePainter& painter = *view().painterCanvas;
  play->tap("Colour_Blue");
  play->tap("Pen_Star");
  stroke({0, 0}, {0, 0});
  EXPECT_GT(seen_at({0, 0.1}).r, 0.95);

  // Switching the pen off leaves its texture with the painter but ends the exception for pictures,
  // so the chosen blue becomes the tint.
  find("Pen_Star").get<Toggle>().set_on(false);
  play->step(2);
  const Sprite& star = *load_sprite("Painting/Stamp/Star");
  EXPECT_EQ(painter.penTex, star.texture_for(star.density * painter.detail));
  EXPECT_EQ(painter.penColor(), paint_of("Colour_Blue"));
}

TEST_F(PaintingScene, APenIsItsTrueSizeFromTheFrameItIsChosenIn) {
  // Large enough to be decoded on another thread, and already shown smaller in the toolbar.
  const Sprite& kitten = *load_sprite("Painting/Stamp/Kitten");
  screenshot();
  find("Pen_Kitten").get<Toggle>().set_on(true);
  // A single frame is all the painter gets to find the full texture. The object made below comes
  // after that frame, so it bears on the texture this test asks for and not on the painter's
  // choice.
  play->step();
  const RenderTexturePainter& painter = *view().painterCanvas;
  const Sprite::WaitForFineLevels settled;
  EXPECT_EQ(painter.penTex, kitten.texture_for(kitten.density * painter.detail));
}

// A closer camera shows the page larger, as a window that grows does.
TEST_F(PaintingScene, APageShownLargerIsMadeFinerAndKeepsItsPaintWhereItWas) {
  const RenderTexturePainter& painter = *view().painterCanvas;
  const Vec2 coarse = painter.renderTexture()->size();
  // The page must start below full detail, or a closer camera could not make it finer.
  ASSERT_LT(painter.detail, 1);
  play->tap("Colour_Blue");
  stroke({-2, 0}, {2, 0});
  const Color paper = seen_at({0, 1});
  const Color blue = seen_at({0, 0});

  main_camera().zoom = 1.5;
  play->step();
  EXPECT_EQ(painter.detail, 1);
  EXPECT_THAT(painter.renderTexture()->size(), Near(coarse * 1.5F, 1.F));
  // Paint near the end of the old stroke, and bare paper just past it, show that the copy was
  // scaled with the canvas and not shifted.
  EXPECT_THAT(seen_at({1.9, 0}), Is(blue));
  EXPECT_THAT(seen_at({2.5, 0}), Is(paper));
  EXPECT_THAT(seen_at({0, 0.5}), Is(paper));
  stroke({-1, 1}, {1, 1});
  EXPECT_THAT(seen_at({0, 1}), Is(blue));
  EXPECT_THAT(seen_at({0, 1.5}), Is(paper));

  main_camera().zoom = 1;
  play->step();
  // Going back to the wider view keeps the finer canvas, so no paint is lost to a second scaling.
  EXPECT_THAT(painter.renderTexture()->size(), Near(coarse * 1.5F, 1.F));
  EXPECT_THAT(seen_at({0, 1}), Is(blue));
}

TEST_F(PaintingScene, TheSlidersMakeAStrokeWideFaintAndDotted) {
  const Color paper = seen_at({0, 0});
  play->tap("Colour_Black");
  play->drag("Size_Slider", {5, -2.5});
  play->drag("Spacing_Slider", {5, -2.5});
  play->tap("Opacity_Slider");
  stroke({-2, 0}, {2, 0}, 60);

  // Comes to about 0.68 units. The third dot from the press is centred near x = 0.05 and the gap
  // after it near 0.39, where the paper must show. Reading 0.18 above the centre proves the width,
  // and 0.86 instead of black the faintness.
  const float dot_to_dot = 1.6 * 1.2 * 64 / 180;
  EXPECT_NEAR(seen_at({-2 + 3 * dot_to_dot, 0.18}).r, 0.86, 0.02);
  EXPECT_THAT(seen_at({-2 + 3.5 * dot_to_dot, 0}), Is(paper));
}

TEST_F(PaintingScene, NoChoiceIsSilentlyOverruledByTheEraserOrTheRainbow) {
  const auto on = [](const char* name) { return find(name).get<Toggle>().is_on(); };
  play->tap("Pen_Bubbles");
  play->tap("Eraser");
  EXPECT_TRUE(on("Pen_Marker")) << "bubbles would hardly erase";
  play->tap("Pen_Crayon");
  EXPECT_FALSE(on("Eraser"));
  play->tap("Rainbow");
  // Both switches are tapped before the colour, which then has to turn off whichever is on.
  play->tap("Eraser");
  play->tap("Colour_Red");
  EXPECT_FALSE(on("Eraser") || on("Rainbow"));
  EXPECT_EQ(find("Pen_Crayon").renderer().color, paint_of("Colour_Red"));
}

TEST_F(PaintingScene, TheEraserAndTheRainbowAreNeverChosenTogether) {
  const auto chosen = [](const char* name) {
    const auto& toggle = find(name).get<Toggle>();
    EXPECT_EQ(toggle.mark->active(), toggle.is_on()) << name << " shows its tick exactly while it is on";
    return toggle.is_on();
  };
  const RenderTexturePainter& painter = *view().painterCanvas;
  play->tap("Colour_Blue");
  const Color blue = paint_of("Colour_Blue");
  play->tap("Rainbow");
  stroke({-2, 0}, {2, 0}, 30);
  // If the rainbow had not changed the colour, finding blue again after the eraser would prove
  // nothing.
  ASSERT_NE(painter.penColor(), blue) << "the rainbow has moved on from it";

  play->tap("Eraser");
  EXPECT_TRUE(chosen("Eraser"));
  EXPECT_FALSE(chosen("Rainbow"));
  EXPECT_TRUE(painter.isErase());
  // As when the eraser follows a paint: the pens keep the paint that they go back to.
  EXPECT_EQ(painter.paintType, RenderTexturePainter::PaintType::DrawLine);
  EXPECT_EQ(painter.penColor(), blue);
  EXPECT_EQ(find("Pen_Marker").renderer().color, blue);

  play->tap("Rainbow");
  EXPECT_TRUE(chosen("Rainbow"));
  EXPECT_FALSE(chosen("Eraser"));
  EXPECT_FALSE(painter.isErase());
  play->tap("Eraser");
  play->tap("Pen_Soft");
  EXPECT_FALSE(chosen("Eraser") || chosen("Rainbow"));
  EXPECT_EQ(find("Pen_Soft").renderer().color, blue) << "and paint in it";
}

TEST_F(PaintingScene, TheAdLoopKeepsItsTimesTurnAfterTurn) {
  std::vector<std::pair<std::string, double>> changes;
  std::string shown;
  // Measured on the game clock, which stands still during an ad while the steps go on. The later
  // checks in the loop win, so an ad hides the wait behind it, and only a change of state is
  // recorded.
  for (const double start = game_clock().time; game_clock().time - start < 42; play->step()) {
    std::string now;
    if (view().interloading->active()) now = find("Countdown").get<Label>().text;
    if (view().Loading->active()) now = "wait";
    if (game_clock().paused) now = "ad";
    if (std::exchange(shown, now) != now) changes.emplace_back(now, game_clock().time - start);
  }
  const auto At = [](const char* what, double time) { return testing::Pair(what, testing::DoubleNear(time, 0.04)); };
  // The count starts at 15.5 and drops once a second, but the 0 stays for only half a second. The
  // ad begins and ends at 25.9 because of the stopped clock. The next turn starts at 26.1, and
  // 15.5 later, at 41.6, the count is back.
  EXPECT_THAT(changes, ElementsAre(At("3", 15.5), At("2", 16.5), At("1", 17.5), At("0", 18.5), At("wait", 19),
                                   At("ad", 25.9), At("wait", 25.9), At("", 26.1), At("3", 41.6)));
  EXPECT_EQ(count_of("ad", "show mrec"), 1);
  EXPECT_EQ(try_find("Ad_Rectangle"), nullptr);
}

TEST_F(PaintingScene, TheGiftPaysOnceAVisitAndStartsASecondAdLoop) {
  kCoins.add(150);
  // Sets the second loop about 8 seconds behind the first. With ads 25.9 seconds into a loop, they
  // fall near 26 and 34, both before the limit of 36.
  play->wait(8);
  play->tap("Gift_Button");
  play->tap("Complete_Button");
  EXPECT_EQ(kCoins.count(), 170);
  EXPECT_EQ(find("CoinBar").first_below<Label>().text, "170");
  EXPECT_FALSE(Player::can_press("Gift_Button") || Player::can_press("Complete_Button"));
  play->wait_until([] { return game_clock().time > 36; }, "two ads");
  EXPECT_EQ(count_of("ad", "show interstitial"), 2);

  enter("Painting");
  // A new visit offers the gift again. Declining pays nothing and still uses up the offer.
  play->tap("Gift_Button");
  play->tap("NoThanks_Button");
  EXPECT_EQ(kCoins.count(), 170);
  EXPECT_FALSE(Player::can_press("Gift_Button"));
  EXPECT_TRUE(Player::can_press("PainterCanvas"));
}

TEST_F(PaintingScene, HomeIsInReachDuringTheWaitForTheAd) {
  // Between 19, when the wait covers the page, and the ad at 25.9.
  play->wait(20);
  ASSERT_FALSE(Player::can_press("PainterCanvas"));
  play->tap("Home_Button");
  play->until("Pyxo_Makeup_Hub");
  // Goes past the moment when the ad was due, so a loop that outlived its scene would show up in
  // the count.
  play->wait(10);
  EXPECT_EQ(try_find("Ad_Rectangle"), nullptr);
  EXPECT_EQ(count_of("ad", "show interstitial"), 1) << "that of the loading scene";
}

}  // namespace
}  // namespace pyxo::colouring
