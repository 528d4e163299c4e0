#pragma once

#include <string_view>

namespace engine {

/// Whether the bytes of a write-ahead log hold changes that SQLite will drop. It does so without a word, since it
/// takes every fault for a last write that was cut short. Such a write does not count as damage here either.
bool log_is_damaged(std::string_view log);

}  // namespace engine
