#include "engine/store/write_ahead_log.h"

#include <cstdint>

namespace engine {
namespace {

// A log is a header and then frames, each a header of its own and a page. Both headers end in a checksum.
constexpr std::size_t kHeader = 32;
constexpr std::size_t kFrameHeader = 24;
constexpr std::uint32_t kMagic = 0x377f0682;  // Its lowest bit, if set, says that checksums read big-endian words.

std::uint32_t word_at(std::string_view bytes, std::size_t at, bool big_endian = true) {
  std::uint32_t word = 0;
  for (std::size_t i = 0; i < 4; ++i)
    word = word << 8 | static_cast<std::uint8_t>(bytes[at + (big_endian ? i : 3 - i)]);
  return word;
}

/// Runs on from the header through every frame.
struct Checksum {
  bool big_endian;
  std::uint32_t first = 0;
  std::uint32_t second = 0;

  void add(std::string_view bytes) {
    for (std::size_t at = 0; at + 8 <= bytes.size(); at += 8) {
      first += word_at(bytes, at, big_endian) + second;
      second += word_at(bytes, at + 4, big_endian) + first;
    }
  }

  bool ends(std::string_view header) const {
    return word_at(header, header.size() - 8) == first && word_at(header, header.size() - 4) == second;
  }
};

}  // namespace

bool log_is_damaged(std::string_view log) {
  if (log.size() < kHeader) return !log.empty();
  const std::uint32_t magic = word_at(log, 0);
  Checksum sum{.big_endian = (magic & 1) == 1};
  sum.add(log.substr(0, kHeader - 8));
  if ((magic & ~1U) != kMagic || !sum.ends(log.substr(0, kHeader))) return true;

  // Frames with another salt are left over from before the log was last started afresh.
  const std::string_view salt = log.substr(16, 8);
  const std::size_t frame_size = kFrameHeader + word_at(log, 8);
  bool broken_off = false;
  for (log.remove_prefix(kHeader); log.size() >= frame_size; log.remove_prefix(frame_size)) {
    const bool present = log.substr(8, 8) == salt;
    if (present && broken_off) return true;
    sum.add(log.substr(0, 8));
    sum.add(log.substr(kFrameHeader, frame_size - kFrameHeader));
    broken_off = broken_off || !present || !sum.ends(log.substr(0, kFrameHeader));
  }
  return false;
}

}  // namespace engine
