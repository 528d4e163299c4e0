/*
 * Plays a scene by random acts until its time is up, then tries to leave the scene it has ended
 * in. After each act it looks for logged errors and negative purses, so a failure is reported
 * close to what led to it. Controls that were aimed at when the scene changed are remembered, and
 * later picks mostly avoid them. The choices come from one seeded generator, so adding, removing
 * or reordering a draw changes the rest of the round for the same seed.
 */
#include "monkey/monkey.h"

#include "playtest/inspection.h"
#include "shell/game_state.h"

namespace pyxo::playtest {
namespace {

constexpr double kEscapeSeconds = 600;
constexpr const char* kProducts[] = {"blushon", "eyeshade", "lipstick", "mascara", "nails"};

// The scene's name is part of the key because two scenes may hold the same path.
std::string in_scene(const std::string& path) { return scenes().current().name + ":" + path; }

}  // namespace

void Monkey::play_round(const std::string& scene, double seconds) {
  Christmas_GameManager& state = Christmas_GameManager::Instance();
  state.scene_name = "home";
  state.making_name = random_.pick(kProducts);
  // The upper end is left out, here as in the other draws of `whole`, so the number is 1 to 4.
  GameManager::Instance().Char_No = fmt::format("Character_{}", random_.whole(1, 5));
  player_.load(scene);

  for (const double end = game_clock().real_time + seconds; game_clock().real_time < end;) {
    act();
    check();
  }
  // The update screen is a dead end on purpose.
  if (scenes().current().name != "Pyxo_Makeup_UpdateScreen") find_way_out();
}

void Monkey::act() {
  const unsigned visit = scenes().visit();
  // Eight turns in ten aim at a control, and one in sixty of those may pick a known exit. The
  // other turns, and those that find no control, use a random point.
  const std::optional<Control> control =
      random_.whole(0, 10) < 8 ? pick_control(random_.whole(0, 60) == 0) : std::nullopt;
  // Built before the act, because afterwards the current scene may be another one.
  const std::string name = control ? in_scene(control->path) : std::string();
  const Vec2 point = control ? control->point : anywhere();

  const int kind = random_.whole(0, 100);
  if (kind < 50) {
    tap(point);
  } else if (kind < 62) {
    tap(point);
    player_.step(random_.whole(0, 24));
    tap(point);
  } else if (kind < 88) {
    drag(point);
  } else if (kind < 92) {
    tap_with_two_fingers(point);
  } else if (kind < 96) {
    input().feed({.kind = InputEvent::Kind::Wheel,
                  .screen = main_camera().world_to_screen(point),
                  .notches = random_.between(-6, 6)});
  } else if (kind < 99) {
    // A stall: 1 to 19 uneven steps of up to 5 seconds each, in place of the player's regular
    // frames.
    for (int frames = random_.whole(1, 20); frames > 0; --frames) player_.game().step(random_.between(0, 5));
  } else {
    player_.game().draw();
  }
  player_.step(random_.whole(0, 3) == 0 ? random_.whole(0, 90) : random_.whole(1, 6));
  if (control && scenes().visit() != visit) exits_.insert(name);
}

// A new visit count is what ends the loop, so the scene's name does not matter. Known exits are
// allowed here, as they are the likeliest way out.
void Monkey::find_way_out() {
  const unsigned visit = scenes().visit();
  for (const double end = game_clock().real_time + kEscapeSeconds; scenes().visit() == visit; check()) {
    if (game_clock().real_time > end) throw Stuck("found no way out of " + scenes().current().name);
    if (const std::optional<Control> control = pick_control(true)) tap(control->point);
    player_.wait(0.5);
  }
}

void Monkey::check() {
  const std::string& scene = scenes().current().name;
  if (const std::vector<std::string> errors = player_.take_unexpected_errors(); !errors.empty()) {
    throw Stuck(fmt::format("in {} at {:.2f} s: {}", scene, game_clock().real_time, errors.front()));
  }
  for (const char* purse : {"Coins", "coin"}) {
    if (saved().get_int(purse) < 0) throw Stuck(fmt::format("in {}: \"{}\" is below zero", scene, purse));
  }
}

// Draws without replacement: a random object is swapped to the back and popped, so each is tried
// at most once and the loop must end. One survey serves them all, since no frame runs in between.
std::optional<Monkey::Control> Monkey::pick_control(bool exits_too) {
  const Survey survey(main_camera().view());
  std::vector<Object*> objects = active_objects();
  while (!objects.empty()) {
    std::swap(objects[random_.whole(0, static_cast<int>(objects.size()))], objects.back());
    Object& object = *objects.back();
    objects.pop_back();
    if (!main_camera().view().contains(object.world_position())) continue;
    const std::optional<Vec2> point = reach_of(object, survey).point;
    if (!point) continue;
    std::string path = unique_path(object);
    if (exits_too || !exits_.contains(in_scene(path))) return Control{std::move(path), *point};
  }
  return std::nullopt;
}

Vec2 Monkey::anywhere() {
  // Also a little beyond the stage, where the letterbox is.
  return main_camera().screen_to_world(Vec2{random_.between(-0.05, 1.05), random_.between(-0.05, 1.05)} * kScreenSize);
}

void Monkey::tap(Vec2 at) {
  player_.down(at);
  player_.step(random_.whole(0, 6));
  player_.up();
}

void Monkey::drag(Vec2 from) {
  player_.down(from);
  const int legs = random_.whole(0, 5) == 0 ? random_.whole(10, 80) : random_.whole(1, 4);
  for (int leg = 0; leg < legs; ++leg) player_.glide(anywhere(), random_.whole(1, 8));
  // Most things are wanted near the middle.
  if (random_.whole(0, 2) == 0) player_.glide(glm::mix(main_camera().view().centre(), anywhere(), 0.2F), 3);
  player_.up();
}

void Monkey::tap_with_two_fingers(Vec2 first) {
  // Both places are turned into screen points before the first finger goes down, so each finger
  // lifts where it pressed even if the camera moves.
  const std::optional<Control> second = pick_control(false);
  const Vec2 places[] = {main_camera().world_to_screen(first),
                         main_camera().world_to_screen(second ? second->point : anywhere())};
  for (const auto kind : {InputEvent::Kind::Down, InputEvent::Kind::Up}) {
    for (int finger = 0; finger < 2; ++finger) {
      input().feed({kind, places[finger], finger});
      player_.step(random_.whole(0, 3));
    }
    player_.step();
  }
}

}  // namespace pyxo::playtest
