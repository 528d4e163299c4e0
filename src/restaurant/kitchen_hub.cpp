/*
 * Leads the player from choosing a food to its kitchen. Opening a panel stores the food's scene
 * name in the shared game state, pressing a level adds its names and starts the loading scene, and
 * the stored scene name then decides which kitchen comes after the wait. A second, plainer picker
 * skips the panel and the wait and goes straight to the burger kitchen. Both pickers enable a
 * level's button when its saved key is 1.
 */
#include "restaurant/kitchen_hub.h"

#include "restaurant/coins.h"
#include "restaurant/helper.h"
#include "restaurant/press_recorders.h"
#include "shell/game_state.h"

namespace pyxo::restaurant {
namespace {

Handlers link_buttons(Link store_page) {
  return {link_button("rate", store_page), link_button("more", Link::Publisher),
          link_button("policy", Link::MenuPrivacy)};
}

// The key and the button share one name, such as "burger_3", or "3" for the plainer picker. It
// only ever enables, so a button locked in the scene stays locked without its key.
void enable_if_reached(const std::string& level) {
  if (key_is_set(level)) find(level).get<Button>().interactable = true;
}

/// The second turn cuts the first one short.
void swing(Object& frame) {
  frame.rotate_to(-50, 0.5);
  frame.rotate_to(0, 0.5).delay(0.2);
}

}  // namespace

Handlers SelectionManager::handlers() {
  return Handlers{HANDLER(OpenSelectionPanel), HANDLER(SelectionLevelClose), HANDLER(LoadScene), HANDLER(home)} +
         link_buttons(Link::FixedStorePage);
}

void SelectionManager::OpenSelectionPanel() const {
  SelectionLevelOpen();
  const HubFood* food = std::ranges::find(kHubFoods, GetName::ObjName(), &HubFood::button);
  if (food == std::end(kHubFoods)) return;

  Object& grid = find(food->grid).set_scale(Vec3(1));
  // A grid opened earlier stays open, and must not take this one's presses.
  grid.set_parent(grid.parent());
  find("icon").renderer().sprite = this->*food->icon;
  Christmas_GameManager::Instance().SceneName = food->scene;
  for (int i = 0; i < kLevelCount; ++i) {
    grid.child(0).child(i).renderer().sprite = Levels.at(i);
    const std::string level = fmt::format("{}{}", food->level_prefix, i + 1);
    enable_if_reached(level);
    if (food->scene == kFishScene) log::info("{} ----- {}", saved().get_int(level), level);
  }
}

void SelectionManager::SelectionLevelOpen() const {
  Object& frame = SelectionLevel->set_active(true).child(0);
  Helper::MoveObject(frame.name(), -48, -28, 0.58, 0);
  swing(frame);
}

void SelectionManager::SelectionLevelClose() const {
  Object& frame = SelectionLevel->child(0);
  swing(frame);
  Helper::MoveObject(frame.name(), -100, -500, 0.5, 0.2);
  Helper::Instance().enable_disable_objects(*SelectionLevel, false, 0.51);
}

void SelectionManager::LoadScene() {
  Christmas_GameManager& state = Christmas_GameManager::Instance();
  // The face's sprite gives the level's name, while the button's own name, such as "pizza_4", goes
  // into pref.
  state.name = selected_object().renderer().sprite_name();
  state.pref = selected_object().name();
  load_scene_async("BurgerLoading");
}

void SelectionManager::home() {
  play("s_btn");
  load_scene_async("MainMenu");
}

const HubFood& chosen_food() {
  const HubFood* food = std::ranges::find(kHubFoods, Christmas_GameManager::Instance().SceneName, &HubFood::scene);
  return food == std::end(kHubFoods) ? kHubFoods[0] : *food;
}

Routine LoadingManager::wait_and_load() {
  // The bar takes the same 4 seconds as the wait below, so it is full when the kitchen starts
  // loading.
  find("load").scale_x_to(1, 4).ease(Ease::Linear);
  co_await seconds(4);
  load_scene_async(chosen_food().scene);
}

void SelectionBurger::on_start() {
  for (int level = 1; level <= kLevelCount; ++level) enable_if_reached(std::to_string(level));
}

Handlers SelectionBurger::handlers() { return Handlers{HANDLER(SelectLevel)} + link_buttons(Link::StorePage); }

void SelectionBurger::SelectLevel() {
  const std::string& level = selected_object().name();
  Christmas_GameManager::Instance().name = level;
  play("s_btn");
  // Saved before the scene changes, so this level's button is enabled the next time the picker
  // starts.
  saved().set(level, 1);
  load_scene_async(kBurgerScene);
}

}  // namespace pyxo::restaurant
