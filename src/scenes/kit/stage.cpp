/*
 * Lays out the objects that a scene starts from and returns references to them, so the caller can
 * hang its own interface below the canvas and its sounds below the sounds object.
 */
#include "scenes/kit/stage.h"

#include "shell/music.h"
#include "shell/small_components.h"

namespace pyxo::kit {
namespace {

void add_music_once(Object& scene) {
  if (try_find(kMusicObject)) return;
  Object& music = looping_sound(scene, kMusicObject, "music/theme");
  music.sound().volume = 0.45;
  music.sound().play_on_start = true;
  music.add<BgSoundScript>();
}

}  // namespace

Stage stage(Object& scene, std::string_view backdrop, float half_height) {
  Object& camera = scene.add_child("Camera").set_position(Vec3(0, 0, -10));
  camera.add<Camera>().half_height = half_height;
  // The backdrop grows with the view: a half height of twice the usual draws it at scale 2.
  Object& back = sprite(scene, "Backdrop", backdrop).set_scale(half_height / Camera::kUsualHalfHeight);
  back.renderer().set_layer("Background");
  add_music_once(scene);
  return {camera, back, canvas(scene, "UI"), scene.add_child("Sounds")};
}

Object& canvas(Object& parent, std::string name, std::string_view layer, int order) {
  Object& object = parent.add_child(std::move(name));
  auto& sheet = object.add<Canvas>();
  sheet.set_layer(layer);
  sheet.order = order;
  return object;
}

}  // namespace pyxo::kit
