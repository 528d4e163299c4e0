#pragma once

#include "contest/categories.h"
#include "contest/coin_store.h"

namespace pyxo::contest {

/// The runway: redraws the player's doll, dresses a rival at random in the same categories, and judges three rounds.
class Compare_characer : public CoinStore, public Wardrobe {
 public:
  Compare_characer() : CoinStore("Coin_Bar") {}

  Handle<Object> number;                                         ///< The label of the rival's score.
  Handle<Object> number1;                                        ///< That of the player's.
  int count = 0;                                                 ///< The rounds that the player has won.
  int count1 = 0, startingcoins = 0, incresecoin = 0, save = 0;  ///< Spare; nothing uses them.
  /// The player came without dress, hair and shoes, and loses every round.
  bool helper = false;

  void on_start() override { run(opening()); }
  Handlers handlers() override;

  void Next();
  void More();
  void unlock_item();

 private:
  /// How often the rival's item is drawn in a category of two layers.
  enum class Draw { ForEachLayer, Once };

  Routine opening();
  void dress_both(Kind kind, Draw draw = Draw::ForEachLayer) const;

  void Hair() const { dress_both(Kind::Hair); }
  void Underwear_fun() const { dress_both(Kind::Underwear); }
  void Lips_fun() const { dress_both(Kind::Lips); }
  void Irises_fun() const { dress_both(Kind::Irises); }
  void Glasses_fun() const { dress_both(Kind::Glasses); }
  void Facedecor_fun() const { dress_both(Kind::Facedecor); }
  void Earrings_fun() const { dress_both(Kind::Earrings); }
  void Brows_fun() const { dress_both(Kind::Brows); }
  void Skin_fun() const { dress_both(Kind::Skin, Draw::Once); }
  void Eyes_fun() const { dress_both(Kind::Eyes); }
  void Blush_fun() const { dress_both(Kind::Blush); }
  void Dress_fun() const { dress_both(Kind::Dress); }
  void Top_fun() const { dress_both(Kind::Top); }
  void Skirt_fun() const { dress_both(Kind::Skirt); }
  void Tunic_fun() const { dress_both(Kind::Tunic); }
  void Jacket_fun() const { dress_both(Kind::Jacket); }
  void Coat_fun() const { dress_both(Kind::Coat); }
  void Pant_fun() const { dress_both(Kind::Pants); }
  void Tight_fun() const { dress_both(Kind::Tights); }
  void Sock_fun() const { dress_both(Kind::Socks); }
  void Shoe_fun() const { dress_both(Kind::Shoes); }
  void Hat_fun() const { dress_both(Kind::Hat); }
  void Necklace_fun() const { dress_both(Kind::Necklace); }
  void Glove_fun() const { dress_both(Kind::Gloves); }
  void Scarf_fun() const { dress_both(Kind::Scarf); }
  void BraceletLeft_fun() const { dress_both(Kind::BraceletLeft); }
  void BraceletRight_fun() const { dress_both(Kind::BraceletRight); }
  void LeftHandBag_fun() const { dress_both(Kind::LeftHandBag); }
  void RightHandBag_fun() const { dress_both(Kind::RightHandBag); }
  void LeftShoulderBag_fun() const { dress_both(Kind::LeftShoulderBag); }
  void RightShoulderBag_fun() const { dress_both(Kind::RightShoulderBag); }
  void Hijab_fun() const { dress_both(Kind::Hijab); }

  void score_fun();
  Routine wait();
  /// Turns the cards over, and gives the round's star.
  Routine judge(const char* title);
  void verdict();
  static Routine finishwait();
};

}  // namespace pyxo::contest
