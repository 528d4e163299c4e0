/*
 * Holds analytics events back until the service has started. InitServices asks for the start, and
 * the service's answer sets the ready flag and raises the signal. Every form of LogEvent goes
 * through send, which checks that flag and does not queue what comes too early.
 */
#include "shell/analytics.h"

#include <atomic>

namespace pyxo {
namespace {

struct State {
  bool started = false;
  std::atomic<bool> ready = false;
  Signal<> on_ready;
};

void send(const std::string& name, const std::vector<AnalyticsParameter>& parameters, const std::string& details) {
  if (!ServicesStarter::IsReady()) return log::warning("LogEvent ---- TOOO SOON{}{}", name, details);
  services().analytics->log_event(name, parameters);
}

}  // namespace

void ServicesStarter::InitServices() {
  State& state = per_launch<State>();
  // The flag is set by the first call and stays set after a fault, so a failed start is not tried
  // again in the same launch.
  if (std::exchange(state.started, true)) return;
  services().analytics->start([&state](const std::optional<std::string>& fault) {
    if (fault) return log::error("The analytics service failed to initialise: {}", *fault);
    // Set before the signal is raised, so a listener that logs an event at once gets it through.
    state.ready = true;
    log::info("The analytics service is initialised");
    state.on_ready.raise();
  });
}

bool ServicesStarter::IsReady() { return per_launch<State>().ready; }

Signal<>& ServicesStarter::OnServicesReady() { return per_launch<State>().on_ready; }

void AnalyticsLog::LogEvent(const std::string& name) { send(name, {}, ""); }

void AnalyticsLog::LogEvent(const std::string& name, const std::string& parameterName,
                            const std::string& parameterValue) {
  send(name, {{parameterName, parameterValue}}, fmt::format(" - {} - {}", parameterName, parameterValue));
}

void AnalyticsLog::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
  send(name, parameters, fmt::format(" - {}", parameters.size()));
}

}  // namespace pyxo
