/*
 * Runs the steps that the makers share, as coroutines that start tweens and then wait for about as
 * long as those last. on_start brings in the bowl and hands over to first_step; from then on drops
 * and taps start the next sequences. Stirring is polled in on_frame while spoon_helper is set, and
 * the last milestone clears that flag, sets mix_helper and starts spoon_wait. The finish brings
 * the jar, empties the bowl into it and pays the reward.
 */
#include "workshop/maker.h"

#include "shell/analytics.h"
#include "shell/game_state.h"
#include "shell/music.h"
#include "shell/purse.h"
#include "shell/routes.h"
#include "workshop/tap_button.h"

namespace pyxo::workshop {
namespace {

// The event's name also serves as its parameter's name: "eyeshade_start" is logged with
// "eyeshade_start" = "started".
void send_event(const std::string& name, const char* value) { AnalyticsLog::LogEvent(name, name, value); }

}  // namespace

Handlers Maker::handlers() {
  return RemoveAdsOffer::handlers() + Handlers{HANDLER(next_btn), HANDLER(home_btn), HANDLER(MainMenu_fun)};
}

void Maker::on_start() {
  kCoins.show_on(*CoinBar);
  send_event(fmt::format("{}_start", recipe.product), "started");
  background_music().play_if_silent();
  run(opening());
}

Routine Maker::opening() {
  co_await seconds(0.5);
  co_await bring_in("Bowl", recipe.bowl_in.to, recipe.bowl_in.ease);
  co_await first_step();
}

// Every ingredient of a recipe shares one drop box; the bowl has its own, around the jar.
DragRow Maker::row(const Ingredient& item, std::function<void()> on_drop,
                   std::function<void(Object&, bool)> on_hold) const {
  return {item.name, item.indicator, recipe.item_box, std::move(on_drop), std::move(on_hold)};
}

DragRow Maker::bowl_row(std::function<void()> on_drop) const {
  return {"Bowl", recipe.filling.bowl_indicator, recipe.filling.jar_box, std::move(on_drop)};
}

// Small steps.

Routine Maker::entry() {
  co_await seconds(0.15);
  find("Entry").sound().play();
}

Routine Maker::slide(const char* name, Vec2 to, Ease ease) {
  find(name).move_to(to, 0.3).ease(ease);
  co_await seconds(0.3);
}

Routine Maker::bring_in(const char* name, Vec2 to, Ease ease) {
  // The sound is run alongside the slide, not awaited, so it plays 0.15 s into the 0.3 s move.
  run(entry());
  co_await slide(name, to, ease);
}

Routine Maker::bounce_bowl(double wait_after) {
  find("Bowl").scale_to(1.2, 0.1);
  co_await seconds(0.2);
  find("Bowl").scale_to(1, 0.2);
  co_await seconds(wait_after);
}

void Maker::offer(const char* name, float bob) { add_drag(find(name)).indicator().bob_to(bob); }

void Maker::switch_button(const char* name, bool on) { find(name).get<TapButton>().set_enabled(on); }

// The path comes from data, so its format is checked at run time and a malformed one throws.
// "{0}_Jar" with "Red" gives "Red_Jar"; a path without a placeholder is used as it is.
void Maker::put_on(const Look& look) const {
  find(look.object).renderer().load(fmt::format(fmt::runtime(look.path), color_name));
}

// Pouring.

Routine Maker::present(const Ingredient& item) {
  co_await bring_in(item.name, item.in.to, item.in.ease);
  offer(item.name, item.bob);
}

void Maker::tip(Object& item, const Pose& pose, Routine sequence) {
  item.move_to(pose.at, 0.3);
  item.rotate_to(pose.degrees, 0.3);
  run(std::move(sequence));
}

// The first 0.1 s and the 0.2 s swell together cover the 0.3 s in which `tip` moves the item, so
// the stream starts once it is in its pose. The layers grow for exactly as long as the stream
// runs. `used_up` is read after those waits, so its array has to outlive the call.
Routine Maker::pour_in(const Ingredient& item, std::span<const char* const> used_up) const {
  const Pace& pace = recipe.pace;
  co_await seconds(0.1);
  co_await pulse(find(item.name), item.scale + 0.2F, item.scale);
  for (const char* layer : item.layers) find(layer).scale_to(1, kPourSeconds).ease(pace.growth);
  for (const char* piece : used_up) find(piece).scale_to(0, kPourSeconds);
  co_await pour(find(item.stream), item.sound);
  co_await set_upright(find(item.name), pace.before_turn, pace.after_turn, pace.turn);
  co_await slide(item.name, item.out.to, item.out.ease);
}

Routine Maker::pour_and_present(const Ingredient& item, const Ingredient& next, std::span<const char* const> used_up) {
  co_await pour_in(item, used_up);
  co_await present(next);
}

Routine Maker::pour_and_stir(const Ingredient& item, const Stirring& stage, bool& counting) {
  co_await pour_in(item);
  co_await begin_stirring(stage, counting);
}

Routine Maker::pulse(Handle<Object> item, float swollen, float settled, double settle_seconds) {
  item->scale_to(swollen, 0.2);
  co_await seconds(0.2);
  item->scale_to(settled, settle_seconds);
}

// `sound` may be null for a silent stream. The handle is taken by value, so the coroutine keeps
// its own copy across the wait.
Routine Maker::pour(Handle<Object> stream, const char* sound) {
  stream->particles().play();
  if (sound) find(sound).sound().play();
  co_await seconds(kPourSeconds);
  stream->particles().stop();
  if (sound) find(sound).sound().stop();
  win_cue();
}

// The turn takes 0.1 s; with a shorter `after`, the caller's next move would overlap it.
Routine Maker::set_upright(Handle<Object> item, double before, double after, Ease ease) {
  co_await seconds(before);
  item->rotate_to(0, 0.1).ease(ease);
  co_await seconds(after);
}

// Stirring.

Routine Maker::begin_stirring(const Stirring& stage, bool& counting) {
  co_await slide(stage.spoon.object.c_str(), stage.spoon_in.to, stage.spoon_in.ease);
  co_await bring_in(stage.bar, stage.bar_in, Ease::Linear);
  for (const Look& look : stage.looks) put_on(look);
  add_drag(find(stage.spoon.object));
  if (stage.shows_indicator) stage.spoon.indicator.resume();
  // Set last, so that the spoon's own way in is not counted as strokes.
  counting = true;
}

void Maker::on_frame() {
  if (!spoon_helper) return;
  const Reached reached = stir(recipe.stirring, *obj, a);
  if (reached == Reached::FirstMilestone) run(mixture_anim());
  if (reached != Reached::LastMilestone) return;
  // Cleared before the next sequence runs, so that later frames count no more strokes. Setting
  // mix_helper lets the mirroring loop end.
  spoon_helper = false;
  mix_helper = true;
  run(spoon_wait());
}

// A stroke is a change of more than 0.4 in x since the last one counted, in either direction;
// moving from 0 to 0.3 counts nothing, but going on to 0.5 does. One call counts at most one
// stroke, however far the spoon went. The first milestone is tested before the last, so a stage
// needs at least two for its end to be reported.
Maker::Reached Maker::stir(const Stirring& stage, Object& spoon, int& strokes) {
  const Vec3 place = spoon.world_position();
  if (std::abs(place.x - lastPos.x) <= threshold) return Reached::Neither;
  lastPos = place;
  // An exact match is enough, because the count rises by one at a time and cannot skip a
  // milestone.
  const auto milestone = std::ranges::find(stage.milestones, ++strokes, &Milestone::strokes);
  if (milestone == stage.milestones.end()) return Reached::Neither;

  for (const Milestone::Fade& fade : milestone->fades) {
    for (const char* layer : fade.layers) find(layer).fade_to(fade.alpha, 0.3);
  }
  if (milestone->look) put_on(*milestone->look);
  find(stage.mask).move_x_to(milestone->mask_x, 0.2);
  if (milestone == stage.milestones.begin()) return Reached::FirstMilestone;
  if (strokes != stage.milestones.back().strokes) return Reached::Neither;

  // The spoon is usually still in hand here, so its sound is stopped now and not left to a
  // release.
  MakerDrag::remove_from(spoon);
  win_cue();
  find(stage.spoon.sound).sound().stop();
  if (stage.hides_indicator) stage.spoon.indicator.pause();
  return Reached::LastMilestone;
}

// `mixed` is a reference, read anew after each 0.4 s cycle, so it has to outlive the routine.
// Testing at the end means at least one full cycle and a layer left unmirrored.
Routine Maker::mirror_until(const bool& mixed, const char* layer, const char* along) {
  do {
    co_await seconds(0.2);
    find(layer).renderer().flip_x = true;
    if (along) find(along).renderer().flip_x = true;
    co_await seconds(0.2);
    find(layer).renderer().flip_x = false;
  } while (!mixed);
}

Routine Maker::clear_away(const Stirring& stage) {
  co_await seconds(0.3);
  co_await slide(stage.spoon.object.c_str(), {0.33, 4.67}, Ease::Linear);
  co_await slide(stage.bar, stage.bar_out, Ease::Linear);
}

// The finish.

Routine Maker::spoon_wait() {
  co_await clear_away(recipe.stirring);
  co_await bring_jar();
  switch_button("Jar_Cap", true);
}

Routine Maker::bring_jar() {
  co_await slide("Bowl", recipe.filling.bowl_aside, Ease::InOutBack);
  co_await bring_in(recipe.filling.jar, recipe.filling.jar_in);
}

Routine Maker::lift_lid() {
  co_await seconds(0.2);
  switch_button("Jar_Cap", false);
  find("Bowl_Ind").set_position({0, 0});
  co_await seconds(0.2);
  find("Jar_Cap").rotate_to({200, 0, 0}, 0.3);
  co_await seconds(0.3);
}

// The jar's contents and the stream get their colour before the pour makes them visible. A recipe
// without `contents` keeps the pictures that are already there.
void Maker::tip_bowl(Routine sequence) {
  if (recipe.filling.contents) {
    put_on(*recipe.filling.contents);
    find("Bowl_Particle").particles().sprite = try_load_sprite(color_name + "_Material");
  }
  tip(find("Bowl"), recipe.filling.pose, std::move(sequence));
}

// The mixture shrinks and the contents grow over the same 2.5 s as the stream. With a `wait_after`
// of 0.5 the whole takes 0.2 + 0.2 + 2.5 + 0.4 + 0.5 = 3.8 s.
Routine Maker::empty_bowl(double wait_after) const {
  const Filling& filling = recipe.filling;
  co_await pulse(find("Bowl"), 1.1, kTippedBowlScale, 0.2);
  co_await seconds(0.2);
  find(filling.mixture).scale_to(0, kPourSeconds);
  if (filling.contents) find(filling.contents->object).scale_to(filling.full, kPourSeconds);
  co_await pour(find("Bowl_Particle"), "Bowl_Sound");
  co_await set_upright(find("Bowl"), 0.2, 0.2);
  find("Bowl").move_to({7.6, 0.55}, 0.3);
  co_await seconds(wait_after);
}

Routine Maker::show_product() const {
  find(recipe.filling.jar).move_to(recipe.filling.on_show, 0.3).ease(Ease::InOutBack);
  co_await seconds(0.5);
}

void Maker::reveal_buttons() {
  for (const char* name : {"Next_Button", "Home_Button"}) {
    find(name).show();
    switch_button(name, true);
  }
}

// Has to be called once per product, since each call adds coins again. The bar is refreshed after
// the addition to show the new total.
void Maker::pay_reward() const {
  throw_confetti();
  send_event(fmt::format("{}_end", recipe.product), "completed");
  kCoins.add(chance().whole(60, 100));
  kCoins.show_on(*CoinBar);
}

// The next product and its flag are stored before the wait and the change of scene.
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

// Leaves without setting a flag, unlike go_home.
Routine Maker::MainMenu_fun() {
  co_await seconds(0.2);
  leave_by_route("selection");
}

}  // namespace pyxo::workshop
