/*
 * Builds what the restaurant kitchens share and connects it to their controllers. The Diner
 * constructor makes the controllers, then the customers, plates, grills and bin; a scene adds its
 * drinks, side dish and supplies and calls finish last. Plates, grills and glasses go into the
 * core's lists, while trays are returned to the caller. Slots to be sold are noted in locks_ by
 * guard and become lock objects in finish. Food, grills and timers start at scale 0, which stands
 * for not being there, so the order in which scales are set matters.
 */
#include "scenes/restaurant/diner.h"

#include "engine/effects/sprite_effects.h"
#include "restaurant/helper.h"
#include "restaurant/locks.h"
#include "restaurant/press_recorders.h"

namespace pyxo::scenery::diner {
namespace {

using namespace restaurant;

// Where the four stations stand along the worktop, and the height of the rows in front.
constexpr float kDrinksX = -7.12F;
constexpr float kPlatesX = -2.66F;
constexpr float kGrillsX = 2.7F;
constexpr float kSideDishX = 7.12F;
constexpr float kStationsY = -1.85F;
constexpr float kHoldersY = -2.64F;
constexpr float kSuppliesY = -4.32F;
constexpr float kHolderStep = 1.05F;

constexpr float kPlateScale = 0.8F;
// Slightly narrower than kHolderStep, 1.02 against 1.05, so the tap areas of neighbouring holders
// do not overlap.
const Rect kHolderFace = Rect::around({}, {1.02, 1.36});

/// What the first lock of a kind costs, and how much dearer each further one is.
constexpr int kFirstPrice = 100;
constexpr int kPriceStep = 50;

/// Shown only while the bin is on, which is when the shut bin is hidden; over a plate, only while it holds food.
class BinSign : public Component {
 public:
  // Left unset for the open bin, whose sign then depends on the shut bin alone.
  Handle<Object> food;

  void on_frame() override { object().set_shown(!find("BinBtn").shown() && (!food || is_there(*food))); }
};

// The wobble is added switched off, so the food keeps still until something enables it.
Object& wobbly(Object& food) {
  food.add<JellyWobble>().set_enabled(false);
  return food;
}

/// Hidden until a station shows it at `shown_scale`.
void add_timer(Object& parent, std::string name, Vec2 at, float shown_scale) {
  // The clock inside undoes the scale at which the timer is shown: with 0.05 it is enlarged 20
  // times, and 20 * 0.05 gives its true size.
  Object& clock = parent.add_child(std::move(name), at).set_scale(0).add_child("Clock").set_scale(1 / shown_scale);
  kit::sprite(clock, "Face", art("Timer"), {}, kTimers);
  auto& dial = kit::image(clock, "Dial", art("TimerDial")).get<Image>();
  dial.order = kTimers;
  dial.fill = 0;
  dial.fill_direction = Image::Fill::Clockwise;
}

// Puffs rising from a strip `width` wide, one drawing order below the timers so that a clock stays
// in front of them.
Object& steam(Object& parent, std::string name, Vec2 at, float width, float rate, float seconds) {
  return kit::particles(parent, std::move(name), "Kit/Puff", at,
                        {.rate = rate,
                         .duration = seconds,
                         .spread = {width, 0.2},
                         .life = {0.8, 1.3},
                         .direction = {80, 100},
                         .speed = {0.6, 1.1},
                         .size = {0.6, 1.1},
                         .growth = 1.8,
                         .fade_in = 0.2,
                         .fade_out = 0.7},
                        kTimers - 1);
}

/// Steams while its grill's timer runs.
class Sizzle : public Component {
 public:
  void on_frame() override {
    // Child 0 of the grill is its timer, so add_grills has to add the timer before the steam.
    const bool cooking = is_there(object().parent()) && is_there(object().parent().child(0));
    // Plays or stops only when the state changes; otherwise the particles would be told to start
    // again on each frame.
    if (cooking != std::exchange(cooking_, cooking))
      cooking ? object().particles().play() : object().particles().stop();
  }

 private:
  bool cooking_ = false;
};

/// The drink rising in a glass that is still drawn as empty, in the three seconds that its stream runs.
class RisingDrink : public Component {
 public:
  // Both handles are set by add_drink_machine and read on each frame without a check, so neither
  // may stay empty.
  Handle<Object> glass;
  Handle<Object> stream;

  void on_frame() override {
    const bool pouring = stream->particles().playing() && is_there(*glass) && food_name(*glass) != kFullGlass;
    float& level = object().get<Image>().fill;
    // Adds a third of the frame's time, so 1.5 seconds of pouring give a level of 0.5. Once the
    // glass is full or the stream ends, the level drops to 0 at once and the glass's own sprite is
    // all that shows.
    level = pouring ? std::min(level + game_clock().frame_time / 3, 1.F) : 0;
  }
};

// Each pair is the name of the sound's object and the clip it plays; audioSources keeps the order
// of the table.
void add_sounds(Object& sounds) {
  constexpr std::pair<const char*, const char*> kSounds[] = {
      {"s_btn", "kit/click"},
      {"s_coin", "kit/coins"},
      {"s_serve", "kit/pop"},
      {"s_serve_move", "kit/whoosh"},
      {"s_heart", "kit/magic"},
      {"s_win", "kit/fanfare"},
      {"s_win2", "kit/win5"},
      {"s_lose", "restaurant/lose"},
      {"s_bin", "restaurant/bin"},
      {"s_match", "restaurant/match"},
      {"s_machine", "restaurant/machine"},
      {"s_pour", "restaurant/pour"},
      {"s_ready", "restaurant/ready"},
      {"s_customer_come", "restaurant/doorbell"},
      {"s_order", "restaurant/order"},
      {"s_fry", "restaurant/sizzle"},
      {"s_fries", "restaurant/bubbling"},
      {"s_sause", "restaurant/squirt"},
  };
  auto& list = sounds.add<SoundManager>().audioSources;
  for (const auto& [name, clip] : kSounds) list.emplace_back(kit::sound(sounds, name, clip).sound());
}

}  // namespace

// Keeps the order of `names`, on which callers rely: a recipe, for one, takes the raw food from
// index 0 and the cooked from index 1.
Sprites looks(std::string_view folder, std::initializer_list<std::string_view> names) {
  Sprites found;
  for (const std::string_view name : names) found.push_back(load_sprite(fmt::format("{}/{}", art(folder), name)));
  return found;
}

Sprites every_look_in(std::string_view folder) {
  // The closing slash keeps out folders and sprites whose names merely begin alike. Sprites in
  // subfolders still match.
  const std::string prefix = art(folder) + "/";
  Sprites found;
  for (const auto& [key, sprite] : catalogue().sprites()) {
    // Stores pointers to the catalogue's own entries, so the result is only good for as long as
    // those stay in place.
    if (sprite.path.starts_with(prefix)) found.push_back(&sprite);
  }
  return found;
}

void make_tappable(Object& object, const Rect& face, const Action& action) {
  // Also read by guard, as the area to lock, and by the helping hand, as the place to point at.
  object.add<BoxCollider>(face);
  workshop::TapButton& tap = kit::on_tap(object, action);
  tap.targetScale = 1;
  tap.ButtonDownEvent.subscribe([](auto& button) { button.object().set_swell(1.1); });
  tap.ButtonUpEvent.subscribe([](auto& button) { button.object().set_swell(1); });
}

// Members are initialised in the order of the header, so the stage reads `look` before look_ takes
// it by move; the body must use look_. The scene name is kept as a view, so its text has to
// outlive the construction.
Diner::Diner(Object& root, std::string_view scene_name, std::string look, bool mirrored)
    : scene(root),
      stage(kit::stage(scene, art("Room/" + look), kHalfHeight)),
      customers(kit::controller<CharacterManager>(scene, "CharacterManager")),
      core(kit::controller<PlaceHolderManager>(scene, "PlaceHolderManager")),
      coins(kit::controller<CoinManager>(scene, "CoinManager")),
      scene_name_(scene_name),
      look_(std::move(look)),
      mirrored_(mirrored) {
  kit::controller<Helper>(scene, "Helper");
  core.object().add<DrinkManager>().Glass = looks("Glass/" + look_, {"empty", "full", "third"});
  core.orderMatch = load_sprite(art("Order/order_complete"));
  add_sounds(stage.sounds);
  add_customers(*this);
  kit::sprite(scene, "Counter", art("Counter/" + look_), {}, kCounter);
  add_plates();
  add_grills();
  add_bin();
  kit::sparkles(scene, "p_plate", {}, 1).particles().emission.burst = 8;
  kit::sparkles(scene, "p_match", {}, 1.5);
}

Object& Diner::equipment(std::string name, std::string_view sprite, Vec2 at) {
  return kit::sprite(scene, std::move(name), art(sprite), at, kWorktop);
}

// Plates, glass holders and trays are all made here and share one tap handler. The food inside
// starts without a sprite and at scale 0, and the caller gets the holder, not the food.
Object& Diner::holder(Object& parent, std::string name, std::string_view sprite, Vec2 at, const Rect& face) {
  Object& made = kit::sprite(parent, std::move(name), art(sprite), at, kWorktop + 1);
  made.add<GetSceneObject>();
  make_tappable(made, face, call(core, "PlateBtn"));
  Object& piece = wobbly(kit::sprite(made, "Food", "", {}, kWorktop + 1)).set_scale(0);
  // Sits just inside the upper right corner: for kHolderFace, whose corner is (0.51, 0.68), at
  // (0.27, 0.44).
  kit::sprite(made, "BinSign", art("BinSign"), face.max - 0.24F, kTimers).hide().add<BinSign>().food = piece;
  return made;
}

// Notes a lock for a slot beyond those that are always open. If three are open, slots 3, 4 and 5
// cost 100, 150 and 200. The bounds are taken at the moment of the call, so the slot must already
// have its final place and visible scale.
void Diner::guard(const SlotKind& kind, int index, const Object& slot) {
  if (index < kind.always_open) return;
  locks_.push_back({kind.key(index, scene_name_), kFirstPrice + kPriceStep * (index - kind.always_open),
                    slot.get<BoxCollider>().world_bounds()});
}

void Diner::add_plates() {
  equipment("Board", "Board/" + look_, place(kPlatesX, kStationsY));
  Object& plates = scene.add_child("Plates");
  for (int i = 0; i < 6; ++i) {
    const std::div_t cell = std::div(i, 3);
    // Slot 4 gives row 1, column 1, hence the middle of the lower row at y = -2.75. Only the
    // station's centre is mirrored, so columns run from left to right in every kitchen.
    const Vec2 at = place(kPlatesX, -1.3F - 1.45F * cell.quot) + Vec2(1.72F * (cell.rem - 1), 0);
    // The face is in the plate's own units: its width of 1.96 shrinks to about 1.57 at kPlateScale
    // and fits the 1.72 between columns.
    Object& plate = holder(plates, fmt::format("Plate{}", i + 1), "Plate/" + look_, at, {{-0.98, -0.52}, {0.98, 1.14}});
    guard(kPlates, i, plate.set_scale(kPlateScale));
    core.Plate.emplace_back(plate);
  }
}

void Diner::add_grills() {
  equipment("Stove", "Stove/" + look_, place(kGrillsX, kStationsY));
  Object& grills = scene.add_child("Grills");
  for (int i = 0; i < 6; ++i) {
    const std::div_t cell = std::div(i, 3);
    const Vec2 at = place(kGrillsX, -1.08F - 1.2F * cell.quot) + Vec2(1.5F * (cell.rem - 1), 0);
    Object& slot = wobbly(kit::sprite(grills, fmt::format("Grill{}", i + 1), "", at, kWorktop + 1));
    slot.add<GetSceneObject>();
    make_tappable(slot, Rect::around({}, {1.44, 1.16}), call(core, "HalfCookedItem"));
    add_timer(slot, "Timer", {0.48, 0.36}, 0.05);
    steam(slot, "Steam", {}, 0.8, 5, 0).add<Sizzle>();
    guard(kGrills, i, slot);
    // Hidden only after guard has measured it, since at scale 0 the lock would have no area.
    core.Grill.emplace_back(slot.set_scale(0));
  }
}

void Diner::add_bin() {
  const Vec2 at = place(-8.05, kSuppliesY);
  Object& bin = equipment("BinBtn", "Bin", at);
  make_tappable(bin, Rect::around({}, {1.3, 1.3}), call(core, "CheckBin"));
  // Takes the place of the shut bin while that is hidden, so hiding the bin must leave its
  // children able to show.
  kit::breathe(kit::sprite(bin, "OpenBin", art("BinOpen"), {}, kWorktop + 2), 1.06, 0.4).hide().add<BinSign>();
  kit::particles(scene, "p_bin", "Kit/Confetti", at + Vec2(0, 0.4),
                 {.burst = 12,
                  .spread = {0.5, 0},
                  .life = {0.5, 0.7},
                  .direction = {65, 115},
                  .speed = {2.5, 4.5},
                  .size = {0.7, 1.2},
                  .spin = {-400, 400},
                  .gravity = 13,
                  .tints = {rgb(0x6fd66a), rgb(0xf3b25e), rgb(0xff5468)}});
}

// Puts the glasses, not their holders, into core.Drink. They are still at scale 0 here: the drink
// machine shows them at once, the juicer leaves them hidden.
void Diner::add_glass_holders(std::string_view holder_sprite, std::string_view glass_sprite) {
  Object& row = scene.add_child("Drink", place(kDrinksX, kHoldersY));
  for (int i = 0; i < 3; ++i) {
    const Vec2 at{kHolderStep * (i - 1), 0};
    Object& glass = piece_of(holder(row, fmt::format("Drink{}", i + 1), holder_sprite, at, kHolderFace));
    glass.rename(fmt::format("Glass{}", i + 1));
    glass.renderer().sprite = load_sprite(art(glass_sprite));
    core.Drink.emplace_back(glass);
  }
}

void Diner::add_drink_machine() {
  Object& machine = equipment("DrinkMachine", "Machine/" + look_, place(kDrinksX, kStationsY));
  core.object().get<DrinkManager>().DrinkMachine = machine;
  // Both loops below read core.Drink, which this call fills.
  add_glass_holders("Coaster", fmt::format("Glass/{}/empty", look_));
  // The streams get a loop of their own so that they become children 0 to 2 of the machine before
  // any tap is added; machine.child(i) below counts on it.
  for (int i = 0; i < 3; ++i) {
    kit::particles(machine, fmt::format("Stream{}", i + 1), art("Stream/" + look_), {kHolderStep * (i - 1), 0.12},
                   {.rate = 60,
                    .spread = {0.03, 0},
                    .direction = {270, 270},
                    .speed = {2, 2},
                    .size = {0.8, 1.1},
                    .gravity = 4,
                    .fade_out = 0,
                    .floor = kHoldersY - 0.42F},
                   kWorktop);
    // The lock covers the holder, which is the glass's parent and carries the collider.
    guard(kGlasses, i, core.Drink[i]->set_scale(1).parent());
  }
  for (int i = 0; i < 3; ++i) {
    Object& drink = kit::image(core.Drink[i]->parent(), "Rising", art("Liquid/" + look_));
    // One order behind the glass, which is drawn at kWorktop + 1.
    drink.renderer().order = kWorktop;
    drink.get<Image>().fill = 0;
    drink.get<Image>().fill_direction = Image::Fill::Upwards;
    auto& rising = drink.add<RisingDrink>();
    rising.glass = core.Drink[i];
    rising.stream = machine.child(i);
    kit::sprite(machine, fmt::format("drink{}", i + 1), art("Tap"), {kHolderStep * (i - 1), 0.26}, kWorktop + 2);
  }
}

// An alternative to add_drink_machine that also fills core.Drink, but guards none of its holders,
// so they get no locks.
void Diner::add_juicer() {
  const Vec2 at = place(kDrinksX, kStationsY);
  add_timer(equipment("JuicerMachine", "Juicer", at), "Timer", {1.12, 0.5}, 0.05);
  // The whirl inside turns without end, so giving this layer a scale is enough to show it running.
  Object& whirl = scene.add_child("layer", at + Vec2(0, 1.05)).set_scale(0);
  kit::sprite(whirl, "Whirl", art("JuicerWhirl"), {}, kWorktop + 1).rotate_to(-179, 0.25).ease(Ease::Linear).repeat();
  steam(scene, "smoke2", at + Vec2(0, 1.6), 0.9, 5, 3);
  add_glass_holders("Glass/Donut/empty", "Glass/juice");
}

Objects Diner::add_side_dish(std::string_view machine, std::string_view tray, std::string_view portion,
                             const Action& action) {
  const Vec2 at = place(kSideDishX, -1);
  equipment("TrayBoard", "TrayBoard/" + look_, place(kSideDishX, kHoldersY));
  // Named ChipsBtn whatever the machine is, because the helping hand looks for that box when a
  // side dish is wanted.
  make_tappable(equipment("ChipsBtn", machine, at), Rect::around({}, {3, 1.7}), action);
  steam(scene, "smoke2", at + Vec2(0, 0.4), 1.8, 12, 4.6);
  add_timer(scene, "fries_canvas", at + Vec2(1.25, 0.6), 0.1);

  Object& row = scene.add_child("Trays", place(kSideDishX, kHoldersY));
  Objects trays;
  for (int i = 0; i < 3; ++i) {
    Object& made = holder(row, fmt::format("Chips{}", i + 1), tray, {kHolderStep * (i - 1), 0}, kHolderFace);
    // Set while the portion is still hidden: the helping hand reads the food's name on the first
    // tray to learn which dish the machine makes.
    piece_of(made).renderer().sprite = load_sprite(art(portion));
    guard(kTrays, i, made);
    trays.emplace_back(made);
  }
  return trays;
}

// Shares the width from -7.2 to 8.75 evenly, leaving the corner to the bin. Eleven supplies get a
// step of 1.45, with the first box centred at -6.475. A mirrored kitchen starts from the right.
void Diner::add_supplies(std::string_view folder, std::initializer_list<Supply> supplies) {
  constexpr float kFrom = -7.2F;
  constexpr float kTo = 8.75F;
  const float step = (kTo - kFrom) / supplies.size();
  for (float x = kFrom + step / 2; const Supply& supply : supplies) {
    Object& box = equipment(box_name(supply.name), fmt::format("Supply/{}/{}", folder, supply.name),
                            place(std::exchange(x, x + step), kSuppliesY));
    // Leaves a gap of 0.04 between boxes, and caps the width at 2.6 when there are few: eleven
    // supplies get 1.41 each, four would get 2.6 rather than 3.95.
    make_tappable(box, Rect::around({}, {std::min(step - 0.04F, 2.6F), 1.3}), supply.action);
  }
}

// Has to come after all stations, as a slot guarded later would get no lock.
void Diner::finish(const Action& home) {
  Object& locks = scene.add_child("Lock");
  auto& seller = kit::controller<BurgerLockManager>(scene, "BurgerLockManager");
  for (const Lock& lock : locks_) add_lock(locks, lock.key, lock.price, lock.area, seller);
  add_top_bar(*this, home);
  add_end_panels(*this);
}

}  // namespace pyxo::scenery::diner
