#pragma once

#include "engine/services/services.h"

namespace engine {

/// Ads that need no network: cards of the game's own. This class keeps their state and timing; a component of
/// the game draws them from it, and calls `close` for the cross.
class HouseAds : public AdProvider {
 public:
  static constexpr double kInterstitialSeconds = 2;
  static constexpr double kRewardedSeconds = 5;

  struct Banner {
    BannerSize size;
    BannerPosition position;
    int card;  ///< Counts up with every ad, so that the pictures can take turns.
  };
  struct FullScreen {
    AdFormat format;
    int card;
    double ends;  ///< In real time.
  };

  /// What is to be seen now. The game is paused under a full-screen ad.
  std::optional<Banner> banner() const { return displayed_ ? banner_ : std::nullopt; }
  const std::optional<FullScreen>& full_screen() const { return full_screen_; }
  /// Ends the full-screen ad early; a video then gives no reward.
  void close() { finish(false); }
  /// Raised inside the call that changes what is to be seen, so that what is drawn never lags behind it.
  Signal<> view_changed;

  std::string platform_name() const override { return "house"; }
  void init(const std::string& app_key, const std::vector<AdFormat>& formats) override;
  void set_application_paused(bool paused) override;
  void load_interstitial() override;
  bool interstitial_ready() const override { return interstitial_loaded_ && !full_screen_; }
  void show_interstitial() override;
  void load_rewarded_video() override;
  bool rewarded_video_available() const override { return offers(AdFormat::RewardedVideo) && !full_screen_; }
  void show_rewarded_video() override;
  void load_banner(BannerSize size, BannerPosition position) override;
  void display_banner() override;
  void hide_banner() override;
  void destroy_banner() override;

 private:
  bool offers(AdFormat format) const;
  void begin(AdFormat format, double seconds);
  void finish(bool watched_to_the_end);
  void announce_banner();
  void report(const std::string& unit, int card);

  std::vector<AdFormat> formats_;
  std::optional<Banner> banner_;
  std::optional<FullScreen> full_screen_;
  int cards_ = 0;
  int banner_request_ = 0;  ///< Only the answer to the latest request counts.
  bool displayed_ = false;
  bool interstitial_loading_ = false;
  bool interstitial_loaded_ = false;
};

}  // namespace engine
