/*
 * Bottles are filled, lifted and poured here, and their layers of liquid are drawn as scaled
 * sprites. Init stacks the layers and stores the bottle's home, from which lifting and putting
 * down take their targets. A pour is one coroutine: it moves beside the target, tilts, lets the
 * liquid flow, settles the amounts, reports, then swings upright and goes home. The steps run
 * strictly in turn, because the tilt is worked out from where the approach ended. The flow passes
 * through fractions of a unit, which settling rounds.
 */
#include "colouring/puzzle/holder.h"

#include <glm/gtc/quaternion.hpp>

#include "colouring/puzzle/level_manager.h"
#include "colouring/puzzle/sound.h"

namespace pyxo::colouring {
namespace {

constexpr float kLift = 0.5F;
constexpr float kLiftSpeed = 5;
constexpr float kTiltDegrees = 82;
/// Where the pouring lip goes, in the space of the bottle below it.
const Vec2 kDeliveryPoint{0, 5};

/// One part of a pour: half a second, in which `step` is told how far it has come.
Routine phase(SimpleRoutine::OnFrame<float> step) {
  return SimpleRoutine::MoveTowardsEnumerator(0, 1, std::move(step), {}, 2.F);
}

/// Halves go to the even neighbour.
float rounded(float units) { return std::nearbyint(units); }

void set_height(Object& object, float height) { object.set_scale(Vec3(object.scale().x, height, object.scale().z)); }

/// About the forward axis alone.
void set_angle(Object& object, float degrees) { object.set_rotation(Vec3(Vec2(object.rotation()), degrees)); }

}  // namespace

// An id without a colour throws from at before anything is assigned, so the old colour and id
// stay.
void Liquid::set_GroupId(int id) {
  _renderer->color = _bottomRenderer->color = _groupColors.at(id);
  _groupId = id;
}

// The cap replaces the lowest part of the body, which starts higher by the cap's size and is
// shorter by as much, so the upper edge stays at unit size times value. With a unit size of 1, a
// cap of 0.2 and a value of 3, the body starts at 0.2 and is 2.8 high.
void Liquid::set_Value(float value) {
  const bool capped = _isBottomLiquid && value > 0.9F;
  Object& body = _renderer->object();
  _bottomRenderer->object().set_active(capped);
  body.set_position(capped ? Vec3(body.position().x, _bottomRendererSize, body.position().z) : Vec3(0));
  set_height(body, _unitSize * value - (capped ? _bottomRendererSize : 0));
  _value = value;
}

void Liquid::set_IsBottomLiquid(bool bottom) {
  _isBottomLiquid = bottom;
  // The cap depends on the flag, so the same amount is laid out afresh.
  set_Value(_value);
}

float Holder::CurrentTotal() const {
  float total = 0;
  for (const Handle<Liquid>& liquid : _liquids) total += liquid->Value();
  return total;
}

bool Holder::IsFull() const { return rounded(CurrentTotal()) >= static_cast<float>(_maxValue); }

// Whether the whole top layer fits is not asked; flow_into moves only what there is room for.
bool Holder::takes_from(const Holder& source) const {
  return !IsFull() && source.TopLiquid() && (!TopLiquid() || TopLiquid()->GroupId() == source.TopLiquid()->GroupId());
}

void Holder::set_IsFront(bool front) {
  _isFront = front;
  for (SpriteRenderer* sprite : object().all_below<SpriteRenderer>()) {
    if (sprite != _liquidLine.get()) sprite->set_layer(front ? kBottlesFrontLayer : kBottlesLayer);
  }
}

// The bottle has to stand in its place before this call, because its present position becomes its
// home.
void Holder::Init(const std::vector<LiquidData>& liquidDatas) {
  if (Initialized) return;
  for (const LiquidData& data : liquidDatas) AddLiquid(data.groupId, data.value);
  OriginalPoint = object().world_position();
  PendingPoint = Vec2(OriginalPoint) + Vec2(0, kLift);
  Initialized = true;
}

void Holder::AddLiquid(int groupId, float value) {
  // Read before the new layer joins the stack, since it starts where the layers below end.
  const Vec2 top = GetTopPoint();
  auto& liquid = _liquidTemplate->object().copy_into(*_content).get<Liquid>();
  liquid.set_IsBottomLiquid(_liquids.empty());
  liquid.set_GroupId(groupId);
  liquid.object().set_world_position(Vec3(top, 0));
  liquid.set_Value(value);
  _liquids.emplace_back(liquid);
}

Vec3 Holder::GetTopPoint() const {
  float height = 0;
  for (const Handle<Liquid>& liquid : _liquids) height += liquid->Size();
  return object().to_world({0, height});
}

void Holder::StartPending() {
  if (IsPending) throw InvalidOperation("the bottle is lifted already");
  IsPending = true;
  set_IsFront(true);
  MoveTo(PendingPoint, kLiftSpeed);
  PlayClipIfCan(_popClip);
}

void Holder::ClearPending() {
  IsPending = false;
  set_IsFront(false);
  MoveTo(OriginalPoint, kLiftSpeed);
  PlayClipIfCan(_putClip);
}

void Holder::MoveTo(Vec2 point, float speed, Callback onFinished) {
  // Otherwise two routines would set the position at once, as when a bottle is put down while
  // still rising.
  StopMoveIfAlready();
  _moveRoutine = run(SimpleRoutine::RoutineEnumerator(MoveToEnumerator(point, speed), std::move(onFinished)));
}

Routine Holder::MoveToEnumerator(Vec2 toPoint, float speed) {
  const auto step = [this, from = object().world_position(), toPoint](float t) {
    object().set_world_position(glm::mix(from, Vec3(toPoint, 0), t));
  };
  return SimpleRoutine::MoveTowardsEnumerator(0, 1, step, {}, speed);
}

float Holder::GetSpeedForDistance(float distance) { return 5 / std::max(distance, 1e-4F); }

Routine Holder::hurry_to(Vec2 point) {
  StopMoveIfAlready();
  const float distance = glm::distance(Vec2(object().world_position()), point);
  // With at least 3 ways per second, long ways take a third of a second: 5 units would get a speed
  // of 1, and get 3.
  return MoveToEnumerator(point, std::max(GetSpeedForDistance(distance), 3.F));
}

Routine Holder::MoveNearToHolderForTransfer(const Holder& holder) {
  const float side = object().world_position().x > holder.object().world_position().x ? 1 : -1;
  return hurry_to(holder.object().to_world({side * std::abs(_transferNearOffset.x), _transferNearOffset.y}));
}

Routine Holder::MoveAndTransferLiquid(Handle<Holder> holder, Callback onLiquidTransferComplete) {
  IsPending = false;
  const Vec2 delivery = holder->object().to_world(kDeliveryPoint);
  if (!holder->takes_from(*this)) co_return;
  pouring_ = true;
  co_await MoveNearToHolderForTransfer(*holder);

  const Pose upright{object().world_position(), object().rotation().z};
  const bool rightwards = holder->object().world_position().x > upright.position.x;
  const Vec2 lip = (rightwards ? _rightSideDeliverPoint : _leftSideDeliverPoint)->world_position();
  const float angle = rightwards ? -kTiltDegrees : kTiltDegrees;
  const glm::quat turn = glm::angleAxis(glm::radians(angle), Vec3(0, 0, 1));
  // Turning the vector from lip to origin and adding the delivery point gives the origin that puts
  // the lip exactly there. An origin 0.5 left of the lip and 3 below it ends, after -82 degrees,
  // about 3.04 left of the delivery point and 0.08 above it.
  const Pose tilted{turn * Vec3(Vec2(upright.position) - lip, 0) + Vec3(delivery, 0), angle};
  co_await swing(upright, tilted);
  co_await flow_into(*holder, delivery);
  settle(*holder);
  if (onLiquidTransferComplete) onLiquidTransferComplete();

  co_await swing(tilted, upright);
  co_await ReturnToOriginalPoint();
  set_IsFront(false);
  pouring_ = false;
}

Routine Holder::swing(Pose from, Pose to) {
  return phase([this, from, to](float t) {
    set_angle(object().set_world_position(glm::mix(from.position, to.position, t)), std::lerp(from.angle, to.angle, t));
  });
}

Routine Holder::flow_into(Holder& target, Vec2 lip) {
  Liquid& from = *TopLiquid();
  // Three units over a bottle that holds 2 of 4: the room is 2, so 2 flow and 1 stays.
  const float amount = std::min(from.Value(), static_cast<float>(target._maxValue) - target.CurrentTotal());
  if (!target.TopLiquid()) target.AddLiquid(from.GroupId(), 0);
  Liquid& into = *target.TopLiquid();

  Object& stream = _liquidLine->object().set_active(true).set_world_position(lip);
  // Undoes the bottle's tilt, so that the stream hangs straight down.
  set_angle(stream, -object().rotation().z);
  set_height(stream, lip.y - target.object().world_position().y);
  _liquidLine->color = from.Renderer().color;
  PlaySound::PlaySfx(*_audio, _liquidTransferClip, true);

  // Both amounts are worked out from their starting values, so no error builds up over the frames.
  // The two layers have to outlive this phase; settle removes an emptied one only afterwards.
  return phase([&from, &into, amount, had = from.Value(), held = into.Value()](float t) {
    from.set_Value(had - amount * t);
    into.set_Value(held + amount * t);
  });
}

void Holder::settle(const Holder& target) {
  Liquid& left = *TopLiquid();
  // A remainder of up to 0.05 counts as nothing, and removing its layer bares the one below.
  if (left.Value() <= 0.05F) {
    left.object().destroy();
    _liquids.pop_back();
  } else {
    left.set_Value(rounded(left.Value()));
  }
  _audio->stop();
  _liquidLine->object().set_active(false);
  target.TopLiquid()->set_Value(rounded(target.TopLiquid()->Value()));
}

void Holder::PlayClipIfCan(const std::string& clip) const {
  if (AudioManager::IsSoundEnable() && !clip.empty()) PlaySound::PlaySfx(*_audio, clip, false);
}

std::optional<PressResponse> Holder::press_response() const {
  const Handle<LevelManager> manager = LevelManager::Instance();
  // The flag is false in the same states in which LevelManager ignores taps, and also when there
  // is no manager.
  return PressResponse{manager && manager->CurrentState == LevelManager::State::Playing && !manager->IsTransfer};
}

}  // namespace pyxo::colouring
