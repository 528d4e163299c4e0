/*
 * Drives two kinds of painter on a bare stage and checks what they leave in the canvas texture and
 * on the screen. World points become screen points, go in through the drawing calls and come back
 * as pixels. The canvas has 100 pixels to a unit and its rows count from the top, so world (-1,
 * 0.5) is pixel (100, 50). Init builds the canvas, so whatever shapes it has to be set beforehand.
 * A stroke joins successive points until something ends it.
 */
#include "colouring/painting/painter.h"
#include "colouring/painting/render_texture_painter.h"
#include "colouring/painting/surfaces.h"
#include "colouring/painting_fixture.h"

namespace pyxo::colouring {
namespace {

using Type = RenderTexturePainter::PaintType;

class FirstPainter : public CanvasTest {
 protected:
  // Stops short of Init, because the tests still change the paint type, the pen or the source, and
  // some check what happens without it. At this size the pen of 20 pixels is 0.2 units wide.
  void SetUp() override {
    on_white([&](Object& scene) { painter = scene.add_child("Sheet").add<RenderTexturePainter>(); });
    painter->set_canvasWidth(400);
    painter->set_canvasHeight(200);
    painter->paintType = Type::DrawLine;
    painter->useVectorGraphic = false;
    painter->penTex = square_pen();
  }

  // The first Drawing presses and the second paints the segment up to its point. Without EndDraw,
  // the next call would be joined to the end of this one.
  void line(Vec2 from, Vec2 to, bool drawOutside = false) const {
    for (const Vec2 point : {from, to}) painter->Drawing(on_screen(point), nullptr, drawOutside);
    painter->EndDraw();
  }
  // The alpha bytes count too, and so does a colour left behind under zero alpha.
  bool blank() const {
    return std::ranges::all_of(painter->renderTexture()->read().bytes, [](auto byte) { return byte == 0; });
  }

  Handle<RenderTexturePainter> painter;
};

TEST_F(FirstPainter, StampsAtItsSpacingFromTheStartOfEachSegmentButNotAtItsEnd) {
  painter->drawLerpDamp = 2;
  painter->Init();
  line({1, 0}, {1, 0});
  EXPECT_TRUE(blank()) << "a press that does not move";

  // A spacing of 2 puts the stamps two pen widths, or 40 pixels, apart. From pixel 100 they fall
  // on 100, 140 and 180 and cover 10 pixels to either side. The next would be at 220, past the end
  // at 215, so the end stays clear.
  line({-1, 0.5}, {0.15, 0.5});
  const Bitmap canvas = painter->renderTexture()->read();
  for (const int x : {91, 109, 140, 180}) EXPECT_EQ(canvas.pixel(x, 50), kRed) << x;
  for (const int x : {88, 120, 160, 215}) EXPECT_EQ(canvas.pixel(x, 50), kClear) << x;
  EXPECT_EQ(seen_at({-1, 0.5}), kRed);
  EXPECT_EQ(seen_at({-1, -0.5}), kWhite);
}

TEST_F(FirstPainter, EvenSpacingDoesNotDependOnTheSpeedOfTheHand) {
  painter->drawLerpDamp = 2;
  painter->evenSpacing = true;
  painter->Init();
  // Thirty moves of 3 pixels must add up to the spacing of 40, so the distance left over has to
  // carry from one call to the next. Stamps land at 140 and 180 on the way from 100 to 190, and
  // the press at 100 leaves nothing.
  for (int i = 0; i <= 30; ++i) painter->Drawing(on_screen({-1 + 0.03 * i, 0}));
  const Bitmap canvas = painter->renderTexture()->read();
  for (const int x : {131, 148, 171, 188}) EXPECT_EQ(canvas.pixel(x, 100), kRed) << x;
  for (const int x : {100, 128, 152, 168, 192}) EXPECT_EQ(canvas.pixel(x, 100), kClear) << x;
}

TEST_F(FirstPainter, AVectorStrokeIsACapsuleAndMustEndOnTheCanvasUnlessToldOtherwise) {
  painter->useVectorGraphic = true;
  painter->brushScale = 2;
  painter->m_penColor = {0.5, 0, 1, 1};
  painter->Init();
  // The canvas ends at x = 2, so this stroke ends outside and is refused whole, including the part
  // that lies on the canvas.
  line({-1, 0}, {3, 0});
  EXPECT_TRUE(blank());

  line({-1, 0}, {3, 0}, true);
  const Bitmap canvas = painter->renderTexture()->read();
  // A pen of 20 pixels at scale 2 gives a radius of 20 around a line that starts at pixel 100.
  // (82, 100) is 18 from the start and inside the round cap. (83, 83) is 17 away in both
  // directions, about 24 in all, so it is clear, though a square cap would cover it.
  for (const glm::ivec2 inside : {glm::ivec2(82, 100), {250, 81}, {399, 118}}) {
    EXPECT_THAT(canvas.pixel(inside.x, inside.y), Is({0.5, 0, 1, 1})) << inside.x;
  }
  EXPECT_EQ(canvas.pixel(83, 83), kClear);
  EXPECT_EQ(canvas.pixel(250, 78), kClear);
}

TEST_F(FirstPainter, TranslucentPaintHasNoFringeBeforeOrAfterErasing) {
  painter->penTex = square_pen(0.5);
  painter->Init();
  painter->ClickDraw(on_screen({-1, 0}));
  painter->ClickDraw(on_screen({0, 0}));
  painter->set_isErase(true);
  // Erasing takes an opaque pen, since one of half alpha would leave part of the paint behind.
  painter->ClickDraw(on_screen({0, 0}), nullptr, square_pen());
  painter->set_isErase(false);
  painter->ClickDraw(on_screen({1, 0}));
  // A stamp here would reach from 1.95 to 2.15 and so tint the point at 1.98 that is read below.
  painter->ClickDraw(on_screen({2.05, 0}));

  for (const float x : {-1.F, 1.F}) EXPECT_THAT(seen_at({x, 0}), Is({1, 0.5, 0.5, 1})) << x;
  EXPECT_EQ(seen_at({0, 0}), kWhite);
  EXPECT_EQ(seen_at({1.98, 0}), kWhite) << "a click just outside does not reach in";
}

TEST_F(FirstPainter, TheRainbowHeadsForTheSecondColourAndTurnsAfterASecond) {
  painter->paintType = Type::DrawColorfulLine;
  painter->Init();
  const auto draw_for = [&](int frames) {
    // Going back and forth between x = 0 and 1 crosses 0.5 again and again, so the newest colour
    // can be read there.
    for (int i = 0; i < frames; ++i) painter->Drawing(on_screen({i % 2, 0}));
    return seen_at({0.5, 0}).g;
  };
  // A call covers a sixtieth of the way that is left, so green reaches 1 - (59/60)^60, about 0.64,
  // after 60 calls. Without a turn it would go on rising, so less than 0.45 after 30 more shows
  // that another colour is now the goal.
  EXPECT_NEAR(draw_for(60), 1 - std::pow(59.0 / 60, 60), 0.01);
  EXPECT_LT(draw_for(30), 0.45);
}

TEST_F(FirstPainter, MaterialsFollowThePaintTypeAndTheEraseSwitch) {
  using Pen = std::array<float, 3>;  // Source factor, destination factor, cutoff.
  const auto pen = [&] {
    const Material& ink = *painter->penMat();
    return Pen{ink.get<float>("_BlendSrc"), ink.get<float>("_BlendDst"), ink.get<float>("_Cutoff")};
  };
  const std::tuple<Type, const char*, Pen, Pen> cases[] = {{Type::DrawLine, "paint", {5, 10, 0}, {5, 10, 0}},
                                                           {Type::None, "paint", {5, 10, 0.01F}, {5, 5, 0}},
                                                           {Type::Scribble, "scribble", {5, 1, 0.01F}, {5, 1, 0}}};
  for (const auto& [type, shader, made, after_erasing] : cases) {
    painter->Dispose();
    painter->paintType = type;
    painter->Init();
    EXPECT_EQ(painter->canvasMat()->shader(), shader);
    // The eraser has not been on since Init, so this keeps the values that Init made. The same
    // call further down returns from erasing and writes a set of its own: for None the second
    // factor goes from 10 to 5 and the cutoff from 0.01 to 0.
    painter->set_isErase(false);
    EXPECT_EQ(pen(), made);
    painter->set_isErase(true);
    EXPECT_EQ(pen(), (Pen{0, 10, 0}));
    painter->set_isErase(false);
    EXPECT_EQ(pen(), after_erasing);
  }
}

TEST_F(FirstPainter, ScribblingRevealsTheSourceInsideTheMask) {
  painter->paintType = Type::Scribble;
  painter->set_canvasWidth(64);
  painter->set_sourceTexture(two_tone(kGreen, kBlue));
  painter->Init();
  // The source is 400 pixels wide and overrides the 64 that was set before it.
  EXPECT_EQ(painter->canvasWidth(), 400);
  line({1, 0.8}, {1, -0.8});
  EXPECT_EQ(seen_at({1, 0.5}), kGreen);
  EXPECT_EQ(seen_at({1, -0.5}), kBlue);
  EXPECT_EQ(seen_at({-1, 0.5}), kWhite);

  // Uncovers the source everywhere, so a point that the stroke missed now depends on the mask and
  // the alpha alone. Green at 0.5 over white gives (0.5, 1, 0.5), and the clear half of the mask
  // hides the blue.
  painter->ShowScribbleComplete();
  painter->set_maskTexture(two_tone(kWhite, kClear));
  painter->set_canvasAlpha(0.5);
  EXPECT_THAT(seen_at({-1, 0.5}), Is({0.5, 1, 0.5, 1}));
  EXPECT_EQ(seen_at({-1, -0.5}), kWhite);
}

TEST_F(FirstPainter, ForTheEraserResettingCoversAndClearingUncovers) {
  painter->paintType = Type::None;
  painter->set_canvasColor({0, 0, 1, 0});
  // With the switch on before Init, the canvas starts out covered in its colour, at full alpha
  // although that colour was given with 0. The stroke along y = 0 then bares the white stage.
  painter->set_isErase(true);
  painter->Init();
  EXPECT_EQ(painter->canvasAlpha(), 1);
  line({-1, 0}, {1, 0});
  EXPECT_EQ(seen_at({0, 0}), kWhite);
  EXPECT_EQ(seen_at({0, 0.5}), kBlue);
  painter->ClearCanvas();
  EXPECT_TRUE(blank());
  painter->ResetCanvas();
  EXPECT_EQ(seen_at({0, 0}), kBlue);
}

TEST_F(FirstPainter, ACanvasCanBeStampedOntoItself) {
  painter->set_sourceTexture(two_tone(kGreen, kBlue));
  painter->isShowSource = true;
  painter->m_penColor = kWhite;
  painter->Init();
  // The stamp is as large as the canvas and centred on row 150, so the edge between green and blue
  // moves from row 100 to row 150. This works only if the stamp is read as it was before the draw.
  // The white pen leaves its colours unchanged.
  painter->ClickDraw(on_screen({0, -0.5}), nullptr, painter->renderTexture());
  const Bitmap canvas = painter->renderTexture()->read();
  for (int y = 0; y < 200; ++y) ASSERT_THAT(canvas.pixel(200, y), Is(y < 150 ? kGreen : kBlue)) << y;
}

TEST_F(FirstPainter, DoesNothingWithoutACanvasOrAPen) {
  // Runs in four states: before Init, after Dispose, with a paint type outside the enum, and
  // without a pen.
  const auto try_all = [&] {
    line({-1, 0}, {1, 0});
    painter->ClickDraw(on_screen({0, 0}));
    painter->ShowScribbleComplete();
    EXPECT_EQ(seen_at({0, 0}), kWhite);
  };
  try_all();
  painter->Init();
  painter->Dispose();
  try_all();
  painter->paintType = static_cast<Type>(7);
  painter->Init();
  try_all();
  painter->Dispose();
  painter->paintType = Type::DrawLine;
  painter->penTex = nullptr;
  painter->Init();
  try_all();

  painter->set_canvasWidth(1);
  EXPECT_EQ(painter->renderTexture()->width(), 400);
}

TEST_F(FirstPainter, RefusesEachUnworkableSettingWithOneError) {
  painter->Init();
  const auto refused = [&](const std::string& what) {
    // Three strokes make six calls of Drawing, yet exactly one error is accepted for them.
    for (int i = 0; i < 3; ++i) line({-1, 0}, {1, 0});
    EXPECT_TRUE(blank());
    EXPECT_THAT(play->take_unexpected_errors(), ElementsAre(HasSubstr(what)));
  };
  painter->drawLerpDamp = 0;
  refused("spacing");
  // Tiny but positive, so it passes as a spacing and the stamp size is what gets refused. It stays
  // set for the last stroke of the test, which must not try to place every stamp it asks for.
  painter->drawLerpDamp = 1e-20F;
  painter->brushScale = -1;
  refused("stamp size");
  painter->brushScale = 1;
  painter->paintType = Type::DrawColorfulLine;
  painter->paintColorful = {kRed};
  refused("palette");

  painter->paintType = Type::DrawLine;
  line({-1, 0}, {1, 0});
  EXPECT_EQ(seen_at({0, 0}), kRed) << "a spacing of next to nothing still comes to an end";
}

using SecondPainter = CanvasTest;

TEST_F(SecondPainter, AFailedInitIsReportedAndOnlyAStampStillDraws) {
  on_white([](Object& scene) { scene.add_child("Sheet").add<Painter>(); });
  auto& painter = find<Painter>();
  const RenderTexturePtr target = plain(kClear);
  painter.penMat = material("paint", square_pen());
  painter.Init();
  for (const float x : {-1.F, 1.F}) painter.Drawing({x, 0}, nullptr, target, false, true);
  EXPECT_EQ(target->read().pixel(200, 100), kClear) << "a stroke waits for Init";
  painter.ClickDraw({0, 0}, nullptr, nullptr, 1, nullptr, target, true);
  EXPECT_NE(target->read().pixel(200, 100), kClear) << "a stamp does not";
  EXPECT_FALSE(painter.isInited());

  painter.canvasMat = material("paint");
  painter.paintType = Painter::PaintType::ScribbleOverlay;
  painter.Init();
  // Neither a second Init nor the stamp and the stroke after it may add an error. The missing
  // material is reported once, and the painter counts as inited all the same.
  painter.Init();
  painter.stamp_at(on_screen({0, 0}));
  painter.stroke_to(on_screen({0, 0}), false);
  EXPECT_TRUE(painter.isInited());
  EXPECT_THAT(play->take_unexpected_errors(), ElementsAre("Pen And CanvasMat is Null.", "canvasMat2 is Null."));
}

TEST_F(SecondPainter, OnAMeshAMissEndsTheStrokeButAnObstacleDoesNot) {
  on_white([](Object& scene) {
    Object& sheet = scene.add_child("Sheet").set_rotation(Vec3(0, 60, 0));
    auto& painter = sheet.add<Painter>();
    painter.m_renderTexWidth = 400;
    painter.m_renderTexHeight = 200;
    painter.paintType = Painter::PaintType::DrawLine;
    painter.m_penColor = kRed;
    painter.isAutoInit = true;
    painter.penMat = material("paint", square_pen());
    painter.canvasMat = sheet.add<MeshRenderer>().material = material("paint");
    painter.m_colliders = {sheet.add<MeshCollider>()};
    sheet.add<ResizePainterQuad>();
    scene.add_child("Obstacle").set_position(Vec3(0, 0.5, -5)).add<BoxCollider>(Rect::around({}, {0.4, 0.4}));
  });
  auto& painter = find<Painter>();
  // Turned by 60 degrees, the sheet looks half as wide, so x = -0.8 is 1.6 units left of its
  // middle, at pixel 40. The obstacle covers (0, 0.5), but the stroke runs on behind it. (3, 0)
  // and (0, 2) miss the sheet; if they did not end the stroke, it would colour (0, 0) and (0,
  // -0.5).
  for (const Vec2 point : {Vec2(-0.8, 0.5), {0, 0.5}, {0.8, 0.5}, {3, 0}, {-0.8, -0.5}, {0, 2}, {0.8, -0.5}}) {
    painter.stroke_to(on_screen(point), false);
  }
  EXPECT_EQ(seen_at({0, 0.5}), kRed);
  EXPECT_EQ(painter.renderTexture()->read().pixel(45, 50), kRed);
  EXPECT_EQ(seen_at({0, 0}), kWhite);
  EXPECT_EQ(seen_at({0, -0.5}), kWhite);

  // A width changed once the canvas exists must not squeeze the mesh when it is fitted again.
  painter.m_renderTexWidth = 100;
  find<ResizePainterQuad>().ReiszeMesh();
  EXPECT_THAT(find<MeshRenderer>().bounds().size(), Near({4, 2}));
}

}  // namespace
}  // namespace pyxo::colouring
