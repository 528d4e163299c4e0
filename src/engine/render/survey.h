#pragma once

#include <compare>
#include <optional>
#include <vector>

#include "engine/scene/object.h"

namespace engine {

class DrawList;
class Sorted;
class Visual;
class Widget;

/// How something appears once its ancestors have had their say.
struct Placement {
  struct Rank {
    int layer = 0;
    int order = 0;
    float nearness = 0;
    int sequence = 0;

    // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 takes the comparison with 0 for one with a pointer.
    auto operator<=>(const Rank&) const = default;
  };

  Rank rank;
  float alpha = 1;
  std::optional<Rect> clip;  ///< In the world.
};

/// One walk through the active objects that lists what is drawn and what takes presses, each from back to front.
/// It describes the moment at which it was made, and is not kept across frames.
class Survey {
 public:
  template <class T>
  struct Entry {
    T* component;
    Placement placement;
  };

  /// Leaves out whatever draws nothing inside `view`.
  explicit Survey(const Rect& view);

  const std::vector<Entry<Visual>>& visuals() const { return visuals_; }
  /// The frontmost widget at a point of the world.
  Widget* widget_at(Vec2 point) const;
  /// The object's place in the drawing order, from 0 at the back; -1 when it draws nothing on the stage.
  int depth_of(const Object& object) const;

  void draw(DrawList& list, float pixels_per_world_unit) const;

 private:
  void visit(const Object& object, Placement placement, const Sorted* canvas);

  Rect view_;
  int sequence_ = 0;
  std::vector<Entry<Visual>> visuals_;
  std::vector<Entry<Widget>> widgets_;
};

}  // namespace engine
