#pragma once

#include "shell/prelude.h"

namespace pyxo::colouring {

enum class PopupAnimationType { scale, moveRight };

/// Opens a pop-up whenever it is switched on, with a bounce or by sliding in. It moves in real time.
class PopupAnimation : public Component {
 public:
  Handle<Image> background;
  Handle<Object> content;
  PopupAnimationType animationType = PopupAnimationType::scale;
  float backgroundEndAlpha = 0.5F;
  float endScale = 1;
  /// Where a sliding pop-up rests while it is closed: the place at which it starts.
  float initialPositionX = 0;
  float initialPositionY = 0;
  std::string openSound;
  std::string closeSound;
  /// After the bounce, `starsSound` rings three times.
  bool isWin = false;
  std::string starsSound;

  void on_create() override;
  void on_enable() override { OnShow(); }
  void on_start() override { rest_at(object().position()); }
  Handlers handlers() override { return {HANDLER(OnShow), HANDLER(OnHide)}; }

  void OnShow();
  void OnHide();
  Routine ContentScaleAnimation(bool isShow);
  void FadeBackground(bool isShow) const;
  static void PlaySfxSound(const Object* object, const std::string& clip);

 private:
  void rest_at(Vec2 place);
  void stop_moving();
  /// Starts scaling the content, and gives the wait until it is done.
  Wait scale_content(float scale, double duration) const;
};

/// How often a `CPShow` has been switched on since one last showed its object.
struct ShowManager {
  static ShowManager& Instance() { return per_launch<ShowManager>(); }

  int counter = 0;
};

/// Shows an object every n-th time that it is switched on. All of them count together.
class CPShow : public Component {
 public:
  Handle<Object> cPObject;
  int interval = 1;

  void on_enable() override;
};

}  // namespace pyxo::colouring
