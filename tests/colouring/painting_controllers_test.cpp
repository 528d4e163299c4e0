/*
 * Builds small scenes around the painting controllers and checks the pixels and the progress they
 * produce. Helpers add either of two painters, whose canvas of 400 by 200 pixels appears as 4 by 2
 * units, and the `expect_` methods then run one script of strokes against different set-ups. A
 * scene must hold the objects that its script looks up, such as the `Reset` button or the `Eraser`
 * switch. Places in strokes and colour checks are world units, with the middle of the sheet at the
 * origin.
 */
#include "colouring/painting/layered_strokes.h"
#include "colouring/painting/pen_toolbar.h"
#include "colouring/painting/scratch_off.h"
#include "colouring/painting/surfaces.h"
#include "colouring/painting_fixture.h"
#include "scenes/kit/kit.h"

namespace pyxo::colouring {
namespace {

/// Small scenes for the controllers that no scene of the game holds.
class PaintControllers : public CanvasTest {
 protected:
  static RenderTexturePainter& add_first_painter(Object& sheet) {
    auto& painter = sheet.add<RenderTexturePainter>();
    painter.set_canvasWidth(400);
    painter.set_canvasHeight(200);
    painter.penTex = square_pen();
    painter.isAutoInit = true;
    return painter;
  }

  static Painter& add_second_painter(Object& sheet, Painter::PaintType type, bool in_ui = false) {
    auto& painter = sheet.add<Painter>();
    painter.m_renderTexWidth = 400;
    painter.m_renderTexHeight = 200;
    painter.paintType = type;
    painter.isAutoInit = true;
    painter.penMat = material("paint", square_pen());
    // The overlay type gets the plain material here too; its test adds the scribble material as a
    // second one.
    painter.canvasMat = material(type == Painter::PaintType::Scribble ? "scribble" : "paint");
    painter.m_isUiCanvas = in_ui;
    // In the UI a raw image shows the canvas, scaled by 0.01. In the world a mesh does, and
    // `ResizePainterQuad` is added along with it.
    if (in_ui) {
      add_raw_image(sheet).material = painter.canvasMat;
    } else {
      sheet.add<MeshRenderer>().material = painter.canvasMat;
      sheet.add<ResizePainterQuad>();
    }
    return painter;
  }

  static RawImage& add_raw_image(Object& object) {
    auto& image = object.set_scale(0.01).add<RawImage>();
    image.size = {400, 200};
    return image;
  }

  static std::shared_ptr<ScribbleCheckData> points(std::vector<Vec2> places) {
    return std::make_shared<ScribbleCheckData>(ScribbleCheckData{.checkPoints = std::move(places)});
  }

  /// A blue cover with three check points in a row and one above them.
  static void set_up_scratching(ScratchOffController& controller, PainterBase& cover, CheckPointTracker& tracker,
                                float unit = 1) {
    cover.m_sourceTex = plain(kBlue);
    // Strokes take the blue cover away, and the white behind it shows. White therefore means
    // scratched in the checks.
    cover.set_isErase(true);
    // The points are in the sheet's local units. A UI sheet has a scale of 0.01, so its `unit` is
    // 100: the local point (100, 0) lies at (1, 0) in the world.
    tracker.checkData = points({{-unit, 0}, {0, 0}, {unit, 0}, {0, 0.7 * unit}});
    Object& scene = world().scene();
    controller.proBar = kit::image(scene, "Bar", "", {0, -2}, Vec2(0, 20)).set_scale(0.01).get<Image>();
    controller.proTex = kit::label(scene, "Text", "", {0, -2.5}).get<Label>();
    kit::round_button(scene, "Reset", "Restart", kit::Hue::Mint, {4, 2}, kit::call(controller, "OnClickReset"));
  }

  void expect_scratching() {
    const auto& controller = find<ScratchOffController>();
    // A press without travel scratches nothing, even though it is right on the middle check point.
    stroke({0, 0}, {0, 0});
    EXPECT_EQ(controller.proTex->text, "Progress:0%");
    EXPECT_EQ(seen_at({0, 0}), kBlue);

    // The stroke passes three of the four points, which makes 75%. The bar is 300 wide when full,
    // so it now measures 0.75 * 300 = 225.
    stroke({-1.5, 0}, {3, 0}, 1);
    EXPECT_EQ(seen_at({0.5, 0}), kWhite);
    EXPECT_EQ(seen_at({0, 0.7}), kBlue);
    EXPECT_EQ(controller.proTex->text, "Progress:75%");
    EXPECT_EQ(controller.proBar->size, Vec2(225, 20));
    stroke({-1, 0.7}, {1, 0.7});
    EXPECT_EQ(controller.proTex->text, "Progress:100%");
    // The place is halfway between the end of the first stroke, (3, 0), and the start of the
    // second, (-1, 0.7). A line drawn from one to the other would have cleared it.
    EXPECT_EQ(seen_at({1, 0.35}), kBlue) << "two strokes are not joined";

    play->tap("Reset");
    EXPECT_EQ(seen_at({0.5, 0}), kBlue);
    EXPECT_EQ(controller.proTex->text, "Progress:0%");
    EXPECT_EQ(controller.proBar->size, Vec2(0, 20));
    // After the reset the upper row counts for one point of four again. This shows that the points
    // were restored, and not just the text and the bar.
    stroke({-1, 0.7}, {1, 0.7});
    EXPECT_EQ(seen_at({0, 0.7}), kWhite);
    EXPECT_EQ(controller.proTex->text, "Progress:25%");
  }

  /// Two strokes that cross, with a change of picture between them.
  template <class Controller>
  void expect_scribbling() {
    stroke({-1, 0.8}, {-1, -0.8}, 20);
    // What is already painted keeps the old picture: the first stroke stays green above and blue
    // below, while the second one shows red.
    find<Controller>().ChangeScribbleTexture(plain(kRed));
    stroke({-1.5, 0.5}, {1.5, 0.5}, 20);
    const Bitmap shot = screenshot();
    EXPECT_THAT(colour_at(shot, {-1, 0.75}), Is(kGreen));
    EXPECT_THAT(colour_at(shot, {-1, -0.5}), Is(kBlue));
    EXPECT_EQ(colour_at(shot, {0, -0.5}), kWhite);
    // Samples 0.01 apart run from -1.4 to 1.39, through the crossing at -1. The ends of the
    // stroke, at -1.5 and 1.5, are left out.
    for (int i = -140; i < 140; ++i) ASSERT_THAT(colour_at(shot, {i / 100.0, 0.5}), Is(kRed)) << "a seam at " << i;
  }

  /// One round pen and one green paint, with the switches to the right of the canvas.
  static void add_toolbar(Object& scene, PaintCanvas2Controller& controller) {
    const auto group = [&](const char* name, const char* picture) -> Object& {
      Object& item = kit::image(scene, name, picture, {-4, 0});
      item.add<ToggleGroup>();
      item.add<Toggle>().start_on(true);
      return item;
    };
    const auto slider = [&](float value) -> Slider& {
      auto& made = scene.add_child("Slider").add<Slider>();
      made.start_at(value);
      return made;
    };
    controller.leftBar = group("Pen", "Painting/Tip/Marker").add<PenSetting>().object().get<ToggleGroup>();
    controller.rightBar = group("Paint", "Painting/Paint").get<ToggleGroup>();
    // The paint's renderer colour is what the strokes are expected to show.
    find("Paint").renderer().color = kGreen;
    controller.penScaleBar = slider(0.5);
    controller.penAlphaBar = slider(1);
    controller.penLerp = slider(0.1);
    controller.isEarseBar = scene.add_child("Eraser", {4, 1}).add<Toggle>(Vec2(1));
    controller.isColorfulBar = scene.add_child("Rainbow", {4, 0}).add<Toggle>(Vec2(1));
    kit::round_button(scene, "Clear", "Trash", kit::Hue::Sky, {4, -1}, kit::call(controller, "OnClickClearCanvas"));
  }

  void expect_toolbar_painting() {
    play->step(2);
    // A mere click leaves a stamp here. It covers the place 0.1 above its middle but not the one
    // 0.2 above, which pins down the size of the pen.
    play->down({-1, -0.5});
    play->up();
    stroke({-1, 0.5}, {1, 0.5});
    play->tap("Eraser");
    // The eraser crosses the green line at 0.5, so the line has to vanish there and remain at 0.
    stroke({0.5, 0.9}, {0.5, 0});
    EXPECT_EQ(seen_at({-1, -0.4}), kGreen);
    EXPECT_EQ(seen_at({-1, -0.3}), kWhite);
    EXPECT_EQ(seen_at({0, 0.5}), kGreen);
    EXPECT_EQ(seen_at({0.5, 0.5}), kWhite);
    play->tap("Rainbow");
    EXPECT_EQ(find<Painter>().paintType, Painter::PaintType::DrawColorfulLine);
    play->tap("Clear");
    EXPECT_EQ(seen_at({0, 0.5}), kWhite);
  }
};

TEST_F(PaintControllers, ScratchingOffWithTheFirstPainter) {
  on_white([](Object& scene) {
    Object& sheet = scene.add_child("Sheet");
    set_up_scratching(sheet.add<EarseController>(), add_first_painter(sheet), sheet.add<PaintCompleteChecker>());
  });
  expect_scratching();
}

TEST_F(PaintControllers, ScratchingOffWithTheSecondInTheWorldAndInTheUi) {
  for (const bool in_ui : {false, true}) {
    SCOPED_TRACE(in_ui ? "UI" : "world");
    on_white([&](Object& scene) {
      // The controller sits on an object of its own and needs references to the painter and the
      // checker on the sheet.
      auto& controller = scene.add_child("Controller").add<Earse2Controller>();
      controller.painter = add_second_painter(scene.add_child("Sheet"), Painter::PaintType::Scribble, in_ui);
      controller.proChecker = find("Sheet").add<PainterProgressChecker>();
      set_up_scratching(controller, *controller.painter, *controller.proChecker, in_ui ? 100 : 1);
    });
    expect_scratching();
  }
}

TEST_F(PaintControllers, ClicksCanBeUndoneAndSharedPointsAreGoneForGood) {
  on_white([](Object& scene) {
    add_first_painter(scene.add_child("Sheet")).brushScale = 10;  // It reaches 0.75 units.
    find("Sheet").add<PaintCompleteChecker>();
  });
  auto& checker = find<PaintCompleteChecker>();
  EXPECT_EQ(checker.Progress(), 0) << "without points";

  checker.checkData = points({{0, 0}, {0.74, 0}, {0.75, 0}, {0, 2}});
  checker.canResetData = false;
  checker.Reset();
  // The brush reaches less than 0.75 units, so it takes the points at 0 and 0.74 but not the one
  // at 0.75: two of four, or 0.5.
  checker.ClickDraw(on_screen({0, 0}));
  EXPECT_EQ(checker.Progress(), 0.5);
  // The last argument undoes instead of drawing. From -0.5 only the point at 0 is in reach, so it
  // comes back, and 0.74 stays taken: one of four.
  checker.ClickDraw(on_screen({-0.5, 0}), nullptr, true);
  EXPECT_EQ(checker.Progress(), 0.25);
  checker.Reset();
  EXPECT_EQ(checker.Progress(), 0);
  // With `canResetData` off, the reset counts from the points that remain. The one at 0.74 is
  // lost, and the one that was undone now stands at the end.
  EXPECT_THAT(checker.checkData->checkPoints, ElementsAre(Vec2(0.75, 0), Vec2(0, 2), Vec2(0, 0)));
}

TEST_F(PaintControllers, CheckPointsComeFromOpaquePixelsAndUnworkableSizesAreRefused) {
  on_white([](Object& scene) { scene.add_child("Sheet").add<PaintCompleteChecker>(); });
  auto& checker = find<PaintCompleteChecker>();
  Bitmap picture(11, 11);
  // An alpha of 101 passes the threshold of 100, and 100 itself does not. Pixel (10, 0) lies 5
  // pixels right of and above the middle, at (0.05, 0.05) with 100 pixels to a unit. Pixel (1, 5)
  // is opaque but yields no point, as the grid steps over it.
  picture.at(10, 0)[3] = picture.at(0, 5)[3] = picture.at(1, 5)[3] = 101;
  picture.at(5, 5)[3] = 100;
  checker.SetDataByTexture(picture, *square_pen(), 1.1, 100);
  EXPECT_THAT(checker.checkData->checkPoints, ElementsAre(Near({-0.05, 0}), Near({0.05, 0.05})));

  checker.SetDataByTexture(picture, *square_pen(), 0.19, 100);
  // The new call and these three leave two errors between them, so a problem that persists is not
  // reported on every drawing.
  for (const float x : {-1.F, 0.F, 1.F}) checker.Drawing(on_screen({x, 0}));
  EXPECT_EQ(checker.checkData->gridSize, Vec2(5));
  EXPECT_EQ(checker.Progress(), 0);
  EXPECT_THAT(play->take_unexpected_errors(), ElementsAre(HasSubstr("grid step"), HasSubstr("check size")));
}

TEST_F(PaintControllers, ScribblingWithTwoPaintersLeavesNoSeams) {
  for (const bool soft_stamps : {false, true}) {
    SCOPED_TRACE(soft_stamps ? "soft stamps" : "vector strokes");
    on_white([&](Object& scene) {
      RenderTexturePainter& spare = add_first_painter(scene.add_child("Spare"));
      RenderTexturePainter& sheet = add_first_painter(scene.add_child("Sheet"));
      // Both painters get the same pen and scale, so their strokes have the same width.
      for (RenderTexturePainter* painter : {&spare, &sheet}) {
        painter->useVectorGraphic = !soft_stamps;
        painter->penTex = load_sprite("Painting/Tip/Soft")->texture();
        painter->brushScale = 0.2;
      }
      sheet.set_sourceTexture(two_tone(kGreen, kBlue));
      sheet.object().add<ScribbleImageController>().tempPainter = spare;
    });
    expect_scribbling<ScribbleImageController>();
  }
}

TEST_F(PaintControllers, ScribblingThroughTheOverlayLeavesNoSeams) {
  on_white([](Object& scene) {
    Painter& painter = add_second_painter(scene.add_child("Sheet"), Painter::PaintType::ScribbleOverlay);
    // One painter with two materials does here what takes a spare painter in the test above.
    painter.canvasMat2 = material("scribble");
    painter.set_sourceTex(two_tone(kGreen, kBlue));
    painter.object().add<ScribbleImage2Controller>().painter = painter;
  });
  expect_scribbling<ScribbleImage2Controller>();
}

TEST_F(PaintControllers, TheToolbarDrivesTheSecondPainterInTheWorldAndInTheUi) {
  for (const bool in_ui : {false, true}) {
    SCOPED_TRACE(in_ui ? "UI" : "world");
    on_white([&](Object& scene) {
      Object& sheet = scene.add_child("Sheet");
      // The conditional needs a common type, so the UI controller has to derive from the other
      // one.
      auto& controller = in_ui ? sheet.add<PaintCanvas2UiController>() : sheet.add<PaintCanvas2Controller>();
      controller.painterCanvas = add_second_painter(sheet, Painter::PaintType::DrawLine, in_ui);
      controller.painterCanvas->useVectorGraphic = false;
      add_toolbar(scene, controller);
    });
    expect_toolbar_painting();
  }
}

// Two paints that start on: the one first in the bar is used, though the other was made first.
TEST_F(PaintControllers, WhereTwoOfABarAreOnTheFirstInTheBarCounts) {
  on_white([&](Object& scene) {
    Object& sheet = scene.add_child("Sheet");
    auto& controller = sheet.add<PaintCanvas2Controller>();
    controller.painterCanvas = add_second_painter(sheet, Painter::PaintType::DrawLine);
    controller.painterCanvas->useVectorGraphic = false;
    Object& blue = kit::image(scene, "Blue", "Painting/Paint", {-4, 1});
    blue.add<Toggle>().start_on(true);
    blue.renderer().color = kBlue;
    add_toolbar(scene, controller);
    // Its own switch goes off, which leaves the red and the blue one to compete.
    find("Paint").get<Toggle>().start_on(false);
    Object& red = kit::image(find("Paint"), "Red", "Painting/Paint");
    red.add<Toggle>().start_on(true);
    red.renderer().color = kRed;
    // Blue was made before Red but joins the bar behind it, so the two orders disagree and the
    // colour tells which one is followed.
    blue.set_parent(find("Paint"));
  });
  play->step(2);
  stroke({-1, 0.5}, {1, 0.5});
  EXPECT_EQ(seen_at({0, 0.5}), kRed);
}

TEST_F(PaintControllers, ACommittedStrokeLooksAsItDidEvenlyTranslucentAndInsideThePicture) {
  on_white([](Object& scene) {
    Object& ui = kit::canvas(scene, "UI");
    auto& controller = ui.add<PainterCanva2Controller2>();
    controller.rawImg = add_raw_image(ui.add_child("Picture"));
    controller.rawImg->texture = two_tone(kBlue, kClear);
    controller.painterCanvas =
        add_second_painter(ui.add_child("Sheet").set_active(false), Painter::PaintType::DrawLine, true);
    controller.drawOtherRtMat = std::make_shared<Material>("paint_stencil");
    controller.penAlpha = 0.5;
    // `penAlpha` has to replace the colour's own alpha of 0.1. Half of 0.6 red over blue gives
    // (0.3, 0, 0.5); an alpha of 0.1 would give (0.06, 0, 0.9).
    controller.penColor = {0.6, 0, 0, 0.1};
  });
  const auto expect_one_coat = [] {
    // The stroke goes down and back up to 0.4, so it passes 0.2 twice and 0.7 once. Equal colours
    // show that the overlap is not painted twice.
    for (const float y : {0.2F, 0.7F}) EXPECT_THAT(seen_at({1, y}), Is({0.3, 0, 0.5, 1})) << y;
    // The lower half of the picture is clear, and paint must not show there.
    EXPECT_EQ(seen_at({1, -0.5}), kWhite);
    EXPECT_EQ(seen_at({0, 0.5}), kBlue);
  };
  play->down({1, 0.8});
  play->glide({1, -0.8}, 5);
  play->glide({1, 0.4}, 5);
  expect_one_coat();
  play->up();
  expect_one_coat();
  // Column 300 of 400 is the line at x = 1, where the stroke ran. It has moved into the picture,
  // and the painter's own texture must be empty, or the paint would show twice.
  EXPECT_EQ(find<Painter>().renderTexture()->read().pixel(300, 50), kClear);
}

TEST_F(PaintControllers, AModelTurnsAboutItsOwnAxisAndIsStampedWhereItIsPressed) {
  on_white([](Object& scene) {
    Object& model = scene.add_child("Model").set_rotation(Vec3(30, 0, 0));
    auto& side = model.add_child("Side").add<MeshRenderer>();
    side.mesh = std::make_shared<Mesh>(Mesh::quad(Rect::around({}, {4, 2})));
    side.material = std::make_shared<Material>("painted_model");
    side.material->set("_MainTex", plain(kBlue)).set("_PaintTex", plain(kGreen));
    side.object().add<MeshCollider>(side.mesh);
    scene.add_child("Crate", {3, 2}).add<BoxCollider>();

    auto& controller = scene.add_child("Controller").add<Paint3DController>();
    controller.map = model;
    controller.pen = square_pen();
    controller.penScale = 2;
    controller.drawMat = material("paint");
    controller.color = kRed;
  });
  // The second column of the matrix is the model's own upright axis, tilted by 30 degrees. It must
  // not move while the model turns about it.
  const Vec3 axis = find("Model").world_matrix()[1];
  play->wait(6);
  EXPECT_THAT(Vec3(find("Model").world_matrix()[1]), Near(axis));
  // The tilt is about x and leaves this number alone. It is the cosine of the angle turned, which
  // is 30 degrees after 6 seconds.
  EXPECT_NEAR(find("Model").world_matrix()[0].x, std::cos(glm::radians(30.0)), 0.01);

  // The three strokes end at the same place but begin on the crate, in empty space and on the
  // model. Just the last may leave a stamp, at the point where it began.
  stroke({3, 2}, {-1, 0});
  stroke({-3, 2}, {-1, 0});
  stroke({0.6, 0.5}, {-1, 0});
  EXPECT_EQ(seen_at({0.6, 0.5}), kRed);
  EXPECT_EQ(seen_at({0.6, -0.3}), kBlue);
  EXPECT_EQ(seen_at({-1, 0}), kBlue) << "dragging adds nothing";
}

TEST_F(PaintControllers, ALayerTakesTheScaleOfACanvasThatCountsInPixels) {
  enter([](Object& scene) {
    auto& canvas = scene.add_child("Pixels").set_scale(Vec3(0.005)).add<Canvas>();
    canvas.on_screen = false;
    scene.add_child("Layer").add<Native2DLayerScaler>().referenceCanvas = canvas;
  });
  // The layer's scale is a hundred times that of the canvas: 0.005 * 100 = 0.5.
  EXPECT_THAT(find("Layer").scale(), Near(Vec3(0.5)));
}

}  // namespace
}  // namespace pyxo::colouring
