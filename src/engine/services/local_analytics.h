#pragma once

#include <filesystem>
#include <mutex>

#include "engine/services/services.h"

namespace engine {

/// Appends events to a file of JSON lines, and sends nothing anywhere.
class LocalAnalytics : public AnalyticsProvider {
 public:
  /// The file never grows beyond this: when it is full, its older half is dropped.
  static constexpr std::uintmax_t kMostBytes = 256 * 1024UL;

  /// Events are written only while `allowed` says so.
  LocalAnalytics(std::filesystem::path file, std::function<bool()> allowed)
      : file_(std::move(file)), allowed_(std::move(allowed)) {}

  void start(std::function<void(const std::optional<std::string>&)> answer) override;
  void log_event(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;

 private:
  void make_room_for(std::size_t bytes);

  std::filesystem::path file_;
  std::function<bool()> allowed_;
  std::mutex mutex_;
};

/// The "remote" values of the settings.
class LocalRemoteConfig : public RemoteConfigProvider {
 public:
  void configure(int fetch_timeout_ms, int minimum_fetch_interval_ms, std::function<void()> done) override;
  void fetch_and_activate(std::function<void(bool)> done) override;
  std::string value(const std::string& key) const override;
};

}  // namespace engine
