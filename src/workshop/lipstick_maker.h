/*
 * Declares lipstick making as a chain in which each good drop tips the object and runs the routine
 * that brings the next one. The member `helper` is a second name for the inherited spoon_helper,
 * so writing to either starts or stops the counting of strokes.
 */
#pragma once

#include "workshop/colour_maker.h"

namespace pyxo::workshop {

class Lipstick_Making_Drag : public MakerDrag {
 protected:
  DragTable table() const override;
};

/// Lipstick: glycerine; oil; a colour; 150 strokes; into the tube.
class Lipstick_Making_Script : public ColourMaker {
 public:
  static const Ingredient kGlycerine, kOil;

  Lipstick_Making_Script();

  /// Whether strokes are being counted.
  bool& helper = spoon_helper;

  Handlers handlers() override { return ColourMaker::handlers() + Handlers{HANDLER(cap_btn)}; }

  void glycerine_drag() { tip(kGlycerine, glycerine_wait()); }
  void oil_bottle_drag() { tip(kOil, oil_wait()); }
  Routine cap_btn();
  void bowl_drag() { tip_bowl(bowl_wait()); }

  // The product's name and the saved flag differ here: "mascara" is made next, but "mascara1" is
  // what gets stored.
  Routine next_btn() override { return go_on_to("mascara", "mascara1"); }
  Routine home_btn() override;

 private:
  MakerDrag& add_drag(Object& object) override { return object.get_or_add<Lipstick_Making_Drag>(); }

  Routine first_step() override;
  Routine glycerine_wait() { return pour_and_present(kGlycerine, kOil); }
  Routine oil_wait() { return pour_and_bring_colours(kOil); }
  Routine spoon_wait() override;
  Routine bowl_wait();
};

}  // namespace pyxo::workshop
