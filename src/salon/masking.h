#pragma once

#include "engine/input/collider.h"
#include "shell/pointer_drag.h"

namespace pyxo::salon {

inline constexpr const char* kLipstickTool = "LipstickHD";
inline constexpr const char* kBrushTool = "EyeShadowBrush";
inline constexpr const char* kLipstickTag = "Lipstick_Tag";
inline constexpr const char* kEyeShadowTag = "EyeShadow_Tag";

/// The rub-on tool. While it is dragged its collider is only its tip, and the cover pieces that this touches vanish
/// and are counted. It jumps back when it is let go. The character shuts her eyes for the brush.
class Masking_Script : public PointerDrag {
 public:
  /// Gives the lipstick or the brush a collider around the whole of it.
  static void fit_collider(Object& tool);

  /// Moves a tool. One that is caught on its way then jumps back to the end of the way: anywhere else, no tab or
  /// choice would ever move it again.
  static void glide(Object& tool, Vec2 to, double seconds = 0.4);

  /// Stops the rubbing for good, even in the middle of a stroke.
  void finish();
  void on_contact(Collider& other) override;

 protected:
  void grabbed() override { shut_eyes(true); }
  void dragged() override;
  void released() override;

 private:
  void shut_eyes(bool shut) const;
};

}  // namespace pyxo::salon
