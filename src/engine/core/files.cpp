/*
 * Reads files as raw bytes; an empty file gives an empty string, not nullopt.
 */
#include "engine/core/files.h"

#include <fstream>
#include <sstream>

namespace engine {

std::optional<std::string> read_file(const std::filesystem::path& file) {
  std::error_code ignored;
  // Turns directories away, and the error code keeps a failed lookup from throwing.
  if (!std::filesystem::is_regular_file(file, ignored)) return std::nullopt;
  const std::ifstream stream(file, std::ios::binary);
  if (!stream) return std::nullopt;
  std::ostringstream content;
  content << stream.rdbuf();
  return std::move(content).str();
}

}  // namespace engine
