#pragma once

#include "salon/looks.h"

namespace pyxo::salon {

/// Notes which card the pointer went down on, for the handler that the card's tap button then calls.
class GetName_Script : public Component {
 public:
  static std::string& clickedCardName();

  void on_pointer_down() override;
};

/// Shows the four characters in their saved looks, and takes the chosen one to the dress-up.
class CharSelection_Script : public Component, public ItemPlaces {
 public:
  static constexpr Layers kLayers{{1, 3, 6, 5, 8, 2, 4, 9, 10}};
  static constexpr float kFullBodyScale = 0.9F;
  static constexpr float kHalfBodyScale = 0.8214105F;

  /// The id of the tweens that keep a character afloat while she is a mermaid.
  static std::string idle_id(int character) { return fmt::format("Char{}Anim", character); }

  Handle<Object> Char1, Char2, Char3, Char4;
  /// Its children 4, 5 and 6 are the dots.
  Handle<Object> LoadingObjects;

  Handle<Object>& card(int character) { return *std::array{&Char1, &Char2, &Char3, &Char4}.at(character - 1); }

  void on_start() override { Character_Saving(); }
  Handlers handlers() override { return {HANDLER(CharBtn_fun), HANDLER(MainMenu_fun)}; }

 private:
  void Character_Saving();
  Routine CharBtn_fun();
  Routine LoadingDots_fun();
  static Routine MainMenu_fun();
};

}  // namespace pyxo::salon
