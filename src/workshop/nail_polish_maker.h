#pragma once

#include "workshop/colour_maker.h"

namespace pyxo::workshop {

class Nail_Polish_Drag : public MakerDrag {
 protected:
  DragTable table() const override;
};

/// Nail polish: a colour; water, base, cucumber, glitter and steel balls; 150 strokes; into the bottle. It is the
/// last product, and finishing it opens the hub's other games.
class Nail_Polish_Script : public ColourMaker {
 public:
  static const Ingredient kWater, kBase, kCucumber, kGlitter, kSteel;
  /// The cap's place on the bottle and beside it.
  static inline const Vec2 kCapOn{0, 0.91};
  static inline const Vec2 kCapOff{1.19, -0.206};

  Nail_Polish_Script();

  Handlers handlers() override { return ColourMaker::handlers() + Handlers{HANDLER(jar_cap_btn)}; }

  void water_bottle_drag() { tip(kWater, water_bottle_wait()); }
  void base_drag() { tip(kBase, base_wait()); }
  void cucumber_drag() { tip(kCucumber, cucumber_wait()); }
  void glitter_bottle_drag() { tip(kGlitter, glitter_wait()); }
  void steel_bottle_drag() { tip(kSteel, steel_wait()); }
  Routine jar_cap_btn();
  void bowl_drag_work() { tip_bowl(bowl_wait()); }

  Routine next_btn() override;
  Routine home_btn() override { return next_btn(); }

 private:
  MakerDrag& add_drag(Object& object) override { return object.get_or_add<Nail_Polish_Drag>(); }

  Routine first_step() override;
  Routine after_colour() override { return present(kWater); }
  Routine water_bottle_wait() { return pour_and_present(kWater, kBase); }
  Routine base_wait() { return pour_and_present(kBase, kCucumber); }
  Routine cucumber_wait() { return pour_and_present(kCucumber, kGlitter); }
  Routine glitter_wait() { return pour_and_present(kGlitter, kSteel); }
  Routine steel_wait() { return pour_and_stir(kSteel, recipe.stirring, spoon_helper); }
  Routine bowl_wait();
};

}  // namespace pyxo::workshop
