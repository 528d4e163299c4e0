/*
 * Runs the hub's list of tiles. At the start it opens the tiles whose saved key is 1 and scrolls
 * the list to its far position and back. For a locked tile, ShowRewardedVideo remembers the tile
 * and the reward leads to CompleteMethod, which saves the key that the next start will read. The
 * other buttons leave by a route, a scene load or a link.
 */
#include "shell/hub.h"

#include "shell/ads_controller.h"
#include "shell/links.h"
#include "shell/music.h"
#include "shell/routes.h"

namespace pyxo {
namespace {

// The name must equal the scene object's own, since it is used both to find the tile and to
// recognise it after a video.
struct LockedTile {
  std::string_view name;
  const char* key;
};

constexpr LockedTile kLockedTiles[] = {{"ColoringPuzzle", "newgame1"}, {"PaintColor", "newgame2"}};

void unlock(Object& tile) {
  tile.get<Button>().set_enabled(true);
  tile.child(1).set_active(false);
}

}  // namespace

Handlers Pyxo_Makeup_Main_Selection_Script::handlers() {
  return {HANDLER(Makeup_btn),     HANDLER(PlayColoringGame),
          HANDLER(paintgame),      HANDLER(ShowRewardedVideo),
          HANDLER(CompleteMethod), HANDLER(more),
          HANDLER(HomeBtn)};
}

Routine Pyxo_Makeup_Main_Selection_Script::opening() {
  background_music().play_if_silent();
  for (const LockedTile& tile : kLockedTiles) {
    if (saved().get_int(tile.key) == 1) unlock(find(tile.name));
  }
  co_await seconds(0.2);
  run(AutoScroll(selection, 0, 1, 0.5));
  // Each AutoScroll waits 0.5 s and then glides for 0.5 s. The second is started 0.7 s after the
  // first, so its glide begins at about 1.2 s, when the first has ended at about 1.0 s.
  co_await seconds(0.7);
  run(AutoScroll(selection, 1, 0, 0.5));
}

void Pyxo_Makeup_Main_Selection_Script::Makeup_btn() { leave_by_route("Makeup_selection"); }

// Nothing happens when no hand-over function is set or when it returns false.
void Pyxo_Makeup_Main_Selection_Script::PlayColoringGame() const {
  // The hand-over asks for the puzzle's scene at once, but the later request for the loading scene wins.
  if (hand_over_next_level && hand_over_next_level()) leave_by_route("coloring");
}

void Pyxo_Makeup_Main_Selection_Script::paintgame() {
  log::info("Paint Game");
  leave_by_route("paint");
}

void Pyxo_Makeup_Main_Selection_Script::ShowRewardedVideo() {
  // Kept now because the reward comes later, when another object may be selected.
  obj = selected_object().parent();
  // Capturing `this` relies on AdsController dropping the callback once the scene visit has
  // changed.
  AdsController::ShowRewardedVideo(1, [this] { CompleteMethod(); });
}

void Pyxo_Makeup_Main_Selection_Script::CompleteMethod() const {
  for (const LockedTile& tile : kLockedTiles) {
    if (obj->name() != tile.name) continue;
    saved().set(tile.key, 1);
    unlock(*obj);
  }
}

void Pyxo_Makeup_Main_Selection_Script::more() { open_link(Link::SecondPublisher); }

Routine Pyxo_Makeup_Main_Selection_Script::HomeBtn() {
  co_await seconds(0.2);
  load_scene("Pyxo_Makeup_MainMenu");
}

}  // namespace pyxo
