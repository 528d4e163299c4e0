#pragma once

#include <functional>

#include "bake/art.h"

namespace bake {

/// Does some work for each row on all cores. Throws the first failure, naming its row.
void for_each_row(const std::vector<Row>& rows, const std::function<void(std::size_t)>& work);

/// Brings the pictures and the index in `folder` up to date, drawing only what has changed.
void bake_sprites(const std::vector<Row>& rows, Art& art, const std::filesystem::path& folder);

struct SheetLayout {
  int cell = 200;  ///< Pixels.
  int width = 1600;
  /// Drawn behind and in front of each sprite, pivot on pivot: a figure under its clothes, say.
  std::vector<Row> under;
  std::vector<Row> over;
};

/// Lays the rows out side by side, each with its path, in one PNG.
void draw_contact_sheet(const std::vector<Row>& rows, Art& art, const SheetLayout& layout,
                        const std::filesystem::path& file);

}  // namespace bake
