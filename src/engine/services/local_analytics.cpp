/*
 * Writes analytics events to a local file and answers remote configuration from the settings. An
 * event becomes one line of JSON, built outside the lock; under the lock the file is trimmed if
 * need be and the line appended.
 */
#include "engine/services/local_analytics.h"

#include <ctime>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/core/journal.h"
#include "engine/core/mailbox.h"
#include "engine/services/settings.h"

namespace engine {

void LocalAnalytics::start(std::function<void(const std::optional<std::string>&)> answer) {
  // Posted twice over, so that the first scene has had its first frame.
  main_thread().post([answer = std::move(answer)] { main_thread().post([answer] { answer(std::nullopt); }); });
}

void LocalAnalytics::log_event(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
  Journal::note("analytics", name);
  // Asked for each event, so a changed answer counts from the next one. The journal gets its note
  // either way.
  if (!allowed_()) return;

  using Json = nlohmann::ordered_json;
  Json event{{"time", std::time(nullptr)}, {"event", name}, {"parameters", Json::object()}};
  for (const AnalyticsParameter& parameter : parameters) {
    std::visit([&](const auto& value) { event["parameters"][parameter.name] = value; }, parameter.value);
  }
  // Invalid UTF-8 is replaced, where the default handler would throw. Line breaks inside strings
  // are escaped, so an event stays on one line.
  const std::string line = event.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';

  // Held over both steps, so no other thread can append between the trimming and the write.
  const std::lock_guard lock(mutex_);
  make_room_for(line.size());
  std::ofstream(file_, std::ios::app) << line;
}

void LocalAnalytics::make_room_for(std::size_t bytes) {
  std::error_code failure;
  const std::uintmax_t size = std::filesystem::file_size(file_, failure);
  // If the size cannot be read, as when there is no file yet, nothing is trimmed.
  if (failure || size + bytes <= kMostBytes) return;
  const std::string all = read_file(file_).value_or("");
  // The limit is 262144 bytes. With 262100 in the file and a line of 100, the search starts at
  // 262100 - 131072 = 131028, and the text after the next line break is kept, so no line is cut in
  // half. Without a line break there, the file is emptied.
  const auto cut = all.find('\n', all.size() - std::min<std::size_t>(all.size(), kMostBytes / 2));
  std::ofstream(file_, std::ios::trunc) << (cut == std::string::npos ? "" : all.substr(cut + 1));
}

void LocalRemoteConfig::configure(int /*fetch_timeout_ms*/, int /*minimum_fetch_interval_ms*/,
                                  std::function<void()> done) {
  main_thread().post(std::move(done));
}

void LocalRemoteConfig::fetch_and_activate(std::function<void(bool)> done) {
  main_thread().post([done = std::move(done)] { done(true); });
}

std::string LocalRemoteConfig::value(const std::string& key) const {
  const auto entry = settings().remote.find(key);
  return entry == settings().remote.end() ? std::string() : entry->second;
}

}  // namespace engine
