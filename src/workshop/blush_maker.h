#pragma once

#include "workshop/colour_maker.h"

namespace pyxo::workshop {

class Blushon_Making_Drag : public MakerDrag {
 protected:
  DragTable table() const override;
};

/// Blush: wax, melted in the oven; coconut oil; oil; a colour; 150 strokes; into the compact.
class Blushon_Making : public ColourMaker {
 public:
  static const Ingredient kWax, kCoconutOil, kOil;

  Blushon_Making();

  /// Read by `SwipeManager`.
  bool swipe_helper = false;
  /// Where the bowl is to be dropped next: into the oven, or once this is set onto the jar.
  bool bowl_helper = false;

  Handlers handlers() override;

  void wax_drag() { tip(kWax, wax_wait()); }
  void oven_door_btn1();
  void bowl_drag();
  void oven_door_btn2();
  void oven_door_btn3();
  void coconut_oil_drag() { tip(kCoconutOil, coconut_wait()); }
  void oil_bottle_drag() { tip(kOil, oil_wait()); }
  Routine jar_cap_btn();
  void bowl_drag2() { tip_bowl(bowl_wait2()); }

  Routine next_btn() override { return go_on_to("eyeshade", "eyelash1"); }
  Routine home_btn() override { return go_home("eyelash1"); }

 private:
  MakerDrag& add_drag(Object& object) override { return object.get_or_add<Blushon_Making_Drag>(); }

  Routine first_step() override;
  Routine wax_wait();
  Routine oven_door_wait();
  static Routine bowl_wait();
  static Routine door_wait1();
  Routine door_wait2();
  Routine coconut_wait() { return pour_and_present(kCoconutOil, kOil); }
  Routine oil_wait() { return pour_and_bring_colours(kOil); }
  Routine mixture_anim() override { return mirror_until(mix_helper, "Mixture", "Mixture2"); }
  Routine bowl_wait2();
};

}  // namespace pyxo::workshop
