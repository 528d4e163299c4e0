/*
 * Makes the basic parts of a scene. Each builder adds a named child to a parent, gives it what it
 * needs and returns it, so that calls can be chained or nested. The richer ones build on the plain
 * ones: a title or paragraph is a label with more settings, a panel is an image with a widget.
 */
#include "scenes/kit/parts.h"

namespace pyxo::kit {
namespace {

// An empty path stands for no picture yet, which lets a caller make the object now and set its
// sprite later.
const Sprite* sprite_or_none(std::string_view path) { return path.empty() ? nullptr : load_sprite(path); }

}  // namespace

Object& sprite(Object& parent, std::string name, std::string_view path, Vec2 at, int order) {
  Object& object = parent.add_child(std::move(name), at);
  object.add<SpriteRenderer>(sprite_or_none(path)).order = order;
  return object;
}

Object& image(Object& parent, std::string name, std::string_view path, Vec2 at, std::optional<Vec2> size) {
  Object& object = parent.add_child(std::move(name), at);
  object.add<Image>(sprite_or_none(path)).size = size;
  return object;
}

Object& panel(Object& parent, std::string name, Vec2 at, Vec2 size, std::string_view path) {
  Object& object = image(parent, std::move(name), path, at, size);
  object.add<Widget>();
  return object;
}

Object& label(Object& parent, std::string name, std::string text, Vec2 at, float size) {
  Object& object = parent.add_child(std::move(name), at);
  auto& type = object.add<Label>(std::move(text));
  type.size = size;
  type.color = kInk;
  return object;
}

Object& title(Object& parent, std::string name, std::string text, Vec2 at, float size) {
  Object& object = label(parent, std::move(name), std::move(text), at, size);
  auto& type = object.get<Label>();
  type.color = kWhite;
  // The outline thickens with the letters but keeps a minimum: size 0.27 gives 0.0315.
  type.outline = 0.018F + size * 0.05F;
  type.outline_color = kInk;
  return object;
}

Object& paragraph(Object& parent, std::string name, std::string text, Vec2 at, float width, float size) {
  Object& object = label(parent, std::move(name), std::move(text), at, size);
  object.get<Label>().wrap_width = width;
  return object;
}

Object& sound(Object& parent, std::string name, std::string clip) {
  Object& object = parent.add_child(std::move(name));
  object.add<AudioSource>(std::move(clip));
  return object;
}

Object& looping_sound(Object& parent, std::string name, std::string clip) {
  Object& object = sound(parent, std::move(name), std::move(clip));
  object.sound().loop = true;
  return object;
}

void win_sounds(Object& parent) {
  for (int n = 1; n <= 5; ++n) sound(parent, fmt::format("Win_Sound{}", n), fmt::format("kit/win{}", n));
}

// The parent is inactive, so what is put below it stays out of the running scene.
Object& templates(Object& parent) { return parent.add_child("Templates").set_active(false); }

// Stops at the first number without a sprite, so a gap ends the list: with 1, 2 and 4 present, it
// returns 1 and 2. If the first is missing, the list is empty. path_of must give a new path for
// each number, or the loop would not end.
std::vector<const Sprite*> numbered_sprites(const std::function<std::string(int)>& path_of, int first) {
  std::vector<const Sprite*> found;
  for (int number = first; const Sprite* next = try_load_sprite(path_of(number)); ++number) found.push_back(next);
  return found;
}

}  // namespace pyxo::kit
