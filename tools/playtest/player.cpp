/*
 * Drives the game frame by frame and feeds it input as a user would. After each input event a
 * frame is run, so the game can take it in before the next one. Presses by name first wait until
 * the object can be reached and leave the place in `press_point_`, which `grab` and `drag` use.
 * Journal entries are gathered in `history_`, where events and errors are read by separate
 * positions, so reading one does not use up the other.
 */
#include "playtest/player.h"

#include <cstdlib>

#include "playtest/inspection.h"
#include "shell/analytics.h"

namespace pyxo::playtest {
namespace {

constexpr int kPatienceFrames = 30 * 60;
/// How long to wait for a moving object to come to rest before pressing it all the same.
constexpr int kRestFrames = 60;

struct Target {
  Object* object = nullptr;
  Reach reach{.obstacle = "there is no such active object"};
};

/// Of the objects that fit, the first that a press can reach.
Target target_for(std::string_view query) {
  // If no candidate can be reached, the last one is returned with its obstacle, which ends up in
  // the error message.
  Target target;
  const std::vector<Object*> candidates = objects_matching(query);
  if (candidates.empty()) return target;
  const Survey survey(main_camera().view());
  for (Object* candidate : candidates) {
    target = {candidate, reach_of(*candidate, survey)};
    if (target.reach.possible()) break;
  }
  return target;
}

const SceneEntry& scene_called(std::string_view name) {
  // A name that reads as a number is taken as an index and not looked up as a name.
  const std::optional<int> index = parse_int(name);
  const SceneEntry* scene = index ? scenes().numbered(*index) : scenes().named(name);
  if (!scene) throw Stuck(fmt::format("there is no scene \"{}\"", name));
  return *scene;
}

}  // namespace

TemporaryFolder::TemporaryFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "pyxo-XXXXXX";
  // `mkdtemp` writes the folder's real name over the X's, so it needs the string's own buffer.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  // A destructor must not throw, so a failed removal is passed over.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void Player::step(int frames) {
  for (int i = 0; i < frames; ++i) run_frame([this] { game_.step(kFrame); });
}

// Rounds up to whole frames. The small allowance keeps a quotient such as 30.0000001 from costing
// a 31st frame.
void Player::wait(double seconds) { step(static_cast<int>(std::ceil(seconds / kFrame - 1e-3))); }

// The condition is tested before the first frame, so one that already holds costs no time.
void Player::wait_until(const std::function<bool()>& condition, std::string_view what, double patience) {
  for (const double deadline = game_clock().real_time + patience; !condition(); step()) {
    if (game_clock().real_time >= deadline)
      throw Stuck(fmt::format("gave up waiting for {} after {} s", what, patience));
  }
}

void Player::until(std::string_view scene) {
  const SceneEntry* wanted = &scene_called(scene);
  wait_until([&] { return &scenes().current() == wanted && !game_clock().paused; }, wanted->name);
}

void Player::load(std::string_view scene) {
  const SceneEntry& wanted = scene_called(scene);
  // Straight after the launch, give the services the two frames that any real way there would.
  while (game_clock().frame < 2 && !ServicesStarter::IsReady()) step();
  scenes().request(wanted);
  run_frame([this] { game_.finish_frame(); });
  step();
}

bool Player::can_press(std::string_view object) { return target_for(object).reach.possible(); }

Object& Player::await(std::string_view object) {
  Target target;
  int frames_in_reach = 0;
  for (int frame = 0; frame < kPatienceFrames; ++frame) {
    target = target_for(object);
    if (const Reach& reach = target.reach; reach.list) {
      // From offset 2 to a wanted 5, with a wheel step of 0.5, this is -6 notches. No point is set
      // yet, so the loop goes round and looks again after the frame.
      input().feed({.kind = InputEvent::Kind::Wheel,
                    .screen = main_camera().world_to_screen(reach.wheel_point),
                    .notches = (reach.list->offset() - reach.offset) / ScrollView::kWheelStep});
    }
    // A handle, because the object may be destroyed during the step.
    const Handle<Object> seen = target.reach.point ? target.object : nullptr;
    const Vec3 place = seen ? seen->world_position() : Vec3();
    step();
    // Goes on waiting while the object moves. The count adds up all moving frames in reach and is
    // not reset, so an object that never rests is pressed from the 60th on.
    if (!seen || (!same(seen->world_position(), place) && ++frames_in_reach < kRestFrames)) continue;
    // The step may have covered or moved the object, so the point is worked out anew.
    if (const Reach now = reach_of(*seen, Survey(main_camera().view())); now.point && seen->active_in_scene()) {
      press_point_ = *now.point;
      return *seen;
    }
  }
  throw Stuck(fmt::format("cannot press \"{}\": {}", object, target.reach.obstacle));
}

void Player::tap(std::string_view object) {
  grab(object);
  step(3);
  up();
  step(3);
}

Object& Player::grab(std::string_view object) {
  if (input().pointer().held) up();
  const Handle<Object> grabbed = await(object);
  down(press_point_);
  // The press itself may destroy the object; the scene's root then stands in, so that the
  // reference is valid.
  return grabbed ? *grabbed : world().scene();
}

void Player::drag(std::string_view object, Vec2 to) {
  // Keeps the distance between finger and object: pressed at 3 on an object at 2, a drag to 10
  // ends with the finger at 11.
  const Vec2 origin = grab(object).world_position();
  glide(press_point_ + to - origin, 12);
  up();
}

void Player::feed(InputEvent::Kind kind, Vec2 world) {
  // Kept in screen units, so that `up` lets go at the same place on the screen even if the camera
  // has moved.
  pointer_ = main_camera().world_to_screen(world);
  input().feed({kind, pointer_});
  step();
}

void Player::down(Vec2 at) { feed(InputEvent::Kind::Down, at); }

void Player::move(Vec2 to) { feed(InputEvent::Kind::Move, to); }

void Player::up() {
  input().feed({InputEvent::Kind::Up, pointer_});
  step();
}

bool Player::pointer_held() const { return input().pointer().held; }

void Player::glide(Vec2 to, int frames) {
  const Vec2 from = main_camera().screen_to_world(pointer_);
  // Starts at 1 so that the last move lands on the target: 0 to 8 in 4 frames visits 2, 4, 6 and
  // 8.
  for (int i = 1; i <= frames; ++i) move(glm::mix(from, to, static_cast<float>(i) / static_cast<float>(frames)));
}

void Player::read_journal() { std::ranges::move(journal_.take(), std::back_inserter(history_)); }

std::vector<Journal::Entry> Player::take_events() {
  read_journal();
  // With 5 entries taken and 8 in the history, this returns the last 3 and sets the mark to 8.
  const auto first = static_cast<std::ptrdiff_t>(std::exchange(events_taken_, history_.size()));
  return {history_.begin() + first, history_.end()};
}

std::vector<std::string> Player::texts_of(std::string_view kind) {
  read_journal();
  std::vector<std::string> texts;
  for (const Journal::Entry& entry : history_) {
    if (entry.kind == kind) texts.push_back(entry.text);
  }
  return texts;
}

std::vector<std::string> Player::take_unexpected_errors() {
  read_journal();
  std::vector<std::string> errors;
  // Expected errors are passed over for good as well, so an expectation has to be in place before
  // this is called.
  for (; errors_checked_ < history_.size(); ++errors_checked_) {
    const Journal::Entry& entry = history_[errors_checked_];
    const auto fits = [&](const std::string& expected) { return entry.text.find(expected) != std::string::npos; };
    if (entry.kind == "error" && std::ranges::none_of(expected_errors_, fits)) errors.push_back(entry.text);
  }
  return errors;
}

}  // namespace pyxo::playtest
