#pragma once

#include <fmt/core.h>

#include <string>

/// The log goes to standard error and may be written from any thread. An error means a defect or damaged
/// content, and fails a test that does not expect it.
namespace engine::log {

enum class Level { Info, Warning, Error };

void write(Level level, const std::string& text);

/// Lines below this level stay off standard error. The journal still gets them.
void print_from(Level level);

template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
  write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void warning(fmt::format_string<Args...> format, Args&&... args) {
  write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
  write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace engine::log
