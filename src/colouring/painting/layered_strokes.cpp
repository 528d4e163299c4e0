/*
 * Carries strokes across two canvases: each controller reads the pointer once a frame, draws on a
 * spare canvas and passes the result through a material onto the picture. The two scribble
 * controllers do so on each held frame and then empty the spare canvas, while the third gathers
 * the whole stroke there and adds it on release. EndDraw follows the release, so that the next
 * press starts a fresh stroke instead of a line from the old end.
 */
#include "colouring/painting/layered_strokes.h"

namespace pyxo::colouring {
namespace {

void tell(const MaterialPtr& material, const std::string& property, Material::Value value) {
  if (material) material->set(property, std::move(value));
}

}  // namespace

void ScribbleImageController::on_create() {
  // Here, because a painter that starts first would build its materials for the wrong type.
  _painterCanvas = object().get<RenderTexturePainter>();
  _painterCanvas->paintType = RenderTexturePainter::PaintType::None;
  tempPainter->paintType = RenderTexturePainter::PaintType::Scribble;
}

void ScribbleImageController::on_start() {
  // The old picture is cut away a little narrower than the new one is laid in, so that no gap shows between them.
  _painterCanvas->brushScale = tempPainter->brushScale * 0.92F;
  _painterCanvas->Init();
  tempPainter->Init();
}

// The temporary painter takes the source picture only on a press, so a texture changed during a
// stroke waits for the next one. The branches exclude one another, so the press frame draws
// nothing.
void ScribbleImageController::on_frame() {
  const Pointer& pointer = input().pointer();
  if (pointer.pressed) {
    tempPainter->set_sourceTexture(_painterCanvas->sourceTexture());
  } else if (pointer.held) {
    scribble_to(pointer.screen);
  } else if (pointer.released) {
    tempPainter->EndDraw();
    _painterCanvas->EndDraw();
  }
}

void ScribbleImageController::scribble_to(Vec2 screen) const {
  Material* piece = tempPainter->canvasMat().get();
  if (!piece) return;
  _painterCanvas->set_isErase(true);
  piece->set("_BlendSrc", kBlendSourceAlpha).set("_BlendDst", kBlendOneMinusSourceAlpha);
  tempPainter->Drawing(screen);
  _painterCanvas->Drawing(screen);

  // One and zero let the material's output replace what is under it, while the stroke itself
  // needed source-alpha blending. The eraser goes off only after the cut has been drawn.
  piece->set("_BlendSrc", kBlendOne).set("_BlendDst", kBlendZero);
  _painterCanvas->set_isErase(false);
  // The canvas serves as the pen for its size: the stamp covers all of it.
  const RenderTexturePtr& canvas = _painterCanvas->renderTexture();
  const Vec2 middle = main_camera().world_to_screen(tempPainter->object().world_position());
  _painterCanvas->ClickDraw(middle, nullptr, canvas, 1, piece, canvas);
  // Left in place, this piece would be laid down again with the next one. Clearing does not touch
  // the stroke's previous point, so the next piece joins on.
  tempPainter->ClearCanvas();
}

void ScribbleImage2Controller::on_frame() {
  const Pointer& pointer = input().pointer();
  if (pointer.pressed) _mouseIsDown = true;
  if (pointer.held && _mouseIsDown) {
    const RenderTexturePtr& piece = painter->renderTexture2();
    if (!piece) return;
    painter->Drawing(pointer.screen, _targetCamera.get(), piece);
    painter->DrawRT2OtherRT(piece, painter->renderTexture(), painter->canvasMat2.get());
    painter->ClearCanvas(piece);
  } else if (pointer.released) {
    _mouseIsDown = false;
    painter->EndDraw();
  }
}

void PainterCanva2Controller2::on_start() {
  painterCanvas->object().set_active(true);
  _rt = std::make_shared<RenderTexture>(painterCanvas->renderTexWidth(), painterCanvas->renderTexHeight());
  // The original picture stays on as the mask of both materials, so paint added to the copy cannot
  // change the shape being masked.
  const TexturePtr picture = std::exchange(rawImg->texture, _rt);
  if (picture) _rt->copy_from(picture);
  tell(drawOtherRtMat, "_MaskTex", picture);
  tell(painterCanvas->canvasMat, "_MaskTex", picture);
}

void PainterCanva2Controller2::on_frame() {
  // The stroke is gathered opaque; its translucency comes from "_Alpha", so crossings do not build
  // up.
  penColor.a = 1;
  const Pointer& pointer = input().pointer();
  if (pointer.pressed) _mouseIsDown = true;
  if (pointer.held && _mouseIsDown) {
    const std::optional<Vec2> point = painterCanvas->point_in_rectangle(pointer.screen);
    if (!point) return;
    tell(painterCanvas->canvasMat, "_Alpha", penAlpha);
    painterCanvas->set_penColor(penColor);
    painterCanvas->Drawing(*point, nullptr, painterCanvas->renderTexture(), false, true);
  } else if (pointer.released) {
    commit_stroke();
  }
}

// The stroke has to reach the picture before its canvas is cleared.
void PainterCanva2Controller2::commit_stroke() {
  _mouseIsDown = false;
  tell(drawOtherRtMat, "_Alpha", penAlpha);
  tell(drawOtherRtMat, "_Color", penColor);
  painterCanvas->DrawRT2OtherRT(painterCanvas->renderTexture(), _rt, drawOtherRtMat.get());
  painterCanvas->ClearCanvas();
  painterCanvas->EndDraw();
}

}  // namespace pyxo::colouring
