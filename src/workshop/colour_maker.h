#pragma once

#include "workshop/maker.h"

namespace pyxo::workshop {

/// One of a maker's colours. Its bottle is "<name>_Bottle", and that one's indicator "<name>_Bottle_Ind".
struct Colour {
  std::string_view name;
  const char* handler;
  const char* tween_id;
  /// The scale to which the colour's layer grows in the bowl.
  float full = 1;
  bool drains = true;

  std::string bottle() const { return fmt::format("{}_Bottle", name); }
  Indicator indicator() const { return {bottle() + "_Ind", tween_id, name == "Red" ? 2 : 3}; }
};

struct Palette {
  Look layer;
  std::vector<Colour> colours;
};

/// A maker in which the player picks a colour from "Bar", any number of times, and pours that bottle.
class ColourMaker : public Maker {
 public:
  static inline const Vec2 kBottleRest{-3.31, -1.23};
  static inline const Vec2 kBottleAway{-6.16, -1.23};
  static inline const Pose kBottlePose{{-1.55, 0.81}, -110};

  const Palette& palette;

  Handlers handlers() override;
  /// The drop handler of every colour's bottle.
  void red_bottle_drag(Object& bottle);
  /// A drag table of these rows, the colour bottles and the spoon.
  DragTable drag_table(std::vector<DragRow> rows);

 protected:
  ColourMaker(const Recipe& own_recipe, const Palette& own_palette) : Maker(own_recipe), palette(own_palette) {}

  Routine bring_colour_bar() { return bring_in("Bar", {4.24, -0.61}, Ease::OutBack); }
  Routine pour_and_bring_colours(const Ingredient& item);
  /// What follows once the colour's bottle has left.
  virtual Routine after_colour() { return begin_stirring(recipe.stirring, spoon_helper); }

 private:
  Routine choose(const Colour& colour);
  Routine color_wait(Handle<Object> ob, const Colour& colour);
  void send_away_all_but(const Colour& staying) const;

  /// Counts the taps on the colour bar; a choice gives way to any later one.
  int choice_ = 0;
  /// That of the last tap, whose bottle is on its way in or there.
  const Colour* chosen_ = nullptr;
  bool settled_ = false;
};

}  // namespace pyxo::workshop
