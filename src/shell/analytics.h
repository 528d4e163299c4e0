#pragma once

#include <string>
#include <vector>

#include "engine/services/services.h"
#include "shell/prelude.h"

namespace pyxo {

/// Starts the analytics and remote-configuration service, once, before the first scene.
class ServicesStarter {
 public:
  static void InitServices();
  /// May be asked from any thread.
  static bool IsReady();
  /// Raised once, on the main thread. Never, if the service fails to start.
  static Signal<>& OnServicesReady();
};

/// Sends analytics events, from any thread. One that comes before the service is ready is dropped with a warning.
class AnalyticsLog {
 public:
  static void LogEvent(const std::string& name);
  static void LogEvent(const std::string& name, const std::string& parameterName, const std::string& parameterValue);
  static void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters);
};

}  // namespace pyxo
