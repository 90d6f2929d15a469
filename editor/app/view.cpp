#include "editor/app/view.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include "editor/app/draw.h"

namespace editor {

LevelView::LevelView(QWidget* parent)
    : QFrame(parent), pixels(kViewWidth, kViewHeight, QImage::Format_RGB32) {
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(kViewFrame);
  setFocusPolicy(Qt::ClickFocus);  // so Undo after a drag undoes the drag, not the text box
  setMouseTracking(true);          // the status bar follows the pointer
  pixels.fill(QColor::fromRgb(pictures::kSkyColour));
}

void LevelView::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  QPainter p(this);
  p.drawImage(contentsRect().topLeft(), pixels);
}

QPointF LevelView::InDrawableArea(QPointF position) const { return position - QPointF(contentsRect().topLeft()); }

void LevelView::mousePressEvent(QMouseEvent* event) {
  emit pressed(InDrawableArea(event->position()), event->button(), event->modifiers());
}

void LevelView::mouseMoveEvent(QMouseEvent* event) { emit moved(InDrawableArea(event->position())); }

void LevelView::mouseReleaseEvent(QMouseEvent* event) {
  emit released(InDrawableArea(event->position()), event->button());
}

void LevelView::resizeEvent(QResizeEvent* event) {
  QFrame::resizeEvent(event);
  if (pixels.size() == contentsRect().size()) return;
  pixels = QImage(contentsRect().size(), QImage::Format_RGB32);
  pixels.fill(QColor::fromRgb(pictures::kSkyColour));
  emit resized();
}

void LevelView::leaveEvent(QEvent*) { emit left(); }

void LevelView::wheelEvent(QWheelEvent* event) {
  emit wheeled(InDrawableArea(event->position()), event->angleDelta(), event->modifiers());
  event->accept();
}

}  // namespace editor
