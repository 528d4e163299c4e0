/*
 * Acts as an ad network by means of flags, counters and timed posts. Answers to load and show
 * requests are posted to the main thread, so they come after the asking call, while view_changed
 * is raised at once. Interstitials and videos share the one full_screen_ slot, which begin fills
 * and finish empties.
 */
#include "engine/services/house_ads.h"

#include <algorithm>
#include <utility>

#include "engine/core/clock.h"
#include "engine/core/journal.h"
#include "engine/core/mailbox.h"
#include "engine/services/settings.h"

namespace engine {
namespace {

/// The game asks again as soon as a load fails, so failing takes a while.
constexpr double kSecondsToFail = 5;

std::string unit_of(BannerSize size) { return size == BannerSize::Standard ? "banner" : "mrec"; }
std::string unit_of(AdFormat format) { return format == AdFormat::Interstitial ? "interstitial" : "rewarded"; }

void note(std::string_view verb, std::string_view unit) { Journal::note("ad", fmt::format("{} {}", verb, unit)); }

}  // namespace

void HouseAds::init(const std::string& /*app_key*/, const std::vector<AdFormat>& formats) { formats_ = formats; }

bool HouseAds::offers(AdFormat format) const {
  // A format that was not passed to init is not offered, whatever the settings say.
  if (std::ranges::count(formats_, format) == 0) return false;
  if (format == AdFormat::Banner) return settings().banner_ads;
  return format == AdFormat::Interstitial ? settings().interstitial_ads : settings().rewarded_ads;
}

void HouseAds::set_application_paused(bool paused) { note(paused ? "pause" : "resume", "all"); }

void HouseAds::load_interstitial() {
  note("load", "interstitial");
  // A request while a load is under way joins it, so that however often the game asks, one answer is on its way.
  if (std::exchange(interstitial_loading_, true)) return;
  // Read at the time of the request, so a setting changed during the wait does not alter this
  // answer.
  const bool offered = offers(AdFormat::Interstitial);
  const auto answer = [this, offered] {
    // Cleared before the failure signal, so a handler that loads again starts a new load and does
    // not join this one.
    interstitial_loading_ = false;
    if (offered) {
      interstitial_loaded_ = true;
    } else {
      interstitial_load_failed.raise();
    }
  };
  // Success raises no signal; it shows only in interstitial_ready.
  main_thread().post(answer, offered ? 0 : kSecondsToFail);
}

void HouseAds::show_interstitial() {
  if (!interstitial_ready()) return;
  // Each load is good for one showing.
  interstitial_loaded_ = false;
  begin(AdFormat::Interstitial, kInterstitialSeconds);
}

// There is nothing to fetch: a video is available whenever it is offered and no full-screen ad is
// open.
void HouseAds::load_rewarded_video() { note("load", "rewarded"); }

void HouseAds::show_rewarded_video() {
  if (rewarded_video_available()) return begin(AdFormat::RewardedVideo, kRewardedSeconds);
  main_thread().post([this] { rewarded_show_failed.raise(); });
}

void HouseAds::begin(AdFormat format, double seconds) {
  const int card = cards_++;
  full_screen_ = {format, card, game_clock().real_time + seconds};
  set_paused(true);
  view_changed.raise();
  report(unit_of(format), card);
  // The card number ties the timer to its ad. If card 3 is closed early and card 4 opens, the
  // timer of card 3 finds card 4 and leaves it alone.
  const auto run_out = [this, card] {
    if (full_screen_ && full_screen_->card == card) finish(true);
  };
  main_thread().post(run_out, seconds);
}

void HouseAds::finish(bool watched_to_the_end) {
  if (!full_screen_) return;
  const AdFormat format = full_screen_->format;
  // Emptied before the signals, so their handlers find no ad open.
  full_screen_.reset();
  set_paused(false);
  view_changed.raise();
  note("close", unit_of(format));
  // An interstitial reports its closing whether it ran out or was closed early; a video raises its
  // reward only if it ran out.
  if (format == AdFormat::Interstitial) {
    main_thread().post([this] { interstitial_closed.raise(); });
  } else if (watched_to_the_end) {
    note("reward", "rewarded");
    rewarded.raise();
  }
}

void HouseAds::load_banner(BannerSize size, BannerPosition position) {
  note("load", unit_of(size));
  // The number is raised during the call, not in the post. After two quick loads the first answer
  // holds 1, finds 2 and drops out; destroy_banner voids a pending load in the same way.
  main_thread().post([=, this, request = ++banner_request_] {
    if (request != banner_request_) return;
    if (!offers(AdFormat::Banner)) return banner_load_failed.raise();
    banner_ = {size, position, cards_++};
    announce_banner();
    banner_loaded.raise();
  });
}

void HouseAds::display_banner() {
  // A repeated call changes nothing, so one showing is not reported twice.
  if (!std::exchange(displayed_, true)) announce_banner();
}

void HouseAds::announce_banner() {
  // Loading and displaying may come in either order; the impression is reported once both have
  // happened.
  if (displayed_ && banner_) report(unit_of(banner_->size), banner_->card);
  view_changed.raise();
}

void HouseAds::hide_banner() {
  note("hide", "banner");
  // The banner itself is kept, so display_banner can show the same card again.
  displayed_ = false;
  view_changed.raise();
}

void HouseAds::destroy_banner() {
  note("destroy", "banner");
  ++banner_request_;
  banner_.reset();
  displayed_ = false;
  view_changed.raise();
}

void HouseAds::report(const std::string& unit, int card) {
  note("show", unit);
  const Impression shown{platform_name(), fmt::format("card {}", card), unit, std::nullopt};
  // The post holds its own copy, because the signal passes a pointer and the local is gone by
  // then.
  main_thread().post([this, shown] { impression.raise(&shown); });
}

}  // namespace engine
