#pragma once

#include <array>
#include <functional>

#include "shell/prelude.h"

// A character's look is nine saved strings, each the name of a sprite in its category's folder.
namespace pyxo::salon {

/// Characters are numbered from 1 to this.
inline constexpr int kCharacters = 4;

/// What `GameManager::Char_No` holds for a character.
std::string char_no_of(int character);
/// The character that `Char_No` names, if it names one.
std::optional<int> chosen_character();

enum class Category { Dress, Shoes, Necklace, Glasses, Wings, Tops, Hair, Tail, Crown };
inline constexpr std::array kCategories{Category::Dress,   Category::Shoes, Category::Necklace,
                                        Category::Glasses, Category::Wings, Category::Tops,
                                        Category::Hair,    Category::Tail,  Category::Crown};

/// One value for each category, in the order of the enumeration.
template <class Value>
struct PerCategory {
  std::array<Value, kCategories.size()> values;

  constexpr const Value& operator[](Category category) const { return values.at(static_cast<std::size_t>(category)); }
};

/// A full body wears a dress and shoes; a half body wears a top and a mermaid's tail.
enum class Body { Full, Half };

struct CategoryTraits {
  std::string_view word;  ///< Keys and scene objects are named after it.
  std::string_view folder;
  std::optional<Body> body{};  ///< Unset for what either body wears.
  std::string_view default_stem{};
};
const CategoryTraits& traits(Category category);

std::string look_key(Category category, int character);
/// What a character wears when nothing is chosen; empty for the categories in which that is nothing.
std::string default_path(Category category, int character);
std::string body_path(Body body, int character);
std::string open_eyes_path(int character);

/// 3 for "Crown_3".
std::optional<int> item_number(std::string_view item);
/// "Crown_3" for "Crown_3" and "Crown_3_small".
std::string numbered_name(std::string_view item);
/// The entry of a table, counted from 1, that an item's number names.
std::optional<Vec2> place_in(const std::vector<Vec2>& table, std::string_view item);

/// Where each necklace, pair of glasses and crown sits on a character, by its number.
struct ItemPlaces {
  std::vector<Vec2> Necklace_Pos;
  std::vector<Vec2> Glasses_Pos;
  std::vector<Vec2> Crown_Pos;

  /// Nothing for the other categories.
  const std::vector<Vec2>* table_of(Category category) const;
};

/// Saves an item, and forgets what only the other body could wear.
void save_item(Category category, int character, const std::string& item);
void clear_item(Category category, int character);
/// The item of a category that a layer or a copy shows, as it is saved: empty for a default, and nothing when it shows
/// no sprite at all.
std::optional<std::string> item_shown(Category category, const SpriteRenderer& renderer);

/// Which child of a character's object draws each category.
using Layers = PerCategory<int>;

/// Redraws a character from its saved look. A layer with nothing saved stays as the scene has it.
struct LookRestorer {
  const Layers& layers;
  const ItemPlaces& places;
  /// Told of each change of body, with the category that asked for it unless it is the default.
  std::function<void(Body, std::optional<Category>)> body_changed = [](Body, std::optional<Category>) {};
  std::function<void(int number)> item_placed = [](int) {};

  void restore(Object& figure, int character) const;
};

}  // namespace pyxo::salon
