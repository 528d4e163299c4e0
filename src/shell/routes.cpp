/*
 * Ties route names to scenes and sends the player to them by way of the loading scene. The chosen
 * name waits in the Christmas game manager while the scenes change, and the loading scene then
 * looks it up here.
 */
#include "shell/routes.h"

#include "shell/game_state.h"

namespace pyxo {
namespace {

using namespace scene_index;

// The search takes the first exact match, so a name may stand here only once. Ad labels may
// repeat: "makeup" and "nails" both have "0".
constexpr Route kRoutes[] = {
    {"makeup", "0", kContestDressUp},
    {"making", "1", kProductMenu},
    {"kitchen", "2", kKitchenHub},
    {"lipstick", "3", kLipstickMaker},
    {"mascara", "4", kMascaraMaker},
    {"nails", "0", kNailPolishMaker},
    {"blushon", "1", kBlushMaker},
    {"eyeshade", "2", kEyeShadowMaker},
    {"home", "3", kMainMenu},
    {"Makeup_selection", "4", kProductMenu},
    {"dressup", "0", "ChristmasDressUp"},
    {"Dressup", "1", "CharSelectionScene"},
    {"compare_character", "2", "ContestCompare"},
    {"selection", "3", kHub},
    {"MakeUp", "4", "MakeUpScene"},
    {"market", "3", kMarket},
    {"paint", "3", kPainting},
    {"coloring", "3", "ColoingGame"},
};

}  // namespace

// Gives null for an unknown name, so the result has to be tested before use.
const Route* find_route(std::string_view name) {
  const Route* route = std::ranges::find(kRoutes, name, &Route::name);
  return route == std::end(kRoutes) ? nullptr : route;
}

void leave_by_route(std::string route) {
  Christmas_GameManager::Instance().scene_name = std::move(route);
  load_scene(kLoading);
}

}  // namespace pyxo
