#pragma once

#include <filesystem>

#include "colouring/puzzle/singleton.h"

namespace pyxo::colouring {

/// The puzzle's own splash: a bar, and then the next easy level.
class Splash : public Component {
 public:
  Handle<Image> bar;

  void on_start() override { run(sequence()); }

 private:
  Routine sequence() const;
};

/// Advertises one of several other games, picked by chance.
class DataLoader : public Component {
 public:
  /// The address of each icon's game.
  std::vector<std::string> GameLink;
  std::vector<const Sprite*> icons;
  std::vector<Handle<Image>> cPImage;
  int randomNumber = 0;

  void on_start() override;
  Handlers handlers() override { return {HANDLER(OpenGameLink)}; }
  void OpenGameLink() const;
};

/// Saves a screenshot into the game's folder when C is pressed.
class ScreenShotManager : public Singleton<ScreenShotManager> {
 public:
  void on_start() override;
  void on_frame() override;

 private:
  static Routine capture();
};

/// Scales its sprite, keeping its shape, so that it covers the main camera's view.
class FillScreen : public Component {
 public:
  void on_create() override;
  void on_start() override { on_frame(); }
  void on_frame() override;

 private:
  Handle<SpriteRenderer> _renderer;
  Handle<Camera> _camera;
};

/// Keeps small pictures of objects in the persistent folder. A name is a plain file name without its ending.
struct IconCreator {
  /// Draws the object and what lies below it into a square of that many pixels, and returns the file.
  static std::filesystem::path CreateIcon(const Object& object, const std::string& name, int pixels = 128);
  /// Empty when there is no such icon.
  static TexturePtr LoadIcon(const std::string& name);
};

}  // namespace pyxo::colouring
