/*
 * Finds a string field of the two state objects by its name. state_field asks the
 * Christmas_GameManager first and the GameManager only if that gives nothing. Each lookup removes
 * its own type's prefix and walks a table of names and addresses. The result points into the live
 * object, so writing through it changes what the scenes read.
 */
#include "shell/game_state.h"

namespace pyxo {
namespace {

struct Field {
  std::string_view name;
  std::string* value;
};

// Makes the text and the address from one word, so the two cannot drift apart. It needs a variable
// called `state` where it is used.
#define FIELD(name) \
  Field { #name, &state.name }

// A new string member is found by name only once it is listed here. TargetMoney is left out
// because the table holds strings.
std::vector<Field> fields_of(Christmas_GameManager& state) {
  return {FIELD(nail_shape),   FIELD(scene_name),  FIELD(blushon_name), FIELD(earing_name),  FIELD(necklace_name),
          FIELD(lens_name),    FIELD(lips_name),   FIELD(sticker_name), FIELD(eyebrow_name), FIELD(eyeshade_name),
          FIELD(eyelash_name), FIELD(making_name), FIELD(name),         FIELD(SceneName),    FIELD(pref)};
}

std::vector<Field> fields_of(GameManager& state) {
  return {FIELD(dress_name),       FIELD(skirt_name),      FIELD(top_name),
          FIELD(tunic_name),       FIELD(background_name), FIELD(underwear_name),
          FIELD(hair_name),        FIELD(hair_name1),      FIELD(earing_name),
          FIELD(shoe_name),        FIELD(hat_name),        FIELD(glasses_name),
          FIELD(muslimdress_name), FIELD(lips_name),       FIELD(eyes_name),
          FIELD(eyes_name1),       FIELD(brows_name),      FIELD(necklace_name),
          FIELD(hijab_name),       FIELD(scarf_name),      FIELD(irises_name),
          FIELD(fdecor_name),      FIELD(glove_name),      FIELD(bracelet1_name),
          FIELD(bracelet2_name),   FIELD(bag1_name),       FIELD(bag2_name),
          FIELD(bag3_name),        FIELD(bag4_name),       FIELD(pants_name),
          FIELD(skin_name),        FIELD(skin_name1),      FIELD(coat_name),
          FIELD(coat_name1),       FIELD(jackets_name),    FIELD(blush_name),
          FIELD(tights_name),      FIELD(socks_name),      FIELD(DressScene_Selection),
          FIELD(Char_No)};
}

#undef FIELD

template <class State>
std::string* field_of(std::string_view name) {
  // With "GameManager.lips_name", the Christmas_GameManager lookup finds neither its prefix nor a
  // field of that full name and gives null. The GameManager lookup then strips the prefix and
  // matches "lips_name".
  const std::string prefix = type_name(typeid(State)) + ".";
  if (name.starts_with(prefix)) name.remove_prefix(prefix.size());
  for (const Field& field : fields_of(State::Instance())) {
    if (field.name == name) return field.value;
  }
  return nullptr;
}

}  // namespace

std::string* state_field(std::string_view name) {
  std::string* field = field_of<Christmas_GameManager>(name);
  return field ? field : field_of<GameManager>(name);
}

}  // namespace pyxo
