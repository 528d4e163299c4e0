#pragma once

#include <functional>

#include "shell/auto_scroll.h"

namespace pyxo {

/// The game hub: a list of three tiles. A locked tile has its button off, and its child 1 is the lock overlay.
class Pyxo_Makeup_Main_Selection_Script : public Component {
 public:
  Handle<ScrollView> selection;
  /// The tile for which a video was asked last.
  Handle<Object> obj;
  /// Hands the next easy level to the colour-sort puzzle. False when there is no level store to take it from.
  std::function<bool()> hand_over_next_level;

  void on_start() override { run(opening()); }
  Handlers handlers() override;

  static void Makeup_btn();
  void PlayColoringGame() const;
  static void paintgame();
  void ShowRewardedVideo();
  void CompleteMethod() const;
  static void more();
  static Routine HomeBtn();

 private:
  Routine opening();
};

}  // namespace pyxo
