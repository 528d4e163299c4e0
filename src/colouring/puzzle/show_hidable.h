#pragma once

#include "colouring/puzzle/simple_routine.h"
#include "colouring/puzzle/singleton.h"

namespace pyxo::colouring {

/// Plays a panel's two animations: its object, which has a canvas group, fades while its card swells or shrinks.
class PanelAnimator : public Component {
 public:
  enum class State { Show, Hide };

  Handle<Object> card;
  float speed = 1;

  void Play(State state, float normalized_time = 0);
  /// Whether that animation is the present one, and all but over.
  bool has_played(State state) const { return state_ == state && normalized_time_ >= 0.99F; }

  void on_frame() override;

 private:
  void pose() const;

  State state_ = State::Show;
  float normalized_time_ = 1;
};

enum class ShowState { ShowAnimation, Show, HideAnimation, Hide };

class IShowHideable {
 public:
  using Callback = SimpleRoutine::Callback;

  virtual ~IShowHideable() = default;

  virtual bool Showing() const = 0;
  /// These throw `InvalidOperation` when the panel is showing already, or is hidden already.
  virtual void Show(bool animate, Callback completed) = 0;
  virtual void Hide(bool animate, Callback completed) = 0;
};

/// The base of the puzzle's panels. A panel shows while its object is active.
class ShowHidable : public Component, public IShowHideable {
 public:
  static constexpr PanelAnimator::State SHOW_HASH = PanelAnimator::State::Show;
  static constexpr PanelAnimator::State HIDE_HASH = PanelAnimator::State::Hide;

  Signal<ShowHidable&, bool> ShowStateChanged;
  Handle<PanelAnimator> anim;
  /// Active exactly while the panel is.
  std::vector<Handle<Object>> dependObjects;

  ShowState CurrentShowState() const { return currentShowState; }
  bool Showing() const final { return object().active(); }
  void set_Showing(bool showing);

  void Show(bool animate, Callback completed) final;
  void Hide(bool animate, Callback completed) final;
  void Open() { Show(true, {}); }
  void Exit() { Hide(true, {}); }

  Handlers handlers() override { return {HANDLER(Open), HANDLER(Exit)}; }
  void on_enable() override;
  void on_disable() override;

 protected:
  virtual void OnShowCompleted() {}
  virtual void OnHideCompleted() {}

 private:
  void set_state(ShowState state);
  void play_then(PanelAnimator::State animation, Callback finish);

  ShowState currentShowState = ShowState::Hide;
  Handle<SimpleRoutine> waiter_;
};

/// A question or a piece of news. It answers once for each opening, as it begins to close.
class PopUpPanel : public ShowHidable {
 public:
  struct ViewModel {
    struct Button {
      std::string Title;
      SimpleRoutine::Callback Callback;
    };

    std::string Title;
    std::string Message;
    std::vector<Button> Buttons;
  };

  Handle<Label> _titleTxt;
  Handle<Label> _messageTxt;
  /// They carry their own captions.
  std::vector<Handle<Button>> _buttons;

  void ShowAsConfirmation(std::string title, std::string message, const std::function<void(bool)>& callback);
  void ShowAsInfo(std::string title, std::string message, Callback onClose = {});

  const ViewModel& MViewModel() const { return _mViewModel; }
  void set_MViewModel(ViewModel model);
  void OnClickButton(const Callback& action);

  Handlers handlers() override;

 private:
  void present(ViewModel model);

  ViewModel _mViewModel;
};

/// Keeps the pop-up across scenes.
class SharedUIManager : public Singleton<SharedUIManager> {
 public:
  Handle<colouring::PopUpPanel> _popUpPanel;

  static colouring::PopUpPanel& PopUpPanel() { return *Instance()->_popUpPanel; }

 protected:
  void OnInit() override;
};

class TutorialPanel : public ShowHidable {};

class LoadingPanel : public ShowHidable {
 public:
  float Speed() const { return anim->speed; }
  void set_Speed(float speed) { anim->speed = speed; }
};

}  // namespace pyxo::colouring
