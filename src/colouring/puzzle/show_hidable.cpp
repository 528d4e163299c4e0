/*
 * Opens and closes the puzzle's panels and asks questions in a pop-up. `Show` and `Hide` set the
 * state, start the animation and leave the rest to a `SimpleRoutine` that waits for its end;
 * without an animation they finish within the call. The object stays active while it is closing,
 * so a panel still counts as showing until its state is `Hide`.
 */
#include "colouring/puzzle/show_hidable.h"

namespace pyxo::colouring {

void PanelAnimator::Play(State state, float normalized_time) {
  state_ = state;
  normalized_time_ = normalized_time;
  pose();
}

void PanelAnimator::on_frame() {
  // At speed 1, opening takes 0.3 seconds and closing 0.15.
  const float length = state_ == State::Show ? 0.3F : 0.15F;
  normalized_time_ = std::min(normalized_time_ + speed * game_clock().frame_time / length, 1.F);
  pose();
}

void PanelAnimator::pose() const {
  const bool showing = state_ == State::Show;
  // How far open the panel is: a closing at 0.25 gives 0.75. `OutBack` rises above 1 on the way,
  // so the card briefly grows past its full size.
  const float there = showing ? normalized_time_ : 1 - normalized_time_;
  object().get<CanvasGroup>().alpha = eased(Ease::OutCubic, there);
  if (card) card->set_scale(std::lerp(0.8F, 1.F, showing ? eased(Ease::OutBack, there) : there));
}

void ShowHidable::set_Showing(bool showing) {
  if (showing == Showing()) return;
  // Switched before the signal is raised, so that listeners find `Showing` already changed.
  object().set_active(showing);
  ShowStateChanged.raise(*this, showing);
}

void ShowHidable::set_state(ShowState state) {
  // An animation that is cut short never reaches its end.
  if (waiter_) waiter_->StopRoutineManually();
  currentShowState = state;
  if (state != ShowState::HideAnimation) set_Showing(state != ShowState::Hide);
}

void ShowHidable::play_then(PanelAnimator::State animation, Callback finish) {
  // `Play` must come before the wait, because it sets the time back to 0. An animator left at the
  // end of the same animation would otherwise count as finished at once.
  anim->Play(animation);
  waiter_ = SimpleRoutine::Create(&object());
  waiter_->WaitUntil([this, animation] { return anim->has_played(animation); }, std::move(finish));
}

void ShowHidable::Show(bool animate, Callback completed) {
  if (Showing()) throw InvalidOperation(fmt::format(R"("{}" is showing already)", object().name()));
  set_state(ShowState::ShowAnimation);
  const auto finish = [this, completed = std::move(completed)] {
    set_state(ShowState::Show);
    OnShowCompleted();
    if (completed) completed();
  };
  if (animate && anim) return play_then(SHOW_HASH, finish);
  // The last closing may have left the animator faded out, so it is put straight into its open
  // pose.
  if (anim) anim->Play(SHOW_HASH, 1);
  finish();
}

void ShowHidable::Hide(bool animate, Callback completed) {
  // Calling this while the panel is opening or closing is allowed. It stops the waiting routine,
  // and the `completed` of the call it interrupts is never run.
  if (!Showing()) throw InvalidOperation(fmt::format(R"("{}" is hidden already)", object().name()));
  set_state(ShowState::HideAnimation);
  const bool animated = animate && anim;
  const auto finish = [this, animated, completed = std::move(completed)] {
    set_state(ShowState::Hide);
    if (animated) OnHideCompleted();
    if (completed) completed();
  };
  animated ? play_then(HIDE_HASH, finish) : finish();
}

void ShowHidable::on_enable() {
  for (const Handle<Object>& dependant : dependObjects) dependant->set_active(true);
}

void ShowHidable::on_disable() {
  for (const Handle<Object>& dependant : dependObjects) {
    // A dependant may be gone before the panel is.
    if (dependant) dependant->set_active(false);
  }
}

Handlers PopUpPanel::handlers() {
  const auto answer = [this](int button) { OnClickButton(_mViewModel.Buttons.at(button).Callback); };
  return ShowHidable::handlers() + Handlers{{"OnClickButton", answer}};
}

void PopUpPanel::ShowAsConfirmation(std::string title, std::string message, const std::function<void(bool)>& callback) {
  // The order matters, as the buttons carry their own captions: `_buttons[0]` must read as the
  // refusal and `_buttons[1]` as the consent.
  present({std::move(title), std::move(message), {{"No", [callback] { callback(false); }}, {"Yes", [callback] {
                                                                                              callback(true);
                                                                                            }}}});
}

void PopUpPanel::ShowAsInfo(std::string title, std::string message, Callback onClose) {
  present({std::move(title), std::move(message), {{"Ok", std::move(onClose)}}});
}

void PopUpPanel::present(ViewModel model) {
  // An answer comes while the pop-up is closing, and may lead straight to the next one.
  if (Showing() && CurrentShowState() == ShowState::HideAnimation) Hide(false, {});
  set_MViewModel(std::move(model));
  // Throws if an earlier question is still open and unanswered.
  Open();
}

void PopUpPanel::set_MViewModel(ViewModel model) {
  _titleTxt->text = model.Title;
  _messageTxt->text = model.Message;
  if (model.Buttons.size() > _buttons.size()) throw InvalidOperation("Too Many Buttons");
  for (int i = 0; i < std::ssize(_buttons); ++i) {
    // News has one button, so the first is switched on and the others off. The index given to each
    // is the one `handlers` looks up in the model.
    _buttons[i]->object().set_active(i < std::ssize(model.Buttons));
    _buttons[i]->actions = {{object(), "OnClickButton", i}};
  }
  _mViewModel = std::move(model);
}

void PopUpPanel::OnClickButton(const Callback& action) {
  // Ignores a second click during the closing animation, which would answer twice.
  if (CurrentShowState() == ShowState::HideAnimation) return;
  // Closing comes first, so that an answer that asks the next question finds this one closing or
  // closed; otherwise `Open` would throw.
  Exit();
  // A copy, since the action may replace the model that holds it.
  if (const Callback answer = action) answer();
}

void SharedUIManager::OnInit() {
  // A question belongs to the scene that asked it.
  scenes().unloaded.subscribe(*this, [this] {
    // No animation and no callback: the question goes away unanswered.
    if (_popUpPanel->Showing()) _popUpPanel->Hide(false, {});
  });
}

}  // namespace pyxo::colouring
