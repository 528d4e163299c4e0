/*
 * Small helpers around the puzzle that share no state: a timed splash, a random advertisement,
 * screenshots, a sprite that fills the view, and icons drawn from live objects. An icon is made by
 * gathering the visuals below an object, fitting their common extent into a square and saving it
 * under a name that LoadIcon can look up.
 */
#include "colouring/puzzle/extras.h"

#include <fmt/chrono.h>

#include <glm/ext/matrix_transform.hpp>
#include <limits>
#include <utility>

#include "colouring/puzzle/level_store.h"
#include "engine/core/files.h"
#include "engine/engine.h"
#include "engine/render/draw_list.h"
#include "engine/render/survey.h"

namespace pyxo::colouring {
namespace {

std::filesystem::path icon_file(const std::string& name) {
  if (name.find('/') != std::string::npos) throw std::invalid_argument("an icon's name cannot be a path");
  return persistent_folder() / (name + ".png");
}

}  // namespace

Routine Splash::sequence() const {
  // The fill and the wait below both use 4; change them together.
  bar->fill_to(1, 4);
  co_await seconds(4);
  start_next_easy_level();
}

void DataLoader::on_start() {
  // The same index picks the link in OpenGameLink, so both lists must keep the same order.
  randomNumber = chance().whole(0, static_cast<int>(icons.size()));
  for (const Handle<Image>& image : cPImage) image->sprite = icons.at(randomNumber);
}

void DataLoader::OpenGameLink() const {
  open_url(GameLink.at(randomNumber));
  log::info("Opened {}", GameLink[randomNumber]);
}

void ScreenShotManager::on_start() { log::info("{}", persistent_folder().string()); }

void ScreenShotManager::on_frame() {
  if (input().key_pressed('c')) run(capture());
}

Routine ScreenShotManager::capture() {
  co_await next_frame();
  const std::tm now = fmt::localtime(std::time(nullptr));
  // The hour is not padded, so 09:05:07 ends the name in 90507. A second shot within the same
  // second gets the same name.
  const std::string name = fmt::format("Screenshot_{0:%Y%m%d}_{1}{0:%M%S}.png", now, now.tm_hour);
  screenshot().save_png(persistent_folder().parent_path() / name);
  log::info("Screen Shot Captured");
}

void FillScreen::on_create() {
  _renderer = object().renderer();
  _camera = main_camera();
}

void FillScreen::on_frame() {
  const Vec2 needed = _camera->view().size() / _renderer->bounds().size();
  // The larger ratio wins: a view of 16 by 9 over a sprite of 4 by 3 gives 4 and 3, and a scale of
  // 4 covers 16 by 12.
  object().set_scale(std::max(needed.x, needed.y));
}

std::filesystem::path IconCreator::CreateIcon(const Object& object, const std::string& name, int pixels) {
  std::filesystem::path file = icon_file(name);
  std::vector<const Visual*> visuals;
  // Starts inside out, so the first rectangle replaces it entirely. It means nothing until a
  // visual is found, hence the throw below.
  Rect extent{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  for (const Survey survey(main_camera().view()); const auto& entry : survey.visuals()) {
    const Object& part = entry.component->object();
    if (!part.is_within(object)) continue;
    const Rect covered = transformed(part.world_matrix(), entry.component->bounds());
    extent = {glm::min(extent.min, covered.min), glm::max(extent.max, covered.max)};
    visuals.push_back(entry.component);
  }
  if (visuals.empty()) throw Missing(fmt::format(R"("{}" draws nothing on the stage)", object.path()));

  const auto side = static_cast<float>(pixels);
  const float scale = side / std::max(extent.size().x, extent.size().y);
  Mat4 to_pixels = glm::scale(glm::translate(Mat4(1), Vec3(side / 2, side / 2, 0)), Vec3(scale, -scale, 1));
  // Applied first, this brings the extent's centre to the origin. An extent of 2 by 1 in 128
  // pixels is then scaled by 64, flipped because pixel rows run downwards, and moved to the
  // middle.
  to_pixels = glm::translate(to_pixels, Vec3(-extent.centre(), 0));
  DrawList list;
  for (const Visual* visual : visuals) {
    const Mat4 matrix = to_pixels * visual->object().world_matrix();
    visual->draw({list, matrix, visual->color, glm::length(Vec2(matrix[0]))});
  }
  RenderTexture icon(pixels, pixels);
  icon.draw(std::move(list));
  icon.read().save_png(file);
  return file;
}

TexturePtr IconCreator::LoadIcon(const std::string& name) {
  const std::filesystem::path file = icon_file(name);
  return std::filesystem::exists(file) ? std::make_shared<Texture>(Bitmap::load(file)) : nullptr;
}

}  // namespace pyxo::colouring
