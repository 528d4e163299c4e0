#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

/// A whole file; nothing when it cannot be read.
std::optional<std::string> read_file(const std::filesystem::path& file);

/// The folder of the baked sprites, sounds, shaders and other shipped content.
const std::filesystem::path& assets_folder();

/// Where the game may keep files of its own: `files/` inside the data folder.
std::filesystem::path persistent_folder();

}  // namespace engine
