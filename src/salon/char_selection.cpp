/*
 * Shows each character as last dressed and carries the choice into the next scene. The pointer
 * going down on a card records the card's name, and the tap that follows turns that name into
 * GameManager's Char_No, by which chosen_character() recognises her. A loading display covers the
 * wait before the scene changes.
 */
#include "salon/char_selection.h"

#include "shell/game_state.h"
#include "workshop/tap_button.h"

namespace pyxo::salon {
namespace {

using workshop::TapButton;

constexpr int kDots[] = {4, 5, 6};

struct ClickedCard {
  std::string name;
};

}  // namespace

std::string& GetName_Script::clickedCardName() { return per_launch<ClickedCard>().name; }

void GetName_Script::on_pointer_down() {
  clickedCardName() = object().name();
  log::info("{}-", object().name());
}

void CharSelection_Script::Character_Saving() {
  for (int character = 1; character <= kCharacters; ++character) {
    Object& figure = *card(character);
    const auto pose = [&](Body body, std::optional<Category> cause) {
      const bool mermaid = body == Body::Half;
      mermaid ? tweens().play(idle_id(character)) : tweens().pause(idle_id(character));
      // A mermaid body brought by a top leaves the scale as it was; a tail, or a look with neither
      // dress nor top, sets it.
      if (cause != Category::Tops) figure.set_scale(mermaid ? kHalfBodyScale : kFullBodyScale);
    };
    LookRestorer{kLayers, *this, pose, [](int number) { log::info("{}", number); }}.restore(figure, character);
  }
}

Routine CharSelection_Script::CharBtn_fun() {
  for (int character = 1; character <= kCharacters; ++character) {
    // Every card is switched off before the name is compared, so that no further tap can start a
    // second load.
    card(character)->get<TapButton>().set_enabled(false);
    card(character)->get<BoxCollider>().set_enabled(false);
    if (GetName_Script::clickedCardName() != fmt::format("Character{}", character)) continue;
    GameManager::Instance().Char_No = char_no_of(character);
    log::info("Char{}", character);
  }
  find("Selection_Sound").sound().play();
  co_await seconds(0.38);
  LoadingObjects->set_active(true);
  find("home").get<TapButton>().set_enabled(false);
  co_await seconds(0.34);
  run(LoadingDots_fun());
  co_await seconds(7.8);
  load_scene("DressUpScene");
}

Routine CharSelection_Script::LoadingDots_fun() {
  // Never ends by itself, so CharBtn_fun() must run it rather than await it. A round takes 0.05 +
  // 3 x 0.7 + 0.9 = 3.05 seconds, so the 7.8 seconds cover two rounds and part of a third.
  for (;;) {
    co_await seconds(0.05);
    for (const int dot : kDots) {
      LoadingObjects->child(dot).show();
      co_await seconds(0.7);
    }
    for (const int dot : kDots) LoadingObjects->child(dot).hide();
    co_await seconds(0.9);
  }
}

Routine CharSelection_Script::MainMenu_fun() {
  co_await seconds(0.2);
  load_scene("Pyxo_Makeup_MainMenu");
}

}  // namespace pyxo::salon
