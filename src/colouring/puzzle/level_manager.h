#pragma once

#include <stack>

#include "colouring/puzzle/holder.h"
#include "colouring/puzzle/level_store.h"

namespace pyxo::colouring {

class DrawPic;

struct MoveData {
  Handle<Holder> FromHolder;
  Handle<Holder> ToHolder;
  Handle<colouring::Liquid> Liquid;
};

/// Runs a level: it lays the bottles out, turns taps into pours and finished bottles into spray cans, and records
/// the win. Sorting alone wins nothing; the picture has to be sprayed.
class LevelManager : public SceneInstance<LevelManager> {
 public:
  enum class State { None, Playing, Over };

  /// With more bottles than this there are two rows.
  static constexpr int kLongestRow = 6;

  static Signal<>& LevelCompleted();

  float _minXDistanceBetweenHolders = 1;
  Handle<Camera> _camera;
  Handle<Holder> _holderTemplate;
  Handle<Object> holderParent;
  std::string _winClip;
  Handle<DrawPic> pic;

  int levelNum = 0;
  colouring::GameMode GameMode = GameMode::Easy;
  colouring::Level Level;
  State CurrentState = State::None;
  /// A pour is running.
  bool IsTransfer = false;
  /// The bottles that are still in play, top row first.
  std::vector<Handle<Holder>> _holders;

  void on_create() override;
  void on_frame() override;

  void LoadLevel();
  /// Places in the space of `holderParent`, and the width that the camera has to allow for them.
  std::vector<Vec2> PositionsForHolders(int count, float& expectWidth) const;
  static float camera_size_for(float expectWidth) { return expectWidth * 1.3F * 1080 / 2400; }

  void OnClickHolder(Holder& holder);
  void CheckAndGameOver();
  Routine Wait();
  Routine OverTheGame();
  static void PlayClipIfCan(const std::string& clip);

  /// No move is ever recorded, so there is never one to take back.
  void OnClickUndo();
  bool HaveUndo() const { return !_undoStack.empty(); }

 private:
  bool all_sorted() const;

  std::stack<MoveData> _undoStack;
};

}  // namespace pyxo::colouring
