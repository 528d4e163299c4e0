#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/signal.h"

/// The seams to the world outside the game. No provider answers inside the call that asked.
namespace engine {

enum class AdFormat { Interstitial, RewardedVideo, Banner };
enum class BannerSize { Standard, MediumRectangle };
enum class BannerPosition { Top, Bottom };

struct Impression {
  std::string network;
  std::string instance_name;
  std::string ad_unit;
  std::optional<double> revenue;
};

class AdProvider {
 public:
  virtual ~AdProvider() = default;

  virtual std::string platform_name() const = 0;
  virtual void init(const std::string& app_key, const std::vector<AdFormat>& formats) = 0;
  virtual void set_application_paused(bool paused) = 0;

  virtual void load_interstitial() = 0;
  virtual bool interstitial_ready() const = 0;
  virtual void show_interstitial() = 0;

  virtual void load_rewarded_video() = 0;
  virtual bool rewarded_video_available() const = 0;
  virtual void show_rewarded_video() = 0;

  virtual void load_banner(BannerSize size, BannerPosition position) = 0;
  virtual void display_banner() = 0;
  virtual void hide_banner() = 0;
  virtual void destroy_banner() = 0;

  /// Raised on the main thread.
  Signal<> interstitial_closed;
  Signal<> interstitial_load_failed;
  Signal<> banner_loaded;
  Signal<> banner_load_failed;
  Signal<> rewarded;
  Signal<> rewarded_show_failed;
  /// Raised on any thread, and possibly without data.
  Signal<const Impression*> impression;
};

enum class ConsentStatus { Unknown, Required, Obtained };
enum class PrivacyOptionsRequirement { Unknown, NotRequired, Required };

/// Its answers may come on any thread.
class ConsentProvider {
 public:
  /// Is given a message when something went wrong.
  using Answer = std::function<void(const std::optional<std::string>& error)>;

  virtual ~ConsentProvider() = default;

  virtual void update(Answer answer) = 0;
  virtual ConsentStatus status() const = 0;
  virtual bool can_request_ads() const = 0;
  virtual void show_form_if_required(Answer closed) = 0;
  virtual void show_privacy_options(Answer closed) = 0;
  virtual PrivacyOptionsRequirement privacy_options_requirement() const = 0;
};

struct AnalyticsParameter {
  std::string name;
  std::variant<std::string, double> value;
};

class AnalyticsProvider {
 public:
  virtual ~AnalyticsProvider() = default;

  /// Checks that the service, and remote configuration with it, can run. The answer comes on the main thread,
  /// with the name of what is wrong if it cannot.
  virtual void start(std::function<void(const std::optional<std::string>& fault)> answer) = 0;
  /// May be called from any thread.
  virtual void log_event(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
};

/// Its answers come on the main thread.
class RemoteConfigProvider {
 public:
  virtual ~RemoteConfigProvider() = default;

  virtual void configure(int fetch_timeout_ms, int minimum_fetch_interval_ms, std::function<void()> done) = 0;
  virtual void fetch_and_activate(std::function<void(bool succeeded)> done) = 0;
  /// Empty when there is none.
  virtual std::string value(const std::string& key) const = 0;
};

/// The machine that the game runs on.
class Device {
 public:
  virtual ~Device() = default;

  virtual bool network_reachable() const = 0;
  virtual void browse(const std::string& url) = 0;
};

struct Services {
  std::shared_ptr<AdProvider> ads;
  std::shared_ptr<ConsentProvider> consent;
  std::shared_ptr<AnalyticsProvider> analytics;
  std::shared_ptr<RemoteConfigProvider> remote_config;
  std::shared_ptr<Device> device;
};

Services& services();

/// Opens an http or https address in the browser. Any other gets a warning and is not opened.
void open_url(const std::string& url);

}  // namespace engine
