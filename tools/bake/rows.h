#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace bake {

/// A rectangle in a drawing's units: 100 to a world unit, y downwards.
struct Box {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
};

struct Point {
  double x = 0;
  double y = 0;
};

struct Layer {
  std::string file;     ///< Below the art folder.
  std::string element;  ///< An id; empty for the whole file.
  std::map<std::string, std::string> colours;
  std::string transform;
  double opacity = 1;
  bool erase = false;  ///< Cuts its shape out of the layers below it.
};

/// One sprite, with every table and placeholder of its catalogue filled in. See docs/art.md.
struct Row {
  std::string catalogue;
  std::string path;
  std::string name;
  std::vector<Layer> layers;
  double density = 0;
  double scale = 1;
  double border = 0;
  std::optional<Box> frame;
  std::optional<Box> crop;
  std::optional<Point> fit;
  std::optional<Point> pivot = Point{};  ///< Unset: the middle of what is drawn.
};

/// The rows of every catalogue in and below a folder. Throws, naming the row, when one is malformed.
std::vector<Row> read_catalogues(const std::filesystem::path& folder);

}  // namespace bake
