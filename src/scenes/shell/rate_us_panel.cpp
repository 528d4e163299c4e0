/*
 * Builds the rating panel, hidden and with its veil's widget disabled, and hands its parts to the
 * RateUsScript on the veil. The thank-you title shares the stars' place on the card and starts
 * inactive.
 */
#include "scenes/kit/kit.h"
#include "scenes/shell/shell_scenes.h"
#include "shell/rate_us.h"

namespace pyxo::scenery {

void rate_us_panel(Object& ui) {
  Object& veil = kit::dimmer(ui, "RateUs").hide();
  veil.get<Widget>().set_enabled(false);
  auto& rating = veil.add<RateUsScript>();

  // The script opens the panel to a scale of 0.7.
  Object& panel = veil.add_child("RateUsPanel").set_scale(0);
  // Undoes the script's scale: 0.7 * (1 / 0.7) = 1, so the card opens at its designed size.
  Object& card = kit::card(panel, "Card", "Do you like it?", {5.6, 3.3}, call(rating, "cross")).set_scale(1 / 0.7F);
  kit::image(card, "Picture", "Kit/Heart", {0, 0.6}).set_scale(1.5);
  Object& stars = card.add_child("Stars", {0, -0.65});
  for (int n = 1; n <= 5; ++n) {
    Object& star =
        kit::button(stars, fmt::format("Star{}", n), "Kit/StarEmpty", {(n - 3) * 0.98, 0}, call(rating, "starbutton"));
    star.get<Button>().set_enabled(false);
    kit::image(star, "Fill", "Kit/Star").get<Image>().fill = 0;
    // Added in order from the left, so Stars[0] is Star1.
    rating.Stars.emplace_back(star);
  }

  rating.rateuspanel = panel;
  rating.starobject = stars;
  rating.thankyouobject = kit::title(card, "ThankYou", "Thank you!", {0, -0.65}, 0.6).set_active(false);
}

}  // namespace pyxo::scenery
