/*
 * Paints on the canvas with several pens and compares the colours on screen with a picture of the
 * blank page, through erasing, an ad and clearing.
 */
#include "support/fixture.h"

namespace pyxo {
namespace {

class PaintingPlaythrough : public GameTest {
 protected:
  void stroke(Vec2 from, Vec2 to) {
    play->down(from);
    play->glide(to, 20);
    play->up();
  }
  static Color seen_at(Vec2 world) { return colour_at(screenshot(), world); }
};

TEST_F(PaintingPlaythrough, PaintsErasesClearsSitsThroughAnAdAndGoesHome) {
  launch_to_main_menu();
  play->tap("Play_Button");
  play->tap("PaintColor/Lock");
  play->tap("PaintColor");
  play->until("Painting");
  // Must be taken before the first stroke, since `paper` compares against it.
  const Bitmap blank = screenshot();
  const auto paper = [&](Vec2 at) { return Near(colour_at(blank, at), 0.01); };

  const std::tuple<const char*, const char*, float> rows[] = {
      {"Pen_Marker", "Colour_Red", 0.9}, {"Pen_Soft", "Colour_Blue", 0.3}, {"Pen_Nib", "Colour_Green", -0.3}};
  for (const auto& [pen, colour, y] : rows) {
    play->tap(pen);
    play->tap(colour);
    stroke({-3, y}, {3, y});
    EXPECT_THAT(seen_at({0, y}), Near(find(colour).renderer().color, 0.06)) << pen;
  }
  play->tap("Rainbow");
  stroke({-3, -0.9}, {3, -0.9});
  // A single colour would look alike at both ends; the rainbow has to change along the stroke.
  EXPECT_THAT(seen_at({-2, -0.9}), Not(Near(seen_at({2, -0.9}), 0.2)));
  play->tap("Colour_Black");
  play->tap("Pen_Strawberry");
  stroke({-3, -1.5}, {3, -1.5});
  EXPECT_THAT(seen_at({-3, -1.5}), Near(rgb(0xff5468), 0.35));

  play->tap("Eraser");
  // Crosses the five rows at x = 1 and spares x = 0, where the check after the ad still needs
  // paint.
  stroke({1, 2}, {1, -2});
  for (const float y : {0.9F, 0.3F, -0.3F, -0.9F, -1.5F}) EXPECT_THAT(seen_at({1, y}), paper({1, y})) << y;

  play->wait_until([] { return try_find("Loading"); }, "the wait for the ad");
  play->tap("Ad_Close");
  play->await("PainterCanvas");
  EXPECT_THAT(seen_at({0, 0.9}), Not(paper({0, 0.9}))) << "the painting outlasts the ad";
  play->tap("Clear_Button");
  EXPECT_THAT(seen_at({0, 0.9}), paper({0, 0.9}));

  play->tap("Home_Button");
  play->until("Pyxo_Makeup_Hub");
  // The ad in between must not count as another start or end of painting.
  EXPECT_EQ(count_of("analytics", "paint_start"), 1);
  EXPECT_EQ(count_of("analytics", "paint_end"), 1);
}

}  // namespace
}  // namespace pyxo
