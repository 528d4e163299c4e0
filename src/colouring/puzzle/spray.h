#pragma once

#include "colouring/puzzle/holder.h"
#include "colouring/puzzle/singleton.h"
#include "engine/effects/scratch_card.h"
#include "shell/pointer_drag.h"

namespace pyxo::colouring {

/// One colour's region of a picture, on the object of its scratch card. The card's sprite is named for the colour id.
class ColorPercentage : public Component {
 public:
  int colorId = -1;
  Handle<ScratchCard> manager;
  // The level manager gives these when the colour's bottle has become a can.
  Handle<Object> bottleColor;
  Handle<Holder> holder;
  bool checkStart = false;
  bool isCompleted = false;

  void on_start() override;
  /// `per` is the part of the region that is still unpainted.
  void Percentage(float per);

 private:
  void retire_can() const;
};

/// A picture to be coloured.
class DrawPic : public Component {
 public:
  std::vector<Handle<ScratchCard>> scratchCards;

  /// Throws `Missing` for a colour that the picture does not have.
  ColorPercentage& region_of(int color_id) const;
  bool complete() const;
};

/// Carries a spray can, which is a child of its bottle, and lets it glide home.
class Drag : public PointerDrag {
 public:
  /// The mist, which shows while the can is held.
  Handle<Object> sprayColor;
  std::string dragSound;

  void on_start() override;
  void on_disable() override;
  void SetMouseUp();
  /// Goes home with the sounds of being put down.
  void put_back();

 protected:
  void grabbed() override;
  void dragged() override;
  void released() override { put_back(); }

 private:
  const Holder& bottle() const { return object().parent().get<Holder>(); }
  void show_held(bool held) const;

  Vec3 home_{};
};

/// Chooses the level's picture, and shows it finished as a hint.
class GameController : public SceneInstance<GameController> {
 public:
  static Handle<GameController> instance() { return Instance(); }

  /// Both by the level's number, from 1.
  std::vector<Handle<DrawPic>> drawPics;
  std::vector<Handle<Object>> refPics;
  Handle<Object> referencePanel;
  Handle<Object> referencePanelBG;
  std::string referenePanelAppear;

  void on_start() override;
  Handlers handlers() override { return {HANDLER(RefPanelOpen), HANDLER(CloseReferencePanel)}; }

  void RefPanelOpen() const;
  void CloseReferencePanel() const;

 private:
  void show_reference(bool shown) const;
};

}  // namespace pyxo::colouring
