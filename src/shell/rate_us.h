#pragma once

#include "shell/prelude.h"

namespace pyxo {

/// Asks for a rating at the seventh start of its scene and at every sixth after that, until the player gives
/// four stars or more. Its own object is the dimmed background, which takes presses while it shows.
class RateUsScript : public Component {
 public:
  /// Each has a button, and as child 0 the image that fills it.
  std::vector<Handle<Object>> Stars;
  Handle<Object> starobject;
  Handle<Object> thankyouobject;
  int starcount = 0;  ///< The index of the pressed star.
  int panelcount = 0;
  Handle<Object> rateuspanel;

  void on_start() override;
  Handlers handlers() override { return {HANDLER(starbutton), HANDLER(cross)}; }

  void starbutton();
  void cross();

 private:
  Routine starwait();
  void dim(bool on) const;
  void enable_stars(bool on) const;
};

}  // namespace pyxo
