#include "levels/solver.h"

#include <algorithm>
#include <map>
#include <set>

namespace pyxo::levels {
namespace {

using colouring::kBottleCapacity;
using colouring::LevelColumn;
using Bottles = std::vector<LevelColumn>;

struct Attempt {
  Bottles bottles;
  std::vector<Pour> pours;
};

/// Moves as much of the top colour as fits, and says whether that was anything.
bool pour(std::vector<int>& from, std::vector<int>& to) {
  const std::size_t before = to.size();
  while (!from.empty() && std::ssize(to) < kBottleCapacity && (to.empty() || to.back() == from.back())) {
    to.push_back(from.back());
    from.pop_back();
  }
  return to.size() > before;
}

/// The same for all arrangements that differ only in where the bottles stand.
std::multiset<std::vector<int>> contents_of(const Bottles& bottles) {
  std::multiset<std::vector<int>> contents;
  for (const LevelColumn& bottle : bottles) contents.insert(bottle.values);
  return contents;
}

}  // namespace

bool finished(const LevelColumn& bottle) {
  return !bottle.values.empty() && std::ranges::count(bottle, bottle.values.front()) == kBottleCapacity;
}

int layers_in(const Bottles& bottles) {
  std::size_t layers = 0;
  for (const LevelColumn& bottle : bottles) layers += colouring::Level::GetLiquidDatas(bottle).size();
  return static_cast<int>(layers);
}

std::optional<std::vector<Pour>> solve(const colouring::Level& level) {
  const int count = static_cast<int>(level.map.size());
  const auto done = [](const LevelColumn& bottle) { return bottle.values.empty() || finished(bottle); };
  std::set seen{contents_of(level.map)};
  // The most promising attempt first: that with few layers left, and then with few pours spent.
  std::multimap<int, Attempt> open{{0, {level.map, {}}}};

  while (!open.empty()) {
    const Attempt attempt = std::move(open.extract(open.begin()).mapped());
    if (std::ranges::all_of(attempt.bottles, done)) return attempt.pours;
    for (int from = 0; from < count; ++from) {
      for (int to = 0; to < count; ++to) {
        if (from == to || done(attempt.bottles[from])) continue;
        Attempt next = attempt;
        if (!pour(next.bottles[from].values, next.bottles[to].values)) continue;
        if (!seen.insert(contents_of(next.bottles)).second) continue;
        next.pours.push_back({from, to});
        const int promise = 3 * layers_in(next.bottles) + static_cast<int>(next.pours.size());
        open.emplace(promise, std::move(next));
      }
    }
  }
  return std::nullopt;
}

}  // namespace pyxo::levels
