/*
 * Shows and closes the remove-ads pop-up, and saves that its offer was taken, after which
 * `RemoveAdPopUpShow` does nothing.
 */
#include "shell/remove_ads.h"

#include "shell/ads_controller.h"

namespace pyxo {

void fade_panel_in(Object& panel) { panel.set_active(true).fade_to(1, 0.5); }

void close_panel(Object& panel) {
  auto& group = panel.get<CanvasGroup>();
  // Must come before the zero, or a fade still running on the group could raise the alpha again.
  tweens().kill_all_of(group);
  group.alpha = 0;
  panel.set_active(false);
}

void grant_remove_ads() {
  saved().set(kRemoveAdsTaken, 1);
  AdsController::HideAllAds();
}

void RemoveAdsOffer::RemoveAdPopUpShow() {
  if (saved().get_int(kRemoveAdsTaken) == 0) fade_panel_in(*RemoveAdPopUp);
}

void RemoveAdsOffer::removeadbutton() {
  grant_remove_ads();
  PopupCross();
}

}  // namespace pyxo
