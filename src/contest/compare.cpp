/*
 * Replays on the runway what the player wore and dresses the rival to match. The opening runs
 * through the categories in a fixed order: the player's sprites are found by the names kept in the
 * GameManager, and the rival's are drawn from the items that were open. Then the dolls slide in,
 * the stars appear, and score_fun starts the rounds. Next counts the contest and goes back to the
 * dress-up.
 */
#include "contest/compare.h"

#include <array>

#include "shell/links.h"
#include "shell/purse.h"
#include "shell/routes.h"

namespace pyxo::contest {
namespace {

/// One of the items that were open to the player, if any was.
std::optional<std::size_t> draw_available(const Category& from) {
  // Returns a place in the whole list and not in the shorter one: entries "a", "", "c" leave 0 and
  // 2 to pick from, so that the result can index the layer's sprites directly.
  const std::span<const std::string> entries = from.stock.available();
  std::vector<std::size_t> open;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (!entries[i].empty()) open.push_back(i);
  }
  if (open.empty()) return std::nullopt;
  return chance().pick(open);
}

}  // namespace

Handlers Compare_characer::handlers() {
  return CoinStore::handlers() + Handlers{HANDLER(Next), HANDLER(More), HANDLER(unlock_item)};
}

Routine Compare_characer::opening() {
  // The order counts: what the rival receives later may hide her dress or her hair.
  using Self = Compare_characer;
  static constexpr std::array kOperations{&Self::Hair,
                                          &Self::Underwear_fun,
                                          &Self::Lips_fun,
                                          &Self::Irises_fun,
                                          &Self::Glasses_fun,
                                          &Self::Facedecor_fun,
                                          &Self::Earrings_fun,
                                          &Self::Brows_fun,
                                          &Self::Skin_fun,
                                          &Self::Eyes_fun,
                                          &Self::Blush_fun,
                                          &Self::Dress_fun,
                                          &Self::Top_fun,
                                          &Self::Skirt_fun,
                                          &Self::Tunic_fun,
                                          &Self::Jacket_fun,
                                          &Self::Coat_fun,
                                          &Self::Pant_fun,
                                          &Self::Tight_fun,
                                          &Self::Sock_fun,
                                          &Self::Shoe_fun,
                                          &Self::Hat_fun,
                                          &Self::Necklace_fun,
                                          &Self::Glove_fun,
                                          &Self::Scarf_fun,
                                          &Self::BraceletLeft_fun,
                                          &Self::BraceletRight_fun,
                                          &Self::LeftHandBag_fun,
                                          &Self::RightHandBag_fun,
                                          &Self::LeftShoulderBag_fun,
                                          &Self::RightShoulderBag_fun,
                                          &Self::Hijab_fun};
  for (const auto operation : kOperations) (this->*operation)();

  find("Character1").move_to({-2.18, -0.41}, 0.3).ease(Ease::Linear);
  find("Character2").move_to({2.48, -0.48}, 0.3).ease(Ease::Linear);
  co_await seconds(0.8);
  find("VS").show();
  find("Versus_Sound").sound().play();
  co_await seconds(0.8);
  for (const char* row : {"Character1_Stars", "Character2_Stars"}) {
    for (int i = 0; i < 3; ++i) find(row).child(i).show();
  }
  co_await seconds(0.8);
  const GameManager& worn = GameManager::Instance();
  // One name among the three is enough for a fair contest. The flag must be set before the rounds
  // start, because judge reads it in each of them.
  helper = worn.dress_name.empty() && worn.hair_name.empty() && worn.shoe_name.empty();
  score_fun();
}

// The rival gets something only in a layer where the player wears something, so both dolls show
// the same kinds of clothes.
void Compare_characer::dress_both(Kind kind, Draw draw) const {
  std::optional<std::size_t> drawn;
  for (const Layer& layer : category(kind).layers) {
    const Sprites& sprites = this->*layer.sprites;
    const auto worn = std::ranges::find(sprites, GameManager::Instance().*layer.worn, &Sprite::name);
    if (worn == sprites.end()) continue;
    find(layer.name).show().renderer().sprite = *worn;

    // With Draw::Once the first layer's number serves the second as well, so a rival whose body is
    // item 4 also gets face 4. Otherwise each layer draws its own.
    if (!drawn || draw == Draw::ForEachLayer) drawn = draw_available(category(kind));
    if (!drawn) continue;
    // Throws when the number lies past the layer's sprites, so each open entry needs a sprite at
    // the same place.
    find(layer.rival).show().renderer().sprite = sprites.at(*drawn);
    if (!layer.rival_hides.empty()) find(layer.rival_hides).hide();
  }
}

void Compare_characer::Next() {
  // The judging reads this count for the prize and for the favoured side, so it goes up only once
  // the contest is over.
  saved().set("wl", saturating_sum(saved().get_int("wl"), 1));
  load_scene(scene_index::kContestDressUp);
  clear_worn_names();
}

void Compare_characer::More() { open_link(Link::SecondPublisher); }

void Compare_characer::unlock_item() { saved().set("w2", 1); }

}  // namespace pyxo::contest
