/*
 * Hands playback to the shared mixer, with the component's own address as the key by which its
 * voices are later stopped or looked up.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/mixer.h"
#include "engine/core/journal.h"
#include "engine/scene/object.h"

namespace engine {

void AudioSource::play() {
  if (clip.empty() || !enabled() || !object().active_in_scene()) return;
  // The mixer adds a voice on each call, so without this a restart would overlap the earlier run.
  stop();
  if (mixer().play(this, clip, loop, volume)) Journal::note("sound", object().name());
}

void AudioSource::play_if_silent() {
  if (!playing()) play();
}

void AudioSource::stop() { mixer().stop(this); }

bool AudioSource::playing() const { return mixer().playing(this); }

void AudioSource::on_start() {
  if (play_on_start) play();
}

void play_once(std::string_view clip, const Object& source) {
  // With a null source, no component's stop can match this voice.
  if (mixer().play(nullptr, clip, false, 1)) Journal::note("sound", source.name());
}

}  // namespace engine
