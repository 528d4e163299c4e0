/*
 * Stands in for the ad, consent, analytics and remote config providers. Calls and events are
 * written down as text for a test to compare, while callbacks handed in by the game are kept in
 * public fields. The test then sets the plain fields, raises the ad events or calls a kept
 * callback to decide when the service answers and with what. A callback field is empty until the
 * game has asked, and calling it then throws.
 */
#pragma once

#include <thread>

#include "engine/core/mailbox.h"
#include "engine/services/services.h"
#include "shell/prelude.h"

// Providers that answer only when a test makes them, and as it makes them.
namespace pyxo {

// The work is over when this returns, so a test may read plain variables that it changed. An
// exception that leaves the work ends the process.
inline void on_another_thread(const std::function<void()>& work) { std::thread(work).join(); }

struct FakeAds : AdProvider {
  std::vector<std::string> calls;
  // Answers for interstitials and videos alike.
  bool ready = false;

  std::string platform_name() const override { return "fake"; }
  void init(const std::string& key, const std::vector<AdFormat>& /*formats*/) override {
    calls.push_back("init " + key);
  }
  void set_application_paused(bool paused) override { calls.emplace_back(paused ? "pause" : "resume"); }
  void load_interstitial() override { calls.emplace_back("load interstitial"); }
  bool interstitial_ready() const override { return ready; }
  void show_interstitial() override { calls.emplace_back("show interstitial"); }
  void load_rewarded_video() override { calls.emplace_back("load video"); }
  bool rewarded_video_available() const override { return ready; }
  void show_rewarded_video() override { calls.emplace_back("show video"); }
  void load_banner(BannerSize size, BannerPosition /*position*/) override {
    // The position is not recorded, and any size but the standard one counts as "mrec".
    calls.emplace_back(size == BannerSize::Standard ? "load banner" : "load mrec");
  }
  void display_banner() override { calls.emplace_back("display"); }
  void hide_banner() override { calls.emplace_back("hide"); }
  void destroy_banner() override { calls.emplace_back("destroy"); }
};

struct FakeConsent : ConsentProvider {
  Answer updated;
  Answer form_closed;

  void update(Answer answer) override { updated = std::move(answer); }
  ConsentStatus status() const override { return ConsentStatus::Required; }
  bool can_request_ads() const override { return false; }
  // Shares its field with the privacy options below, so the later request replaces the earlier
  // callback.
  void show_form_if_required(Answer closed) override { form_closed = std::move(closed); }
  void show_privacy_options(Answer closed) override { form_closed = std::move(closed); }
  PrivacyOptionsRequirement privacy_options_requirement() const override { return PrivacyOptionsRequirement::Required; }
};

struct FakeAnalytics : AnalyticsProvider {
  std::function<void(const std::optional<std::string>&)> started;
  /// Each as "name parameter=value ...".
  std::vector<std::string> events;

  void start(std::function<void(const std::optional<std::string>&)> answer) override { started = std::move(answer); }
  void log_event(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override {
    std::string& line = events.emplace_back(name);
    for (const AnalyticsParameter& parameter : parameters) {
      // A parameter "value" that holds 0.25 adds " value=0.25".
      std::visit([&](const auto& value) { line += fmt::format(" {}={}", parameter.name, value); }, parameter.value);
    }
  }
};

struct FakeRemoteConfig : RemoteConfigProvider {
  std::function<void(bool)> fetched;
  std::string forced_version;

  // Answers by itself, through the main thread's queue, unlike the fetch, which waits for the
  // test.
  void configure(int /*timeout*/, int /*interval*/, std::function<void()> done) override { main_thread().post(done); }
  void fetch_and_activate(std::function<void(bool)> done) override { fetched = std::move(done); }
  std::string value(const std::string& key) const override {
    return key == "forced_version_android" ? forced_version : "";
  }
};

}  // namespace pyxo
