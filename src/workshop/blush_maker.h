#pragma once

#include "workshop/maker.h"

namespace pyxo::workshop {

class Blushon_Making_Drag : public MakerDrag {
 protected:
  DragTable table() const override;
};

/// Blush: wax, melted in the oven; coconut oil; oil; a colour; 150 strokes; into the compact.
class Blushon_Making : public Maker {
 public:
  Blushon_Making() : Maker("blushon") {}

  /// Read by `SwipeManager`.
  bool swipe_helper = false;
  /// Where the bowl is to be dropped next: into the oven, or once this is set onto the jar.
  bool bowl_helper = false;

  void on_start() override { run(opening()); }
  void on_frame() override;
  Handlers handlers() override;

  void wax_drag();
  void oven_door_btn1();
  void bowl_drag();
  void oven_door_btn2();
  void oven_door_btn3();
  void coconut_oil_drag();
  void oil_bottle_drag();
  Routine red_btn();
  Routine purple_btn();
  Routine blue_btn();
  Routine green_btn();
  Routine pink_btn();
  void red_bottle_drag(Object& bottle);
  Routine jar_cap_btn();
  void bowl_drag2();

  static Routine next_btn() { return go_on_to("eyeshade", "eyelash1"); }
  static Routine home_btn() { return go_home("eyelash1"); }

 private:
  MakerDrag& add_drag(Object& object) override { return object.get_or_add<Blushon_Making_Drag>(); }

  Routine opening();
  Routine wax_wait();
  Routine oven_door_wait();
  static Routine bowl_wait();
  static Routine door_wait1();
  Routine door_wait2();
  static Routine pour_oil(const char* item, const char* stream, const char* sound, const char* layer, Vec2 exit);
  Routine coconut_wait();
  Routine oil_wait();
  Routine color_wait(Handle<Object> ob);
  Routine mixture_anim();
  Routine spoon_wait();
  Routine bowl_wait2();
};

}  // namespace pyxo::workshop
