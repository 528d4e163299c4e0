#pragma once

#include <string>
#include <string_view>
#include <variant>

namespace pyxo {

/// The build indexes that code loads by number.
namespace scene_index {
inline constexpr int kSplash = 0;
inline constexpr int kMainMenu = 1;
inline constexpr int kHub = 2;
inline constexpr int kLoading = 3;
inline constexpr int kProductMenu = 4;
inline constexpr int kMarket = 5;
inline constexpr int kBlushMaker = 6;
inline constexpr int kEyeShadowMaker = 7;
inline constexpr int kLipstickMaker = 8;
inline constexpr int kMascaraMaker = 9;
inline constexpr int kNailPolishMaker = 10;
inline constexpr int kContestDressUp = 11;
inline constexpr int kPainting = 12;
inline constexpr int kKitchenHub = 13;
}  // namespace scene_index

/// A way through the loading scene.
struct Route {
  std::string_view name;
  std::string_view ad_label;
  std::variant<int, std::string_view> target;  ///< A build index or a scene's name.
};

/// Letter case matters: "Dressup" is the salon and "dressup" the Christmas dress-up.
const Route* find_route(std::string_view name);

/// Leaves the present scene through the loading scene, which goes on by the named route.
void leave_by_route(std::string route);

}  // namespace pyxo
