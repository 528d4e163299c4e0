// The runway's three rounds and its verdict.

#include "contest/compare.h"
#include "shell/purse.h"

namespace pyxo::contest {
namespace {

/// From this many closed contests on, the judges favour each side in turn.
constexpr int kContestsBeforeAlternation = 6;
constexpr double kQuick = 0.3;

struct Scores {
  int player;
  int rival;
};

// Runs once per round, so the favour changes from round to round. Until enough contests are
// closed, the player is favoured each time. After that a saved turn of 0 favours the rival and
// becomes 1, and 1 favours the player and becomes 0. The two ranges overlap, so favour decides
// nothing for certain: a favoured 7 still loses to an 8.
Scores draw_scores() {
  bool rival_favoured = false;
  if (const int turn = saved().get_int("wlsecond");
      saved().get_int("wl") >= kContestsBeforeAlternation && (turn == 0 || turn == 1)) {
    rival_favoured = turn == 0;
    saved().set("wlsecond", 1 - turn);
  }
  const auto score = [](bool favoured) { return favoured ? chance().whole(7, 11) : chance().whole(6, 9); };
  return {score(!rival_favoured), score(rival_favoured)};
}

void slide(std::string_view name, Vec2 to, double duration = 0.8) {
  find(name).move_to(to, duration).ease(Ease::Linear);
}

void cue(std::string_view sound) { find(sound).sound().play(); }

void bring_title(std::string_view title, Vec2 to) {
  slide(title, to);
  cue("Round_Sound");
}

void bring_cards(float y) {
  slide("card-side1", {-2.03, y});
  slide("card-side2", {2.64, y});
  cue("Card_Sound");
}

void send_cards_away() {
  slide("card-side1", {-7.46, -0.32});
  slide("card-side2", {8.11, -0.32});
}

void set_all_shown(std::initializer_list<std::string_view> names, bool shown) {
  for (const std::string_view name : names) find(name).set_shown(shown);
}

void light_next_star(std::string_view row, float depth) {
  for (const char* ending : {"", "1", "2"}) {
    Object& star = find(fmt::format("{}{}", row, ending));
    // A scale of zero marks a star not yet won. The first such star in the row grows, for example
    // "Ch1_Stars1" when "Ch1_Stars" is already lit; with all three lit nothing happens.
    if (!same(star.scale(), Vec3(0))) continue;
    star.scale_to(Vec3(1, 1, depth), kQuick);
    return;
  }
}

// The round before has hidden the cards, so they travel out unseen and are shown again only before
// they slide back in.
Routine prepare_round(const char* title, float cards_y) {
  send_cards_away();
  co_await seconds(0.8);
  bring_title(title, {0.25, 0});
  co_await seconds(1);
  set_all_shown({"card-side1", "card-side2", "card-bg", "card-bg1"}, true);
  co_await seconds(1);
  bring_cards(cards_y);
  co_await seconds(1);
}

}  // namespace

void Compare_characer::score_fun() {
  bring_title("sassy", {0.28, -0.15});
  run(wait());
}

// Each round is awaited before the next begins, since they share the cards, the score labels and
// the count, and the verdict needs the final count.
Routine Compare_characer::wait() {
  co_await seconds(0.8);
  bring_cards(-0.32);
  co_await seconds(2);
  co_await judge("sassy");
  co_await seconds(1);

  co_await prepare_round("sexy", -0.49);
  co_await judge("sexy");
  co_await seconds(0.8);

  co_await prepare_round("cute", -0.32);
  co_await judge("cute");
  send_cards_away();
  co_await seconds(0.8);

  verdict();
  slide("next", {4.17, -1.14}, kQuick);
  slide("more-games", {4.28, 1.55}, kQuick);
  slide("home", {4.234, 0.24}, kQuick);
}

Routine Compare_characer::judge(const char* title) {
  set_all_shown({"card-side1", "card-side2"}, false);
  cue("Drum_Sound");
  co_await seconds(1);
  const Scores scores = draw_scores();
  number1->set_active(true).get<Label>().text = std::to_string(scores.player);
  number->set_active(true).get<Label>().text = std::to_string(scores.rival);
  co_await seconds(1);

  // A tie goes to the rival.
  const bool won = !helper && scores.player > scores.rival;
  if (won) ++count;
  // The title is wrapped in a string_view so that its text is compared; two plain char pointers
  // would compare addresses.
  light_next_star(won ? "Ch1_Stars" : "Ch2_Stars", std::string_view(title) == "sassy" ? 0 : 1);
  cue(won ? "Star_Sound" : "RivalStar_Sound");
  slide(title, {0.07, 4.2});
  set_all_shown({"card-bg", "card-bg1"}, false);
  number->set_active(false);
  number1->set_active(false);
}

void Compare_characer::verdict() {
  // Two of the three rounds are needed to win.
  if (count < 2) {
    slide("Lose", {-1.96, 0.65}, kQuick);
    cue("Lose_Sound");
    return;
  }
  // Next raises the count only after the verdict, so it is still 0 throughout the first contest,
  // which pays 20 coins instead of 5.
  const bool first_contest = saved().get_int("wl") < 1;
  grant(first_contest ? 20 : 5);
  slide("WIN", first_contest ? Vec2(-1.96, 0.65) : Vec2(-2.25, -0.21), kQuick);
  cue("Victory_Sound");
  // Started without waiting for it, so the buttons slide in while the confetti is still to come.
  run(finishwait());
}

Routine Compare_characer::finishwait() {
  co_await seconds(0.8);
  find("ConfettiExplosionMagic").particles().play();
  cue("Applause_Sound");
}

}  // namespace pyxo::contest
