#pragma once

#include <array>

#include "colouring/puzzle/show_hidable.h"

namespace pyxo::colouring {

/// The settings panel: three switches, each with a mark that shows while it is off, and three links.
class Setting : public Component {
 public:
  Handle<Object> offSoundButton;
  Handle<Object> offMusicButton;
  Handle<Object> offVibrationButton;

  void on_start() override;
  Handlers handlers() override;

  void SoundControl() const { SoundControl(*offSoundButton); }
  void MusicControl() const { MusicControl(*offMusicButton); }
  void VibrationiControl() const { VibrationControl(*offVibrationButton); }
  static void SoundControl(Object& button);
  static void MusicControl(Object& button);
  static void VibrationControl(Object& button);
  static void RateUs();
  static void PrivacyPolicy();
  static void MoreGames();
};

/// Switches `AudioManager`'s flag, and shows it on the image of its button.
class SoundButton : public Component {
 public:
  std::array<const Sprite*, 2> _soundEnableAndDisableSprites{};

  void on_create() override;
  void on_enable() override;
  void on_disable() override;

 private:
  void show(bool enabled) const;

  Handle<Button> _button;
};

struct AdNetworkSetting {
  bool enable = false;
  std::string bannerId;
  std::string interstitialId;
  std::string rewardedAdId;
};

/// Nothing goes by these: the ad service has its own settings.
struct AdsSettings {
  AdNetworkSetting iosAdNetworkSetting;
  AdNetworkSetting androidAdNetworkSetting;
  std::array<int, 2> minAndMaxGameOversBetweenInterstitialAds{};
};

struct PrivatePolicySetting {
  bool enable = false;
  std::string url;
};

struct DailyRewardSetting {
  bool enable = false;
  std::vector<int> rewards;
};

struct LeadersboardSetting {
  bool enable = false;
  std::string leadersboardId;
};

struct GameSettings {
  std::string _iosAppId;
  AdsSettings _adsSettings;
  PrivatePolicySetting _privatePolicySetting;

  /// Reads assets/GameSettings.json anew.
  static GameSettings Default();
};

/// Opens the game's store page. The button on its object calls `OnPointerClick`.
class RatingButton : public Component {
 public:
  static bool Rated();
  static void set_Rated(bool rated);
  static void OpenUrl();

  Handlers handlers() override { return {{"OnPointerClick", OpenUrl}}; }
};

class RatingPopUp : public ShowHidable {
 public:
  static bool Available();
  /// The prompt is offered after more games than this.
  static int NEXT_MIN_COUNT();
  static void set_NEXT_MIN_COUNT(int count);

  Handlers handlers() override;
  void OnClickRate();
  void OnClickLater();
};

/// Either answer only closes it; the consent that counts is the shell's.
class ConsentPanel : public ShowHidable {
 public:
  Handle<Object> _privatePolicyBtn;

  void on_create() override;
  Handlers handlers() override;

  static void OnClickPrivacy();
  void OnClickYes() { Exit(); }
  void OnClickNo() { Exit(); }
};

}  // namespace pyxo::colouring
