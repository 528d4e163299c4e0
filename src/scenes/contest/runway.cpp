/*
 * Builds the runway on which two dolls are compared. The stage and the controller come first,
 * because the corners hand their score labels to the controller and the buttons call its handlers
 * by name. Both sides go through the same steps and differ just in the values of their Corner.
 * Much of what is made here waits to be shown: the star slots and the versus sign are hidden, the
 * stars have no size and the scores are inactive. The store goes last onto the canvas.
 */
#include "contest/compare.h"
#include "scenes/contest/contest_scenes.h"
#include "scenes/contest/doll.h"
#include "scenes/contest/shop.h"
#include "scenes/kit/kit.h"

namespace pyxo::scenery {
namespace {

using contest::Compare_characer;

constexpr int kBehindDolls = 2;
// The signs stack up from here: plates and versus 70, slots 71, stars 72, card fronts 73, scores
// 74, card backs 75, round and result signs 76.
constexpr int kSignsOrder = 70;  // In front of every layer of the dolls.

/// What belongs to one side of the runway. The judging moves a card to where its doll stands, so the pictures
/// hang towards the middle, where they hide nobody.
struct Corner {
  fashion::Side side;
  int number;
  Vec2 wings;   ///< Where the doll waits.
  Vec2 figure;  ///< Evens out the dolls' two heights.
  float stars_x;
  Vec2 card_rest;
  Vec2 card_hangs;
  const char* card_front;
  const char* score;
};

/// Returns the label of the side's score.
Object& add_corner(Object& scene, const Corner& corner) {
  const int n = corner.number;
  fashion::doll(scene.add_child(fmt::format("Character{}", n), corner.wings), corner.side, corner.figure, 0.79);

  Object& row = kit::sprite(scene, fmt::format("Character{}_Stars", n), fmt::format("Contest/StarPlate{}", n),
                            {corner.stars_x, -2.64}, kSignsOrder);
  // The endings give the names StarSlot, StarSlot1 and StarSlot2, while i places them at x -0.56,
  // 0 and 0.56 around the middle of the plate.
  for (int i = 0; const std::string ending : {"", "1", "2"}) {
    Object& place =
        kit::sprite(row, "StarSlot" + ending, "Contest/StarSlot", {0.56 * (i++ - 1), 0.02}, kSignsOrder + 1);
    // The slot is hidden and its star has scale 0, so a filled slot takes two steps: showing the
    // slot and growing the star.
    kit::sprite(place.hide(), fmt::format("Ch{}_Stars{}", n, ending), "Contest/Star", {}, kSignsOrder + 2).set_scale(0);
  }

  Object& card = kit::sprite(scene, fmt::format("card-side{}", n), fmt::format("Contest/CardBack{}", n),
                             corner.card_rest, kSignsOrder + 5);
  // As a child of the card the front travels with it, yet its lower order keeps it behind the
  // card's back.
  Object& front =
      kit::sprite(card, corner.card_front, fmt::format("Contest/CardFront{}", n), corner.card_hangs, kSignsOrder + 3);
  // Empty and inactive, so that no score shows before one has been set and the label switched on.
  Object& score = kit::label(front, corner.score, "", {}, 0.72).set_active(false);
  score.get<Label>().order = kSignsOrder + 4;
  return score;
}

void add_signs(Object& scene) {
  // The pulse is set going at once, though the sign itself is still hidden.
  kit::breathe(kit::sprite(scene, "VS", "Contest/Versus", {0.2, 1.42}, kSignsOrder).hide());
  for (const std::string round : {"sassy", "sexy", "cute"}) {
    kit::sprite(scene, round, "Contest/Round_" + round, {0.07, 4.2}, kSignsOrder + 6);
  }
  // Both results share one place and one order, so showing them together would lay one over the
  // other.
  kit::sprite(scene, "WIN", "Contest/Win", {-7.4, 0.65}, kSignsOrder + 6);
  kit::sprite(scene, "Lose", "Contest/Lose", {-7.4, 0.65}, kSignsOrder + 6);
}

void add_effects(Object& scene) {
  // The fan from -10 to 190 degrees covers everything upwards and a little below the horizontal on
  // either side. Unlike the flashes further down, it is not told here to play on start.
  kit::particles(scene, "ConfettiExplosionMagic", "Kit/Confetti", {-2.18, 1.2},
                 {.burst = 130,
                  .rate = 50,
                  .duration = 1.2,
                  .spread = {0.6, 0.4},
                  .life = {2, 3.4},
                  .direction = {-10, 190},
                  .speed = {2, 10},
                  .size = {0.55, 1.1},
                  .spin = {-420, 420},
                  .gravity = 2.6,
                  .drag = 1.8,
                  .tints = {kit::kBerry, kit::kMint, kit::kGold, kit::kSky, kWhite}},
                 kBehindDolls);
  // The photographers' flashes, on either side of the stage.
  for (const float x : {-4.5F, 4.7F}) {
    auto& flashes =
        kit::particles(scene, "Flashes", "Kit/Sparkle", {x, -2.2},
                       {.rate = 1.6, .spread = {1.3, 0.7}, .life = {0.2, 0.35}, .size = {1.2, 2.2}}, kBehindDolls)
            .particles();
    flashes.play_on_start = true;
  }
  kit::twinkles(scene, "Twinkles", {0, 0.8}, {9, 3.6});
}

}  // namespace

void contest_compare(Object& scene) {
  const kit::Stage stage = kit::stage(scene, "Contest/Runway");
  auto& compare = kit::controller<Compare_characer>(scene);
  fashion::fill_wardrobe(compare);
  // The y of wings and figure add up to -0.16 on both sides: -0.41 + 0.25 here, -0.48 + 0.32 for
  // the rival. Change one of a pair and the other has to follow.
  compare.number1 = add_corner(scene, {.side = fashion::Side::Player,
                                       .number = 1,
                                       .wings = {-6.8, -0.41},
                                       .figure = {0, 0.25},
                                       .stars_x = -2.18,
                                       .card_rest = {-7.46, -0.32},
                                       .card_hangs = {1.52, -1.2},
                                       .card_front = "card-bg",
                                       .score = "number1"});
  // Mind the names: the controller's number is the label of side 2, and number1 that of side 1.
  compare.number = add_corner(scene, {.side = fashion::Side::Rival,
                                      .number = 2,
                                      .wings = {6.8, -0.48},
                                      .figure = {0, 0.32},
                                      .stars_x = 2.48,
                                      .card_rest = {8.11, -0.32},
                                      .card_hangs = {-1.8, -1.2},
                                      .card_front = "card-bg1",
                                      .score = "number"});
  add_signs(scene);
  add_effects(scene);

  Object& ui = stage.ui;
  kit::round_button(ui, "more-games", "Games", Hue::Sky, {6.4, 1.55}, call(compare, "More")).set_scale(1.15);
  kit::round_button(ui, "home", "Home", Hue::Berry, {6.4, 0.24}, call(compare, "Home")).set_scale(1.15);
  kit::breathe(kit::button(ui, "next", "Kit/Next", {6.4, -1.14}, call(compare, "Next")));
  fashion::store_button(ui, compare);
  // The store's UnlockAll offer calls unlock_item on this controller. Whatever is added to ui
  // after this would come in front of the coin bar.
  fashion::store_popup(ui, compare, "unlock_item");

  constexpr std::pair<const char*, const char*> kSounds[] = {
      {"Versus_Sound", "contest/versus"},  {"Round_Sound", "contest/round"}, {"Card_Sound", "kit/whoosh"},
      {"Drum_Sound", "contest/drum_roll"}, {"Star_Sound", "kit/win2"},       {"RivalStar_Sound", "contest/rival_star"},
      {"Victory_Sound", "kit/fanfare"},    {"Lose_Sound", "contest/lose"},   {"Applause_Sound", "contest/applause"}};
  for (const auto& [name, clip] : kSounds) kit::sound(stage.sounds, name, clip);
}

}  // namespace pyxo::scenery
