/*
 * Carries a pick from the item list onto the character and into the save. choose() first switches
 * the body when the category belongs to one, then either copies a template, which flies into
 * place, or clears the category back to its default. A wait routine runs with each flight and, on
 * landing, hides the layer and removes the copy it replaces. Until then old and new are both in
 * the container, so code that needs a category's present piece asks worn(), which prefers the
 * newest copy to the layer.
 */
#include "salon/dress_up.h"

#include "shell/auto_scroll.h"
#include "shell/game_state.h"
#include "shell/routes.h"

namespace pyxo::salon {
namespace {

/// Those that were replaced in this frame are still in the tree, and do not count.
std::vector<Object*> copies_in(const Object& container) {
  std::vector<Object*> copies = container.children();
  std::erase_if(copies, std::mem_fn(&Object::doomed));
  return copies;
}

}  // namespace

// The rows stand in the same order as those of kTraits, as both tables are indexed by category.
// This one is local to a member function because it names private members, which code outside the
// class cannot reach.
const DressUp_Script::Flight& DressUp_Script::flight_of(Category category) {
  using S = DressUp_Script;
  using enum Ease;
  // clang-format off
  static const PerCategory<Flight> kFlights{{{
      {"PanelSound1", &S::Dress_Instantiate, &S::Dress_Obj, &S::Dresses_Wait,
       true, Vec2(0.168, -0.221), 0.27, 0.27, OutCubic, 7},
      {"PanelSound2", &S::Shoes_Instantiate, &S::Shoes_Obj, &S::Shoes_Wait,
       true, Vec2(0.338, -2.287), 0.34, 0.4, OutBounce, 6},
      {"PanelSound3", &S::Necklace_Instantiate, &S::Necklace_Obj, &S::Necklace_Wait,
       true, std::nullopt, 0.36, 0.39, OutBack, 8},
      {"PanelSound4", &S::Glasses_Instantiate, &S::Glasses_Obj, &S::Glasses_Wait,
       true, std::nullopt, 0.36, 0.39, OutBack, 10},
      {"PanelSound4", &S::Wings_Instantiate, &S::Wings_Obj, &S::Wings_Wait,
       false, std::nullopt, 0, 0.43, InOutBounce, 0},
      {"PanelSound2", &S::Tops_Instantiate, &S::Tops_Obj, &S::Tops_Wait,
       true, Vec2(0.1, 0.842), 0.27, 0.27, OutCubic, 7},
      {"PanelSound3", &S::Hair_Instantiate, &S::Hair_Obj, &S::Hair_Wait,
       true, Vec2(0.139, 1.733), 0.27, 0.27, OutCubic, 9},
      {"PanelSound4", &S::Tail_Instantiate, &S::Tail_Obj, &S::Tail_Wait,
       false, Vec2(-0.722, -0.915), 0, 0.37, OutBack, 3},
      {"PanelSound3", &S::Crown_Instantiate, &S::Crown_Obj, &S::Crown_Wait,
       true, std::nullopt, 0.36, 0.39, OutBack, 12},
  }}};
  // clang-format on
  return kFlights[category];
}

std::string DressUp_Script::layer_name(Category category, int character) {
  // Tops drop their s here but not in the container or the save: character 2 has the layer
  // "TopChar2", the container "Tops2_Container" and the key "TopsChar2".
  return fmt::format("{}Char{}", category == Category::Tops ? "Top" : traits(category).word, character);
}

std::string DressUp_Script::container_name(Category category, int character) {
  return fmt::format("{}{}_Container", traits(category).word, character);
}

Handlers DressUp_Script::handlers() {
  return {HANDLER(MainPanel_Btn), HANDLER(Dressup_fun), HANDLER(Shoes_fun),    HANDLER(Necklace_fun),
          HANDLER(Glasses_fun),   HANDLER(Wings_fun),   HANDLER(Tops_fun),     HANDLER(Hair_fun),
          HANDLER(Tail_fun),      HANDLER(Crown_fun),   HANDLER(FrameNextBtn), HANDLER(BackLS_Btn),
          HANDLER(MainMenu_fun)};
}

Routine DressUp_Script::Start() {
  co_await seconds(0.2);
  character_ = chosen_character().value_or(0);
  if (character_ != 0) {
    figure(character_)->set_active(true);
    Character_Saving();
  }
  co_await seconds(0.2);
  slide_panels_in(kSlides);
}

void DressUp_Script::Character_Saving() { LookRestorer{kLayers, *this}.restore(*figure(character_), character_); }

void DressUp_Script::MainPanel_Btn() {
  if (const auto panel = open_pressed_tab(0.45, Ease::Linear)) run(AutoScroll(Main_Panelscroll.at(*panel), 1, 0, 0.8));
}

Routine DressUp_Script::AutoScroll(Handle<ScrollView> list, float from, float to, float duration) {
  co_await seconds(0.5);
  co_await glide_list(list, from, to, duration);
}

void DressUp_Script::choose(Category category) {
  const std::optional<std::string> item = take_pressed_item(flight_of(category).sound);
  if (!item || character_ == 0) return;
  // Must precede the change of item, because save() reads the partner pieces that this brings
  // back. A clear switches the body too: clearing the tail of a character in a dress leaves her a
  // mermaid with the default tail.
  if (const std::optional<Body> body = traits(category).body) change_body(*body, category);
  *item == kClearItem ? take_off(category) : put_on(category, *item);
}

void DressUp_Script::change_body(Body body, Category chosen) {
  for (const Category category : kCategories) {
    if (category == chosen || !traits(category).body) continue;
    if (traits(category).body != body) {
      layer(category).hide();
      worn(category).hide();
    } else if (!worn(category).shown()) {
      // Hide first, then show: before a first pick worn() is the layer itself, and the other order
      // would leave it hidden.
      layer(category).hide();
      worn(category).show();
    }
  }
  figure(character_)->renderer().load(body_path(body, character_));
}

void DressUp_Script::put_on(Category category, const std::string& item) {
  const Flight& flight = flight_of(category);
  const std::vector<Vec2>* table = table_of(category);
  FrameBtn->set_active(true);

  Object& copy = (this->*flight.original)->copy_into(world().scene());
  latest(category) = copy;
  if (flight.from_pointer) copy.set_position(input().pointer().world());
  copy.set_parent(container(category));
  copy.renderer().load(fmt::format("{}{}", traits(category).folder, table ? numbered_name(item) : item));
  // The loaded sprite's name is what gets saved, since restore() puts the folder in front of it
  // again. With no sprite the save stays as it was.
  if (const Sprite* sprite = copy.renderer().sprite) save(category, sprite->name);

  copy.show().scale_to(1, flight.grow_time).ease(flight.grow_ease);
  // An item whose number lies outside its table goes to the layer's position. Without a table the
  // flight's fixed place counts, and with neither, as for wings, the copy does not move.
  const std::optional<Vec2> place = table ? place_in(*table, item).value_or(layer(category).position()) : flight.place;
  if (place) copy.move_to(*place, flight.move_time);
  run((this->*flight.wait)(copy));
}

void DressUp_Script::take_off(Category category) {
  if (const std::string fallback = default_path(category, character_); fallback.empty()) {
    worn(category).hide();
  } else {
    worn(category).renderer().load(fallback);
  }
  if (traits(category).body) {
    layer(category).hide();
    worn(category).show();
  }
  save(category, std::string());
}

void DressUp_Script::save(Category category, const std::string& item) {
  save_item(category, character_, item);
  const std::optional<Body> body = traits(category).body;
  if (!body) return;
  // The body's change has brought the other piece of the pair back as its copy or layer still showed it, but a pick
  // for the other body may have forgotten it in the save since.
  for (const Category partner : kCategories) {
    // Say shoes are worn with a dress, then a tail is picked, which clears both keys. Picking a
    // dress again shows the shoes once more, and this writes their key back.
    if (partner == category || traits(partner).body != body) continue;
    if (const std::optional<std::string> shown = item_shown(partner, worn(partner).renderer())) {
      save_item(partner, character_, *shown);
    }
  }
}

Routine DressUp_Script::land(Category category, Handle<Object> item, double wait) {
  co_await seconds(wait);
  const std::vector<Object*> copies = copies_in(container(category));
  const bool replaces = copies.size() > 1;
  // A first dress keeps the order it was copied with; every other landing takes the table's.
  if (replaces || category != Category::Dress) item->renderer().order = flight_of(category).order;
  layer(category).hide();
  // One landing removes one copy: with A, B and C in the container, B's landing removes A and C's
  // removes B.
  if (replaces) copies.front()->destroy();
}

Routine DressUp_Script::Dresses_Wait(Handle<Object> item) {
  // exchange() returns the old flag and sets it, so the heart fills once, however many dresses are
  // tried. A second flag does the same for settling it.
  if (!std::exchange(heart_Helper1, true)) pop_heart();
  co_await land(Category::Dress, item);
  co_await seconds(0.32);
  if (!std::exchange(h1, true)) settle_heart(heart_at(kPoppedHeart));
}

Routine DressUp_Script::unfold(Category category, Handle<Object> item, bool* heart_filled, bool* heart_settled) {
  if (!std::exchange(*heart_filled, true)) pop_heart();
  // Wings and tail wait for their own grow time, 0.43 and 0.37 seconds, instead of the usual 0.27.
  co_await land(category, item, flight_of(category).grow_time);
  co_await seconds(0.02);
  co_await seconds(0.32);
  if (!std::exchange(*heart_settled, true)) settle_heart(heart_at(kPoppedHeart));
}

Routine DressUp_Script::BackLS_Btn() {
  Christmas_GameManager::Instance().scene_name = "MakeUp";
  dismiss_next_button();
  co_await seconds(0.37);
  load_scene(scene_index::kLoading);
}

}  // namespace pyxo::salon
