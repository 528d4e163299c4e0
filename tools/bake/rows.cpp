/*
 * Reads the JSON catalogues below a folder and multiplies their entries out into flat rows. It
 * takes two passes: the tables of all files are gathered first, because an entry may use a table
 * from another file. Then expand() makes a row for each combination of table entries and each
 * variant, filled() puts in the fields, and to_row() and add_layers() flatten the nested art.
 * blaming() puts the catalogue and row in front of an error's text on its way out.
 */
#include "bake/rows.h"

#include <fmt/core.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/text.h"

namespace bake {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

constexpr double kUsualDensity = 180;  // A world unit of the usual camera on a 1080p screen.
// Centred on the origin and 16:9. Its 600 units are 6 world units, which make 1080 pixels at the
// usual density.
constexpr Box kStage{-1600.0 / 3, -300, 3200.0 / 3, 600};

// Optional keys are read with defaults, so without this check a misspelt key would silently do
// nothing.
void allow_only(const Json& object, const std::set<std::string>& keys) {
  for (const auto& [key, value] : object.items()) {
    if (!keys.contains(key)) throw std::runtime_error(fmt::format("unknown key \"{}\"", key));
  }
}

/// Replaces each "{field}". A text that is nothing but a placeholder takes the field's value of whatever type.
Json filled(const Json& pattern, const Json& fields) {
  if (pattern.is_structured()) {
    Json copy = pattern;
    for (Json& member : copy) member = filled(member, fields);
    return copy;
  }
  if (!pattern.is_string()) return pattern;
  std::string text = pattern;
  // The search resumes where the replacement begins, not after it, so placeholders inside an
  // inserted value are filled as well.
  for (std::size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open)) {
    const std::size_t length = text.find('}', open) - open + 1;
    const std::string key = text.substr(open + 1, length - 2);
    if (!fields.contains(key)) throw std::runtime_error(fmt::format("no table gives {{{}}}", key));
    const Json& value = fields[key];
    // With n = 3, "{n}" gives the number 3 but "hat-{n}" gives the text "hat-3". A whole-text
    // value that is itself a string goes on through the loop, to have its own placeholders filled.
    if (length == text.size() && value.is_structured()) return filled(value, fields);
    if (length == text.size() && !value.is_string()) return value;
    text.replace(open, length, value.is_string() ? value.get<std::string>() : value.dump());
  }
  return text;
}

std::string as_text(const Json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

/// A table itself, or one by its name. "colours:3" is the first three entries of "colours".
Json entries_of(const Json& named, const Json& tables) {
  if (!named.is_string()) return named;
  const std::vector<std::string> pieces = engine::split(named.get<std::string>(), ':');
  if (!tables.contains(pieces[0])) throw std::runtime_error("there is no table " + named.dump());
  const Json& table = tables[pieces[0]];
  if (pieces.size() == 1) return table;
  // Text that is no number becomes -1 and so meets the same error as a count out of range. A count
  // of 0 is allowed and gives no entries.
  const int count = engine::parse_int(pieces[1]).value_or(-1);
  if (count < 0 || count > std::ssize(table)) throw std::runtime_error("the table has no such part: " + named.dump());
  return Json::array_t(table.begin(), table.begin() + count);
}

/// Every combination of one entry from each table, numbered from 1 as "n" and from 0 as "i".
std::vector<Json> combinations(const Json& each, const Json& tables) {
  // An array of objects is one table written in place; an array that starts with anything else is
  // a list of tables.
  const bool several = each.is_array() && !each.empty() && !each[0].is_object();
  // One empty combination to multiply from. Three colours and two sizes give six, with the last
  // table changing fastest; an empty table leaves none, and so no rows.
  std::vector<Json> all{Json::object()};
  for (const Json& named : several ? each : Json::array({each})) {
    std::vector<Json> longer;
    for (const Json& so_far : all) {
      // A table's name may hold fields from the tables before it, so their order matters. Where
      // two tables give the same field, the later one wins.
      for (const Json& entry : entries_of(named.is_string() ? filled(named, so_far) : named, tables)) {
        longer.push_back(so_far);
        longer.back().update(entry);
      }
    }
    all = std::move(longer);
  }
  for (std::size_t i = 0; i < all.size(); ++i) {
    // emplace() leaves a field alone that a table has already given under this name.
    all[i].emplace("n", i + 1);
    all[i].emplace("i", Json(i));
  }
  return all;
}

// The layer is passed by value: each branch of the art inherits the settings from above and cannot
// change its siblings'.
void add_layers(Row& row, const Json& art, Layer layer) {
  if (art.is_array()) {
    for (const Json& each : art) add_layers(row, each, layer);
  } else if (art.is_object()) {
    allow_only(art, {"art", "colours", "transform", "opacity", "erase"});
    // The copy keeps the object alive while items() walks it. Inner colours replace outer ones of
    // the same name.
    for (const Json colours = art.value("colours", Json::object()); const auto& [name, value] : colours.items()) {
      layer.colours[name] = as_text(value);
    }
    // Outer transforms stand before inner ones. Opacities multiply, so 0.5 inside 0.5 is 0.25,
    // while an inner "erase" replaces the outer.
    layer.transform += " " + art.value("transform", "");
    layer.opacity *= art.value("opacity", 1.0);
    layer.erase = art.value("erase", layer.erase);
    add_layers(row, art.at("art"), layer);
  } else if (const std::string drawing = art; !drawing.empty()) {
    // "hat.svg#brim" splits into file and element. An empty text adds no layer, so a placeholder
    // can leave a layer out.
    const auto mark = drawing.find('#');
    layer.file = drawing.substr(0, mark);
    layer.element = mark == std::string::npos ? "" : drawing.substr(mark + 1);
    row.layers.push_back(layer);
  }
}

Box to_box(const Json& value) {
  return value == "stage" ? kStage : Box{value.at(0), value.at(1), value.at(2), value.at(3)};
}

Point to_point(const Json& value) { return value.is_number() ? Point{value, value} : Point{value.at(0), value.at(1)}; }

// The name defaults to the path's last piece: "hats/red" gives "red". A path without a slash is
// taken whole, because npos + 1 wraps to 0.
Row to_row(const std::string& path, const Json& entry, const Json& fields) {
  allow_only(entry, {"art", "colours", "name", "density", "scale", "border", "frame", "crop", "fit", "pivot"});
  Row row{.path = path,
          .name = as_text(entry.value("name", Json(path.substr(path.rfind('/') + 1)))),
          .density = entry.at("density"),
          .scale = entry.value("scale", 1.0),
          .border = entry.value("border", 0.0)};
  if (entry.contains("frame")) row.frame = to_box(entry["frame"]);
  if (entry.contains("crop")) row.crop = to_box(entry["crop"]);
  if (entry.contains("fit")) row.fit = to_point(entry["fit"]);
  // An unset pivot makes draw() use the middle. A fit does this even when the entry gives a pivot.
  if (row.fit || entry.value("pivot", Json()) == "centre") {
    row.pivot.reset();
  } else if (entry.contains("pivot")) {
    row.pivot = to_point(entry["pivot"]);
  }

  Layer base;
  // Each simple field can be used as a colour by its own name. The entry's "colours" are laid over
  // these by add_layers().
  for (const auto& [name, value] : fields.items()) {
    if (value.is_primitive()) base.colours[name] = as_text(filled(value, fields));
  }
  add_layers(row, {{"art", entry.at("art")}, {"colours", entry.value("colours", Json::object())}}, base);
  if (row.layers.empty()) throw std::runtime_error("it names no drawing");
  return row;
}

std::vector<Row> expand(const std::string& path, Json entry, double density, const Json& tables) {
  if (!entry.is_object()) entry = {{"art", entry}};
  // The catalogue's density goes in only when the entry has none of its own.
  entry.emplace("density", Json(density));
  const Json each = entry.value("each", Json::array({Json::object()}));
  const Json also = entry.value("also", Json::object());
  // Both are taken out before filling, since to_row() would reject them as unknown keys.
  entry.erase("each");
  entry.erase("also");

  std::vector<Row> rows;
  for (const Json& fields : combinations(each, tables)) {
    const auto add = [&](const std::string& pattern, const Json& changes) {
      Json variant = entry;
      // Merges nested objects key by key; a null in the changes removes the key.
      variant.merge_patch(changes);
      rows.push_back(to_row(as_text(filled(pattern, fields)), filled(variant, fields), fields));
    };
    add(path, Json::object());
    for (const auto& [other_path, changes] : also.items()) add(other_path, changes);
  }
  return rows;
}

template <class Work>
void blaming(const std::string& place, Work work) {
  try {
    work();
  } catch (const std::exception& fault) {
    throw std::runtime_error(fmt::format("{}: {}", place, fault.what()));
  }
}

}  // namespace

std::vector<Row> read_catalogues(const fs::path& folder) {
  // Sorted by name, so the rows come out in the same order however the file system lists the
  // folder.
  std::map<std::string, Json> catalogues;
  Json tables = Json::object();
  for (const auto& file : fs::recursive_directory_iterator(folder)) {
    if (file.path().extension() != ".json") continue;
    const std::string name = file.path().lexically_relative(folder);
    blaming(name, [&] {
      const Json& catalogue = catalogues[name] = Json::parse(std::ifstream(file.path()));
      allow_only(catalogue, {"about", "density", "tables", "sprites"});
      for (const Json own = catalogue.value("tables", Json::object()); const auto& [table, entries] : own.items()) {
        // Tables share one set of names across the catalogues, so a repeat is an error even in
        // another file.
        if (!tables.emplace(table, Json(entries)).second) throw std::runtime_error("a second table \"" + table + "\"");
      }
    });
  }

  std::vector<Row> rows;
  std::map<std::string, std::string> owners;
  for (const auto& entry : catalogues) {
    const std::string& name = entry.first;
    const double density = entry.second.value("density", kUsualDensity);
    for (const Json sprites = entry.second.value("sprites", Json::object()); const auto& sprite : sprites.items()) {
      blaming(fmt::format("{}, row \"{}\"", name, sprite.key()), [&] {
        for (Row& row : expand(sprite.key(), sprite.value(), density, tables)) {
          // Paths that differ only in case count as the same, because some file systems would give
          // them one file.
          const auto [owner, is_new] = owners.emplace(engine::lower_case(row.path), name);
          if (!is_new) throw std::runtime_error(fmt::format("\"{}\" is in {} already", row.path, owner->second));
          row.catalogue = name;
          rows.push_back(std::move(row));
        }
      });
    }
  }
  return rows;
}

}  // namespace bake
