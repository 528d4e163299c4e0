#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace engine {

/// Plays a clip, named by its path below `assets/sound/` without the ending. It falls silent when it is
/// switched off, deactivated or destroyed. Clips below `music/` are streamed, and starting one ends the last.
class AudioSource : public Component {
 public:
  explicit AudioSource(std::string first_clip = {}) : clip(std::move(first_clip)) {}

  std::string clip;
  bool loop = false;
  float volume = 1;
  bool play_on_start = false;

  /// Plays from the beginning. Without a clip, or on an inactive object, nothing happens.
  void play();
  void play_if_silent();
  void stop();
  /// Goes by the game's clock, so it answers the same with or without a sound device.
  bool playing() const;

  void on_start() override;
  void on_disable() override { stop(); }
};

/// Plays a clip to its end, whatever becomes of the object that it comes from.
void play_once(std::string_view clip, const Object& source);

}  // namespace engine
