/*
 * Draws small scenes and draw lists, then reads pixels back and compares them with colours worked
 * out beforehand or with a second picture of the same thing. Squares of pure colour are laid over
 * or beside each other, so that a wrong order, edge or blend shows as a wrong colour. The sprite
 * tests also look at which levels are held: a sprite is decoded when it is drawn and let go when
 * its scene is left, so a screenshot is a needed step in them and not just a check.
 */
#include "engine/core/files.h"
#include "engine/effects/sprite_effects.h"
#include "engine/render/draw_list.h"
#include "engine/render/mesh.h"
#include "engine/render/qoi.h"
#include "scenes/kit/kit.h"
#include "support/fixture.h"

namespace pyxo {
namespace {

using Drawn = GameTest;

const Color kRed{1, 0, 0, 1};
const Color kGreen{0, 1, 0, 1};
const Color kBlue{0, 0, 1, 1};

Image& square(Object& parent, Color color, Vec2 at = {}) {
  auto& image = kit::image(parent, "Square", "", at, Vec2(2, 2)).get<Image>();
  image.color = color;
  return image;
}

// Compares only the green byte of each four-byte pixel and lets differences of up to 8 pass. A
// change in red or blue alone goes unnoticed. Both bitmaps must have the same size, since b is
// read at the positions of a.
int pixels_that_differ(const Bitmap& a, const Bitmap& b) {
  int count = 0;
  for (std::size_t i = 0; i < a.bytes.size(); i += 4) count += std::abs(a.bytes[i + 1] - b.bytes[i + 1]) > 8 ? 1 : 0;
  return count;
}

TEST_F(Drawn, ByLayerThenOrderButInACanvasByTheTree) {
  enter([](Object& scene) {
    square(scene, kRed, {-3, 0}).order = 2;
    square(scene, kGreen, {-3, 0}).order = 1;
    square(scene, kBlue).set_layer("Bottles");
    square(scene, kGreen).order = 99;
    Object& ui = kit::canvas(scene, "UI");
    square(ui, kRed, {3, 0}).order = 5;
    square(ui, kGreen, {3, 0}).object().add<CanvasGroup>(0.5F);
  });
  const Bitmap shot = screenshot();
  // Red with order 2 beats green with order 1 although it was added first, and the layer beats
  // even order 99. In the canvas the later child lies on top whatever its order, so green at half
  // opacity over red gives (0.5, 0.5, 0).
  EXPECT_EQ(colour_at(shot, {-3, 0}), kRed);
  EXPECT_EQ(colour_at(shot, {0, 0}), kBlue);
  EXPECT_THAT(colour_at(shot, {3, 0}), Near(Vec3(0.5, 0.5, 0), 0.01));
}

TEST_F(Drawn, InPartByFillsMasksAndLists) {
  enter([](Object& scene) {
    square(scene, kRed, {-4, 0}).fill = 0.25;
    Image& pie = square(scene, kRed, {-1.5, 0});
    pie.fill = 0.3;
    pie.fill_direction = Image::Fill::Clockwise;
    square(scene, kRed, {1, 0}).mask = scene.add_child("Mask", {1.5, 0}).add<SpriteMask>(load_sprite("Kit/Coin"));
    square(*kit::scroll_list(scene, "List", {4, 0}, {1, 1}, ScrollView::Axis::Vertical, 2).content, kRed);
  });
  const Bitmap shot = screenshot();
  // The points lie on either side of each edge. A quarter of the square from -5 to -3 ends at
  // -4.5. A pie of 0.3 sweeps 108 degrees from the top, so points at 45 and 96 degrees are filled
  // and one at 135 is not. The list's window ends at 0.5 above its middle and at x = 4.5.
  for (const Vec2 inside : {Vec2(-4.6, 0), {-1, 0.5}, {-0.6, -0.1}, {1.5, 0.1}, {4, 0.4}}) {
    EXPECT_EQ(colour_at(shot, inside), kRed) << inside;
  }
  for (const Vec2 outside : {Vec2(-4.4, 0), {-2, 0.5}, {-1, -0.5}, {1, 0}, {4, 0.6}, {4.6, 0}}) {
    EXPECT_NE(colour_at(shot, outside), kRed) << outside;
  }
}

TEST_F(Drawn, ThroughAZoomingCameraWhileTheCanvasStaysOnTheScreen) {
  enter([](Object& scene) {
    square(scene, kRed);
    square(kit::canvas(scene, "UI"), kBlue, {4, 2});
  });
  main_camera().zoom = 2;
  main_camera().object().set_position({1, 0, -10});
  const Bitmap shot = screenshot();
  // The camera stands at the square's right edge, x = 1, which puts that edge in the middle of the
  // screen. Pixel 650 lies just past it.
  EXPECT_EQ(shot.pixel(170, 130), kRed);
  EXPECT_NE(shot.pixel(650, 360), kRed);
  EXPECT_EQ(shot.pixel(1120, 120), kBlue);
}

TEST_F(Drawn, EffectsMirroringAndTextChangeThePicture) {
  enter([](Object& scene) {
    Object& hand = kit::sprite(scene, "Hand", "Kit/Coin").set_scale(4);
    hand.add<JellyWobble>().set_enabled(false);
    kit::title(scene, "Title", "", {0, 2});
  });
  Object& hand = find("Hand");
  const Bitmap plain = screenshot();
  hand.get<JellyWobble>().set_enabled(true);
  play->wait(0.05);
  EXPECT_GT(pixels_that_differ(plain, screenshot()), 2000);

  hand.remove<JellyWobble>();
  hand.add<ShineSweep>();
  play->wait(0.5);
  EXPECT_GT(pixels_that_differ(plain, screenshot()), 2000);
  hand.remove<ShineSweep>();
  // Once both effects are removed, nothing of them may stay behind in the sprite's shape or
  // colours.
  EXPECT_EQ(pixels_that_differ(plain, screenshot()), 0);

  find<Label>().text = "Hello";
  EXPECT_GT(pixels_that_differ(plain, screenshot()), 500);

  hand.renderer().load("kIT/hAND");
  const Color wrist = colour_at(screenshot(), {1.2, -2.5});
  hand.renderer().flip_x = true;
  EXPECT_THAT(colour_at(screenshot(), {-1.2, -2.5}), Near(wrist, 0.02));
  // The colour itself is checked too, since two points of bare background would mirror each other
  // just as well.
  EXPECT_THAT(wrist, Near(kWhite, 0.02));
}

TEST_F(Drawn, IntoARenderTextureWithBlendFactorsAndFromThereOntoAMesh) {
  enter([](Object&) {});
  const auto sheet = std::make_shared<RenderTexture>(100, 100);
  sheet->clear(kBlue);
  DrawList list;
  list.stamp(nullptr, {{0, 0}, {50, 50}}, kRed);
  // With a source factor of zero the opaque white stamp adds nothing and still takes away what
  // lies below it, so it works as an eraser and the pixel reads as clear.
  list.use(Material().set("_BlendSrc", kBlendZero));
  list.stamp(nullptr, {{50, 50}, {100, 100}});
  sheet->draw(list);
  EXPECT_EQ(sheet->read().pixel(10, 10), kRed);
  EXPECT_EQ(sheet->read().pixel(90, 90), Color(0));

  auto& quad = world().scene().add_child("Quad").add<MeshRenderer>();
  quad.mesh = std::make_shared<Mesh>(Mesh::quad(Rect::around({}, {2, 2})));
  quad.material = std::make_shared<Material>();
  quad.material->set("_MainTex", sheet).set("_CullMode", 2.F);
  // The red was stamped at the sheet's low x and y and shows at the quad's upper left, so row 0 of
  // the sheet is its top.
  EXPECT_EQ(colour_at(screenshot(), {-0.5, 0.5}), kRed);
  EXPECT_EQ(colour_at(screenshot(), {0.5, 0.5}), kBlue);
  quad.material->set("_CullMode", 1.F);
  EXPECT_NE(colour_at(screenshot(), {0.5, 0.5}), kBlue);
}

TEST_F(Drawn, AsAMeshThatFadesFromVertexToVertex) {
  enter([](Object&) {});
  const Color ground = colour_at(screenshot(), {0, 0});
  Mesh fading = Mesh::quad(Rect::around({}, {4, 4}));
  fading.opacity = {1, 1, 0, 0};
  auto& quad = world().scene().add_child("Quad").add<MeshRenderer>();
  quad.mesh = std::make_shared<Mesh>(fading);
  quad.color = kRed;
  // The first two vertices are the right-hand ones. At x = 1, three quarters of the way from -2 to
  // 2, the opacity is 0.75.
  EXPECT_THAT(colour_at(screenshot(), {1, 0}), Near(glm::mix(ground, kRed, 0.75F), 0.02));
}

TEST_F(Drawn, ShrunkThroughMipmapsThatFollowTheirRenderTextureAndWithoutSquaringAlpha) {
  enter([](Object&) {});
  const auto stripe = std::make_shared<RenderTexture>(16, 16);
  stripe->use_mipmaps();
  DrawList list;
  list.stamp(nullptr, {{0, 0}, {4, 16}});
  stripe->draw(list);

  RenderTexture dot(1, 1);
  list = {};
  list.use(Material().set("_BlendSrc", kBlendSourceAlpha));
  list.stamp(stripe, {{0, 0}, {1, 1}});
  dot.draw(list);
  // The stripe covers 4 of 16 columns, hence 0.25. Mipmaps left from before the stripe was drawn
  // would miss it, and alpha multiplied by itself would give 0.0625.
  EXPECT_NEAR(dot.read().pixel(0, 0).a, 0.25, 0.01);
}

// Blue, then red, then blue again at `x`: the second blue may join the first only where the red does not lie under it.
TEST(DrawList, TrianglesJoinAnEarlierBatchOnlyWhereNothingBetweenMeetsThem) {
  // Red covers 20 to 40. The blue at 60 is clear of it and joins the first batch, whose bounds
  // then reach 70. At 30 it overlaps the red, and at 40 it merely touches it, which is already
  // enough to keep it apart.
  const struct {
    float x;
    std::size_t batches;
  } cases[] = {{60, 2}, {30, 3}, {40, 3}};
  for (const auto& [x, batches] : cases) {
    DrawList list;
    list.stamp(nullptr, {{0, 0}, {10, 10}}, kBlue);
    list.use_plain(true);
    list.stamp(nullptr, {{20, 0}, {40, 10}}, kRed);
    list.use_plain();
    list.stamp(nullptr, {{x, 0}, {x + 10, 10}}, kBlue);
    EXPECT_EQ(list.batches().size(), batches) << x;
    EXPECT_EQ(list.batches().front().bounds.max.x, batches == 2 ? x + 10 : 10) << x;
  }
}

TEST_F(Drawn, IntoRenderTexturesInTheOrderGivenThoughTheDeviceDrawsThemWithTheFrame) {
  enter([](Object&) {});
  const auto first = std::make_shared<RenderTexture>(60, 10);
  first->clear(kGreen);
  const auto second = std::make_shared<RenderTexture>(60, 10);
  second->copy_from(first);
  // The second texture was copied while this one was still green, so this clear must not show in
  // the copy, even if the device does the work later.
  first->clear(kWhite);

  DrawList list;
  list.stamp(nullptr, {{0, 0}, {10, 10}}, kBlue);
  list.use_plain(true);
  list.stamp(nullptr, {{20, 0}, {40, 10}}, kRed);
  list.use_plain();
  list.stamp(nullptr, {{30, 0}, {50, 10}}, kBlue);
  first->draw(list);
  // One that goes before its turn comes is simply left out.
  std::make_shared<RenderTexture>(60, 10)->draw(list);

  EXPECT_EQ(second->read().pixel(25, 5), kGreen);
  const Bitmap drawn = first->read();
  EXPECT_EQ(drawn.pixel(5, 5), kBlue);
  EXPECT_EQ(drawn.pixel(25, 5), kRed);
  // The last blue lies over the end of the red here. Had it joined the first batch, this pixel
  // would be red.
  EXPECT_EQ(drawn.pixel(35, 5), kBlue);
  EXPECT_EQ(drawn.pixel(55, 5), kWhite);
}

// The paint shader has a branch for doing without its mask, which must show what a white mask would.
TEST_F(Drawn, ATextureLeftUnsetReadsAsWhiteAlsoWhereTheShaderHasABranchForIt) {
  enter([](Object&) {});
  Bitmap half(1, 1);
  half.bytes.assign(4, 128);
  const auto pen = [](Material material) {
    // A destination factor of zero makes the stamp replace what the sheet held, so the sheet needs
    // no clearing first.
    return material.set("_Color", kWhite).set("_Alpha", 1.F).set("_BlendDst", kBlendZero);
  };
  const auto sheet = std::make_shared<RenderTexture>(20, 10);
  DrawList list;
  list.use(pen(Material("paint")));
  list.stamp(nullptr, {{0, 0}, {10, 10}});
  list.use(pen(Material("paint")).set("_MaskTex", std::make_shared<Texture>(half)));
  list.stamp(nullptr, {{10, 0}, {20, 10}});
  sheet->draw(list);
  const Bitmap drawn = sheet->read();
  EXPECT_EQ(drawn.pixel(5, 5), kWhite);
  // The mask of 128 has to show as half here. Otherwise the white of the left half would not prove
  // that the shader reads a mask at all.
  EXPECT_NEAR(drawn.pixel(15, 5).a, 0.5, 0.01);
}

// Three pixels of 0, 90 and 180 across become two: (2 * 0 + 90) / 3 and (90 + 2 * 180) / 3. A fourth has nothing
// beside it, and stands alone.
TEST(Bitmap, ShrinkingWeighsEachPixelByHowMuchOfItTheSmallerOneCovers) {
  Bitmap row(4, 1);
  // The value goes into all four channels, so the checks below may each look at a different one.
  for (int x = 0; x < 4; ++x) std::fill_n(row.at(x, 0), 4, std::array<std::uint8_t, 4>{0, 90, 180, 255}[x]);
  const Bitmap small = row.shrunk();
  ASSERT_EQ(small.width, 3);
  ASSERT_EQ(small.height, 1);
  EXPECT_EQ(small.at(0, 0)[0], 30);
  EXPECT_EQ(small.at(1, 0)[1], 150);
  EXPECT_EQ(small.at(2, 0)[3], 255);

  Bitmap square(3, 3);
  *square.at(1, 1) = 90;  // The middle pixel is shared by all four, a ninth of each.
  const Bitmap quarter = square.shrunk();
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x) EXPECT_EQ(*quarter.at(x, y), 10) << x << ", " << y;
}

TEST_F(Drawn, AShrunkStampOfASpriteKeepsItsFineDetailAsAnAverage) {
  enter([](Object&) {});
  const Sprite* spray = load_sprite("Painting/Tip/Spray");
  // Shrinking twice averages the pixels down in two steps, and copying the texture into a target
  // of that size has to arrive at the very same bytes.
  const Bitmap expected = spray->pixels().shrunk().shrunk();
  RenderTexture small(expected.width, expected.height);
  small.copy_from(spray->texture());
  EXPECT_EQ(small.read().bytes, expected.bytes);
}

// A soft dot in a clear square, stamped whole and stamped only where it shows, at a size where it is filtered.
TEST_F(Drawn, AStampOfOnlyWhatShowsLooksAsTheWholeOneDoes) {
  enter([](Object&) {});
  Bitmap dot(16, 16);
  for (int y = 5; y < 11; ++y) {
    for (int x = 4; x < 9; ++x) std::fill_n(dot.at(x, y), 4, y == 5 || x == 8 ? 60 : 255);
  }
  const auto pen = std::make_shared<Texture>(dot);
  const Rect inked{{4, 5}, {9, 11}};
  EXPECT_EQ(dot.visible_area(), inked);
  // The ink alone takes 5 * 6 of 16 * 16 pixels, about 0.12. The looser bound leaves room for a
  // margin around it, into which filtering spreads the edge.
  EXPECT_LT(pen->visible().size().x * pen->visible().size().y, 0.25);

  std::vector<Bitmap> drawn;
  for (const bool only_visible : {false, true}) {
    RenderTexture sheet(50, 50);
    sheet.clear(kBlue);
    DrawList list;
    only_visible ? list.stamp_visible(pen, {{3, 2}, {47, 45}}) : list.stamp(pen, {{3, 2}, {47, 45}});
    sheet.draw(list);
    drawn.push_back(sheet.read());
  }
  // Only rounding may differ, since the corners of the rectangle are not where they were.
  for (std::size_t i = 0; i < drawn[0].bytes.size(); ++i) ASSERT_NEAR(drawn[0].bytes[i], drawn[1].bytes[i], 1) << i;
  // Two sheets without a dot would have passed the loop above, so this makes sure that something
  // was drawn.
  EXPECT_GT(pixels_that_differ(drawn[0], RenderTexture(50, 50).read()), 100);

  const auto clear = std::make_shared<Texture>(Bitmap(8, 8));
  EXPECT_TRUE(clear->visible().empty());
  pen->use_mipmaps();
  const Rect whole{{0, 0}, {1, 1}};
  EXPECT_EQ(pen->visible(), whole);
}

TEST_F(Drawn, SpritesComeOnlyFromTheCatalogueAndAreDecodedOnlyWhileNeeded) {
  enter([](Object& scene) {
    kit::sprite(scene, "Near", "Kit/Coin");
    // At x = 20 the star stands outside the view, so the screenshot must leave it undecoded.
    kit::sprite(scene, "Far", "Kit/Star", {20, 0});
  });
  const Sprite* coin = load_sprite("Kit/Coin");
  for (const std::string& path : {std::string(), coin->file, "../sprites/" + coin->file, std::string("Kit")}) {
    EXPECT_EQ(try_load_sprite(path), nullptr) << path;
  }
  EXPECT_THAT(coin->levels, IsEmpty());
  screenshot();
  EXPECT_THAT(coin->levels, Not(IsEmpty()));
  EXPECT_THAT(load_sprite("Kit/Star")->levels, IsEmpty());
  enter([](Object&) {});
  EXPECT_THAT(coin->levels, IsEmpty());
}

TEST_F(Drawn, ASpriteDrawnSmallHoldsOnlyItsSmallLevelsUntilItIsDrawnLarge) {
  const auto logo_at = [&](float scale) {
    enter([scale](Object& scene) { kit::sprite(scene, "Logo", "Shell/Logo").set_scale(scale); });
    return screenshot();
  };
  const Bitmap large = logo_at(1.5);
  logo_at(0.2);
  const Sprite& logo = *load_sprite("Shell/Logo");
  ASSERT_FALSE(logo.levels.empty());
  EXPECT_EQ(logo.levels.front(), nullptr);
  EXPECT_NE(logo.levels.back(), nullptr);

  // The scene is not entered again, so the finer levels have to join the small ones already held,
  // and each must then lead to the next smaller one without a gap.
  find("Logo").set_scale(1.5);
  EXPECT_EQ(pixels_that_differ(large, screenshot()), 0);
  for (std::size_t level = 0; level + 1 < logo.levels.size(); ++level) {
    EXPECT_EQ(logo.levels[level]->smaller, logo.levels[level + 1]) << level;
  }
}

// A backdrop keeps only the levels that it was drawn at. Drawn smaller, as when a camera zooms out, it used to be
// decoded again in that frame.
TEST_F(Drawn, ABackdropDrawnSmallerShowsItsFinerLevelUntilItsOwnIsDecoded) {
  enter([](Object& scene) { kit::sprite(scene, "Room", "Shell/HubRoom"); });
  screenshot();
  const Sprite& room = *load_sprite("Shell/HubRoom");
  ASSERT_TRUE(room.opaque);
  ASSERT_EQ(room.levels.size(), 2);
  ASSERT_NE(room.levels[1], nullptr);

  find("Room").set_scale(0.6);
  // A bare draw gives the frame as it is while the level is still being decoded. After the
  // screenshot below, the level is in place.
  play->game().draw();
  EXPECT_EQ(room.levels.size(), 2);
  EXPECT_NE(room.decoding, nullptr);

  const Bitmap settled = screenshot();
  ASSERT_EQ(room.levels.size(), 3);
  EXPECT_EQ(room.levels[1]->smaller, room.levels[2]);
  // With the levels let go, the next screenshot has to decode afresh, and it must match the
  // picture made with the level that was added late.
  room.release();
  EXPECT_EQ(pixels_that_differ(settled, screenshot()), 0);
}

TEST_F(Drawn, BakedPicturesDecodeAsTheFormatSaysAndDamagedOnesAreRefused) {
  launch();
  for (const char* path : {"Shell/Logo", "Shell/HubRoom", "Kit/Shadow"}) {
    const Sprite& sprite = *load_sprite(path);
    const std::filesystem::path file = assets_folder() / "sprites" / sprite.file;
    EXPECT_TRUE(sprite.pixels().bytes == Bitmap::load(file).bytes) << path;
    const std::string bytes = read_file(file).value();
    for (const std::size_t length : {std::size_t{0}, std::size_t{22}, bytes.size() / 2}) {
      EXPECT_FALSE(decode_qoi(bytes.substr(0, length)).has_value()) << path;
    }
  }
}

TEST_F(Drawn, ALargeSpriteLosesNothingByBeingCutIntoStrips) {
  enter([](Object& scene) { kit::sprite(scene, "Logo", "Shell/Logo").set_scale(1.5); });
  const Bitmap in_strips = screenshot();
  // The exchange takes the strips for counting and leaves the sprite without them, so the next
  // screenshot draws it uncut. There must be more than one, or both pictures would have been made
  // in the same way.
  ASSERT_GT(std::exchange(load_sprite("Shell/Logo")->inked, {}).size(), 1);
  EXPECT_EQ(pixels_that_differ(in_strips, screenshot()), 0);
}

}  // namespace
}  // namespace pyxo
