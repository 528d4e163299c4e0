/*
 * Builds the main menu: the hostess and logo in the room, and over them the play, mode, side and
 * store buttons and the hidden-away panels. Buttons name their handler as a string, and call()
 * ties it to the one menu controller, so that controller is made before them. What the script must
 * reach later, such as the side buttons, the network pop-up and the store, is handed over through
 * the controller's fields. Some buttons depend on the state at build time: the retry button on the
 * network, the store's Remove_Ads button on a saved value.
 */
#include "shell/main_menu.h"

#include "scenes/kit/kit.h"
#include "scenes/shell/shell_scenes.h"

namespace pyxo::scenery {
namespace {

using Menu = Pyxo_Makeup_MainMenu_Script;

void add_hostess(Object& scene) {
  Object& hostess = kit::sprite(scene, "Hostess", "Shell/Hostess", {-2.72, -0.2}, 2);
  // The eyes are a child of the hostess and one order above her, so they stay on her face and in
  // front of it.
  kit::blink(kit::sprite(hostess, "Eyes", "Shell/HostessEyes", {}, 3), "Shell/HostessEyesShut");
}

void add_mode_buttons(Object& ui, Menu& menu) {
  struct Mode {
    const char* name;
    const char* caption;
    const char* handler;
  };
  constexpr Mode kModes[] = {{"Salon", "Salon", "salon_btn"},
                             {"Contest", "Contest", "contest_btn"},
                             {"Restaurant", "Fast Food", "restaurant_btn"},
                             {"Christmas", "Christmas", "christmas_btn"}};
  for (int i = 0; const Mode& mode : kModes) {
    // Fills two columns row by row. The fourth mode has i = 3, so rem is 1 and quot is 1, which
    // puts it at (1.64, -1.98).
    const std::div_t place = std::div(i++, 2);
    const Vec2 at{0.02 + 1.62 * place.rem, -0.42 - 1.56 * place.quot};
    Object& tile = kit::button(ui, fmt::format("{}_Button", mode.name), fmt::format("Shell/Badge_{}", mode.name), at,
                               call(menu, mode.handler));
    kit::title(tile, "Caption", mode.caption, {0, -0.58}, 0.22);
  }
}

/// A store button gives no other sign that it has worked, so it rings and sparkles.
void celebrate_on_click(Object& offer) {
  auto& button = offer.get<Button>();
  button.sound = "kit/coins";
  auto& burst = kit::sparkles(offer, "Sparkles", {}, 0.9).particles();
  // The captured burst is a reference to the particles component, not to a local object, so the
  // handler can still use it after this function has returned.
  button.clicked.subscribe(burst, [&burst] { burst.play(); });
}

Object& store_panel(Object& ui, Menu& menu) {
  struct Offer {
    const char* handler;
    const char* picture;
    const char* caption;
  };
  constexpr Offer kOffers[] = {
      {"Buy200_Coins", "Kit/CoinsFew", "200"},        {"Buy500_Coins", "Kit/CoinsSome", "500"},
      {"Buy1000_Coins", "Kit/CoinsMany", "1000"},     {"UnlockAllGame", "Shell/UnlockAll", "All products"},
      {"StoreRemoveAd", "Shell/NoAds", "Remove ads"}, {"SuperDeal", "Shell/SuperDeal", "No ads + 200"},
  };
  const kit::Popup store = kit::fading_popup(ui, "StorePanel", "Free Store", {7, 4.6}, call(menu, "storecrossbutton"));
  for (int i = 0; const Offer& offer : kOffers) {
    // Three columns, centred by the - 1: the sixth offer has rem 2 and quot 1 and lands at (2.15,
    // -1.08). A seventh would begin a third row.
    const std::div_t place = std::div(i++, 3);
    // The handler's name serves as the tile's name too, so renaming a handler renames the object.
    Object& tile = kit::image(store.card, offer.handler, "Kit/Tile", {(place.rem - 1) * 2.15, 0.85 - 1.93 * place.quot},
                              Vec2(2.02, 1.82));
    kit::make_button(tile, call(menu, offer.handler)).swell = 1.04;
    kit::image(tile, "Picture", offer.picture, {0, 0.2});
    kit::label(tile, "Caption", offer.caption, {0, -0.58}, 0.25);
    kit::image(tile, "Free", "Kit/FreeTag", {0.68, 0.68});
    celebrate_on_click(tile);
  }
  return store.root;
}

Object& network_popup(Object& ui, Menu& menu) {
  // The script brings the pop-up to (0.6, 0.6), where its card is to be in the middle.
  Object& popup = ui.add_child("InternetPopup", {0.6, 6.4});
  Object& card = kit::card(popup, "Card", "No network", {4.6, 3.4}, call(menu, "internetcrossbutton"));
  // Makes up for the script's offset: at (0.6, 0.6) the card comes to 0.6 - 0.6 = 0 across and 0.6
  // - 0.8 = -0.2 in height.
  card.set_position({-0.6, -0.8});
  kit::image(card, "WifiSignal", "Shell/WifiOff", {0, 0.55});
  kit::paragraph(card, "Text", "Everything can be played without one.", {0, -0.38}, 4.2, 0.2);
  kit::pill_button(card, "Retry", "Restart", "Retry", Hue::Mint, {0, -1.05}, 1.9, call(menu, "retrybutton"));
  return popup;
}

/// The handler hides the button's picture, and the button must not outlast that.
class GoneWhenHidden : public Component {
  void on_frame() override {
    if (!object().shown()) object().set_active(false);
  }
};

}  // namespace

void main_menu(Object& scene) {
  const kit::Stage stage = kit::stage(scene, "Shell/MenuRoom");
  auto& menu = kit::controller<Menu>(scene);
  Object& ui = stage.ui;
  kit::twinkles(scene, "Twinkles", {0, 0.8}, {10, 4});
  add_hostess(scene);
  kit::float_gently(kit::sprite(scene, "Logo", "Shell/Logo", {1.6, 1.33}, 2).set_scale(0.74));

  kit::breathe(kit::button(ui, "Play_Button", "Shell/Play", {7.2, -1.171}, call(menu, "play_btn")));
  add_mode_buttons(ui, menu);
  const auto side_button = [&](const char* name, const char* icon, Hue hue, float y, const char* handler) -> Object& {
    return kit::round_button(ui, name, icon, hue, {-6.2, y}, call(menu, handler));
  };
  menu.rateUs = side_button("Rate_Button", "Star", Hue::Gold, 2.5, "rate_btn");
  menu.moreGames = side_button("More_Button", "Games", Hue::Mint, 1.62, "more_btn");
  menu.privacy = side_button("Privacy_Button", "Shield", Hue::Sky, 0.74, "privacy_btn");
  menu.privacyOptions = side_button("PrivacyOptions_Button", "Gear", Hue::Lilac, -0.14, "privacy_options_btn");

  kit::round_button(ui, "Store_Button", "Cart", Hue::Gold, kit::kTopRight, call(menu, "storebutton"));
  // Asked once, while the scene is built. A connection that drops later does not bring this button
  // up.
  if (!services().device->network_reachable()) {
    kit::round_button(ui, "Retry_Button", "NoWifi", Hue::Berry, {-4.83, -2.5}, call(menu, "retrybutton"));
  }
  kit::remove_ads_offer(ui, menu, {4.8, 1.62});
  // The pop-up is built with the WifiOff picture, and the script gets this one ready loaded.
  menu.wifisprite = load_sprite("Shell/WifiOn");
  menu.internetpopup = network_popup(ui, menu);
  menu.storepanel = store_panel(ui, menu);
  // Built just while the saved value is 0. The button hangs on the store's card, so
  // menu.storepanel has to be set before this.
  if (saved().get_int(kStoreAdsRemoved) == 0) {
    kit::round_button(menu.storepanel->child("Card"), "Remove_Ads", "NoAds", Hue::Berry, {-3.36, 2.16},
                      call(menu, "remove"))
        .add<GoneWhenHidden>();
  }
  rate_us_panel(ui);
  consent_form(ui, LocalConsent::Form::PrivacyOptions, call(menu, "privacy_btn"));
}

}  // namespace pyxo::scenery
