/*
 * Lets the player colour a picture by carrying spray cans over its scratch cards. GameController
 * picks the picture for the level and hands it to the level manager. Each region's ColorPercentage
 * follows its card's progress, drains the bottle's colour and retires the can when little is left
 * unpainted; the last region to finish starts the end of the game. Drag carries a can and sends it
 * home.
 */
#include "colouring/puzzle/spray.h"

#include "colouring/puzzle/level_manager.h"
#include "colouring/puzzle/sound.h"
#include "engine/input/collider.h"

namespace pyxo::colouring {

void ColorPercentage::on_start() {
  manager = object().get<ScratchCard>();
  manager->brush_scale = {1, 1};
  // The sprite's name is the id itself: a sprite named 7 makes this the region of colour 7.
  const std::optional<int> id = parse_int(manager->sprite_name());
  if (!id) throw Missing(fmt::format(R"(the sprite of "{}" is not named for a colour id)", object().path()));
  colorId = *id;
  manager->progress.subscribe(*this, [this](float per) { Percentage(per); });
}

void ColorPercentage::Percentage(float per) {
  if (!checkStart) return;
  bottleColor->set_scale(Vec3(1, per, 0));
  if (per > 0.1F || isCompleted) return;

  // Set before the card is cleared, so that a progress report caused by the clearing cannot finish
  // the region a second time.
  isCompleted = true;
  manager->clear_instantly();
  retire_can();
  LevelManager& level = *LevelManager::Instance();
  if (level.pic->complete()) run(level.OverTheGame());
}

void ColorPercentage::retire_can() const {
  for (const SpriteRenderer* sprite : holder->object().all_below<SpriteRenderer>()) sprite->object().fade_to(0.5, 0.5);
  auto& drag = holder->_drag->get<Drag>();
  drag.put_back();
  drag.object().get<BoxCollider2D>().set_enabled(false);
  // Only the Drag component goes; the can stays in view, and the glide home that put_back began
  // moves its object.
  drag.destroy();
}

ColorPercentage& DrawPic::region_of(int color_id) const {
  for (const Handle<ScratchCard>& card : scratchCards) {
    if (auto& region = card->object().get<ColorPercentage>(); region.colorId == color_id) return region;
  }
  throw Missing(fmt::format(R"("{}" has no region for the colour {})", object().name(), color_id));
}

bool DrawPic::complete() const {
  return std::ranges::all_of(
      scratchCards, [](const Handle<ScratchCard>& card) { return card->object().get<ColorPercentage>().isCompleted; });
}

void Drag::on_start() {
  PointerDrag::on_start();
  pos = home_ = object().world_position();
}

void Drag::on_disable() {
  // The looping source outlives the scene.
  if (held() && PlaySound::Instance()) PlaySound::Instance()->gamePlaySoundLoop->stop();
}

void Drag::grabbed() {
  // It may have been caught on its way home.
  tweens().kill_all_of(object());
  // SetMouseUp glides to pos, so a can caught halfway must aim for its home again and not for the
  // place where it was caught.
  pos = home_;
  show_held(true);
  PlaySound::play(bottle()._popClip);
}

// Passing false keeps a loop that is already sounding from starting over with each movement.
void Drag::dragged() { PlaySound::PlaySfx(*PlaySound::Instance()->gamePlaySoundLoop, dragSound, false); }

void Drag::put_back() {
  PlaySound::play(bottle()._putClip);
  PlaySound::Instance()->gamePlaySoundLoop->stop();
  SetMouseUp();
}

void Drag::SetMouseUp() {
  show_held(false);
  object().move_in_world_to(pos, 0.5).ease(Ease::Linear);
}

void Drag::show_held(bool held) const {
  sprayColor->set_active(held);
  for (Visual* sprite : object().all_below<Visual>()) sprite->set_layer(held ? kBottlesFrontLayer : kBottlesLayer);
}

void GameController::on_start() {
  LevelManager& level = *LevelManager::Instance();
  if (level.CurrentState == LevelManager::State::None) return;
  // Level 1 takes index 0. A level of 0 would wrap round to a huge index, which the range check
  // below turns into Missing.
  const auto index = static_cast<std::size_t>(level.levelNum - 1);
  if (index >= drawPics.size() || index >= refPics.size()) {
    throw Missing(fmt::format("level {} has no picture", level.levelNum));
  }
  level.pic = drawPics[index];
  level.pic->object().set_active(true);
  refPics[index]->set_active(true);
}

void GameController::RefPanelOpen() const {
  PlaySound::play(referenePanelAppear);
  show_reference(true);
}

void GameController::CloseReferencePanel() const {
  PlaySound::click();
  show_reference(false);
}

void GameController::show_reference(bool shown) const {
  referencePanelBG->set_active(shown);
  referencePanel->set_active(shown);
}

}  // namespace pyxo::colouring
