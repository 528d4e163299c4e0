/*
 * Turns a category and a character into save keys and sprite paths, and rebuilds a saved look from
 * them. An empty string under a key means that nothing was picked, and clearing writes exactly
 * that. Saving a piece of one body clears the pieces of the other, so that restore() can tell from
 * the saved clothes which body to draw.
 */
#include "salon/looks.h"

#include "shell/game_state.h"

namespace pyxo::salon {
namespace {

using enum Category;

// A row that ends after its folder belongs to neither body and has no default picture.
constexpr PerCategory<CategoryTraits> kTraits{{{
    {"Dress", "Dress/", Body::Full, "DD"},
    {"Shoes", "ShoesFolder/", Body::Full, "DShoes"},
    {"Necklace", "NecklaceFolder/"},
    {"Glasses", "GlassesFolder/"},
    {"Wings", "Wings/"},
    {"Tops", "TopsFolder/", Body::Half, "DTop"},
    {"Hair", "HairFolder/", std::nullopt, "DHair"},
    {"Tail", "TailsFolder/", Body::Half, "DTail"},
    {"Crown", "Crown/"},
}}};

/// Should a save hold clothes of both bodies, the later one here decides.
constexpr Category kRestoreOrder[] = {Dress, Tail, Tops, Shoes, Necklace, Glasses, Hair, Wings, Crown};

}  // namespace

std::string char_no_of(int character) { return fmt::format("Character_{}", character); }

std::optional<int> chosen_character() {
  for (int character = 1; character <= kCharacters; ++character) {
    if (GameManager::Instance().Char_No == char_no_of(character)) return character;
  }
  return std::nullopt;
}

const CategoryTraits& traits(Category category) { return kTraits[category]; }

std::string look_key(Category category, int character) {
  return fmt::format("{}Char{}", traits(category).word, character);
}

std::string default_path(Category category, int character) {
  const std::string_view stem = traits(category).default_stem;
  return stem.empty() ? std::string() : fmt::format("DefaultFolder/{}_Char{}", stem, character);
}

std::string body_path(Body body, int character) {
  return fmt::format("Char{0}Full/Char{0}_{1}Body", character, body == Body::Full ? "Full" : "Half");
}

std::string open_eyes_path(int character) { return fmt::format("Char{0}Full/OpenEyesChar{0}", character); }

std::optional<int> item_number(std::string_view item) {
  const std::vector<std::string> pieces = split(item, '_');
  return pieces.size() < 2 ? std::nullopt : parse_int(pieces[1]);
}

// Drops what follows the second piece: "Crown_12_b" becomes "Crown_12". A name without an
// underscore comes back whole.
std::string numbered_name(std::string_view item) {
  const std::vector<std::string> pieces = split(item, '_');
  return pieces.size() < 2 ? std::string(item) : fmt::format("{}_{}", pieces[0], pieces[1]);
}

std::optional<Vec2> place_in(const std::vector<Vec2>& table, std::string_view item) {
  // Numbers start at 1, so "Crown_3" takes table[2]. A missing or unreadable number becomes 0 and
  // fails the range test.
  const int number = item_number(item).value_or(0);
  return number >= 1 && number <= std::ssize(table) ? std::optional(table[number - 1]) : std::nullopt;
}

const std::vector<Vec2>* ItemPlaces::table_of(Category category) const {
  if (category == Necklace) return &Necklace_Pos;
  if (category == Glasses) return &Glasses_Pos;
  return category == Crown ? &Crown_Pos : nullptr;
}

void save_item(Category category, int character, const std::string& item) {
  saved().set(look_key(category, character), item);
  const std::optional<Body> body = traits(category).body;
  for (const Category other : kCategories) {
    // A top clears dress and shoes but not the tail; hair clears nothing. This holds for an empty
    // item as well.
    if (body && traits(other).body && traits(other).body != body) clear_item(other, character);
  }
}

void clear_item(Category category, int character) { saved().set(look_key(category, character), std::string()); }

std::optional<std::string> item_shown(Category category, const SpriteRenderer& renderer) {
  const Sprite* sprite = renderer.sprite;
  if (!sprite) return std::nullopt;
  // A default picture lies in DefaultFolder/, not in the category's own folder, and so counts as
  // an empty item. No sprite at all gives nullopt, on which DressUp_Script::save() leaves the key
  // alone.
  return lower_case(sprite->path).starts_with(lower_case(traits(category).folder)) ? sprite->name : std::string();
}

void LookRestorer::restore(Object& figure, int character) const {
  const auto item_of = [&](Category category) { return saved().get_string(look_key(category, character)); };
  const auto change_body = [&](Body body, std::optional<Category> cause) {
    figure.renderer().load(body_path(body, character));
    for (const Category category : kCategories) {
      if (traits(category).body) figure.child(layers[category]).set_shown(traits(category).body == body);
    }
    body_changed(body, cause);
  };

  // No dress and no top means the mermaid body, with no item as the cause. Saved shoes still turn
  // it into the full body below.
  if (item_of(Dress).empty() && item_of(Tops).empty()) change_body(Body::Half, std::nullopt);
  for (const Category category : kRestoreOrder) {
    const std::string item = item_of(category);
    if (item.empty()) continue;
    Object& layer = figure.child(layers[category]).show();
    layer.renderer().load(fmt::format("{}{}", traits(category).folder, item));
    // Each piece with a body redraws the figure: if dress and tail are both saved, the dress
    // brings the full body, and the tail then hides the dress for the half body.
    if (const std::optional<Body> body = traits(category).body) change_body(*body, category);
    const std::vector<Vec2>* table = places.table_of(category);
    if (const std::optional<Vec2> place = table ? place_in(*table, item) : std::nullopt) {
      layer.set_position(*place);
      item_placed(item_number(item).value_or(0));
    }
  }
}

}  // namespace pyxo::salon
