/*
 * Exercises Helper, which acts on objects found by name, often after a delay. SetUp() builds a
 * small scene with an object for each kind of operation; the cases queue operations and let game
 * time run before they look at the result.
 */
#include "restaurant/helper.h"

#include "engine/render/mesh.h"
#include "scenes/kit/kit.h"
#include "support/fixture.h"

namespace pyxo::restaurant {
namespace {

class RestaurantHelper : public GameTest {
 protected:
  void SetUp() override {
    enter([](Object& scene) {
      // Two helpers share the scene, so that a case can show that Instance() is the first one.
      kit::controller<Helper>(scene, "First");
      kit::controller<Helper>(scene, "Second");
      kit::sprite(scene, "Thing", "Kit/Slot").add<BoxCollider>();
      kit::sound(scene, "Tune", "kit/fanfare");
      kit::particles(scene, "Smoke", "Kit/Puff", {2, 1}, {.rate = 60, .life = {0.1, 0.1}});
      scene.add_child("Mesh").add<MeshRenderer>();
    });
  }

  static Helper& helper() { return Helper::Instance(); }
  static Object& thing() { return find("Thing"); }
};

TEST_F(RestaurantHelper, DelayedOperationsActInTheOrderInWhichTheirDelaysEnd) {
  EXPECT_EQ(helper().object().name(), "First");
  helper().SetSortingOrder("Thing", 5, 0.5);
  helper().SetSortingOrder("Thing", 3, 0);
  helper().SetAlphaColor("Thing", 0.2, 0.25);
  helper().AddScaleBtn("Thing", 0.2);
  helper().PlayParticle("Smoke", 0);
  helper().StopParticle("Smoke", 0.3);
  // Even a delay of 0 does not act at once, but only when the game steps.
  EXPECT_EQ(thing().renderer().order, 0);
  play->step(2);
  EXPECT_EQ(thing().renderer().order, 3);
  EXPECT_TRUE(find("Smoke").particles().playing());
  // The order 5 was queued first but is due last, at 0.5 s, so it replaces the 3.
  play->wait(0.5);
  EXPECT_EQ(thing().renderer().order, 5);
  EXPECT_EQ(thing().renderer().color, Color(1, 1, 1, 0.25));
  EXPECT_TRUE(thing().try_get<ScaleBtnEffect>());
  EXPECT_FALSE(find("Smoke").particles().playing());
}

TEST_F(RestaurantHelper, APlayingSoundIsNotStartedAgain) {
  helper().PlaySound("Tune", 0);
  // Due while the tune still plays, hence the single start counted below.
  helper().PlaySound("Tune", 0.2);
  helper().StopSound("Tune", 0.4);
  play->wait(0.5);
  EXPECT_EQ(count_of("sound", "Tune"), 1);
  EXPECT_FALSE(find("Tune").sound().playing());
}

TEST_F(RestaurantHelper, AnObjectIsLookedUpWhenTheDelayIsOver) {
  Object& hidden = thing();
  helper().SetSortingOrder("Thing", 5, 0.2);
  helper().enable_disable_objects(hidden, false, 0.1);
  // Hidden at 0.1 s, looked up in vain at 0.2 s, shown again at 0.3 s. The failed lookup reports
  // an error that names the object, and the sorting order stays 0.
  helper().enable_disable_objects(hidden, true, 0.3);
  play->expect_error("Thing");
  play->wait(0.4);
  EXPECT_EQ(thing().renderer().order, 0);
}

TEST_F(RestaurantHelper, MakesAnObjectDraggableUntilItsColliderIsOff) {
  helper().AddDrag("Thing", 0);
  play->grab("Thing");
  play->move({1, 1});
  EXPECT_THAT(thing().position(), Near({1, 1}, 0.05));
  play->up();
  EXPECT_THAT(thing().position(), Near({0, 0}));
  helper().enable_disable_collider("Thing", false, 0);
  play->step();
  EXPECT_FALSE(Player::can_press("Thing"));
}

TEST_F(RestaurantHelper, MovesScalesAndSwitchesByName) {
  Helper::MoveObjectX("Thing", 2, 1, 0.5);
  Helper::MoveObjectY("Thing", -1, 0.5, 0);
  Helper::SetScale("Thing", 2, 3, 0.2, 0.2);
  // After 1 s the move in x, delayed by 0.5 s and 1 s long, is halfway to 2, so x is 1. The move
  // in y ended at 0.5 s and the scaling at 0.4 s.
  play->wait(1);
  EXPECT_THAT(thing().position(), Near({1, -1}, 0.05));
  // The z scale ends at 0, not 1, as it does after IndicationOn() below.
  EXPECT_EQ(thing().scale(), Vec3(2, 3, 0));
  Helper::SetParticlePosition("Smoke", "Thing");
  EXPECT_THAT(find("Smoke").position(), Near(thing().position()));

  Helper::IndicationOff("Thing");
  EXPECT_EQ(thing().scale(), Vec3(0));
  Helper::IndicationOn("Thing");
  EXPECT_EQ(thing().scale(), Vec3(1, 1, 0));
  Helper::SetMeshRenderer("Mesh", false);
  EXPECT_FALSE(find("Mesh").shown());
}

TEST_F(RestaurantHelper, OpensItsLinks) {
  helper().PolicyLink = "https://example.org/policy";
  for (const char* handler : {"CallBackPolicyLink", "CallBackMoreLink", "CallBackRateLink"}) helper().receive(handler);
  EXPECT_THAT(play->texts_of("link"),
              ElementsAre("https://example.org/policy", address_of(Link::Publisher), address_of(Link::StorePage)));
  EXPECT_EQ(count_of("log", "_Zeph Privacy Policy Link {https://example.org/policy}"), 1);
}

}  // namespace
}  // namespace pyxo::restaurant
