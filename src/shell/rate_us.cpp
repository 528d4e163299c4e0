/*
 * Decides at the start of a scene whether to open the rating panel, and plays out the player's
 * answer. The starts are counted in the game manager's `panelcount`, not in the field of that name
 * here. A pressed star leaves its index in `starcount` for a routine that either opens the store
 * page or fills the stars and gives thanks.
 */
#include "shell/rate_us.h"

#include "shell/game_state.h"
#include "shell/links.h"

namespace pyxo {

void RateUsScript::on_start() {
  if (saved().get_int("rate") != 0) return;
  int& starts = GameManager::Instance().panelcount;
  // The count goes back to 0 and is then raised to 1 below, so the next panel comes six starts
  // later, not seven.
  if (starts == 6) {
    starts = 0;
    dim(true);
    rateuspanel->scale_to(0.7, 0.4).ease(Ease::OutBack);
  }
  ++starts;
  enable_stars(true);
}

void RateUsScript::starbutton() {
  const std::string& pressed = selected_object().name();
  // Keeps a second press from starting a second routine beside the first.
  enable_stars(false);
  for (int i = 0; i < std::ssize(Stars); ++i) {
    if (Stars[i]->name() == pressed) starcount = i;
  }
  run(starwait());
}

void RateUsScript::cross() {
  rateuspanel->scale_to(0, 0.4).ease(Ease::InBack).delay(0.2);
  dim(false);
}

Routine RateUsScript::starwait() {
  co_await seconds(0.1);
  // Index 3 is the fourth star. Only this branch saves "rate", so after fewer stars or the cross
  // the panel can come back.
  if (starcount >= 3) {
    open_link(Link::StorePage);
    co_await seconds(0.5);
    rateuspanel->scale_to(0, 0.4).ease(Ease::OutBack);
    co_await seconds(0.3);
    dim(false);
    saved().set("rate", 1);
    co_return;
  }

  for (int i = 0; i <= starcount; ++i) {
    Stars[i]->child(0).get<Image>().fill_to(1, 0.2);
    co_await seconds(0.2);
  }
  co_await seconds(0.5);
  starobject->set_active(false);
  thankyouobject->set_active(true);
  co_await seconds(1.5);
  rateuspanel->scale_to(0, 0.4).ease(Ease::InBack);
  co_await seconds(0.3);
  dim(false);
}

void RateUsScript::dim(bool on) const { object().set_shown(on).get<Widget>().set_enabled(on); }

void RateUsScript::enable_stars(bool on) const {
  for (const Handle<Object>& star : Stars) star->get<Button>().set_enabled(on);
}

}  // namespace pyxo
