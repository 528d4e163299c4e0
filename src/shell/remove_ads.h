#pragma once

#include "shell/prelude.h"

namespace pyxo {

/// The saved keys of the two ways to be rid of ads. The pop-up's offer, once taken, is not made again; the store's
/// "Remove Ads" is bought once and then no longer offered.
inline constexpr const char* kRemoveAdsTaken = "removead";
inline constexpr const char* kStoreAdsRemoved = "vy7_ads";

/// Activates a panel that has a canvas group, and fades it in over half a second.
void fade_panel_in(Object& panel);
/// Makes it transparent and deactivates it, at once.
void close_panel(Object& panel);

/// Sets `kRemoveAdsTaken`, which only stops the remove-ads pop-ups, and hides the banner for now. It costs nothing.
void grant_remove_ads();

/// Base of the controllers whose scene has the remove-ads pop-up.
class RemoveAdsOffer : public Component {
 public:
  Handle<Object> RemoveAdPopUp;

  Handlers handlers() override { return {HANDLER(RemoveAdPopUpShow), HANDLER(PopupCross), HANDLER(removeadbutton)}; }

  void RemoveAdPopUpShow();
  void PopupCross() { close_panel(*RemoveAdPopUp); }
  void removeadbutton();
};

}  // namespace pyxo
