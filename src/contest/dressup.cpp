/*
 * Turns button presses into open panels and worn clothes. A group button opens a group panel, a
 * button there opens an item panel and zooms to the part of the doll concerned, and closing it
 * undoes both. A pressed item goes through wear, which looks up its sprite in each layer of the
 * category and either takes it off or hands it to put_on. Both ways end in set_worn, which keeps
 * the GameManager's worn names and the toggle memories in step with what the doll shows. The
 * runway later reads those worn names.
 */
#include "contest/dressup.h"

#include "shell/music.h"
#include "shell/purse.h"

namespace pyxo::contest {
namespace {

constexpr double kZoomTime = 0.3;

// Place and size of the doll for one zoom. Without a place for the sparkles, zoom_to leaves them
// where the last close-up put them.
struct Framing {
  Vec2 doll;
  float scale;
  std::optional<Vec2> sparkles;
};

Framing framing_of(Zoom zoom) {
  switch (zoom) {
    case Zoom::Face: return {{-2.35, -11.43}, 1.7, Vec2(-1.79, -2.16)};
    case Zoom::Neck: return {{-1.84, -9.96}, 1.6, Vec2(-1.79, -2.16)};
    case Zoom::LeftWrist: return {{0, -3.5}, 2, Vec2(-2.47, -1.57)};
    case Zoom::RightWrist: return {{-4.3, -4.1}, 2, Vec2(-0.3, -2.08)};
    case Zoom::Body: break;
  }
  return {{-2.138, -0.926}, 0.3, std::nullopt};
}

// Three clothes panels are matched by name when no category has them. For any other unknown panel
// the result is empty, and the doll stays as it is.
std::optional<Zoom> zoom_of(std::string_view panel) {
  if (const Category* shown = category_of_panel(panel)) return shown->zoom;
  const bool clothes = panel == "PanelMuslimdress" || panel == "PanelWeddingdress" || panel == "PanelVeil";
  return clothes ? std::optional(Zoom::Body) : std::nullopt;
}

void zoom_to(Zoom zoom) {
  const Framing framing = framing_of(zoom);
  find("Character").move_to(framing.doll, kZoomTime);
  find("Character").scale_to(framing.scale, kZoomTime);
  if (framing.sparkles) find("Sparkles").move_to(*framing.sparkles, kZoomTime);
}

// The names must match to the letter: "PanelVeil" is opened by "PanelVeil_btn" alone.
bool opens(const Object& button, const Object& panel) { return button.name() == panel.name() + "_btn"; }

void panel_sound() { find("Button sound").sound().play(); }

}  // namespace

void set_all_active(const Objects& objects, bool active) {
  for (const Handle<Object>& object : objects) object->set_active(active);
}

Handlers Dressup::handlers() {
  return CoinStore::handlers() + Handlers{HANDLER(ButtonPanel_controller),
                                          HANDLER(SelectionPanel_controller),
                                          HANDLER(Panel_Close),
                                          HANDLER(Next),
                                          HANDLER(buy_item),
                                          HANDLER(Got_fun),
                                          HANDLER(Buy_coins),
                                          HANDLER(unlockitem),
                                          HANDLER(button_sound),
                                          HANDLER(Background_fun),
                                          HANDLER(Underwear_fun),
                                          HANDLER(Skins_fun),
                                          HANDLER(Hairs_fun),
                                          HANDLER(Lens_fun),
                                          HANDLER(Eyes_fun),
                                          HANDLER(Brows_fun),
                                          HANDLER(Lips_fun),
                                          HANDLER(Blush_fun),
                                          HANDLER(Glasses_fun),
                                          HANDLER(Earings_fun),
                                          HANDLER(Facedecor_fun),
                                          HANDLER(Hats_fun),
                                          HANDLER(Necklace_fun),
                                          HANDLER(Scarfs_fun),
                                          HANDLER(Gloves_fun),
                                          HANDLER(BraceletLeft_fun),
                                          HANDLER(BraceletRight_fun),
                                          HANDLER(Handbagleft_fun),
                                          HANDLER(HandbagRight_fun),
                                          HANDLER(Shoulderbagleft_fun),
                                          HANDLER(Shoulderbagright_fun),
                                          HANDLER(Hijabs_fun),
                                          HANDLER(Dress_fun),
                                          HANDLER(Tops_fun),
                                          HANDLER(Tunics_fun),
                                          HANDLER(Skirts_fun),
                                          HANDLER(Jackets_fun),
                                          HANDLER(Coats_fun),
                                          HANDLER(Pants_fun),
                                          HANDLER(Tights_fun),
                                          HANDLER(Socks_fun),
                                          HANDLER(Shoes_fun)};
}

void Dressup::on_start() {
  // Names left over from an earlier contest would otherwise reach the runway as if they had been
  // put on in this visit.
  clear_worn_names();
  background_music().play_if_silent();
  kCoins.show_on(coin_bar());
  restore_unlocked();
}

void Dressup::ButtonPanel_controller() {
  set_all_active(PanelArray, false);
  for (int i = 0; i < std::ssize(PanelArray); ++i) {
    if (!opens(selected_object(), *PanelArray[i])) continue;
    // Kept for the item panels: SelectionPanel_controller closes this group panel, and Panel_Close
    // opens it again.
    first = i;
    PanelArray[i]->set_active(true);
    panel_sound();
  }
}

void Dressup::SelectionPanel_controller() {
  set_all_active(PanelArray1, false);
  set_all_active(ButtonArray, false);
  for (const Handle<Object>& panel : PanelArray1) {
    if (!opens(selected_object(), *panel)) continue;
    // Only the panel is closed; the index stays, since the way back depends on it.
    PanelArray.at(first)->set_active(false);
    panel->set_active(true);
    Back_btn->set_active(true);
    panel_sound();
    if (const std::optional<Zoom> zoom = zoom_of(panel->name())) zoom_to(*zoom);
  }
}

void Dressup::Panel_Close() {
  set_all_active(ButtonArray, true);
  if (PanelArray1.empty()) return;
  // Before any group button has been pressed the index is 0, so the first group panel opens.
  PanelArray.at(first)->set_active(true);
  set_all_active(PanelArray1, false);
  Back_btn->set_active(false);
  panel_sound();
  zoom_to(Zoom::Body);
}

void Dressup::button_sound() { find(fmt::format("Button sound{}", chance().whole(1, 7))).sound().play(); }

void Dressup::HandbagRight_fun() {
  // The picture changes only when a bag was put on. A press that takes the bag off, or that
  // matches no sprite, leaves it alone.
  if (click_and_wear(Kind::RightHandBag)) selected_object().parent().renderer().load("Blue_Equip");
}

void Dressup::Hijabs_fun() {
  // Has to be read before the press is handled, because set_worn overwrites the memory.
  const bool was_worn = !memories_.hijab_save.empty();
  click_and_wear(Kind::Hijab);
  // The hair returns only when the hijab came off. Changing one hijab for another leaves the
  // memory filled, and the hair stays hidden. The hair that comes back is the sprite that its
  // renderer still holds.
  if (was_worn && memories_.hijab_save.empty()) set_worn(layer_named("hair"), true);
}

void Dressup::Tops_fun() {
  button_sound();
  for (Object* slot : selected_object().parent().parent().children()) slot->renderer().load("btn_item");
  wear(Kind::Top);
}

bool Dressup::click_and_wear(Kind kind) {
  button_sound();
  return wear(kind);
}

// An item in two parts is handled layer by layer: each layer derives its own sprite name from the
// same icon, and a layer without such a sprite is skipped. The result is true as soon as one layer
// was put on.
bool Dressup::wear(Kind kind) {
  const std::string& icon = selected_object().renderer().sprite_name();
  bool any_put_on = false;
  for (const Layer& layer : category(kind).layers) {
    const Sprites& sprites = this->*layer.sprites;
    const std::string name = layer.sprite_name_for(icon);
    const auto match = std::ranges::find(sprites, name, &Sprite::name);
    if (match == sprites.end()) continue;
    // A layer without a memory never takes this branch, so a second press there just puts the same
    // item on again.
    if (layer.memory && memories_.*layer.memory == name) {
      set_worn(layer, false);
    } else {
      put_on(layer, match - sprites.begin());
      any_put_on = true;
    }
  }
  return any_put_on;
}

void Dressup::put_on(const Layer& layer, std::size_t index) {
  Object& object = find(layer.name);
  // The positions run parallel to the sprites: item 3 uses position 3, and a list that is too
  // short throws.
  if (layer.positions) object.move_to((this->*layer.positions).at(index), 0);
  // The sprite must be in place before set_worn, which takes the worn name from the renderer.
  object.renderer().sprite = (this->*layer.sprites)[index];
  set_worn(layer, true);
  // Clearing the names along with the picture keeps hidden clothes off the runway, and makes the
  // next press on such an item put it on instead of taking it off.
  for (const std::string_view hidden : layer.hides) set_worn(layer_named(hidden), false);
  if (layer.sparkles) find("Sparkles").particles().play();
}

// Hiding a layer empties its names but leaves the sprite in the renderer, so showing it again
// later restores both picture and name.
void Dressup::set_worn(const Layer& layer, bool worn) {
  const SpriteRenderer& look = find(layer.name).set_shown(worn).renderer();
  const std::string name = worn ? look.sprite_name() : "";
  GameManager::Instance().*layer.worn = name;
  if (layer.memory) memories_.*layer.memory = name;
}

}  // namespace pyxo::contest
