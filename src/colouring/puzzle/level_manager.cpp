/*
 * A level runs here from its bottles to its win. on_create fetches the chosen level and lays out
 * the bottles; after that a press on a bottle lifts it, puts it down or pours into it. When a pour
 * has settled, Wait looks for a finished bottle, takes it out of _holders, makes it a can and ties
 * it to its region of the picture. OverTheGame records the win and raises LevelCompleted.
 * CurrentState and IsTransfer decide whether presses count.
 */
#include "colouring/puzzle/level_manager.h"

#include <set>

#include "colouring/puzzle/scene_loading.h"
#include "colouring/puzzle/sound.h"
#include "colouring/puzzle/spray.h"
#include "engine/input/collider.h"

namespace pyxo::colouring {
namespace {

/// Only the body of a liquid that fills its bottle is scaled this high.
constexpr float kFullBodyHeight = 2.8F;

/// One that is being poured out again does not count: its liquid finishes the bottle that it goes to.
bool finished(const Handle<Holder>& holder) {
  // The count comes first, as it ensures that there is a top layer to ask. The height is unit size
  // times amount, less any cap, so changing those sizes changes what passes as full.
  return holder->Liquids().size() == 1 && !holder->pouring() &&
         holder->TopLiquid()->Renderer().object().scale().y >= kFullBodyHeight;
}

void turn_into_can(const Holder& bottle) {
  const Liquid& paint = *bottle.TopLiquid();
  bottle._drag->get<Drag>().set_enabled(true);
  bottle._drag->get<BoxCollider2D>().set_enabled(true);
  bottle._spray->set_active(true);
  bottle._sprayInput->renderer().color = bottle._sprayColorInside->renderer().color =
      paint._groupColors.at(paint.GroupId());
}

}  // namespace

Signal<>& LevelManager::LevelCompleted() {
  struct Events {
    Signal<> completed;
  };
  return per_launch<Events>().completed;
}

void LevelManager::on_create() {
  SceneInstance::on_create();
  const LoadGameData data = GameManagerColoing::LoadGameData();
  GameMode = data.GameMode;
  Level = data.Level;
  levelNum = Level.no;
  // CurrentState stays None on this path, so on_frame ignores presses.
  if (Level.map.empty()) return load_scene(LoadSceneUtility::kMenu);
  LoadLevel();
  CurrentState = State::Playing;
}

std::vector<Vec2> LevelManager::PositionsForHolders(int count, float& expectWidth) const {
  const float d = _minXDistanceBetweenHolders;
  std::vector<Vec2> points;
  const auto add_row = [&](int length, float rise) {
    for (int i = 0; i < length; ++i) {
      // Centres the row: four bottles at a distance of 1 stand at -1.5, -0.5, 0.5 and 1.5.
      points.push_back(Vec2(object().world_position()) + Vec2((i - (length - 1) / 2.0) * d, rise - 1));
    }
  };

  if (count <= kLongestRow) {
    // Fewer than four bottles still get the width of four, so the camera does not close in
    // further.
    expectWidth = d * static_cast<float>(std::max(count, 4));
    add_row(count, 0);
  } else {
    // Seven bottles make 4 above and 3 below, and a width of five distances. The rows end up a
    // third of the height apart.
    const int top = (count + 1) / 2;
    expectWidth = d * static_cast<float>(top + 1);
    const float height = expectWidth / (kScreenSize.x / kScreenSize.y);
    add_row(top, height / 6);
    add_row(count - top, -height / 6);
  }
  return points;
}

void LevelManager::LoadLevel() {
  float width = 0;
  const std::vector<Vec2> points = PositionsForHolders(static_cast<int>(Level.map.size()), width);
  _camera->half_height = camera_size_for(width);
  for (std::size_t i = 0; const std::vector<LiquidData>& liquids : Level.LiquidDataMap()) {
    auto& holder = _holderTemplate->object().copy_into(*holderParent).set_position(points[i++]).get<Holder>();
    holder.Init(liquids);
    _holders.emplace_back(holder);
  }
}

void LevelManager::on_frame() {
  if (CurrentState != State::Playing || !input().pointer().pressed) return;
  const Collider* touched = overlap_point(_camera->screen_to_world(input().pointer().screen));
  if (auto* holder = touched ? touched->object().try_get<Holder>() : nullptr) OnClickHolder(*holder);
}

void LevelManager::OnClickHolder(Holder& holder) {
  if (IsTransfer) return;
  const auto lifted = std::ranges::find_if(_holders, [](const Handle<Holder>& each) { return each->IsPending; });
  Holder* selected = lifted == _holders.end() ? nullptr : lifted->get();

  if (!selected || selected == &holder) {
    // An empty bottle cannot be selected, so a selected one has liquid to pour.
    if (holder.TopLiquid()) holder.IsPending ? holder.ClearPending() : holder.StartPending();
  } else if (!holder.takes_from(*selected)) {
    // The selection passes to the tapped bottle. That one is not empty, since an empty bottle
    // takes any colour.
    selected->ClearPending();
    holder.StartPending();
  } else {
    // Set before the routine starts and cleared once it has ended, with the bottle home again.
    // CheckAndGameOver comes earlier, as soon as the amounts are settled.
    IsTransfer = true;
    run(SimpleRoutine::RoutineEnumerator(selected->MoveAndTransferLiquid(holder, [this] { CheckAndGameOver(); }),
                                         [this] { IsTransfer = false; }));
  }
}

bool LevelManager::all_sorted() const {
  std::set<int> colours;
  // Inserting a colour fails if another bottle has it already, so two bottles with 2 units of pink
  // each are not sorted. Empty bottles pass.
  return std::ranges::all_of(_holders, [&](const Handle<Holder>& holder) {
    const Liquid* top = holder->TopLiquid();
    return !top || (holder->Liquids().size() == 1 && colours.insert(top->GroupId()).second);
  });
}

void LevelManager::CheckAndGameOver() {
  run(Wait());
  if (all_sorted()) log::info("Xong 1 chai");
}

Routine LevelManager::Wait() {
  co_await seconds(1);
  const auto found = std::ranges::find_if(_holders, finished);
  if (found == _holders.end()) co_return;
  // Copied first, because erasing invalidates the iterator.
  const Handle<Holder> bottle = *found;
  log::info("{}", bottle->object().name());
  // Once out of the list, the bottle is not found again by the Wait that follows a later pour.
  _holders.erase(found);
  bottle->object().get<BoxCollider2D>().set_enabled(false);
  // The can's home is where it first stands, so a bottle that has just been lifted is put down before.
  if (bottle->IsPending) bottle->ClearPending();
  co_await until([&] { return !bottle->moving(); });
  turn_into_can(*bottle);

  const Handle<ColorPercentage> region = pic->region_of(bottle->TopLiquid()->GroupId());
  region->bottleColor = bottle->TopLiquid()->colorScaler;
  region->holder = bottle;
  // The region blinks, to show where this colour belongs.
  region->manager->clear_instantly();
  co_await seconds(0.5);
  region->manager->fill_instantly();
  co_await seconds(0.5);
  region->checkStart = true;
  // The can joins the region's inputs only when the blink is over, so it is no input yet while the
  // region is cleared and filled.
  region->manager->inputs.push_back(bottle->_sprayInput);
}

Routine LevelManager::OverTheGame() {
  if (CurrentState != State::Playing) co_await next_frame();
  co_await seconds(1);
  PlayClipIfCan(_winClip);
  // The state is set and the win recorded before the signal is raised, so its listeners run after
  // both.
  CurrentState = State::Over;
  ResourceManager::CompleteLevel(GameMode, Level.no);
  LevelCompleted().raise();
}

void LevelManager::PlayClipIfCan(const std::string& clip) {
  if (AudioManager::IsSoundEnable() && !clip.empty()) PlaySound::play(clip);
}

void LevelManager::OnClickUndo() {
  log::info("UNDO :{}", _undoStack.size());
  // Popping an empty std::stack is undefined, so HaveUndo has to be asked first.
  if (CurrentState == State::Playing && HaveUndo()) _undoStack.pop();
}

}  // namespace pyxo::colouring
