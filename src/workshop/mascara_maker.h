#pragma once

#include "workshop/maker.h"

namespace pyxo::workshop {

class Mascara_Making_Drag : public MakerDrag {
 protected:
  DragTable table() const override;
};

/// Mascara: coconut oil, butter, wax, vitamins and water; 130 strokes; charcoal and more water; 110 strokes; into
/// the tube.
class Mascara_Making_Script : public Maker {
 public:
  static const Ingredient kCoconutOil, kButter, kWax, kVitamins, kWater, kCharcoal, kMoreWater;
  static const Stirring kSecondStirring;
  /// They lie on the plate.
  static constexpr const char* kCapsules[] = {"C1", "C2", "C3"};

  Mascara_Making_Script();

  /// The second stirring's spoon, count and flags.
  Handle<Object> obj2;
  int b = 0;
  bool spoon_helper2 = false;
  bool mix_helper2 = false;

  void on_frame() override;

  void coconut_oil_drag() { tip(kCoconutOil, coconut_wait()); }
  void butter_drag() { tip(kButter, butter_wait()); }
  void wax_drag() { tip(kWax, wax_wait()); }
  void plate_drag() { tip(kVitamins, plate_wait()); }
  void water_jug_drag() { tip(kWater, water_wait()); }
  void charcoal_drag() { tip(kCharcoal, charcoal_wait()); }
  void water_jug_drag2() { tip(kMoreWater, water_wait2()); }
  void bowl_drag_work() { tip_bowl(bowl_wait()); }

  Routine next_btn() override { return go_on_to("nails", "nailpaint1"); }
  Routine home_btn() override;

 private:
  MakerDrag& add_drag(Object& object) override { return object.get_or_add<Mascara_Making_Drag>(); }

  Routine first_step() override;
  Routine coconut_wait() { return pour_and_present(kCoconutOil, kButter); }
  Routine butter_wait() { return pour_and_present(kButter, kWax); }
  Routine wax_wait() { return pour_and_present(kWax, kVitamins); }
  Routine plate_wait() { return pour_and_present(kVitamins, kWater, kCapsules); }
  Routine water_wait() { return pour_and_stir(kWater, recipe.stirring, spoon_helper); }
  Routine spoon_wait() override;
  Routine charcoal_wait() { return pour_and_present(kCharcoal, kMoreWater); }
  Routine water_wait2() { return pour_and_stir(kMoreWater, kSecondStirring, spoon_helper2); }
  // NOLINTNEXTLINE(bugprone-virtual-near-miss): the second stirring has a loop of its own.
  Routine mixture_anim2() { return mirror_until(mix_helper2, "Mixture2"); }
  Routine spoon_wait2();
  Routine bowl_wait();
};

}  // namespace pyxo::workshop
