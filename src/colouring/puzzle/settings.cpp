/*
 * Backs the settings panel, the sound button, the rating prompt and the puzzle's consent panel.
 * The panel's switches flip flags of `PlaySound` and save them, whereas `SoundButton` works on a
 * separate flag of `AudioManager`. The rating prompt weighs two saved values against the number of
 * games, and the consent panel takes its link from GameSettings.json.
 */
#include "colouring/puzzle/settings.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "colouring/puzzle/level_store.h"
#include "colouring/puzzle/sound.h"
#include "engine/core/files.h"
#include "engine/services/services.h"
#include "shell/links.h"

namespace pyxo::colouring {
namespace {

// Both keys are in players' saves: under a new name, those who have rated would be asked again.
constexpr const char* kRatedKey = "Rated";
constexpr const char* kNextRatingKey = "Rating_NEXT_MIN_COUNT";

// What is saved is whether the thing is off, so true means silence and a visible mark.
void flip(OffSwitch& flag, Object& off_mark) {
  flag.off = !flag.off;
  off_mark.set_active(flag.off);
  PrefManager::SetBool(flag.key, flag.off);
}

}  // namespace

// A field that is absent from the file keeps its default, but one of the wrong type still throws.
// The names in the file must match the members.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AdNetworkSetting, enable, bannerId, interstitialId, rewardedAdId)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AdsSettings, iosAdNetworkSetting, androidAdNetworkSetting,
                                                minAndMaxGameOversBetweenInterstitialAds)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PrivatePolicySetting, enable, url)

Handlers Setting::handlers() {
  // These two names are overloaded, so a lambda picks the version without an argument, which uses
  // the panel's own mark.
  return {{"SoundControl", [this] { SoundControl(); }},
          {"MusicControl", [this] { MusicControl(); }},
          HANDLER(VibrationiControl),
          HANDLER(RateUs),
          HANDLER(PrivacyPolicy),
          HANDLER(MoreGames)};
}

void Setting::on_start() {
  offSoundButton->set_active(PlaySound::isStopTheVolume().off);
  offMusicButton->set_active(PlaySound::isStopTheMusic().off);
  offVibrationButton->set_active(PlaySound::isStopTheVibration().off);
}

void Setting::SoundControl(Object& button) { flip(PlaySound::isStopTheVolume(), button); }

void Setting::MusicControl(Object& button) {
  flip(PlaySound::isStopTheMusic(), button);
  // Comes after the flip, so that it runs with the flag's new value.
  PlaySound::Instance()->PlayMusic(PlaySound::Instance()->bgGameplay);
}

void Setting::VibrationControl(Object& button) { flip(PlaySound::isStopTheVibration(), button); }

void Setting::RateUs() { open_link(Link::StorePage); }

void Setting::PrivacyPolicy() { open_link(Link::MenuPrivacy); }

void Setting::MoreGames() { open_link(Link::Publisher); }

void SoundButton::on_create() {
  _button = object().get<Button>();
  _button->clicked.subscribe(*this, [] { AudioManager::set_IsSoundEnable(!AudioManager::IsSoundEnable()); });
}

void SoundButton::on_enable() {
  // The flag may have changed while the button was disabled and not subscribed, so the picture is
  // brought up to date first.
  show(AudioManager::IsSoundEnable());
  AudioManager::SoundStateChanged().subscribe(*this, [this](bool enabled) { show(enabled); });
}

void SoundButton::on_disable() { AudioManager::SoundStateChanged().unsubscribe(*this); }

void SoundButton::show(bool enabled) const {
  _button->object().renderer().sprite = _soundEnableAndDisableSprites[enabled ? 0 : 1];
}

GameSettings GameSettings::Default() {
  try {
    // A missing file is read as an empty text, which does not parse, so it too ends in the handler
    // below and gives the defaults.
    const auto file = nlohmann::json::parse(read_file(assets_folder() / "GameSettings.json").value_or(""));
    return {file.value("iosAppId", ""), file.value("adsSettings", AdsSettings()),
            file.value("privatePolicySetting", PrivatePolicySetting())};
  } catch (const nlohmann::json::exception& fault) {
    log::error("GameSettings.json is malformed: {}", fault.what());
    return {};
  }
}

bool RatingButton::Rated() { return PrefManager::GetBool(kRatedKey); }

void RatingButton::set_Rated(bool rated) { PrefManager::SetBool(kRatedKey, rated); }

void RatingButton::OpenUrl() {
  open_link(Link::StorePage);
  // Opening the page is what counts as having rated; whether the player does so is not known here.
  set_Rated(true);
}

bool RatingPopUp::Available() {
  // The comparison is strict: with the default of 5, the prompt is first offered at a count of 6.
  return !RatingButton::Rated() && NEXT_MIN_COUNT() < GameManagerColoing::TOTAL_GAME_COUNT();
}

int RatingPopUp::NEXT_MIN_COUNT() { return PrefManager::GetInt(kNextRatingKey, 5); }

void RatingPopUp::set_NEXT_MIN_COUNT(int count) { PrefManager::SetInt(kNextRatingKey, count); }

Handlers RatingPopUp::handlers() {
  return ShowHidable::handlers() + Handlers{HANDLER(OnClickRate), HANDLER(OnClickLater)};
}

void RatingPopUp::OnClickRate() {
  RatingButton::OpenUrl();
  Exit();
}

void RatingPopUp::OnClickLater() {
  constexpr int kGames = 50;
  // After 12 games the limit becomes 62, so the prompt returns at 63. The cap is applied before
  // the addition, which therefore cannot overflow.
  set_NEXT_MIN_COUNT(std::min(GameManagerColoing::TOTAL_GAME_COUNT(), std::numeric_limits<int>::max() - kGames) +
                     kGames);
  Exit();
}

// Without a usable settings file, `enable` is false and the button stays hidden.
void ConsentPanel::on_create() { _privatePolicyBtn->set_active(GameSettings::Default()._privatePolicySetting.enable); }

Handlers ConsentPanel::handlers() {
  return ShowHidable::handlers() + Handlers{HANDLER(OnClickPrivacy), HANDLER(OnClickYes), HANDLER(OnClickNo)};
}

void ConsentPanel::OnClickPrivacy() { open_url(GameSettings::Default()._privatePolicySetting.url); }

}  // namespace pyxo::colouring
