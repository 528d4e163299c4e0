/*
 * Feeds presses, drags and wheel turns to small scenes and checks which object answers. Blocks,
 * buttons and toggles carry probes that write into one shared diary, so a single comparison shows
 * who was reached, in what order and how often: a block notes down and up, a button one poke. The
 * last two tests cast rays and move objects without a pointer.
 */
#include "engine/input/mesh_collider.h"
#include "engine/ui/slider.h"
#include "scenes/kit/kit.h"
#include "support/fixture.h"
#include "support/probe.h"

namespace pyxo {
namespace {

class Pressing : public GameTest {
 protected:
  Object& block(Object& parent, const char* name, Vec2 at = {}) {
    Object& object = kit::image(parent, name, "", at, Vec2(2, 2));
    object.add<BoxCollider>();
    object.add<Probe>(diary);
    return object;
  }

  Object& button(Object& parent, const char* name, Vec2 at) {
    Object& object = kit::image(parent, name, "", at, Vec2(1, 1));
    return kit::make_button(object, kit::call(object.add<Probe>(diary), "poke")).object();
  }

  void click(Vec2 at) {
    play->down(at);
    play->up();
  }

  Probe::Diary diary;
};

TEST_F(Pressing, PickingWorksAtZScaleZeroAndThroughTurnsButNotAtSizeZero) {
  struct Case {
    Vec3 scale;
    Vec3 rotation;
    Vec2 point;
    bool hit;
  };
  // Tilted by 140 degrees, a half height of 1 appears as |cos 140| = 0.77, so 0.7 hits and 0.8
  // misses. Turned by 45 degrees, a corner reaches 1.41 along the x axis, while (0.9, 0.9) lies
  // 1.27 from the centre, past the side at 1.
  const Case cases[] = {
      {{1, 1, 0}, {}, {0.9, 0.9}, true},        {{1, 1, 0}, {}, {1.1, 0}, false},
      {{1, 1, 0}, {140, 0, 0}, {0, 0.7}, true}, {{1, 1, 0}, {140, 0, 0}, {0, 0.8}, false},
      {{1, 1, 1}, {0, 0, 45}, {1.3, 0}, true},  {{1, 1, 1}, {0, 0, 45}, {0.9, 0.9}, false},
      {{0, 1, 1}, {}, {0, 0}, false},           {{0, 0, 0}, {}, {0, 0}, false},
  };
  enter([&](Object& scene) { block(scene, "A"); });
  for (const Case& each : cases) {
    diary.clear();
    find("A").set_scale(each.scale).set_rotation(each.rotation);
    click(each.point);
    EXPECT_EQ(diary.size(), each.hit ? 2 : 0) << each.scale << each.rotation << each.point;
  }
}

TEST_F(Pressing, GoesToWidgetsFirstThenToTheNearestThenToWhatIsDrawnInFront) {
  enter([&](Object& scene) {
    block(scene, "Front").renderer().order = 1;
    block(scene, "Back");
    block(scene, "Near").set_position({1.5, 0, -1});
    button(kit::canvas(scene, "UI"), "Button", {-0.8, 0});
  });
  // Front and Back share the point (0, 0) and differ in order alone. At 0.8 Near covers both,
  // being closer to the camera, and at -0.8 the button wins although Front lies there too.
  click({0, 0});
  click({0.8, 0});
  play->down({-0.8, 0});
  EXPECT_FALSE(input().pointer().held);
  play->up();
  EXPECT_THAT(diary, ElementsAre("Front down", "Front up", "Near down", "Near up", "Button poked"));
  EXPECT_EQ(&selected_object(), &find("Button"));
}

TEST_F(Pressing, ATapWithinOneFrameIsNotLostAndAButtonMayDestroyItself) {
  enter([&](Object& scene) { button(scene, "A", {}).get<Probe>().when_poked = [] { find("A").destroy(); }; });
  // Down and up arrive with no frame between them. The first tap destroys the button, so the
  // second finds nothing and one poke is noted.
  for (int i = 0; i < 2; ++i) {
    input().feed({InputEvent::Kind::Down, kScreenSize / 2.F});
    input().feed({InputEvent::Kind::Up, kScreenSize / 2.F});
  }
  play->step(4);
  EXPECT_THAT(diary, ElementsAre("A poked"));
}

TEST_F(Pressing, APauseTakesNoPressesAndEndsTheOneInHand) {
  enter([&](Object& scene) {
    block(scene, "A");
    button(scene, "Button", {3, 0});
  });
  play->down({0, 0});
  set_paused(true);
  play->up();
  click({0, 0});
  click({3, 0});
  EXPECT_THAT(diary, ElementsAre("A down"));
  set_paused(false);
  play->step();
  EXPECT_THAT(diary, ElementsAre("A down", "A up"));
}

TEST_F(Pressing, AListClipsScrollsCoastsAndDoesNotClickAfterADrag) {
  enter([&](Object& scene) {
    ScrollView& list = kit::scroll_list(scene, "List", {}, {2, 2}, ScrollView::Axis::Vertical, 10);
    for (int i = 0; i < 10; ++i) button(*list.content, "Row", {0, -0.5 - i});
  });
  auto& list = find<ScrollView>();
  click({0, -1.5});
  EXPECT_THAT(diary, IsEmpty()) << "the third row lies outside the window";
  EXPECT_EQ(list.normalized_position(), 1);

  // The drag moves the content by 1, so an offset beyond 1.5 comes from coasting after the
  // release.
  play->down({0, -0.5});
  play->glide({0, 0.5}, 10);
  play->up();
  EXPECT_THAT(diary, IsEmpty());
  play->wait(2);
  EXPECT_GT(list.offset(), 1.5);

  input().feed({.kind = InputEvent::Kind::Wheel, .screen = kScreenSize / 2.F, .notches = -100});
  play->step();
  EXPECT_EQ(list.normalized_position(), 0);
  // Content of 10 in a window of 2 has moved by 8. Counted from the window's top at 1, the last
  // row is at 1 - 9.5 + 8 = -0.5.
  click({0, -0.5});
  EXPECT_EQ(&selected_object(), &list.content->child(9));
}

TEST_F(Pressing, TogglesOfAGroupExcludeEachOtherAndASliderFollowsThePointer) {
  enter([&](Object& scene) {
    Object& group = scene.add_child("Group");
    group.add<ToggleGroup>();
    for (const auto& [name, x] : {std::pair{"A", -2}, {"B", 2}}) {
      Object& object = group.add_child(name, {x, 2});
      object.add<Toggle>(Vec2(1)).actions = {kit::call(object.add<Probe>(diary), "count")};
    }
    auto& slider = scene.add_child("Slider").add<Slider>(Vec2(5, 1));
    slider.low = 10;
    slider.high = 20;
    slider.travel = 4;
  });
  for (const char* name : {"A", "B", "B"}) play->tap(name);
  EXPECT_THAT(diary, ElementsAre("A 1", "A 0", "B 1"));

  play->down({1, 0});
  // A travel of 4 runs from -2 to 2, so x = 1 is three quarters along: 10 + 0.75 * 10 = 17.5. The
  // moves below belong to the same held press. In the geometric case the middle is sqrt(10 * 1000)
  // = 100.
  EXPECT_NEAR(find<Slider>().value(), 17.5, 1e-3);
  play->move({-5, 2});
  EXPECT_EQ(find<Slider>().value(), 10);

  find<Slider>().geometric = true;
  find<Slider>().high = 1000;
  play->move({0, 0});
  EXPECT_NEAR(find<Slider>().value(), 100, 0.01);
}

TEST_F(Pressing, ARayFindsTheTextureCoordinateOnTheFrontOfAMesh) {
  enter([](Object& scene) {
    const Mesh quad = Mesh::quad(Rect::around({}, {4, 2}), {{0.5, 0}, {1, 1}});
    scene.add_child("Wall").set_rotation(Vec3(0, 60, 0)).add<MeshCollider>(std::make_shared<Mesh>(quad));
  });
  const std::optional<Hit> hit = ray_cast({{0.5, 0.5, -10}});
  ASSERT_TRUE(hit);
  // At 60 degrees, x = 0.5 meets the wall 0.5 / cos 60 = 1 from its middle, which is 3 of its 4
  // across: u = 0.5 + 0.75 * 0.5 = 0.875. That point stands sin 60 = sqrt(0.75) nearer to the
  // ray's start.
  EXPECT_THAT(hit->uv, Near({0.875, 0.75}));
  EXPECT_NEAR(hit->distance, 10 - std::sqrt(0.75), 1e-3);
  EXPECT_FALSE(ray_cast({{1.1, 0, -10}})) << "turned, it is only half as wide";

  find("Wall").set_rotation(Vec3(0, 180, 0));
  EXPECT_FALSE(ray_cast({{0.5, 0.5, -10}}));
}

TEST_F(Pressing, ASensorReportsEachContactOnceAndRaysKnowWhereTheyHit) {
  struct Toucher : Component {
    int contacts = 0;
    void on_contact(Collider& /*other*/) override { ++contacts; }
  };
  enter([&](Object& scene) {
    Object& tool = block(scene, "Tool", {-3, 0});
    tool.add<ContactSensor>();
    tool.add<Toucher>();
    block(scene, "Piece");
    scene.add_child("Flat", {3, 0}).add<BoxCollider2D>(Rect::around({}, {1, 1}));
  });
  // Two blocks 2 wide meet while their centres are less than 2 apart: -1 begins a contact, -1.5
  // continues it, -3 ends it and -1.9 begins the second.
  for (const float x : {-1.F, -1.5F, -3.F, -1.9F}) {
    find("Tool").set_position({x, 0});
    play->step(2);
  }
  EXPECT_EQ(find<Toucher>().contacts, 2);

  EXPECT_THAT(ray_cast({{0.5, -0.5, -10}}).value().uv, Near({0.75, 0.25}));
  EXPECT_FALSE(ray_cast({{0.5, -0.5, -10}}, 9));
  // The ray passes through the flat 2D collider. The point query finds that one, but not the block
  // at the origin.
  EXPECT_FALSE(ray_cast({{3, 0, -10}}));
  EXPECT_EQ(overlap_point({3, 0}), &find<BoxCollider2D>());
  EXPECT_EQ(overlap_point({0, 0}), nullptr);
}

}  // namespace
}  // namespace pyxo
