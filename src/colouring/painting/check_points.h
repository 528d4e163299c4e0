#pragma once

#include "colouring/painting/painter.h"
#include "colouring/painting/render_texture_painter.h"

namespace pyxo::colouring {

/// Points spread over a picture, in the space of its painter's object.
struct ScribbleCheckData {
  Vec2 gridSize{};  ///< In pixels.
  std::vector<Vec2> checkPoints;
};

struct PainterCheckData : ScribbleCheckData {
  bool twoDOrThreeD = true;
};

/// Measures how much of a picture has been covered without reading a pixel: it follows the same strokes as the painter
/// on its object, and ticks off the points that they pass.
class CheckPointTracker : public Component {
 public:
  std::shared_ptr<ScribbleCheckData> checkData;
  /// Off, points are taken from the data itself, and `Reset` does not bring them back.
  bool canResetData = true;

  /// From 0 to 1; 0 without any points.
  float Progress() const;
  PainterBase* painter() const { return m_painter.get(); }

  /// Reloads the points, and takes the size of the painter's pen as it is now.
  void Reset();
  /// No camera means the main one.
  void Drawing(Vec2 screen, const Camera* camera = nullptr);
  void EndDraw() { m_isDown = false; }
  /// Ticks off the points around one place, or with `isReverse` restores those that clicks have ticked off.
  void ClickDraw(Vec2 screen, const Camera* camera = nullptr, bool isReverse = false);
  /// Makes new data: a grid of a quarter of the pen's size, over the pixels that are more opaque than `minAlpha`.
  void SetDataByTexture(const Bitmap& texture, const Texture& pen, float brushScale, std::uint8_t minAlpha);

  void on_start() override;

 protected:
  virtual PainterBase* own_painter() const = 0;
  virtual std::shared_ptr<ScribbleCheckData> new_data() const = 0;
  virtual int grid_factor() const { return 1; }

 private:
  using Points = std::vector<Vec2>;

  void LerpDraw(Vec2 current, Vec2 previous);
  /// Takes the points that a stamp at `centre` covers out of a list, in their order.
  Points take_near(Vec2 centre, Points& points) const;
  float step() const { return std::min(m_lerpSize.x, m_lerpSize.y); }
  bool has_size();
  std::optional<Vec2> local_point(Vec2 screen, const Camera* camera) const;

  Handle<PainterBase> m_painter;
  bool m_isDown = false;
  Vec2 m_prevMousePosition{};
  Vec2 m_lerpSize{};  ///< Half a stamp, in the object's units.
  std::size_t m_totalCount = 0;
  std::shared_ptr<Points> m_checkPoints = std::make_shared<Points>();
  Points m_removePoints;
  SettingCheck size_check_;
};

class PaintCompleteChecker : public CheckPointTracker {
  PainterBase* own_painter() const override { return object().try_get<RenderTexturePainter>(); }
  std::shared_ptr<ScribbleCheckData> new_data() const override { return std::make_shared<ScribbleCheckData>(); }
};

class PainterProgressChecker : public CheckPointTracker {
  Painter* own_painter() const override { return object().try_get<Painter>(); }
  std::shared_ptr<ScribbleCheckData> new_data() const override { return std::make_shared<PainterCheckData>(); }
  int grid_factor() const override { return own_painter() && own_painter()->isUiCanvas() ? 100 : 1; }
};

}  // namespace pyxo::colouring
