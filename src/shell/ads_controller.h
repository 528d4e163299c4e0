#pragma once

#include <functional>
#include <string_view>

#include "engine/services/services.h"
#include "shell/prelude.h"

namespace pyxo {

/// The game's only way to the ad and consent services. Every `id` is a label for the reader and is not used.
/// Nothing here looks at the remove-ads keys.
class AdsController {
 public:
  /// May be called again: the handlers are subscribed only once.
  static void Init();
  static void RequestConsent();
  static void ShowPrivacyOptionsForm();

  static void LoadInterstitial(std::string_view id);
  static void ShowInterstitial(std::string_view id);
  static void ShowOpenAppAd() { ShowInterstitial("OpenAppAd"); }
  static bool IsInterstitialLoaded();

  static void ShowBanner(std::string_view id, BannerPosition position);
  static void ShowMREC(std::string_view id);
  static void DestroyBanner(std::string_view id);
  /// Hides the banner until the next one is asked for, and nothing else.
  static void HideAllAds();

  /// Keeps `onRewarded` for the next reward, provided that a video is shown and the present scene lasts.
  static void ShowRewardedVideo(int id, std::function<void()> onRewarded);
  static void ShowRewardedVideo(int id);
  static void LoadRewardedVideo();
  static bool IsRewardedVideoLoaded();

  /// The consent update or its form has failed. Set on whichever thread the service answers.
  static bool ConsentError();
  /// Raised after each consent answer, on the service's thread.
  static Signal<ConsentStatus>& OnConsentUpdated();
  static PrivacyOptionsRequirement PrivacyOptionsRequirementStatusValue();
  static bool PrivacyOptionsRequired();

  static void onApplicationPause(bool pause);
};

/// Asks for a fresh top banner when its scene starts.
class BannerCalling_Script : public Component {
 public:
  void on_start() override;
};

}  // namespace pyxo
