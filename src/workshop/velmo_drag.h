#pragma once

#include "shell/pointer_drag.h"

namespace pyxo::workshop {

/// Follows the pointer while it is held and goes back to where it was picked up. The object needs a collider.
class VelmoDrag : public PointerDrag {
 protected:
  void released() override { snap_back(); }
};

}  // namespace pyxo::workshop
