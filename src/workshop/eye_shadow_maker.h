/*
 * Declares eye shadow making as a chain of callbacks: a good drop of the powder or the bowl tips
 * it and runs the routine that carries on from there.
 */
#pragma once

#include "workshop/colour_maker.h"

namespace pyxo::workshop {

class EyeShade_Making_Drag : public MakerDrag {
 protected:
  DragTable table() const override;
};

/// Eye shadow: powder; a colour; 100 strokes; into the case.
class EyeShade_Making : public ColourMaker {
 public:
  static const Ingredient kPowder;

  EyeShade_Making();

  Handlers handlers() override { return ColourMaker::handlers() + Handlers{HANDLER(jar_cap_btn)}; }

  void powder_drag() { tip(kPowder, powder_wait()); }
  Routine jar_cap_btn();
  void bowl_drag() { tip_bowl(bowl_wait2()); }

  Routine next_btn() override { return go_on_to("lipstick", "lipstick"); }
  // Sets the same flag as next_btn, so "lipstick" is marked whichever of the two buttons is used.
  Routine home_btn() override { return go_home("lipstick"); }

 private:
  MakerDrag& add_drag(Object& object) override { return object.get_or_add<EyeShade_Making_Drag>(); }

  Routine first_step() override { return present(kPowder); }
  Routine powder_wait() { return pour_and_bring_colours(kPowder); }
  Routine bowl_wait2();
};

}  // namespace pyxo::workshop
