/*
 * Assembles the interface that the diner levels share: the top bar, the panels that end a level,
 * the particles over them and the locks with their price popups. The functions build objects and
 * bind buttons to handlers given by name; what has to change during play is left to two
 * components, GoalMeter and FinalWeather, which look at the state on each frame. Objects find one
 * another by their names, so a renamed child has to be renamed where it is looked up too. The
 * order of building matters as well: the particles look up the "LevelFailed" panel, which has to
 * exist by then.
 */
#include "restaurant/press_recorders.h"
#include "scenes/restaurant/diner.h"
#include "shell/game_state.h"

namespace pyxo::scenery::diner {
namespace {

using namespace restaurant;

/// A pill with an icon on its left end and a count.
void add_counter(Object& bar, const char* icon, std::string_view sprite, const char* label, Vec2 at, float width) {
  // The name comes from the icon: "coin" gives "coinBar", which add_top_bar looks up afterwards.
  Object& pill = kit::image(bar, fmt::format("{}Bar", icon), "Kit/Bar", at, Vec2(width, 0.44));
  // The text gets the width less 0.56, which leaves room for the icon: 0.8 in a pill 1.36 wide.
  kit::label(pill, label, "", {0.1, 0.005}).get<Label>().fit_width = width - 0.56F;
  kit::image(pill, icon, sprite, {0.04 - width / 2, 0});
}

/// Fills with the level's earnings, and lights its star when they are enough to win.
class GoalMeter : public Component {
 public:
  void on_frame() override {
    // The cast makes this a division of floats, and the cap holds the share at 1 once the earnings
    // pass what is due: 50 of 200 gives 0.25, 250 of 200 gives 1.
    const float share = std::min(static_cast<float>(Christmas_GameManager::Instance().TargetMoney) / coins_due(), 1.F);
    float& fill = object().child("Fill").get<Image>().fill;
    // The bar rises by no more than the frame's time, so a jump in earnings shows as a smooth
    // climb. If the share falls, min takes the bar down at once.
    fill = std::min<float>(fill + game_clock().frame_time, share);
    // Without the test of shown(), a full bar would start the pulse again on each frame.
    if (Object& star = object().child("LitStar"); fill >= 1 && !star.shown()) pulse(star.show());
  }
};

void add_goal_meter(Object& bar, Vec2 at) {
  Object& meter = kit::image(bar, "GoalMeter", "Kit/Bar", at, Vec2(1.06, 0.3));
  // GoalMeter adds to the fill it finds, so the bar has to start empty. It also looks up "Fill"
  // and "LitStar" by these names.
  kit::image(meter, "Fill", "Kit/BarFill", {-0.1, 0}, Vec2(0.72, 0.17)).get<Image>().fill = 0;
  kit::image(meter, "Star", art("GoalStar/Dark"), {0.52, 0.02});
  kit::image(meter, "LitStar", art("GoalStar/Lit"), {0.52, 0.02}).hide();
  meter.add<GoalMeter>();
}

// Builds what the won and the lost panel have in common, and returns the card so that the caller
// can add the buttons that differ. The root starts at scale 0, which keeps the panel out of sight
// until it is scaled up.
Object& add_end_panel(Diner& diner, const char* name, const char* heading, const char* picture, const char* earnings) {
  // The panel is shown at (1.1, 1.2), which its sheet undoes.
  Object& root = diner.stage.ui.add_child(name).set_scale(0);
  Object& card = kit::card(kit::dimmer(root, "Sheet").set_scale({1 / 1.1, 1 / 1.2}), "Card", heading, {5.2, 4.5});
  // Runs from 1 to 4 and changes with each visit: visit 6 gives 6 % 4 + 1 = 3. Both panels of one
  // visit get the same number.
  const int guest = scenes().visit() % 4 + 1;
  kit::image(card, "Picture", art(fmt::format("{}{}", picture, guest)), {0, 0.82});
  kit::image(card, "Coin", "Kit/Coin", {-1, -0.42});
  // Aligned to the left, so that a longer number grows away from the coin.
  kit::label(card, earnings, "", {-0.6, -0.42}, 0.4).get<Label>().align = Align::Left;
  silent(kit::round_button(card, "Rate_Button", "Star", Hue::Gold, {-3.2, -1.7}, call(diner.coins, "rate")));
  silent(kit::round_button(card, "More_Button", "Games", Hue::Lilac, {3.2, -1.7}, call(diner.coins, "more")));
  return card;
}

void add_end_button(Diner& diner, Object& card, const char* name, const char* icon, Hue hue, float x,
                    const char* handler) {
  silent(kit::round_button(card, name, icon, hue, {x, -1.54}, call(diner.coins, handler))).set_scale(1.2);
}

/// The end of a level plays "p_final" whichever way it went. Over a lost level it drizzles, slowly and sparsely,
/// where a won one sparkles. The panel shows a frame before the play begins, so the change comes in time.
class FinalWeather : public Component {
 public:
  Handle<Object> lost_panel;
  const Sprite* drop = nullptr;
  Emission drizzle;

  void on_frame() override {
    if (lost_ || !is_there(*lost_panel)) return;
    // Nothing sets this back, so the swap is made once and the drizzle stays.
    lost_ = true;
    auto& particles = object().particles();
    particles.sprite = drop;
    particles.emission = drizzle;
  }

 private:
  bool lost_ = false;
};

void add_final_particles(Object& ui) {
  // Set up for a won level, with about 34 * 2.5 = 85 sparkles; the drizzle below comes to about 22
  // drops.
  Object& particles = kit::particles(ui, "p_final", "Kit/Sparkle", {0, 3.1},
                                     {.rate = 34,
                                      .duration = 2.5,
                                      .spread = {17, 0},
                                      .life = {2, 3},
                                      .direction = {255, 285},
                                      .speed = {1.6, 3.4},
                                      .size = {0.9, 1.9},
                                      .spin = {-120, 120},
                                      .gravity = 0.6,
                                      .tints = {kWhite, rgb(0xffe27a), kit::kGold, rgb(0xff8fbf)}});
  auto& weather = particles.add<FinalWeather>();
  weather.lost_panel = ui.child("LevelFailed");
  weather.drop = load_sprite("Kit/Raindrop");
  // This replaces the whole emission, so a field left out here, such as the spin, gets its default
  // and not the sparkles' value.
  weather.drizzle = {.rate = 9,
                     .duration = 2.5,
                     .spread = {15, 0},
                     .life = {2.8, 3.6},
                     .direction = {268, 272},
                     .speed = {0.9, 1.4},
                     .size = {0.85, 1.3},
                     .gravity = 0.25,
                     .fade_in = 0.15,
                     .fade_out = 0.45,
                     .tints = {rgb(0x9fb8dc), rgb(0xb3c2e2), rgb(0xa8a2d0)}};
}

// The popup is a child of its lock, named after the price, and starts at scale 0. Its buttons call
// "cross" and "BuyItems" on the seller.
void add_price_popup(Object& lock, int price, Component& seller) {
  // Above the lock and within the stage. It is shown at (2, 2), or at (1, 2) for these two keys.
  const Vec2 shown_scale(is_one_of(lock.name(), {"Drink2Lock", "Drink3Lock"}) ? 1 : 2, 2);
  // The popup's place is relative to the lock, so the clamped x has the lock's own x taken off: a
  // lock at 7.9 gets an offset of -0.8, and one at 3 gets none.
  const float x = lock.position().x;
  Object& popup = lock.add_child(std::to_string(price), {std::clamp(x, -7.1F, 7.1F) - x, 2.15}).set_scale(0);
  auto& sheet = popup.add<Canvas>();
  sheet.on_screen = false;
  sheet.order = kit::kEffectsOrder + 1;

  // Dividing by the shown scale cancels the stretch: at (1, 2) the card's height is halved here
  // and doubled again when shown, so both axes end at kKitUnit.
  Object& card = kit::panel(popup, "Card", {}, {2.1, 1.66}).set_scale(kKitUnit / shown_scale);
  // Moves against the popup's offset, so the tail still points at the lock when the popup was
  // pushed inwards. The division turns the offset into the card's units.
  kit::image(card, "Tail", art("PopupTail"), {-popup.position().x / kKitUnit, -0.77});
  kit::image(card, "Coin", "Kit/Coin", {-0.42, 0.42}).set_scale(0.8);
  kit::label(card, "Price", std::to_string(price), {0.26, 0.42}, 0.38);
  kit::round_button(card, "Close", "Cross", Hue::Berry, {-0.44, -0.26}, call(seller, "cross"));
  kit::round_button(card, "Buy", "Tick", Hue::Mint, {0.44, -0.26}, call(seller, "BuyItems")).get<Button>().sound =
      "kit/coins";
}

}  // namespace

void add_top_bar(Diner& diner, const Action& home) {
  Object& bar = diner.stage.ui.add_child("bg");
  kit::round_button(bar, "Home_Button", "Home", Hue::Berry, {-4.92, 2.62}, home).set_scale(0.86);
  add_counter(bar, "heart", "Kit/Heart", "TargetCoin", {-3.2, 2.66}, 1.15);
  add_counter(bar, "coin", "Kit/Coin", "TextCoin", {4.5, 2.66}, 1.36);
  add_goal_meter(bar, {2.62, 2.66});
  // The centre of the coin icon, 0.04 - 1.36 / 2 = -0.64, so it has to follow the pill's width.
  bar.child("coinBar").add_child("coinPos", {-0.64, 0});
  kPurse.show_on(bar.child("coinBar"));
}

void add_end_panels(Diner& diner) {
  Object& won = add_end_panel(diner, "LevelComplete", "Well done!", "Won", "CoinEarnedComplete");
  add_end_button(diner, won, "Home_Button", "Home", Hue::Berry, -1.3, "Home");
  add_end_button(diner, won, "Retry_Button", "Restart", Hue::Sky, 0, "retry");
  add_end_button(diner, won, "Next_Button", "Next", Hue::Mint, 1.3, "NextLevel");

  Object& lost = add_end_panel(diner, "LevelFailed", "Try again!", "Lost", "CoinEarnedFailed");
  kit::label(lost, "Goal", "Collect 200 coins before closing time", {0, -0.88}, 0.2);
  add_end_button(diner, lost, "Home_Button", "Home", Hue::Berry, -0.7, "Home");
  add_end_button(diner, lost, "Retry_Button", "Restart", Hue::Mint, 0.7, "retry");

  // Comes last, because it looks up the "LevelFailed" panel made above.
  add_final_particles(diner.stage.ui);
}

// The key becomes the lock's name, which also decides the scale its popup is made for. It is moved
// into the sprite, so it can't be used after that. Presses are taken over the whole area, whatever
// the size of the lock's picture.
void add_lock(Object& locks, std::string key, int price, const Rect& area, Component& seller) {
  // In front of its slot, so that it takes the slot's presses.
  Object& lock = kit::sprite(locks, std::move(key), art("Lock"), {}, kLocks).set_position(Vec3(area.centre(), -1));
  lock.add<GetName>();
  make_tappable(lock, Rect::around({}, area.size()), call(seller, "OpenPopUp"));
  add_price_popup(lock, price, seller);
  kit::label(lock, "Tag", std::to_string(price), {0.13, -0.36}, 0.27).get<Label>().order = kLocks;
}

}  // namespace pyxo::scenery::diner
