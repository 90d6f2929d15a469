/*
 * Keeps a fixed-size RGB32 image, sky-coloured until drawn on, paints it inside the sunken frame,
 * and turns mouse events into signals with positions relative to the image's corner.
 */
#include "editor/view.h"

#include <QMouseEvent>
#include <QPainter>

#include "editor/draw.h"

namespace editor {

LevelView::LevelView(QWidget* parent)
    : QFrame(parent), image_(kViewWidth, kViewHeight, QImage::Format_RGB32) {
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(2);
  setFocusPolicy(Qt::ClickFocus);  // so Undo after a drag undoes the drag, not the text box
  image_.fill(QColor::fromRgb(pictures::kSkyColour));
}

void LevelView::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  QPainter p(this);
  p.drawImage(contentsRect().topLeft(), image_);
}

// Subtracting the contents rectangle's corner removes the frame's border, so the image's top-left
// pixel reads as (0, 0).
QPointF LevelView::InDrawableArea(const QMouseEvent* event) const {
  return event->position() - QPointF(contentsRect().topLeft());
}

void LevelView::mousePressEvent(QMouseEvent* event) { emit pressed(InDrawableArea(event)); }

void LevelView::mouseMoveEvent(QMouseEvent* event) { emit moved(InDrawableArea(event)); }

void LevelView::mouseReleaseEvent(QMouseEvent*) { emit released(); }

}  // namespace editor
