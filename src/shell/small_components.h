#pragma once

#include "shell/pointer_drag.h"

namespace pyxo {

/// These two let their object survive scene loads. Neither looks for an earlier copy.
class BgSoundScript : public Component {
 public:
  void on_start() override { object().keep_across_scenes(); }
};

class DontDestroy : public Component {
 public:
  void on_create() override { object().keep_across_scenes(); }
};

/// Tilts its object by 5 degrees, once.
class Rotation : public Component {
 public:
  void on_start() override;
};

class ButtonEffect : public Rotation {};

/// Turns its object clockwise, once.
class Rotstion : public Component {
 public:
  float rotationvalue = 0;  ///< Degrees.
  float time = 0.5;

  void on_start() override;
};

/// Leaves its object wherever it is dragged. One named "bg" slides along a rail.
class DragSelection : public PointerDrag {
 protected:
  void dragged() override;
};

/// Markers without behaviour.
class DownArrowEffect : public Component {};
class DownArrowEffect1 : public Component {};
class LeftArrowEffect : public Component {};
class RightArrow : public Component {};

class FinalScene : public Component {
 public:
  /// Takes a bite: puts a copy of "DepthMask" at that place of the world.
  static void AddMask(float x, float y);
};

}  // namespace pyxo
