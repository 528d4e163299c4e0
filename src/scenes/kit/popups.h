#pragma once

#include "scenes/kit/controls.h"
#include "shell/remove_ads.h"

namespace pyxo::kit {

/// A veil over the whole stage that keeps presses from what lies behind it.
Object& dimmer(Object& ui, std::string name);

/// A card with its heading on a ribbon, and a cross unless `close` is empty.
Object& card(Object& parent, std::string name, std::string heading, Vec2 size, Action close = {});

/// A card on a dimmer. `root` starts inactive and has a canvas group, which is opaque unless the pop-up is to be
/// faded in; the contents go on `card`.
struct Popup {
  Object& root;
  Object& card;
};
Popup popup(Object& ui, std::string name, std::string heading, Vec2 size, Action close = {});
Popup fading_popup(Object& ui, std::string name, std::string heading, Vec2 size, Action close = {});

/// The button that offers to remove the ads, and its pop-up. Add them last, so that the pop-up is in front.
void remove_ads_offer(Object& ui, RemoveAdsOffer& controller, Vec2 button_at);

}  // namespace pyxo::kit
