/*
 * Sends each line both to standard error through one shared spdlog logger and to the journal,
 * which no print level filters.
 */
#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include "engine/core/journal.h"

namespace engine::log {
namespace {

spdlog::logger& logger() {
  // Built on first use; C++ guarantees that threads racing here still construct it once.
  static spdlog::logger instance = [] {
    spdlog::logger made("game", std::make_shared<spdlog::sinks::stderr_sink_mt>());
    made.set_pattern("%l: %v");
    return made;
  }();
  return instance;
}

spdlog::level::level_enum to_spdlog(Level level) {
  if (level == Level::Error) return spdlog::level::err;
  return level == Level::Warning ? spdlog::level::warn : spdlog::level::info;
}

}  // namespace

void write(Level level, const std::string& text) {
  // Passed as a view, the text is not parsed as a format, so braces in it are harmless.
  logger().log(to_spdlog(level), spdlog::string_view_t(text));
  Journal::note(level == Level::Error ? "error" : "log", text);
}

void print_from(Level level) { logger().set_level(to_spdlog(level)); }

}  // namespace engine::log
