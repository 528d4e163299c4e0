/*
 * Builds a doll from layered sprites, and turns a category, a layer and an item number into sprite
 * paths. doll() adds the pieces from back to front through Stacker, which chooses names and first
 * sprites for the player or the rival, and then gives Hairdresser its handles. From then on the
 * layers' renderers are the shared state: Hairdresser reads the hair, hijab and hat each frame and
 * refits the pieces that depend on them, while OnePicture releases what a piece no longer shows.
 */
#include "scenes/contest/doll.h"

#include <array>
#include <optional>

#include "scenes/kit/kit.h"

namespace pyxo::scenery::fashion {
namespace {

using namespace contest;

// Backgrounds are counted by this number and not by their stock, so items 1 to 8 must each have a
// picture.
constexpr int kBackgrounds = 8;

/// How a layer starts: whether the player's shows a plain sprite, and which item the rival's shows, if any.
struct Start {
  std::string_view layer;
  bool plain = false;
  // 0 can stand for none because items are numbered from 1. The player's doll ignores this field,
  // and the rival's ignores plain.
  int rival_item = 0;
};

// Each from back to front.
constexpr Start kBodyLayers[] = {{"body", true, 4},
                                 {"underwear", true, 1},
                                 {"tight"},
                                 {"sock"},
                                 {"shoe", false, 1},
                                 {"pants"},
                                 {"skirt"},
                                 {"top"},
                                 {"tunic"},
                                 {"dress", false, 2},
                                 {"gloves"},
                                 {"necklace"},
                                 {"jacket"},
                                 {"coat_front"},
                                 {"scarf"},
                                 {"braceletleft"},
                                 {"braceletright"},
                                 {"shoulderleftbag"},
                                 {"shoulderrightbag"},
                                 {"lefthandbag"},
                                 {"righthandbag"}};
constexpr Start kFaceLayers[] = {{"face", true, 4},      {"blush"},           {"facedecor"},
                                 {"eyes_back", true, 2}, {"irises", true, 3}, {"eyes_front", true, 2},
                                 {"brows", true, 2},     {"lips", true, 2}};
// Kept apart from the face layers so that doll() can slip the doll's own hair in between.
constexpr Start kOuterLayers[] = {{"hair", false, 5}, {"earrings"}, {"hijab"}, {"glasses"}, {"hat"}};

/// Keeps the pieces that are no layers of their own in step with the hair, the hijab and the hat. With neither hair
/// nor hijab the doll shows her own short hair, so she is never bald.
class Hairdresser : public Component {
 public:
  Handle<Object> hair, hijab, hat;
  Handle<Object> own_hair, hair_back, hat_back;
  /// Where a hat leaves room for hair.
  Handle<SpriteMask> room;

  void on_frame() override {
    const std::array now{worn(hair), worn(hijab), worn(hat)};
    // The exchange stores the new state and hands back the old, so sprites are looked up only
    // after a change. The first frame gets through even when nothing is worn, because an empty
    // optional differs from an array of three nulls.
    if (std::exchange(dressed_, now) == now) return;
    const auto [hair_worn, hijab_worn, hat_worn] = now;
    const Sprite* own = hair_worn || hijab_worn ? nullptr : load_sprite("Doll/Plain/hair");
    own_hair->renderer().sprite = own;
    hat_back->renderer().sprite = piece_of(hat_worn, "_back");
    room->shape = piece_of(hat_worn, "_room");
    // Reads room->shape, so the hat's mask must be set first. A worn hairstyle under a hat with a
    // "_room" piece shows its "_tucked" back. Under a hijab without hair both sprites are null,
    // and so is the back.
    hair_back->renderer().sprite =
        own ? piece_of(own, "_back") : piece_of(hair_worn, room->shape ? "_tucked" : "_back");
    // The mask is also taken off here when the new hat has no room shape, or none is worn;
    // otherwise the hair would stay cut.
    for (const auto* piece : {&hair, &own_hair, &hair_back, &hijab}) {
      (*piece)->renderer().mask = room->shape ? room.get() : nullptr;
    }
  }

 private:
  // A hidden layer counts as bare even if its renderer still holds a sprite.
  static const Sprite* worn(const Handle<Object>& layer) { return layer->shown() ? layer->renderer().sprite : nullptr; }

  /// What the hair, hijab and hat layers showed when the pieces were last matched to them.
  std::optional<std::array<const Sprite*, 3>> dressed_;
};

/// Lets go of the picture that its layer showed before, once the layer shows another.
class OnePicture : public Component {
 public:
  void on_start() override { layer_ = object().renderer(); }
  void on_frame() override {
    const Sprite* now = layer_->sprite;
    // A layer that is emptied lets go of its picture too, since null differs from what was held.
    // One that is merely hidden keeps it.
    if (const Sprite* before = std::exchange(held_, now); before && before != now) before->release();
  }

 private:
  Handle<SpriteRenderer> layer_;
  const Sprite* held_ = nullptr;
};

/// Stacks a doll's sprites in the order in which they are added.
class Stacker {
 public:
  explicit Stacker(Side side) : side_(side) {}

  Object& piece(Object& parent, std::string name) {
    // The counter is raised before use, so the first piece gets order 11, above the shadow's 1.
    return hold_one_picture(kit::sprite(parent, std::move(name), "", {}, ++order_));
  }

  Object& layer(Object& parent, const Start& start) {
    Object& object = piece(parent, std::string(name_of(start.layer)));
    object.renderer().sprite = first_sprite(start);
    // The pointer serves as the flag: a layer without a first sprite starts hidden.
    return object.set_shown(object.renderer().sprite);
  }

  void layers(Object& parent, std::span<const Start> starts) {
    for (const Start& start : starts) layer(parent, start);
  }

  std::string_view name_of(std::string_view layer) const {
    return side_ == Side::Player ? layer : layer_named(layer).rival;
  }

 private:
  const Sprite* first_sprite(const Start& start) const {
    if (side_ == Side::Player) return start.plain ? load_sprite(fmt::format("Doll/Plain/{}", start.layer)) : nullptr;
    if (start.rival_item == 0) return nullptr;
    // For example, {"dress", false, 2} gives the rival item 2 of the category that owns the dress
    // layer.
    return worn_sprite(category_of_layer(start.layer), layer_named(start.layer), start.rival_item);
  }

  Side side_;
  int order_ = 10;
};

std::string icon_name(const Category& category, int item) {
  return fmt::format("{}_{}_icon", category.stock.name, item);
}

std::string path_in(const Category& category, std::string_view name) {
  return fmt::format("Doll/{}/{}", category.stock.name, name);
}

}  // namespace

int item_count(const Category& category) {
  return category.kind == Kind::Background ? kBackgrounds : static_cast<int>(category.stock.available().size());
}

std::string icon_path(const Category& category, int item) { return path_in(category, icon_name(category, item)); }

const Sprite* worn_sprite(const Category& category, const Layer& layer, int item) {
  // The layer derives its sprite's name from the icon's, so one item can give a different sprite
  // to each layer of its category.
  return load_sprite(path_in(category, layer.sprite_name_for(icon_name(category, item))));
}

const Sprite* piece_of(const Sprite* item, std::string_view ending) {
  // The ending goes straight onto the path: "Doll/Plain/hair" with "_back" becomes
  // "Doll/Plain/hair_back".
  return item ? try_load_sprite(fmt::format("{}{}", item->path, ending)) : nullptr;
}

Object& hold_one_picture(Object& layer) { return layer.add<OnePicture>().object(); }

void fill_wardrobe(Wardrobe& wardrobe) {
  for (const Category& category : categories()) {
    for (const Layer& layer : category.layers) {
      Sprites& sprites = wardrobe.*layer.sprites;
      // Items are appended in order, so item n lies at index n - 1. That holds only if the lists
      // start empty.
      for (int item = 1; item <= item_count(category); ++item) sprites.push_back(worn_sprite(category, layer, item));
    }
  }
}

Object& doll(Object& character, Side side, Vec2 at, float scale) {
  Object& figure = character.add_child("Figure", at).set_scale(scale);
  Object& head = figure.add_child("Head", kit::kFaceOnFigure).set_scale(kit::kFaceScale);
  kit::sprite(figure, "Shadow", "Kit/Shadow", {0, -2.6}, 1).set_scale(1.5);

  auto& hairdresser = head.add<Hairdresser>();
  Stacker stack(side);
  // The coat's back, the hat's back and the hair's back take orders 11 to 13, and the body follows
  // with 14. Moving one of these calls changes what covers what.
  stack.layer(figure, {"coat_back"});
  hairdresser.hat_back = stack.piece(head, "HatBack");
  hairdresser.hair_back = stack.piece(head, "HairBack");
  stack.layers(figure, kBodyLayers);
  stack.layers(head, kFaceLayers);
  hairdresser.own_hair = stack.piece(head, "OwnHair");
  stack.layers(head, kOuterLayers);

  // These lookups need the layers to exist already, and go through name_of because the rival's
  // objects have other names. Hairdresser uses all its handles without a check, so they must be
  // set before its first frame.
  hairdresser.hair = head.child(stack.name_of("hair"));
  hairdresser.hijab = head.child(stack.name_of("hijab"));
  hairdresser.hat = head.child(stack.name_of("hat"));
  hairdresser.room = head.add<SpriteMask>(nullptr);
  return figure;
}

}  // namespace pyxo::scenery::fashion
