#pragma once

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/text.h"

namespace engine {

class AudioSource;
class SoundDevice;

/// Knows the clips, keeps track of what is sounding, and passes it on to the device if there is one.
class Mixer {
 public:
  explicit Mixer(const std::filesystem::path& folder);
  ~Mixer();
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  /// Until this is called, nothing is heard. What is looping by then starts to sound.
  void open_device();

  bool has(std::string_view clip) const { return clips_.contains(lower_case(clip)); }
  /// False, with a logged error, when there is no such clip. A sound without a source cannot be stopped.
  bool play(const AudioSource* source, std::string_view clip, bool loop, float volume);
  void stop(const AudioSource* source);
  bool playing(const AudioSource* source) const;
  void set_paused(bool paused);

 private:
  struct Clip {
    std::filesystem::path file;
    bool music = false;
    double seconds = -1;  ///< Measured when first played.
  };
  struct Voice {
    const AudioSource* source;
    const Clip* clip;
    bool loop;
    float volume;
    double ends;
    int channel;
  };

  void sound(Voice& voice);
  template <class Which>
  void end_voices(Which which);

  TextMap<Clip> clips_;
  std::vector<Voice> voices_;
  std::unique_ptr<SoundDevice> device_;
};

Mixer& mixer();

}  // namespace engine
