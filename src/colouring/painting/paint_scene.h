#pragma once

#include "colouring/painting/pen_toolbar.h"
#include "colouring/painting/render_texture_painter.h"

namespace pyxo::colouring {

/// Runs the painting scene: free painting, broken at intervals by a countdown and an ad.
class GameViewController : public PenToolbarController {
 public:
  Handle<RenderTexturePainter> painterCanvas;
  /// The wait for the ad. Its bar's fill is three first children down.
  Handle<Object> Loading;
  /// The offer of coins.
  Handle<Object> Loadingad;
  Handle<Object> CoinBar;
  /// The countdown. Its number is the second child of its first child.
  Handle<Object> interloading;

  static constexpr int kGiftCoins = 20;

  Handlers handlers() override;
  /// Takes the offer, at the price of a second ad loop beside the first.
  void complete();
  static void nothanksbutton() {}
  static void home();

  void on_start() override;

 private:
  PainterBase& painter() const override { return *painterCanvas; }

  Routine loadingadwait();
  Routine wait();
};

}  // namespace pyxo::colouring
