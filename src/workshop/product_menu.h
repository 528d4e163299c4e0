#pragma once

#include "engine/ui/scroll_view.h"
#include "shell/prelude.h"

namespace pyxo::workshop {

/// The list of the five products. A tap on a locked tile tries to open it; a tap on an open one goes to the market.
class Pyxo_Makeup_Selection_Script : public Component {
 public:
  Handle<ScrollView> selection;
  /// Each is a child of its tile's lock overlay. The last two carry the label with the price.
  Handle<Object> EyeShade;
  Handle<Object> Lipstick;
  Handle<Object> Mascara;
  Handle<Object> NailPolish;
  Handle<Object> NotEnoughCoinPanel;
  Handle<Object> CoinBar;

  void on_start() override;
  Handlers handlers() override;

  static void blushon_btn();
  void lipstick_btn();
  void eyelash_btn();
  void mascara_btn() { buy_or_choose(kMascara); }
  void nail_paint_btn() { buy_or_choose(kNailPolish); }
  static void home_btn();

  /// The rewards of the two videos.
  void lipstickcomplete() { unlock(kLipstick); }
  void eyeshadecomplete() { unlock(kEyeShade); }

 private:
  struct Product {
    const char* making_name;
    const char* key;
    const char* tile;
    Handle<Object> Pyxo_Makeup_Selection_Script::*in_overlay;

    bool open() const { return saved().get_int(key) == 1; }
  };
  static const Product kLipstick, kMascara, kNailPolish, kEyeShade;

  void unlock(const Product& product);
  void buy_or_choose(const Product& product);
  Routine show_the_list();
  Routine wait1() const;

  RoutineHandle hiding_panel_;
};

}  // namespace pyxo::workshop
