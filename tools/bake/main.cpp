/*
 * The command line of the baker: it reads the catalogues, opens the art folder and runs one of
 * three jobs, baking all changed sprites, laying out a contact sheet or writing one sprite as a
 * PNG. Patterns pick the rows for the last two. Any standard exception on the way ends as one line
 * on stderr and exit code 1.
 */
#include <fmt/core.h>
#include <fnmatch.h>

#include <CLI/CLI.hpp>

#include "bake/oven.h"
#include "bake/picture.h"

namespace {

/// The rows whose path or catalogue matches one of the shell patterns, in the order of the patterns.
std::vector<bake::Row> matching(const std::vector<bake::Row>& rows, const std::vector<std::string>& patterns) {
  std::vector<bake::Row> chosen;
  for (const std::string& pattern : patterns) {
    const std::size_t before = chosen.size();
    std::ranges::copy_if(rows, std::back_inserter(chosen), [&](const bake::Row& row) {
      return fnmatch(pattern.c_str(), row.path.c_str(), FNM_CASEFOLD) == 0 || row.catalogue == pattern;
    });
    // Each pattern must find something, so a mistyped one is reported. No patterns at all give an
    // empty result.
    if (chosen.size() == before) throw std::runtime_error(fmt::format("no sprite matches \"{}\"", pattern));
  }
  return chosen;
}

}  // namespace

int main(int argc, char** argv) try {
  std::filesystem::path assets = PYXO_SOURCE_ASSETS;
  std::filesystem::path output;
  std::vector<std::string> patterns;
  std::vector<std::string> under;
  std::vector<std::string> over;
  bake::SheetLayout layout;

  CLI::App app("Turns the drawings and catalogues into sprites.");
  app.add_option("--assets", assets, "The folder that holds art/ and sprites/");
  // Exactly one job per run, which is why the three can share output and patterns.
  app.require_subcommand(1);
  CLI::App* sprites = app.add_subcommand("sprites", "Bakes every sprite that has changed");
  sprites->add_option("folder", output)->required();
  CLI::App* sheet = app.add_subcommand("sheet", "Lays sprites out as one contact sheet");
  sheet->add_option("png", output)->required();
  sheet->add_option("which", patterns, "Catalogues (shell.json) or patterns of paths ('Dress/*')")->required();
  sheet->add_option("--under", under, "Sprites to draw behind each one");
  sheet->add_option("--over", over, "Sprites to draw in front of each one");
  sheet->add_option("--cell", layout.cell, "The side of a cell in pixels")->check(CLI::Range(32, 2000));
  CLI::App* picture = app.add_subcommand("picture", "Writes one sprite as a PNG");
  picture->add_option("png", output)->required();
  picture->add_option("path", patterns)->required()->expected(1);
  CLI11_PARSE(app, argc, argv);

  const std::vector<bake::Row> rows = bake::read_catalogues(assets / "sprites");
  bake::Art art(assets / "art");
  if (sprites->parsed()) {
    bake::bake_sprites(rows, art, output);
  } else if (picture->parsed()) {
    // The pattern may fit several rows; the first in catalogue order is taken. There is at least
    // one, or matching() would have thrown.
    const bake::Row row = matching(rows, patterns).front();
    // Loads the sheets that draw() needs; the returned hash is of no use here.
    art.prepare(row);
    bake::save_png(bake::draw(row, art).surface, output);
  } else {
    layout.under = matching(rows, under);
    layout.over = matching(rows, over);
    bake::draw_contact_sheet(matching(rows, patterns), art, layout, output);
  }
  return 0;
} catch (const std::exception& fault) {
  fmt::print(stderr, "bake: {}\n", fault.what());
  return 1;
}
