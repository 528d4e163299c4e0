/*
 * Builds the free store and the pop-ups around a purchase, and hands their objects to the
 * controller, whose handlers the buttons call by name. The purchase dialogue keeps one inactive
 * picture per category on a shared stand; once a picture is active, its Showcase arranges the
 * stand around it frame by frame. An Announcer on a pop-up's root gives it a sound on opening, so
 * the controller need not play one.
 */
#include "scenes/contest/shop.h"

#include "scenes/contest/doll.h"
#include "scenes/kit/kit.h"

namespace pyxo::scenery::fashion {
namespace {

using namespace contest;

/// Sounds, and sparkles if it can, whenever its pop-up opens.
class Announcer : public Component {
 public:
  explicit Announcer(std::string clip) : clip_(std::move(clip)) {}

  // The purchase dialogue has a burst below its root. The prompt for an empty purse has no
  // particles, so there the loop does nothing and just the sound is heard.
  void on_enable() override {
    play_once(clip_, object());
    for (ParticleSystem* burst : object().all_below<ParticleSystem>()) burst->play();
  }

 private:
  std::string clip_;
};

/// A purchase is shown by its worn sprite, which has the size and place that it has on the doll. This brings it
/// into the middle of the dialogue: on a bust where it means little alone, else as large as fits.
class Showcase : public Component {
 public:
  const Sprite* bust = nullptr;

  // Needs a sprite on its own renderer, since the bounds and density are read without a test. The
  // stand is shared by the pictures of all categories, so one at a time may be active; two would
  // overwrite each other's bust, scale and place.
  void on_frame() override {
    const Sprite* item = object().renderer().sprite;
    Object& stand = object().parent();
    stand.child("Bust").renderer().sprite = bust;
    stand.child("Behind").renderer().sprite = bust ? piece_of(item, "_back") : nullptr;

    Rect shown = item->bounds;
    for (const char* name : {"Bust", "Behind"}) {
      const Rect more = stand.child(name).renderer().bounds();
      // An empty rect, as when there is no bust, is left out, or the union would stretch to
      // wherever that rect lies.
      if (!more.empty()) shown = {glm::min(shown.min, more.min), glm::max(shown.max, more.max)};
    }
    const Vec2 fitting = Vec2(3, 2.3) / shown.size();
    const float sharp = item->density / 110;
    // Keeps a small picture from being blown up until it blurs. A piece 1 wide and 0.5 high with
    // density 220 could grow by 3 across and 4.6 upwards, but this holds it to 2.
    const float scale = std::min({fitting.x, fitting.y, sharp});
    // Scaling moves the centre as well, hence the product: a centre at (0.4, 1.5) under scale 2
    // puts the stand at (-0.8, -3), which brings that centre to the origin of Display.
    stand.set_scale(scale).set_position(-shown.centre() * scale);
  }
};

// Null means that the piece is shown alone, and a new Kind gets that too unless it is listed here.
const Sprite* bust_for(Kind kind) {
  switch (kind) {
    case Kind::Hair:
    case Kind::Hijab: return load_sprite("Contest/BareBust");
    case Kind::Blush:
    case Kind::Facedecor:
    case Kind::Glasses:
    case Kind::Earrings: return load_sprite("Contest/Bust");
    default: return nullptr;
  }
}

void add_purchase_dialogue(Object& ui, Dressup& dressup) {
  const kit::Popup dialogue = kit::popup(ui, "Unlockitem", "It's yours!", {4.2, 4.3});
  // The turn starts over after 30 degrees, which looks endless as long as the picture maps onto
  // itself at that angle.
  kit::image(dialogue.card, "Rays", "Contest/Rays", {0, 0.3}).rotate_to(-30, 1.5).ease(Ease::Linear).repeat();
  // Display holds the spot in the card, while Stand inside it is free for Showcase to move and
  // scale.
  Object& stand = dialogue.card.add_child("Display", {0, 0.3}).add_child("Stand");
  kit::image(stand, "Behind", "");
  kit::image(stand, "Bust", "");
  for (const Category& category : categories()) {
    Object& picture = kit::image(stand, fmt::format("{}_unlock", category.panel), "Contest/Lenses").set_active(false);
    hold_one_picture(picture).add<Showcase>().bust = bust_for(category.kind);
    dressup.UnlockPanel.emplace_back(picture);
  }
  kit::sparkles(dialogue.card, "Burst", {0, 0.3});
  dressup.got_btn =
      kit::pill_button(dialogue.card, "got_btn", "Tick", "Got it", Hue::Mint, {0, -1.55}, 2, call(dressup, "Got_fun"));
  dialogue.root.add<Announcer>("kit/magic");
  dressup.Unlockitem = dialogue.root;
}

}  // namespace

void store_button(Object& ui, CoinStore& controller) {
  kit::round_button(ui, "Store_Button", "Cart", Hue::Gold, kit::kTopRight, call(controller, "Store_button"));
}

void store_popup(Object& ui, CoinStore& controller, std::string unlock_handler) {
  const kit::Popup store = kit::popup(ui, "store", "Free Store", {6.4, 4.5}, call(controller, "close_store"));
  store.card.set_position(Vec2(0, -0.55));  // Keeps its cross clear of the coin bar.
  controller.store = store.root;
  // The lookup has to come before the rename, as it goes by the name Close.
  controller.close_btn = store.card.child("Close").set_active(false);
  controller.close_btn->rename("close_btn");

  // Each offer is one picture, so that switching its image off leaves nothing behind.
  const std::pair<std::string, std::string> offers[] = {{"Coins100", "Hundred_coins"},
                                                        {"Coins200", "TwoHundred_coins"},
                                                        {"Coins500", "FiveHundred_coins"},
                                                        {"Coins1000", "ThousandsHundred_coins"},
                                                        {"UnlockAll", std::move(unlock_handler)},
                                                        {"Remove_Ads", "Remove"}};
  for (int i = 0; const auto& [name, handler] : offers) {
    // Three offers to a row: i = 4 is the middle of the second row, at (0, -1.04).
    const Vec2 at = Vec2(-1.95, 0.82) + Vec2(i % 3, i < 3 ? 0 : -1) * Vec2(1.95, 1.86);
    auto& offer = kit::button(store.card, name, "Contest/Offer_" + name, at, call(controller, handler)).get<Button>();
    offer.sound = "kit/coins";
    auto& burst = kit::sparkles(offer.object(), "Burst", {}, 0.9).particles();
    // The name burst is itself a reference, so the capture refers to the particle system and stays
    // good after this turn of the loop.
    offer.clicked.subscribe(burst, [&burst] { burst.play(); });
    ++i;
  }
  kit::coin_bar(ui, {3.52, 2.52}).rename(std::string(controller.coin_bar_name()));
}

void purchase_popups(Object& ui, Dressup& dressup) {
  add_purchase_dialogue(ui, dressup);
  const kit::Popup prompt = kit::popup(ui, "Buy_Coins", "No coins left", {4.4, 3.7});
  kit::image(prompt.card, "Picture", "Contest/EmptyPurse", {0, 0.5});
  kit::paragraph(prompt.card, "Text", "The store has more, for free!", {0, -0.52}, 3.8);
  kit::pill_button(prompt.card, "Buy_Coins_btn", "Cart", "Store", Hue::Gold, {0, -1.2}, 2, call(dressup, "Buy_coins"));
  prompt.root.add<Announcer>("kit/nope");
  dressup.Buy_Coins = prompt.root;
}

}  // namespace pyxo::scenery::fashion
