#pragma once

#include <cstdint>
#include <set>

#include "bake/rows.h"

namespace bake {

/// The SVG sources. A sheet holds any number of drawings, each an element with an id. It can use what
/// `common.svg` defines, and refer to other sheets as `href="other.svg#id"`.
class Art {
 public:
  explicit Art(std::filesystem::path folder) : folder_(std::move(folder)) {}

  /// Reads what a row needs, and throws when any of it is missing. The result differs whenever the row would
  /// look different. Not for several threads at once.
  std::uint64_t prepare(const Row& row);

  /// The markup that draws one layer of a prepared row, without an enclosing `svg` element.
  std::string markup(const Layer& layer) const;

 private:
  /// A sheet joined with every sheet that it refers to.
  struct Bundle {
    std::string definitions;
    std::set<std::string> ids;
    std::uint64_t hash = 0;
  };

  const Bundle& bundle(const std::string& file);
  void join(const std::string& file, Bundle& bundle, std::set<std::string>& joined) const;

  std::filesystem::path folder_;
  std::map<std::string, Bundle> bundles_;
};

}  // namespace bake
