#pragma once

#include "contest/categories.h"
#include "contest/coin_store.h"

namespace pyxo::contest {

/// The contest's dress-up. Its handlers learn from the pressed button which panel or item is meant.
/// An item's worn name and toggle memory are set exactly while its layer shows it.
class Dressup : public CoinStore, public Wardrobe, public Closet {
 public:
  Dressup() : CoinStore("Coin_bar") {}

  Objects PanelArray;   ///< The group panels. The button of any panel bears its name and "_btn".
  Objects PanelArray1;  ///< The item panels, each with its list of slots as its first child.
  Objects ButtonArray;  ///< The group buttons.
  Objects UnlockPanel;  ///< The pictures of a purchase, each named like its item panel and "_unlock".
  Handle<Object> Back_btn;
  Handle<Object> Unlockitem;  ///< The dialogue after a purchase.
  Handle<Object> got_btn;     ///< Its button.
  Handle<Object> Buy_Coins;   ///< The prompt for an empty purse.

  void on_start() override;
  Handlers handlers() override;

  void ButtonPanel_controller();
  void SelectionPanel_controller();
  void Panel_Close();
  Routine Next();

  void buy_item();
  void Got_fun();
  void Buy_coins();
  /// Opens every item for this visit.
  void unlockitem();

  static void button_sound();
  void Background_fun() { click_and_wear(Kind::Background); }
  void Underwear_fun() { click_and_wear(Kind::Underwear); }
  void Skins_fun() { click_and_wear(Kind::Skin); }
  void Hairs_fun() { click_and_wear(Kind::Hair); }
  void Lens_fun() { click_and_wear(Kind::Irises); }
  void Eyes_fun() { click_and_wear(Kind::Eyes); }
  void Brows_fun() { wear(Kind::Brows); }
  void Lips_fun() { click_and_wear(Kind::Lips); }
  void Blush_fun() { click_and_wear(Kind::Blush); }
  void Glasses_fun() { wear(Kind::Glasses); }
  void Earings_fun() { click_and_wear(Kind::Earrings); }
  void Facedecor_fun() { click_and_wear(Kind::Facedecor); }
  void Hats_fun() { click_and_wear(Kind::Hat); }
  void Necklace_fun() { click_and_wear(Kind::Necklace); }
  void Scarfs_fun() { click_and_wear(Kind::Scarf); }
  void Gloves_fun() { click_and_wear(Kind::Gloves); }
  void BraceletLeft_fun() { click_and_wear(Kind::BraceletLeft); }
  void BraceletRight_fun() { click_and_wear(Kind::BraceletRight); }
  void Handbagleft_fun() { click_and_wear(Kind::LeftHandBag); }
  void HandbagRight_fun();
  void Shoulderbagleft_fun() { click_and_wear(Kind::LeftShoulderBag); }
  void Shoulderbagright_fun() { click_and_wear(Kind::RightShoulderBag); }
  void Hijabs_fun();
  void Dress_fun() { click_and_wear(Kind::Dress); }
  void Tops_fun();
  void Tunics_fun() { click_and_wear(Kind::Tunic); }
  void Skirts_fun() { click_and_wear(Kind::Skirt); }
  void Jackets_fun() { click_and_wear(Kind::Jacket); }
  void Coats_fun() { click_and_wear(Kind::Coat); }
  void Pants_fun() { click_and_wear(Kind::Pants); }
  void Tights_fun() { click_and_wear(Kind::Tights); }
  void Socks_fun() { click_and_wear(Kind::Socks); }
  void Shoes_fun() { click_and_wear(Kind::Shoes); }

 private:
  /// Puts the pressed item on, or takes it off if it is worn. Says whether anything was put on.
  bool wear(Kind kind);
  bool click_and_wear(Kind kind);
  void put_on(const Layer& layer, std::size_t index);
  void set_worn(const Layer& layer, bool worn);

  void restore_unlocked();
  void show_purchase(const std::string& panel, const std::string& icon);
  void hand_over_available();

  int first = 0;  ///< The group panel that was opened last.
  ToggleMemories memories_;
};

void set_all_active(const Objects& objects, bool active);

}  // namespace pyxo::contest
