/*
 * Builds pop-ups in layers: a veil over the stage, a card with a ribbon for its heading, and a
 * canvas group on the veil that sets the opacity of both together. The offer to remove ads is put
 * together from the same pieces; its buttons name handlers of the controller, which is also handed
 * the pop-up's root.
 */
#include "scenes/kit/popups.h"

#include "scenes/kit/stage.h"

namespace pyxo::kit {

Object& dimmer(Object& ui, std::string name) {
  Object& veil = panel(ui, std::move(name), {}, kStageSize + 0.1F, "");
  veil.renderer().color = rgb(0x4b2183, 0.58);
  return veil;
}

Object& card(Object& parent, std::string name, std::string heading, Vec2 size, Action close) {
  Object& sheet = panel(parent, std::move(name), {0, -0.3}, size);
  // Measured before the heading is moved from below. The ribbon grows by 0.2 a byte but stays at
  // least 1.1 narrower than the card: "Remove Ads" asks for 1.5 + 2 = 3.5 and, on a card 4.4 wide,
  // gets 3.3.
  const float ribbon_width = std::min(size.x - 1.1F, 1.5F + 0.2F * static_cast<float>(heading.size()));
  Object& ribbon = image(sheet, "Ribbon", "Kit/Pill_Berry", {0, size.y / 2 - 0.06}, Vec2(ribbon_width, 0.72));
  title(ribbon, "Heading", std::move(heading), {0, 0.04}, 0.36).get<Label>().fit_width = ribbon_width - 0.4F;
  if (!close.handler.empty()) round_button(sheet, "Close", "Cross", Hue::Lilac, size / 2.F - 0.14F, std::move(close));
  return sheet;
}

Popup popup(Object& ui, std::string name, std::string heading, Vec2 size, Action close) {
  Object& root = dimmer(ui, std::move(name)).set_active(false);
  root.add<CanvasGroup>();
  return {root, card(root, "Card", std::move(heading), size, std::move(close))};
}

Popup fading_popup(Object& ui, std::string name, std::string heading, Vec2 size, Action close) {
  const Popup made = popup(ui, std::move(name), std::move(heading), size, std::move(close));
  // Showing this pop-up takes both activating the root and raising this alpha; with the first
  // alone nothing is seen.
  made.root.get<CanvasGroup>().alpha = 0;
  return made;
}

void remove_ads_offer(Object& ui, RemoveAdsOffer& controller, Vec2 button_at) {
  // Once the offer has been taken, its button would do nothing.
  class GoneOnceGranted : public Component {
    void on_frame() override {
      if (saved().get_int(kRemoveAdsTaken) != 0) object().set_active(false);
    }
  };
  round_button(ui, "RemoveAds_Button", "NoAds", Hue::Lilac, button_at, call(controller, "RemoveAdPopUpShow"))
      .add<GoneOnceGranted>();

  const Popup offer = fading_popup(ui, "RemoveAdPopUp", "Remove Ads", {4.4, 3.5}, call(controller, "PopupCross"));
  image(offer.card, "Picture", "Kit/NoAds", {0, 0.52});
  paragraph(offer.card, "Text", "Put the banner away. It's free!", {0, -0.45}, 3.8);
  pill_button(offer.card, "Accept", "Tick", "Free", Hue::Mint, {0, -1.1}, 1.9, call(controller, "removeadbutton"));
  controller.RemoveAdPopUp = offer.root;
}

}  // namespace pyxo::kit
