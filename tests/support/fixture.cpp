/*
 * Starts, steers and ends the game under test, adding a scene that each test can fill itself.
 */
#include "support/fixture.h"

namespace pyxo {
namespace {
constexpr const char* kTestScene = "TestScene";
}

void GameTest::launch() {
  quit();
  // A copy, so that relaunching does not add the test scene to the options again.
  Launch launch = options;
  launch.extra_scenes.push_back({100, kTestScene, [this](Object& scene) {
                                   scene.add_child("Camera").set_position(Vec3(0, 0, -10)).add<Camera>();
                                   // Read when the scene loads, so a new builder needs no
                                   // relaunch.
                                   build_(scene);
                                 }});
  play.emplace(launch);
}

void GameTest::enter(std::string_view scene) {
  if (!play) launch();
  play->load(scene);
}

void GameTest::enter(const std::function<void(Object&)>& build) {
  build_ = build;
  enter(kTestScene);
}

void GameTest::launch_to_main_menu() {
  launch();
  // A relaunch with consent already saved shows no form to tap.
  if (!services().consent->can_request_ads()) play->tap("Consent_Accept");
  play->until("MainMenu");
}

void GameTest::quit() {
  if (!play) return;
  EXPECT_THAT(play->take_unexpected_errors(), IsEmpty());
  play.reset();
}

int GameTest::count_of(std::string_view kind, std::string_view text) {
  return static_cast<int>(std::ranges::count(play->texts_of(kind), text));
}

Color GameTest::colour_at(const Bitmap& shot, Vec2 world) {
  const glm::ivec2 pixel = main_camera().world_to_screen(world);
  // Screen y counts upwards, bitmap rows downwards.
  return shot.pixel(pixel.x, shot.height - 1 - pixel.y);
}

}  // namespace pyxo
