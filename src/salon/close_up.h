#pragma once

#include "shell/prelude.h"

/// A character as the makeup scene shows her: a sprite of her head and shoulders, with these children.
namespace pyxo::salon::close_up {

inline constexpr int kHair = 0;      ///< Its own child shows the same sprite.
inline constexpr int kEyes = 1;      ///< Its own child is an overlay for the open eyes.
inline constexpr int kEyebrows = 2;  ///< Its own child is a second pair.
inline constexpr int kSticker = 3;
inline constexpr int kBlush = 4;
inline constexpr int kLips = 6;
inline constexpr int kEyeShadow = 7;

/// What a character wears until something else is chosen.
struct Defaults {
  const char* hair;
  const char* eyebrows;
  Vec2 eyebrow_place;
};

inline const Defaults& defaults_of(int character) {
  static const std::array<Defaults, 4> kDefaults{{
      {"Makeup_Hair/Hair_12", "EyeBrowFolder/EyeBrow_2", {0.051, 0.636}},
      {"Makeup_Hair/Hair_13", "EyeBrowFolder/EyeBrow_3", {0.045, 0.636}},
      {"Makeup_Hair/Hair_4", "EyeBrowFolder/EyeBrow_9", {0.045, 0.646}},
      {"Makeup_Hair/Hair_10", "EyeBrowFolder/EyeBrow_3", {0.045, 0.636}},
  }};
  return kDefaults.at(character - 1);
}

inline std::string open_eyes(int character) { return fmt::format("Half_Char{0}/EyesOpen_HalfChar{0}", character); }
inline std::string shut_eyes(int character) { return fmt::format("Half_Char{0}/HalfChar{0}_CloseEye", character); }
inline std::string lipstick_folder(int character) { return fmt::format("Char{}_Lipsticks/", character); }

}  // namespace pyxo::salon::close_up
