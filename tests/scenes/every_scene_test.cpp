/*
 * Loads each scene in the scene list by itself, without the scenes that would normally lead to it.
 * One test checks that the handlers and clips its components name exist, lets it run for 3
 * seconds, then measures the controls that a pointer can reach. The other leaves the scene to
 * random play.
 */
#include "app/scene_list.h"
#include "engine/audio/mixer.h"
#include "engine/input/collider.h"
#include "monkey/monkey.h"
#include "playtest/inspection.h"
#include "support/fixture.h"

namespace pyxo {
namespace {

std::vector<std::string> scene_names() {
  std::vector<std::string> names;
  for (const SceneEntry& scene : scene_list()) names.push_back(scene.name);
  return names;
}

bool has_handler(const Action& action) {
  for (Component* component : action.target->components()) {
    if (std::ranges::count(component->handlers(), action.handler, &Handler::name) > 0) return true;
  }
  return false;
}

void check_wiring(Component& component) {
  const std::string path = component.object().path();
  for (const Action& action : component.press_response().value_or(PressResponse{}).actions) {
    // An action with no handler name passes. The target is tested first because has_handler
    // dereferences it.
    EXPECT_TRUE(action.handler.empty() || (action.target && has_handler(action)))
        << path << " calls " << action.handler;
  }
  if (const auto* source = dynamic_cast<AudioSource*>(&component); source && !source->clip.empty()) {
    EXPECT_TRUE(mixer().has(source->clip)) << path << " plays " << source->clip;
  }
}

/// A control takes presses over 72 pixels each way, keeps clear of the banner, and is not cut off.
void check_placing(const Object& control) {
  const auto* widget = control.try_get<Widget>();
  const auto* collider = control.try_get<Collider>();
  if (!widget && !collider) return;
  const Rect world = widget ? widget->world_area() : collider->world_bounds();
  const Rect screen{main_camera().world_to_screen(world.min), main_camera().world_to_screen(world.max)};
  // 71.9 rather than 72 leaves room for rounding in the conversion to pixels.
  EXPECT_GE(std::min(screen.size().x, screen.size().y), 71.9F) << control.path();
  // Scrolling moves what is inside a scroll view, so only its size is checked.
  if (control.nearest_above<ScrollView>()) return;
  EXPECT_FALSE(screen.overlaps({{405, 656}, {875, 720}})) << control.path() << " lies under the banner";
  // Cutting to the screen, with 4 pixels of slack, must change nothing.
  EXPECT_EQ(screen.cut_to(Rect{{0, 0}, kScreenSize}.grown(Vec2(4))), screen) << control.path() << " is cut off";
}

class EveryScene : public GameTest, public testing::WithParamInterface<std::string> {};

TEST_P(EveryScene, LoadsByItselfIsWiredUpAndDraws) {
  enter(GetParam());
  for (Component* component : world().components_of<Component>()) check_wiring(*component);
  play->wait(3);
  screenshot();
  const Survey survey(main_camera().view());
  for (Object* object : playtest::active_objects()) {
    if (playtest::reach_of(*object, survey).point) check_placing(*object);
  }
}

TEST_P(EveryScene, StandsUpToRandomPlay) {
  launch();
  playtest::Monkey(*play, 1).play_round(GetParam(), 60);
}

// The scene name becomes part of the test name, so it must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(, EveryScene, testing::ValuesIn(scene_names()), [](const auto& test) { return test.param; });

}  // namespace
}  // namespace pyxo
