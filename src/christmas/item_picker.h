#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/scroll_view.h"
#include "shell/prelude.h"

namespace pyxo::christmas {

using Sprites = std::vector<const Sprite*>;
using ItemButtons = std::vector<Handle<Object>>;

/// One kind of item, and the fields that its controller has for it. An item goes by the name of its button: behind
/// the prefixes, that gives the name of its sprite and the saved key that unlocks it.
struct Category {
  std::string_view key_prefix;
  std::string_view sprite_prefix;
  Handle<Object>& panel;
  Handle<ScrollView>& scroll;
  Sprites& sprites;
  ItemButtons& ad_locked;  ///< The first child of each is its lock cover.
  bool& picked;
};

/// Where an item that flies from the finger comes to rest.
struct Landing {
  std::string_view container;
  Vec2 slot;  ///< In the container.
};

/// A button that slides onto the stage for the celebration.
struct Exit {
  std::string_view name;
  Vec2 place;
};

inline constexpr double kFlightSeconds = 0.3;

void button_sound_play();
void win_sound_play();

/// Shows the sprite of that name on the named object. False, and nothing changes, when there is no such sprite.
bool show_named(const Sprites& sprites, std::string_view sprite_name, std::string_view renderer);

/// What the makeup and the dress-up do alike: panels, locks, picks and the end. Each controller has one.
class ItemPicker {
 public:
  ItemPicker(Component& controller, Handle<Object>& camera, std::vector<Category> categories)
      : controller_(controller), camera_(camera), categories_(std::move(categories)) {}
  /// It refers to the fields of one controller.
  ItemPicker(const ItemPicker&) = delete;
  ItemPicker& operator=(const ItemPicker&) = delete;

  const Category& category(int index) const { return categories_.at(index); }
  Handlers handlers();

  /// Sees to the music, and opens the items that earlier videos have paid for.
  void start() const;
  void open_panel(int index) const;

  /// The name of the sprite for the item button that was just pressed.
  std::string pressed_item(int index) const;
  /// Sends a copy of `holder` with the pressed item from the finger to its place, which counts as a pick.
  Object& fly_in(int index, Object& holder, const Landing& landing);
  static void clear(const Landing& landing);

  /// True once in a visit: the first time that every category has been picked.
  bool just_completed();
  static void slide_in(std::span<const Exit> exits);
  void camera_zoom_out();
  /// Raised just before the camera begins to move.
  Signal<> zooming_out;

 private:
  struct Lock {
    Handle<Object> item;
    std::string key;
  };

  std::vector<Lock> locks() const;
  /// The handler of a lock cover.
  void unlock_by_video();
  Routine camera_zoom_out_wait() const;

  Component& controller_;
  Handle<Object>& camera_;
  std::vector<Category> categories_;
  /// The item for which the latest video was asked.
  Lock wanted_;
  Handle<Object> Obj_1;
  bool main_helper = false;
};

}  // namespace pyxo::christmas
