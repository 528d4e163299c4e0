#include "engine/render/sprite.h"

#include <charconv>
#include <future>
#include <utility>

#include "engine/core/failure.h"
#include "engine/core/files.h"
#include "engine/core/text.h"
#include "engine/render/qoi.h"

namespace engine {

struct Decoding {
  std::future<std::vector<Bitmap>> levels;
};

namespace {

/// Pictures are baked for a stage of 1920 by 1080, and the next level serves one of 1280 by 720 pixel for pixel.
constexpr float kLevelStep = 1.5;
/// The last is a fifth of the size, for the smallest drawings there are.
constexpr std::size_t kMostLevels = 5;
/// Below this many pixels, decoding is quicker than handing it to a thread.
constexpr float kWorthAThread = 200 * 200;
int waiting_for_fine_levels = 0;

std::filesystem::path file_of(const Sprite& sprite) { return assets_folder() / "sprites" / sprite.file; }

/// The smallest level that is still as fine as the screen: a texture that is sampled nearly pixel for pixel is both the
/// sharpest and, for a device that draws in software, the quickest. A little enlargement is not seen.
std::size_t level_for(float density, float pixels_per_unit) {
  constexpr float kLeeway = 0.05F;
  const float steps = std::log(density / std::max(pixels_per_unit, 1.F)) / std::log(kLevelStep);
  return static_cast<std::size_t>(std::clamp(std::floor(steps + kLeeway), 0.F, kMostLevels - 1.F));
}

/// Backdrops are large and seldom shrink, so they get only the levels that are asked for.
std::size_t levels_for(const Sprite& sprite, std::size_t level) { return sprite.opaque ? level + 1 : kMostLevels; }

Bitmap read_baked(const std::filesystem::path& file) {
  if (std::optional<Bitmap> picture = decode_qoi(read_file(file).value_or(""))) return std::move(*picture);
  throw Missing(fmt::format("the picture {} is missing or damaged; build the game again", file.string()));
}

std::vector<Bitmap> decode(const std::filesystem::path& file, std::size_t count) {
  std::vector<Bitmap> levels;
  levels.push_back(read_baked(file));
  while (levels.size() < count) levels.push_back(levels.back().shrunk());
  return levels;
}

/// Cuts a picture into bands, and those into the stretches that are not empty.
std::vector<Rect> inked_strips(const Bitmap& picture) {
  const int band = std::max(4, picture.height / 12);
  const int shortest_gap = std::max(4, picture.width / 12);
  const Vec2 size(picture.width, picture.height);
  std::vector<Rect> strips;
  for (int top = 0; top < picture.height; top += band) {
    const int bottom = std::min(top + band, picture.height);
    int last_ink = -picture.width - shortest_gap;
    for (int x = 0; x < picture.width; ++x) {
      // Filtering spreads the ink by a pixel in every direction.
      bool ink = false;
      for (int y = std::max(top - 1, 0); y <= std::min(bottom, picture.height - 1); ++y)
        ink = ink || picture.at(x, y)[3] > 0;
      if (!ink) continue;
      if (x - last_ink > shortest_gap) strips.push_back({Vec2(std::max(x - 1, 0), top) / size, {}});
      strips.back().max = Vec2(std::min(x + 2, picture.width), bottom) / size;
      last_ink = x;
    }
  }
  return strips;
}

/// One line of the index: path, name, file, left, bottom, right, top, density, border, opaque.
std::optional<Sprite> parse_entry(const std::string& line) {
  const std::vector<std::string> fields = split(line, '\t');
  if (fields.size() != 10) return std::nullopt;
  const auto number = [&](int index) {
    float value = 0;
    std::from_chars(fields[index].data(), fields[index].data() + fields[index].size(), value);
    return value;
  };
  return Sprite{.path = fields[0],
                .name = fields[1],
                .bounds = {{number(3), number(4)}, {number(5), number(6)}},
                .density = number(7),
                .border = number(8),
                .opaque = number(9) != 0,
                .file = fields[2]};
}

}  // namespace

Bitmap Sprite::pixels() const { return read_baked(file_of(*this)); }

void Sprite::decode_ahead() const {
  if (!levels.empty() || decoding || bounds.size().x * bounds.size().y * density * density < kWorthAThread) return;
  // The level that it will be drawn at is not known yet, so every one is made; only those wanted are uploaded.
  decode_in_background(kMostLevels);
}

void Sprite::decode_in_background(std::size_t count) const {
  decoding = std::make_shared<Decoding>();
  decoding->levels = std::async(std::launch::async, decode, file_of(*this), count);
}

Sprite::WaitForFineLevels::WaitForFineLevels() { ++waiting_for_fine_levels; }
Sprite::WaitForFineLevels::~WaitForFineLevels() { --waiting_for_fine_levels; }

void Sprite::release() const {
  levels.clear();
  decoding.reset();
}

const TexturePtr& Sprite::texture_for(float pixels_per_unit) const {
  const std::size_t level = level_for(density, pixels_per_unit);
  if (level < levels.size() && levels[level]) return levels[level];

  // Rather than hold up the frame, the nearest level that there is stands in until another thread has decoded the
  // picture anew: a coarser one while a camera zooms in, or a finer one while it zooms out from a backdrop, which has
  // only the levels that were asked for.
  if (const TexturePtr* stand_in = nearest_level(level); stand_in && waiting_for_fine_levels == 0) {
    if (!decoding) decode_in_background(levels_for(*this, level));
    if (decoding->levels.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return *stand_in;
  }

  // Only the levels from this one down are uploaded: a picture that is only ever drawn small costs little memory.
  const std::shared_ptr<Decoding> ahead = std::exchange(decoding, {});
  std::vector<Bitmap> bitmaps = ahead ? ahead->levels.get() : std::vector<Bitmap>();
  if (bitmaps.empty()) bitmaps = decode(file_of(*this), levels_for(*this, level));
  // A decoding begun for a finer level stops short of this one.
  while (bitmaps.size() <= level) bitmaps.push_back(bitmaps.back().shrunk());
  bitmaps.resize(std::min(bitmaps.size(), levels_for(*this, level)));
  if (inked.empty() && !opaque) inked = inked_strips(bitmaps[bitmaps.size() / 2]);
  levels.resize(std::max(levels.size(), bitmaps.size()));
  for (std::size_t i = level; i < bitmaps.size(); ++i) {
    if (!levels[i]) levels[i] = std::make_shared<Texture>(bitmaps[i]);
  }
  for (std::size_t i = 1; i < levels.size(); ++i) {
    if (levels[i - 1] && levels[i]) levels[i - 1]->smaller = levels[i];
  }
  return levels[level];
}

const TexturePtr* Sprite::nearest_level(std::size_t level) const {
  const auto present = [](const TexturePtr& texture) { return texture != nullptr; };
  const auto split = levels.begin() + static_cast<std::ptrdiff_t>(std::min(level, levels.size()));
  if (const auto coarser = std::find_if(split, levels.end(), present); coarser != levels.end()) return &*coarser;
  const auto finer = std::find_if(std::make_reverse_iterator(split), levels.rend(), present);
  return finer != levels.rend() ? &*finer : nullptr;
}

float level_density(float density, float pixels_per_unit) {
  return density / std::pow(kLevelStep, static_cast<float>(level_for(density, pixels_per_unit)));
}

Catalogue::Catalogue(const std::filesystem::path& index_file) {
  const auto index = read_file(index_file);
  if (!index) throw Fatal(fmt::format("cannot read {}; build the game to bake its art", index_file.string()));
  for (const std::string& line : split(*index, '\n')) {
    if (auto sprite = parse_entry(line)) sprites_.emplace(lower_case(sprite->path), std::move(*sprite));
  }
}

const Sprite* Catalogue::find(std::string_view path) const {
  const auto entry = sprites_.find(lower_case(path));
  return entry == sprites_.end() ? nullptr : &entry->second;
}

void Catalogue::release_textures() {
  for (const auto& [path, sprite] : sprites_) sprite.release();
}

const Sprite* try_load_sprite(std::string_view path) { return catalogue().find(path); }

const Sprite* load_sprite(std::string_view path) {
  if (const Sprite* sprite = try_load_sprite(path)) return sprite;
  throw Missing(fmt::format("no catalogue has the sprite \"{}\"", path));
}

}  // namespace engine
