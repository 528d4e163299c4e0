#include "workshop/maker.h"

#include "shell/analytics.h"
#include "shell/game_state.h"
#include "shell/music.h"
#include "shell/purse.h"
#include "shell/routes.h"

namespace pyxo::workshop {
namespace {

void send_event(const std::string& name, const char* value) { AnalyticsLog::LogEvent(name, name, value); }

void send_other_bottles_away(std::span<const Colour> colours, std::string_view staying) {
  for (const Colour& colour : colours) {
    if (colour.name == staying) continue;
    find(colour.bottle()).move_to({-6.16, -1.23}, 0.3).ease(Ease::Linear);
    colour.indicator().put_away();
    tweens().kill(colour.tween_id);
  }
}

}  // namespace

void Maker::open_workshop() const {
  kCoins.show_on(*CoinBar);
  send_event(fmt::format("{}_start", product_), "started");
  background_music().play_if_silent();
}

void Maker::pay_reward() const {
  for (const char* name : {"pp2", "pp1", "pp3"}) find(name).particles().play();
  send_event(fmt::format("{}_end", product_), "completed");
  kCoins.add(chance().whole(60, 100));
  kCoins.show_on(*CoinBar);
}

Routine Maker::go_on_to(const char* next_product, const char* flag_key) {
  Christmas_GameManager::Instance().making_name = next_product;
  saved().set(flag_key, 1);
  co_await seconds(0.15);
  leave_by_route("market");
}

Routine Maker::go_home(const char* flag_key) {
  co_await seconds(0.15);
  saved().set(flag_key, 1);
  leave_by_route("selection");
}

Routine Maker::MainMenu_fun() {
  co_await seconds(0.2);
  leave_by_route("selection");
}

void Maker::win_sound_play() { find(fmt::format("Win_Sound{}", chance().whole(1, 6))).sound().play(); }

void Maker::win_cue() {
  win_sound_play();
  find("Complete_Particle").particles().play();
}

Routine Maker::entry() {
  co_await seconds(0.15);
  find("Entry").sound().play();
}

Routine Maker::slide(const char* name, Vec2 to, Ease ease) {
  find(name).move_to(to, 0.3).ease(ease);
  co_await seconds(0.3);
}

Routine Maker::bring_in(const char* name, Vec2 to, Ease ease) {
  run(entry());
  co_await slide(name, to, ease);
}

void Maker::offer(const char* name, Vec2 bob_to) { add_drag(find(name)).indicator().bob_to(bob_to); }

void Maker::offer_spoon(Object& spoon) { add_drag(spoon).indicator().resume(); }

void Maker::tip(Object& item, Vec2 pose, float degrees) {
  item.move_to(pose, 0.3);
  item.rotate_to(degrees, 0.3);
}

Routine Maker::pulse(Handle<Object> item, float swollen, float settled, double settle_seconds) {
  item->scale_to(swollen, 0.2);
  co_await seconds(0.2);
  item->scale_to(settled, settle_seconds);
}

Routine Maker::pour(Handle<Object> stream, const char* sound) {
  stream->particles().play();
  if (sound) find(sound).sound().play();
  co_await seconds(kPourSeconds);
  stream->particles().stop();
  if (sound) find(sound).sound().stop();
  win_cue();
}

Routine Maker::set_upright(Handle<Object> item, double before, double after, Ease ease) {
  co_await seconds(before);
  item->rotate_to(0, 0.1).ease(ease);
  co_await seconds(after);
}

std::vector<DragRow> Maker::bottle_rows(std::span<const Colour> colours, const Rect& drop_box,
                                        const std::function<void(Object&)>& on_drop) {
  const auto send_bar_away_first = [on_drop](Object& bottle) {
    find("Bar").move_to({7.57, -0.61}, 0.3);
    on_drop(bottle);
  };
  std::vector<DragRow> rows;
  for (const Colour& colour : colours) {
    rows.push_back({colour.bottle(), colour.indicator(), drop_box, send_bar_away_first, MakerDrag::uncork});
  }
  return rows;
}

Routine Maker::choose_colour(std::span<const Colour> colours, const char* name) {
  if (colour_settled_) co_return;
  const int choice = ++colour_choice_;
  Handle<Object> bottle = find(Colour{name, ""}.bottle());
  send_other_bottles_away(colours, name);
  co_await seconds(0.3);

  if (choice != colour_choice_) co_return;
  bottle->move_to({-3.31, -1.23}, 0.3).ease(Ease::Linear);
  run(entry());
  co_await seconds(0.3);

  if (choice != colour_choice_) co_return;
  if (MakerDrag& drag = add_drag(*bottle); !drag.held()) drag.indicator().bob_to({0, 0.47});
  color_name = name;
}

void Maker::settle_colour(std::span<const Colour> colours, const Object& bottle) {
  colour_settled_ = true;
  ++colour_choice_;
  for (const Colour& colour : colours) {
    if (colour.bottle() == bottle.name()) color_name = colour.name;
    MakerDrag::remove_from(find(colour.bottle()));
  }
  send_other_bottles_away(colours, color_name);
}

Routine Maker::pour_colour(Handle<Object> bottle, const char* layer, float full, bool drains) {
  tip(*bottle, {-1.55, 0.81}, -110);
  co_await seconds(0.1);
  co_await pulse(bottle);
  find(layer).scale_to(full, kPourSeconds);
  if (drains) bottle->child(2).scale_y_to(0, kPourSeconds);
  co_await pour(bottle->child(3), "Bottle_Sound");
  co_await set_upright(bottle, 0.3, 0.2);
  bottle->move_to({-6.18, -1.23}, 0.3).ease(Ease::Linear);
  co_await seconds(0.5);
}

bool Maker::stir(const Object& spoon, int& strokes, std::span<const Milestone> milestones, const char* mask) {
  const Vec3 place = spoon.world_position();
  if (std::abs(place.x - lastPos.x) <= threshold) return false;
  lastPos = place;
  const auto milestone = std::ranges::find(milestones, ++strokes, &Milestone::strokes);
  if (milestone == milestones.end()) return false;

  for (const Milestone::Fade& fade : milestone->fades) {
    for (const char* layer : fade.layers) find(layer).fade_to(fade.alpha, 0.3);
  }
  find(mask).move_x_to(milestone->mask_x, 0.2);
  return true;
}

void Maker::end_stirring(Object& spoon, const char* sound) {
  MakerDrag::remove_from(spoon);
  win_cue();
  find(sound).sound().stop();
}

}  // namespace pyxo::workshop
