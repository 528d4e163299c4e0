#pragma once

#include "colouring/puzzle/level.h"
#include "colouring/puzzle/simple_routine.h"

namespace pyxo::colouring {

inline constexpr std::string_view kBottlesLayer = "Bottles";
inline constexpr std::string_view kBottlesFrontLayer = "BottlesFront";

/// One layer of one colour in a bottle. Its origin is the middle of its lower edge.
class Liquid : public Component {
 public:
  /// The body, one unit high before it is scaled, and the rounded cap below a bottle's lowest layer.
  Handle<SpriteRenderer> _renderer;
  Handle<SpriteRenderer> _bottomRenderer;
  float _bottomRendererSize = 0;
  float _unitSize = 1;
  /// What the spray drains.
  Handle<Object> colorScaler;
  std::vector<Color> _groupColors;

  int GroupId() const { return _groupId; }
  void set_GroupId(int id);
  /// The amount, in units.
  float Value() const { return _value; }
  void set_Value(float value);
  bool IsBottomLiquid() const { return _isBottomLiquid; }
  void set_IsBottomLiquid(bool bottom);
  SpriteRenderer& Renderer() const { return *_renderer; }
  float Size() const { return _value * _unitSize; }

 private:
  int _groupId = 0;
  float _value = 0;
  bool _isBottomLiquid = false;
};

/// A bottle: a stack of liquids that can be lifted and poured. Its origin is where the lowest liquid begins.
class Holder : public Component {
 public:
  using Callback = SimpleRoutine::Callback;

  int _maxValue = kBottleCapacity;
  std::string _popClip;
  std::string _putClip;
  std::string _liquidTransferClip;
  Handle<AudioSource> _audio;
  Handle<Liquid> _liquidTemplate;
  Handle<Object> _content;
  Handle<Object> _leftSideDeliverPoint;
  Handle<Object> _rightSideDeliverPoint;
  /// Where the bottle waits before it tilts, in the space of the one that it pours into.
  Vec2 _transferNearOffset{};
  /// The stream. It hangs from its origin, and is one world unit long before it is scaled.
  Handle<SpriteRenderer> _liquidLine;
  // What a finished bottle needs to be a spray can.
  Handle<Object> _drag;
  Handle<Object> _spray;
  Handle<Object> _sprayInput;
  Handle<Object> _sprayColorInside;

  /// Selected and lifted.
  bool IsPending = false;
  bool Initialized = false;
  Vec2 PendingPoint{};
  Vec3 OriginalPoint{};

  int MAXValue() const { return _maxValue; }
  const std::vector<Handle<Liquid>>& Liquids() const { return _liquids; }
  Liquid* TopLiquid() const { return _liquids.empty() ? nullptr : _liquids.back().get(); }
  float CurrentTotal() const;
  bool IsFull() const;
  /// Whether it has room for the top of another bottle, and is empty or has the same colour on top.
  bool takes_from(const Holder& source) const;
  bool IsFront() const { return _isFront; }
  void set_IsFront(bool front);
  /// On its way up or down.
  bool moving() const { return _moveRoutine.running(); }
  bool pouring() const { return pouring_; }

  /// Only the first call counts.
  void Init(const std::vector<LiquidData>& liquidDatas);
  void AddLiquid(int groupId, float value);
  Vec3 GetTopPoint() const;

  void StartPending();
  void ClearPending();
  /// These speeds are whole ways per second.
  void MoveTo(Vec2 point, float speed, Callback onFinished = {});
  Routine MoveToEnumerator(Vec2 toPoint, float speed);
  void StopMoveIfAlready() { _moveRoutine.stop(); }
  static float GetSpeedForDistance(float distance);

  /// The callback comes when the liquid has moved, while the bottle is still tilted.
  Routine MoveAndTransferLiquid(Handle<Holder> holder, Callback onLiquidTransferComplete);
  Routine MoveNearToHolderForTransfer(const Holder& holder);
  Routine ReturnToOriginalPoint() { return hurry_to(OriginalPoint); }

  void PlayClipIfCan(const std::string& clip) const;

  std::optional<PressResponse> press_response() const override;

 private:
  struct Pose {
    Vec3 position;
    float angle;
  };

  Routine hurry_to(Vec2 point);
  Routine swing(Pose from, Pose to);
  Routine flow_into(Holder& target, Vec2 lip);
  void settle(const Holder& target);

  std::vector<Handle<Liquid>> _liquids;
  RoutineHandle _moveRoutine;
  bool _isFront = false;
  bool pouring_ = false;
};

}  // namespace pyxo::colouring
