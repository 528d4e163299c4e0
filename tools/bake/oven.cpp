/*
 * Draws rows on all processor cores and stores them as files named by the hash of their recipe,
 * with an index beside them. Rows are prepared one after another first, because that fills the
 * shared Art, and the threads that follow draw from it. bake_sprites() compares the hashes with
 * the old index, draws what is new, writes the index and then clears out files that no row wants.
 * draw_contact_sheet() uses the same two phases but puts the pictures on one sheet.
 */
#include "bake/oven.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <fstream>
#include <mutex>
#include <thread>

#include "bake/picture.h"
#include "engine/core/files.h"
#include "engine/core/text.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

std::runtime_error blame(const Row& row, const std::exception& fault) {
  return std::runtime_error(fmt::format("{}, row \"{}\": {}", row.catalogue, row.path, fault.what()));
}

std::uint64_t prepare(const Row& row, Art& art) {
  try {
    return art.prepare(row);
  } catch (const std::exception& fault) {
    throw blame(row, fault);
  }
}

/// What the index says about a file, as it says it.
struct Measures {
  std::string bounds;
  std::string opaque;
};

std::map<std::string, Measures> read_index(const fs::path& folder) {
  std::map<std::string, Measures> baked;
  for (const std::string& line : engine::split(engine::read_file(folder / "index.tsv").value_or(""), '\n')) {
    const std::vector<std::string> field = engine::split(line, '\t');
    // Drops lines of another shape and lines whose file is gone, so those sprites are drawn again.
    // A missing index leaves the map empty, and everything is baked.
    if (field.size() != 10 || !fs::exists(folder / field[2])) continue;
    baked[field[2]] = {fmt::format("{}\t{}\t{}\t{}", field[3], field[4], field[5], field[6]), field[9]};
  }
  return baked;
}

Measures measure(const Picture& picture) {
  const Box& box = picture.bounds;
  // Turns pixels with y downwards into hundredths with y upwards, as left, bottom, right, top. A
  // box at -50, -20 of 100 by 60 gives -0.5, -0.4, 0.5, 0.2.
  return {fmt::format("{:.5f}\t{:.5f}\t{:.5f}\t{:.5f}", box.x / 100, -(box.y + box.height) / 100,
                      (box.x + box.width) / 100, -box.y / 100),
          picture.opaque() ? "1" : "0"};
}

/// Draws pictures on top of each other, as large as they fit into a square around the context's origin.
void draw_cell(cairo_t* context, const std::vector<const Picture*>& stack, double side) {
  // Starts inside out, so the first picture sets all four sides. The stack must hold at least one.
  double left = HUGE_VAL;
  double top = HUGE_VAL;
  double right = -HUGE_VAL;
  double bottom = -HUGE_VAL;
  for (const Picture* picture : stack) {
    left = std::min(left, picture->bounds.x);
    top = std::min(top, picture->bounds.y);
    right = std::max(right, picture->bounds.x + picture->bounds.width);
    bottom = std::max(bottom, picture->bounds.y + picture->bounds.height);
  }
  // The longer side of the common bounds fills the cell: 200 by 100 in a side of 152 gives 0.76
  // for both directions.
  const double scale = side / std::max(right - left, bottom - top);
  for (const Picture* picture : stack) {
    cairo_save(context);
    cairo_scale(context, scale, scale);
    cairo_translate(context, picture->bounds.x - (left + right) / 2, picture->bounds.y - (top + bottom) / 2);
    // Cairo applies the last call to the picture first. So its pixels are fitted to its bounds,
    // then moved with the middle of the whole stack at the origin, then scaled to the cell.
    cairo_scale(context, picture->bounds.width / picture->width(), picture->bounds.height / picture->height());
    cairo_set_source_surface(context, picture->surface.get(), 0, 0);
    cairo_paint(context);
    cairo_restore(context);
  }
}

std::vector<Picture> draw_all(const std::vector<Row>& rows, Art& art) {
  std::vector<Picture> pictures;
  for (const Row& row : rows) {
    prepare(row, art);
    // Fills every place beforehand, so that the threads assign to their own element and the vector
    // doesn't grow under them.
    pictures.push_back({make_surface(1, 1), {}});
  }
  for_each_row(rows, [&](std::size_t i) { pictures[i] = draw(rows[i], art); });
  return pictures;
}

}  // namespace

void for_each_row(const std::vector<Row>& rows, const std::function<void(std::size_t)>& work) {
  std::atomic<std::size_t> next = 0;
  std::once_flag first_failure;
  std::exception_ptr failure;
  const auto worker = [&] {
    // Each thread takes the next free index, so slow rows don't hold up the others.
    for (std::size_t i = next++; i < rows.size(); i = next++) {
      try {
        work(i);
      } catch (const std::exception& fault) {
        std::call_once(first_failure, [&] { failure = std::make_exception_ptr(blame(rows[i], fault)); });
        // Makes the other threads stop after the row they are at. Just the first failure is kept,
        // and it is thrown once all have been joined.
        next = rows.size();
      }
    }
  };
  // hardware_concurrency() may return 0, and one thread is needed even then.
  std::vector<std::thread> threads(std::max(1U, std::thread::hardware_concurrency()));
  for (std::thread& thread : threads) thread = std::thread(worker);
  for (std::thread& thread : threads) thread.join();
  if (failure) std::rethrow_exception(failure);
}

void bake_sprites(const std::vector<Row>& rows, Art& art, const fs::path& folder) {
  fs::create_directories(folder);
  std::map<std::string, Measures> baked = read_index(folder);

  // A file is named for what it shows, so rows that look alike share one.
  std::vector<std::string> files;
  std::vector<Row> stale;
  std::vector<std::string> stale_files;
  for (const Row& row : rows) {
    files.push_back(fmt::format("{:016x}.qoi", prepare(row, art)));
    // False for a file from the old index and for one that an earlier row of this run has added,
    // so each picture is drawn once. A new one gets empty measures here, to be filled in below.
    if (!baked.try_emplace(files.back()).second) continue;
    stale.push_back(row);
    stale_files.push_back(files.back());
  }
  for_each_row(stale, [&](std::size_t i) {
    const Picture picture = draw(stale[i], art);
    picture.save(folder / stale_files[i]);
    // The entry already exists and belongs to this file alone, so the threads don't change the map
    // itself.
    baked.at(stale_files[i]) = measure(picture);
  });

  std::ofstream index(folder / "index.tsv");
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Row& row = rows[i];
    const Measures& measures = baked.at(files[i]);
    // The three tabs inside bounds make this ten fields, the number and order that read_index()
    // expects. A border of 20 at a scale of 0.5 is written as 0.1.
    index << fmt::format("{}\t{}\t{}\t{}\t{}\t{}\t{}\n", row.path, row.name, files[i], measures.bounds, row.density,
                         row.border * row.scale / 100, measures.opaque);
  }
  if (!index.flush()) throw std::runtime_error("cannot write the index in " + folder.string());

  // Old files go last, after the new index is written, so a failure before that leaves them in
  // place.
  const std::set<fs::path> wanted(files.begin(), files.end());
  for (const auto& file : fs::directory_iterator(folder)) {
    if (file.path().extension() == ".qoi" && !wanted.contains(file.path().filename())) fs::remove(file);
  }
  fmt::print("{} sprites, {} of them baked anew\n", rows.size(), stale.size());
}

void draw_contact_sheet(const std::vector<Row>& rows, Art& art, const SheetLayout& layout, const fs::path& file) {
  constexpr int kCaption = 18;
  const std::vector<Picture> under = draw_all(layout.under, art);
  const std::vector<Picture> over = draw_all(layout.over, art);
  const std::vector<Picture> pictures = draw_all(rows, art);
  const int count = static_cast<int>(rows.size());
  // Needs at least one row, as clamp() requires its upper bound not to lie below 1.
  const int columns = std::clamp(layout.width / layout.cell, 1, count);
  // Rounds the number of lines up: 10 sprites in 4 columns take (10 + 3) / 4 = 3.
  const Surface sheet = make_surface(columns * layout.cell, (count + columns - 1) / columns * (layout.cell + kCaption));
  const Context owned = make_context(sheet);
  cairo_t* context = owned.get();
  cairo_set_source_rgb(context, 0.89, 0.85, 0.93);
  cairo_paint(context);
  cairo_select_font_face(context, "Quicksand", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(context, 12);

  for (int i = 0; i < count; ++i) {
    std::vector<const Picture*> stack;
    stack.reserve(under.size() + 1 + over.size());
    for (const Picture& picture : under) stack.push_back(&picture);
    stack.push_back(&pictures[i]);
    for (const Picture& picture : over) stack.push_back(&picture);

    const std::div_t place = std::div(i, columns);
    const double half = layout.cell / 2.0;
    cairo_identity_matrix(context);
    cairo_translate(context, place.rem * layout.cell + half, place.quot * (layout.cell + kCaption) + half);
    // Leaves a margin of 4 pixels on each side.
    draw_cell(context, stack, layout.cell - 8);

    const std::string& path = rows[i].path;
    // Allows 7 pixels per character and keeps the end of a longer path, so a cell of 140 shows the
    // last 20.
    const std::size_t room = layout.cell / 7;
    cairo_set_source_rgb(context, 0.42, 0.18, 0.36);
    cairo_move_to(context, 4 - half, half + kCaption - 7);
    cairo_show_text(context, path.substr(path.size() > room ? path.size() - room : 0).c_str());
  }
  save_png(sheet, file);
}

}  // namespace bake
