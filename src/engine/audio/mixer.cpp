#include "engine/audio/mixer.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "engine/core/clock.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/platform/sound_device.h"

namespace engine {
namespace {

/// An Ogg Vorbis file gives its sample rate in its first packet and its length in samples in its last page.
double seconds_of(const std::filesystem::path& file) {
  const std::string ogg = read_file(file).value_or("");
  const auto header = ogg.find("\x01vorbis");
  const auto last_page = ogg.rfind("OggS");
  if (header == std::string::npos || last_page == std::string::npos) return 0;
  if (header + 16 > ogg.size() || last_page + 14 > ogg.size()) return 0;
  std::uint32_t rate = 0;
  std::int64_t samples = 0;
  std::memcpy(&rate, &ogg[header + 12], sizeof rate);
  std::memcpy(&samples, &ogg[last_page + 6], sizeof samples);
  return rate == 0 ? 0 : static_cast<double>(samples) / rate;
}

}  // namespace

Mixer::Mixer(const std::filesystem::path& folder) {
  std::error_code ignored;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ignored)) {
    if (entry.path().extension() != ".ogg") continue;
    const std::string name = lower_case(entry.path().lexically_relative(folder).replace_extension().string());
    clips_[name] = {entry.path(), name.starts_with("music/")};
  }
}

Mixer::~Mixer() = default;

void Mixer::open_device() {
  device_ = SoundDevice::open();
  for (Voice& voice : voices_) {
    if (voice.loop) sound(voice);
  }
}

void Mixer::sound(Voice& voice) {
  if (!device_) return;
  const int channel = voice.clip->music ? device_->stream(voice.clip->file, voice.loop, voice.volume)
                                        : device_->play(voice.clip->file, voice.loop, voice.volume);
  // The device starts a sound even while it is paused, and a scene may begin under a full-screen ad.
  if (game_clock().paused) set_paused(true);
  // A channel is free again as soon as the device has finished with it, which may be before the clock says so.
  for (Voice& other : voices_) {
    if (other.channel == channel) other.channel = SoundDevice::kNoChannel;
  }
  voice.channel = channel;
}

template <class Which>
void Mixer::end_voices(Which which) {
  std::erase_if(voices_, [&](const Voice& voice) {
    if (!which(voice)) return false;
    if (device_) device_->halt(voice.channel);
    return true;
  });
}

bool Mixer::play(const AudioSource* source, std::string_view clip, bool loop, float volume) {
  const auto entry = clips_.find(lower_case(clip));
  if (entry == clips_.end()) {
    log::error("there is no sound \"{}\"", clip);
    return false;
  }
  Clip& found = entry->second;
  if (found.seconds < 0) found.seconds = seconds_of(found.file);
  if (found.music) end_voices([](const Voice& voice) { return voice.clip->music; });

  const double now = game_clock().time;
  const double ends = loop ? std::numeric_limits<double>::infinity() : now + found.seconds;
  std::erase_if(voices_, [now](const Voice& voice) { return voice.ends <= now; });
  sound(voices_.emplace_back(Voice{source, &found, loop, volume, ends, SoundDevice::kNoChannel}));
  return true;
}

void Mixer::stop(const AudioSource* source) {
  end_voices([source](const Voice& voice) { return voice.source == source; });
}

bool Mixer::playing(const AudioSource* source) const {
  return std::ranges::any_of(
      voices_, [source](const Voice& voice) { return voice.source == source && voice.ends > game_clock().time; });
}

void Mixer::set_paused(bool paused) {
  if (device_) SoundDevice::set_paused(paused);
}

}  // namespace engine
