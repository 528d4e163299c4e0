/*
 * Turns SVG sheets into the markup of single layers and into a hash that tells whether a row must
 * be drawn again. A sheet is read once, joined with common.svg and with what it refers to, checked
 * for repeated and undefined ids, and kept in bundles_. prepare() fills that store and hashes what
 * shapes the picture; markup() then just reads the store and fills in the colours, so a row has to
 * be prepared before its layers are drawn.
 */
#include "bake/art.h"

#include <fmt/core.h>

#include <array>

#include "engine/core/files.h"

namespace bake {
namespace {

namespace fs = std::filesystem;
using Colours = std::map<std::string, std::string>;
constexpr auto npos = std::string::npos;

/// Part of every hash: raise it when a change to the baker changes its pictures.
constexpr int kBakerVersion = 2;

std::uint64_t hash_of(std::string_view text) {
  std::uint64_t hash = 0xcbf29ce484222325;
  // FNV-1a over the bytes. Reading them as unsigned keeps a byte above 127 from being
  // sign-extended, which would change the hash between platforms.
  for (const unsigned char c : text) hash = (hash ^ c) * 0x100000001b3;
  return hash;
}

/// Every piece of `text` that follows `opening` and runs up to `closing`.
std::vector<std::string> pieces_between(const std::string& text, std::string_view opening, char closing) {
  std::vector<std::string> pieces;
  // The next search starts at the piece just taken, not behind it. Without a closing character the
  // piece runs to the end of the text.
  for (auto at = text.find(opening); at != npos; at = text.find(opening, at)) {
    at += opening.size();
    pieces.push_back(text.substr(at, text.find(closing, at) - at));
  }
  return pieces;
}

std::string without_comments(std::string text) {
  for (auto at = text.find("<!--"); at != npos; at = text.find("<!--", at)) {
    const auto end = text.find("-->", at);
    // An unclosed comment swallows the rest. Comments go first so that ids and references inside
    // them don't count.
    text.erase(at, end == npos ? npos : end + 3 - at);
  }
  return text;
}

std::string whole_sheet_id(const std::string& file) { return fmt::format("sheet-{:x}", hash_of(file)); }

std::string mixed(const std::string& colour, unsigned with, double part) {
  // A colour in any other form, such as "red" or "#fff", stays as it is. Otherwise each channel is
  // mixed and cut to a whole number: "#808080" with 0.35 of white gives 128 * 0.65 + 255 * 0.35 =
  // 172.45, so "#acacac".
  if (colour.size() != 7 || colour[0] != '#') return colour;
  const auto own = static_cast<unsigned>(std::stoul(colour.substr(1), nullptr, 16));
  const auto channel = [&](unsigned shift) {
    return static_cast<int>((own >> shift & 255U) * (1 - part) + (with >> shift & 255U) * part);
  };
  return fmt::format("#{:02x}{:02x}{:02x}", channel(16), channel(8), channel(0));
}

/// A colour of the row, or a shade of one such as "main-dark".
std::optional<std::string> colour_named(const std::string& name, const Colours& colours) {
  struct Shade {
    std::string_view ending;
    unsigned with;
    double part;
  };
  constexpr std::array<Shade, 4> kShades{
      {{"-pale", 0xffffff, 0.7}, {"-light", 0xffffff, 0.35}, {"-dark", 0x4a1040, 0.22}, {"-deep", 0x4a1040, 0.55}}};

  // A colour given under the full name wins, so a row can set its own "main-dark" in place of the
  // computed one.
  if (const auto given = colours.find(name); given != colours.end()) return given->second;
  for (const Shade& shade : kShades) {
    if (!name.ends_with(shade.ending)) continue;
    const auto base = colours.find(name.substr(0, name.size() - shade.ending.size()));
    if (base != colours.end()) return mixed(base->second, shade.with, shade.part);
  }
  return std::nullopt;
}

/// librsvg has no `var(--name, fallback)`, so it is filled in here. What nobody gives shows as magenta.
std::string coloured(const std::string& text, const Colours& colours) {
  constexpr std::string_view kOpening = "var(--";
  std::string result;
  std::size_t done = 0;
  for (auto at = text.find(kOpening); at != npos; at = text.find(kOpening, done)) {
    std::size_t end = at + kOpening.size();
    // Counts brackets to find the one that closes this var(). In "var(--edge, var(--main))" the
    // first closing bracket belongs to the inner var(), and end stops behind the second.
    for (int depth = 1; depth > 0 && end < text.size(); ++end) depth += (text[end] == '(') - (text[end] == ')');
    const std::string inside = text.substr(at + kOpening.size(), end - 1 - at - kOpening.size());
    const auto comma = inside.find(',');
    const std::string fallback = comma == npos ? "#ff00ff" : inside.substr(inside.find_first_not_of(' ', comma + 1));
    result.append(text, done, at - done);
    const std::optional<std::string> given = colour_named(inside.substr(0, comma), colours);
    // A given value is resolved without the row's colours, so main set to "var(--main)" ends in
    // magenta and not in endless recursion. A fallback may use the colours, as it is shorter than
    // the text it came from.
    result += given ? coloured(*given, {}) : coloured(fallback, colours);
    done = end;
  }
  return result.append(text, done);
}

// A missing box must hash differently from one full of zeros, hence the dash.
std::string describe(const std::optional<Box>& box) {
  return box ? fmt::format("{} {} {} {}", box->x, box->y, box->width, box->height) : "-";
}

std::string describe(const std::optional<Point>& point) {
  return point ? fmt::format("{} {}", point->x, point->y) : "-";
}

}  // namespace

void Art::join(const std::string& file, Bundle& bundle, std::set<std::string>& joined) const {
  // Marking the sheet before it is read ends the recursion when two sheets refer to each other,
  // and joins a sheet used twice just once.
  if (!joined.insert(file).second) return;
  const auto source = engine::read_file(folder_ / file);
  if (!source) throw std::runtime_error(fmt::format("there is no drawing {}", file));
  std::string text = without_comments(*source);
  const auto first = text.find('>', text.find("<svg"));
  const auto last = text.rfind("</svg>");
  if (first == npos || last == npos || last < first) throw std::runtime_error(file + " is not an SVG file");
  text = text.substr(first + 1, last - first - 1);

  for (auto end = text.find(".svg#"); end != npos; end = text.find(".svg#")) {
    // Cuts the path out of the reference, so "other.svg#id" becomes "#id", which works inside the
    // joined text. The path counts from the folder of the sheet that holds it: "../b.svg" in
    // "dress/a.svg" is "b.svg". Each cut removes one ".svg#", so the search can start over.
    const auto start = text.find_last_of("\"(", end) + 1;
    const fs::path other = fs::path(file).parent_path() / text.substr(start, end + 4 - start);
    text.erase(start, end + 4 - start);
    join(other.lexically_normal(), bundle, joined);
  }
  // All joined sheets share one space of ids, so a name may occur once among them.
  for (const std::string& id : pieces_between(text, " id=\"", '"')) {
    if (!bundle.ids.insert(id).second) throw std::runtime_error(fmt::format("{} uses the id \"{}\" again", file, id));
  }
  // The group makes the whole sheet usable for a layer that names no element.
  bundle.definitions += fmt::format(R"(<g id="{}">{}</g>)", whole_sheet_id(file), text);
}

const Art::Bundle& Art::bundle(const std::string& file) {
  if (const auto known = bundles_.find(file); known != bundles_.end()) return known->second;
  Bundle made;
  std::set<std::string> joined;
  join("common.svg", made, joined);
  join(file, made, joined);
  for (const auto& [opening, closing] : {std::pair{"href=\"#", '"'}, {"url(#", ')'}}) {
    for (const std::string& id : pieces_between(made.definitions, opening, closing)) {
      // A reference with var( in it gets its id from a row's colours later, so it can't be checked
      // here.
      if (!made.ids.contains(id) && id.find("var(") == npos) {
        throw std::runtime_error(fmt::format("{} refers to \"#{}\", which nothing defines", file, id));
      }
    }
  }
  made.hash = hash_of(made.definitions);
  // Stored after the checks, so a faulty sheet is not kept. References handed out stay valid,
  // because a map doesn't move its entries as it grows.
  return bundles_[file] = std::move(made);
}

std::uint64_t Art::prepare(const Row& row) {
  // Path, name and border are left out, so rows that differ in nothing else get the same hash.
  std::string recipe = fmt::format("{} {} {} {} {} {} {}", kBakerVersion, row.density, row.scale, describe(row.frame),
                                   describe(row.crop), describe(row.fit), describe(row.pivot));
  for (const Layer& layer : row.layers) {
    const Bundle& source = bundle(layer.file);
    if (!layer.element.empty() && !source.ids.contains(layer.element)) {
      throw std::runtime_error(fmt::format("there is no drawing {}#{}", layer.file, layer.element));
    }
    recipe += fmt::format("|{} {} {} {} {}", source.hash, layer.element, layer.transform, layer.opacity, layer.erase);
    for (const auto& [name, value] : layer.colours) {
      // A colour the sheet doesn't use leaves the hash alone. The search has no closing bracket,
      // so "skin" is also found in "var(--skin-dark", where a shade needs it.
      if (name == "main" || source.definitions.find("var(--" + name) != npos)
        recipe += fmt::format(" {}={}", name, value);
    }
  }
  return hash_of(recipe);
}

std::string Art::markup(const Layer& layer) const {
  // The translate(0) keeps the attribute valid for a layer without a transform. An unprepared
  // sheet makes at() throw.
  return coloured(
      fmt::format(R"svg(<defs>{}</defs><use href="#{}" color="var(--main)" transform="translate(0){}"/>)svg",
                  bundles_.at(layer.file).definitions,
                  layer.element.empty() ? whole_sheet_id(layer.file) : layer.element, layer.transform),
      layer.colours);
}

}  // namespace bake
