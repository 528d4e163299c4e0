/*
 * Builds the scene in which a character is chosen. Each character gets a card that can be tapped,
 * with a name plate below it, and the selection script keeps the cards by number, starting at 1.
 * The display for loading is built here too but left inactive, and is handed to the script.
 */
#include "salon/char_selection.h"

#include "scenes/salon/salon_scenes.h"
#include "scenes/salon/wardrobe.h"

namespace pyxo::scenery {
namespace {

using salon::CharSelection_Script;

void add_card(Object& scene, CharSelection_Script& selection, int character) {
  constexpr const char* kNames[] = {"Rosa", "Mei", "Amara", "Lina"};
  // Centres the four cards: characters 1 to 4 stand at -3.84, -1.28, 1.28 and 3.84.
  const float x = 2.56F * (static_cast<float>(character) - 2.5F);
  Object& stand = scene.add_child(fmt::format("Stand{}", character), {x, -0.22}).set_scale(0.88);
  using enum wardrobe::Feature;
  Object& card = wardrobe::figure(stand, character, CharSelection_Script::kLayers, {Face, Eyes});
  card.set_scale(CharSelection_Script::kHalfBodyScale);
  card.add<BoxCollider>(Rect{{-1.3, -3.3}, {1.3, 3}});
  card.add<salon::GetName_Script>();
  kit::on_tap(card, call(selection, "CharBtn_fun")).targetScale = 1.04;
  // The sway is made paused, under an id by which it can be found again. Its time grows with the
  // number, from 1.42 to 1.78, so the cards don't move in step.
  card.move_y_to(0.14, 1.3 + 0.12 * character)
      .ease(Ease::InOutSine)
      .yoyo()
      .id(CharSelection_Script::idle_id(character))
      .paused();
  selection.card(character) = card;

  // A child of the scene and not of the stand, so it keeps its own size and stays still when the
  // card sways.
  Object& plate = kit::sprite(scene, "NamePlate", fmt::format("Salon/NamePlate{}", character), {x, -2.7}, 14);
  kit::title(plate, "Name", kNames[character - 1], {0, 0.01}, 0.26).get<Label>().order = 15;
}

Object& loading_display(Object& ui) {
  Object& display = ui.add_child("LoadingObjects").set_active(false);
  kit::dimmer(display, "Veil");
  kit::panel(display, "Card", {0, -0.2}, {4.6, 4.2});
  kit::image(display, "Wardrobe", "Salon/Wardrobe", {0, 0.25});
  kit::title(display, "Loading", "Loading", {-0.42, -1.68}, 0.44);
  for (int i = 0; i < 3; ++i) {
    // The dots are named from "Dot1" to "Dot3" and start hidden.
    kit::image(display, fmt::format("Dot{}", i + 1), "Kit/Heart", {0.7 + 0.3 * i, -1.74}).set_scale(0.4).hide();
  }
  for (const int i : {0, 1, 2}) {
    Object& dress = kit::image(display, "Hanger", fmt::format("Salon/Hanger{}", i + 1), {0.72 * (i - 1), 1.12});
    // Swings between -5 and 5 degrees, each hanger a little slower than the one before.
    dress.set_rotation(-5).rotate_to(5, 0.9 + 0.15 * i).ease(Ease::InOutSine).yoyo();
  }
  kit::twinkles(display, "Twinkles", {0, 0.3}, {4, 3});
  return display;
}

}  // namespace

void char_selection(Object& scene) {
  const kit::Stage stage = kit::stage(scene, "Salon/Pavilion");
  auto& selection = kit::controller<CharSelection_Script>(scene);
  wardrobe::fill_places(selection);
  kit::twinkles(scene, "Twinkles", {0, 0.2}, {10, 4.4}, -2);
  for (int character = 1; character <= salon::kCharacters; ++character) add_card(scene, selection, character);
  Object& home = kit::image(stage.ui, "home", kit::round_sprite("Home", Hue::Berry), kit::kTopLeft);
  kit::on_tap(home, call(selection, "MainMenu_fun"));
  selection.LoadingObjects = loading_display(stage.ui);
  kit::sound(stage.sounds, "Selection_Sound", "salon/chosen");
}

}  // namespace pyxo::scenery
