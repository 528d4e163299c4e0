/*
 * Turns the game's ad and consent requests into calls on the two providers and routes the
 * providers' events back. The handlers hear nothing until Init has subscribed them. A rewarded
 * request queues its callback with the number of the current scene visit, and the reward event
 * later empties that queue. An interstitial that closes or fails to load asks for the next one, so
 * a single first load keeps the chain going. Consent answers set an error flag and raise a signal
 * for listeners elsewhere.
 */
#include "shell/ads_controller.h"

#include <atomic>

#include "engine/services/settings.h"
#include "shell/analytics.h"

namespace pyxo {
namespace {

// A callback is good only for the visit in which it was asked for. If it was stored in visit 7 and
// the reward comes in visit 8, it is dropped, so it cannot touch objects of a scene that has been
// left.
struct PendingReward {
  unsigned scene_visit;
  std::function<void()> callback;
};

// The two values that consent answers write are atomic, because those answers may arrive on the
// service's own thread while the game reads them.
struct State {
  bool subscribed = false;
  std::vector<PendingReward> onRewardedVideo;
  std::atomic<bool> consent_error = false;
  std::atomic<PrivacyOptionsRequirement> privacy_options = PrivacyOptionsRequirement::Unknown;
  Signal<ConsentStatus> consent_updated;
};

State& state() { return per_launch<State>(); }
AdProvider& ads() { return *services().ads; }
ConsentProvider& consent() { return *services().consent; }

void InterstitialClosed() { AdsController::LoadInterstitial("closed"); }

void InterstitialFailed() { AdsController::LoadInterstitial("failed"); }

// A banner that loads or fails, and a video that fails to show, call for no answer.
void BannerAdLoaded() {}
void BannerAdFailed() {}
void RewardedVideoFailed() {}

void RewardedVideoAdRewardedEvent() {
  // The exchange empties the queue before a callback runs, so one that asks for another video adds
  // to a new queue and not to the one being walked. A single reward uses up every entry, those of
  // other visits included.
  for (const PendingReward& pending : std::exchange(state().onRewardedVideo, {})) {
    if (pending.scene_visit == scenes().visit()) guarded(typeid(AdsController), pending.callback);
  }
}

void OnImpressionDataReadyEvent(const Impression* impression) {
  if (!impression) return;
  // An impression without revenue data is still logged, with a value of 0.
  AnalyticsLog::LogEvent("ad_impression", {{"ad_platform", ads().platform_name()},
                                           {"ad_source", impression->network},
                                           {"ad_unit_name", impression->instance_name},
                                           {"ad_format", impression->ad_unit},
                                           {"currency", "USD"},
                                           {"value", impression->revenue.value_or(0)}});
}

void OnConsentInfoUpdated(const std::optional<std::string>& error) {
  if (error) {
    log::error("Consent update failed: {}", *error);
    state().consent_error = true;
  } else if (!consent().can_request_ads()) {
    // An error from the form sets the same flag as a failed update and raises the signal itself,
    // in addition to the raise that ends every update.
    consent().show_form_if_required([](const std::optional<std::string>& form_error) {
      if (!form_error) return;
      log::error("Consent gathering failed: {}", *form_error);
      state().consent_error = true;
      state().consent_updated.raise(consent().status());
    });
  }
  state().consent_updated.raise(consent().status());
}

void show_banner(BannerSize size, BannerPosition position) {
  ads().load_banner(size, position);
  ads().display_banner();
  ads().load_banner(size, position);
}

}  // namespace

void AdsController::Init() {
  ads().init(settings().appKey, {AdFormat::Interstitial, AdFormat::RewardedVideo, AdFormat::Banner});
  // The exchange returns the old flag, so a later call initialises the provider again but stops
  // here. A second set of handlers would log each impression twice.
  if (std::exchange(state().subscribed, true)) return;
  ads().interstitial_closed.subscribe(InterstitialClosed);
  ads().interstitial_load_failed.subscribe(InterstitialFailed);
  ads().banner_loaded.subscribe(BannerAdLoaded);
  ads().banner_load_failed.subscribe(BannerAdFailed);
  ads().rewarded.subscribe(RewardedVideoAdRewardedEvent);
  ads().rewarded_show_failed.subscribe(RewardedVideoFailed);
  ads().impression.subscribe(OnImpressionDataReadyEvent);
}

void AdsController::RequestConsent() {
  // Cleared before the request and not after it, since the answer may come from another thread and
  // its failure would then be wiped out.
  state().consent_error = false;
  consent().update(OnConsentInfoUpdated);
}

void AdsController::ShowPrivacyOptionsForm() {
  consent().show_privacy_options([](const std::optional<std::string>& error) {
    // On an error the stored requirement keeps its previous value.
    if (error) return log::error("ShowPrivacyOptionsForm failed: {}", *error);
    state().privacy_options = consent().privacy_options_requirement();
  });
}

void AdsController::LoadInterstitial(std::string_view /*id*/) { ads().load_interstitial(); }

void AdsController::ShowInterstitial(std::string_view /*id*/) {
  // Without a loaded ad the call only logs: it neither waits for one nor starts a load.
  if (!IsInterstitialLoaded()) return log::warning("AdsController - Interstitial ad is not ready");
  ads().show_interstitial();
}

bool AdsController::IsInterstitialLoaded() { return ads().interstitial_ready(); }

void AdsController::ShowBanner(std::string_view /*id*/, BannerPosition position) {
  show_banner(BannerSize::Standard, position);
}

void AdsController::ShowMREC(std::string_view /*id*/) { show_banner(BannerSize::MediumRectangle, BannerPosition::Top); }

void AdsController::DestroyBanner(std::string_view /*id*/) { ads().destroy_banner(); }

void AdsController::HideAllAds() { ads().hide_banner(); }

void AdsController::ShowRewardedVideo(int /*id*/, std::function<void()> onRewarded) {
  if (!IsRewardedVideoLoaded()) return log::warning("AdsController - Rewarded video ad is not available");
  // Queued before the video is shown, so the callback is already in place whenever the reward
  // arrives.
  state().onRewardedVideo.push_back({scenes().visit(), std::move(onRewarded)});
  ads().show_rewarded_video();
}

void AdsController::ShowRewardedVideo(int /*id*/) {
  if (IsRewardedVideoLoaded()) ads().show_rewarded_video();
}

void AdsController::LoadRewardedVideo() { ads().load_rewarded_video(); }

bool AdsController::IsRewardedVideoLoaded() { return ads().rewarded_video_available(); }

bool AdsController::ConsentError() { return state().consent_error; }

Signal<ConsentStatus>& AdsController::OnConsentUpdated() { return state().consent_updated; }

// Asks the provider afresh, whereas PrivacyOptionsRequired reads the copy stored when the privacy
// form last ended without an error.
PrivacyOptionsRequirement AdsController::PrivacyOptionsRequirementStatusValue() {
  return consent().privacy_options_requirement();
}

bool AdsController::PrivacyOptionsRequired() { return state().privacy_options == PrivacyOptionsRequirement::Required; }

// The provider is told of both pausing and resuming; the rest is for resuming only. An
// interstitial is shown if one is loaded, then the old banner is destroyed and a new one asked for
// at the top.
void AdsController::onApplicationPause(bool pause) {
  ads().set_application_paused(pause);
  if (pause) return;
  ShowOpenAppAd();
  DestroyBanner("resume");
  ShowBanner("resume", BannerPosition::Top);
}

void BannerCalling_Script::on_start() {
  AdsController::DestroyBanner("BannerCalling_Script");
  AdsController::ShowBanner("banner calling", BannerPosition::Top);
}

}  // namespace pyxo
