/*
 * Stacks an optional strip over the level view and draws the view from an image kept in memory.
 * ViewColumn lays out its two children by hand. It rearranges them when it is resized, and through
 * an event filter on the strip whenever the strip resizes, shows or hides. LevelView holds an
 * image the size of its contents rect and only copies it in paintEvent. When the size changes it
 * refills the image with sky and emits resized so a listener can draw it again. Every mouse, wheel
 * and drag event becomes a signal whose position is shifted past the frame.
 */
#include "editor/app/view.h"

#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include "editor/app/draw.h"

namespace editor {

namespace {

constexpr int kStripGap = 2;  // pixels between the strip and the view

}  // namespace

ViewColumn::ViewColumn(QWidget* shown, QWidget* parent) : QWidget(parent), view(shown) { view->setParent(this); }

void ViewColumn::SetStrip(QWidget* shown) {
  strip = shown;
  strip->setParent(this);
  strip->installEventFilter(this);
  Arrange();
}

void ViewColumn::resizeEvent(QResizeEvent*) { Arrange(); }

bool ViewColumn::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  // A resize of the strip changes the view's top, and so does showing or hiding it; returning
  // false still lets the strip handle every event itself.
  if (watched == strip && (type == QEvent::Resize || type == QEvent::ShowToParent || type == QEvent::HideToParent))
    Arrange();
  return false;
}

void ViewColumn::Arrange() {
  const bool shown = strip && !strip->isHidden();
  const int top = shown ? strip->height() + kStripGap : 0;
  // Only the width is forced, and only when it differs; a width change sends the strip a Resize
  // that comes back here once more and then stops, because the widths now match.
  if (strip && strip->width() != width()) strip->setGeometry(0, 0, width(), strip->height());
  view->setGeometry(0, top, width(), height() - top);
}

LevelView::LevelView(QWidget* parent)
    : QFrame(parent), pixels(kViewWidth, kViewHeight, QImage::Format_RGB32) {
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(kViewFrame);
  setFocusPolicy(Qt::StrongFocus);  // Tab reaches it, and Undo after a drag undoes the drag, not the text box
  setMouseTracking(true);          // the status bar follows the pointer
  setAcceptDrops(true);            // pieces from the library; level files go on to the window
  pixels.fill(QColor::fromRgb(pictures::kSkyColour));
}

void LevelView::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  QPainter p(this);
  p.drawImage(contentsRect().topLeft(), pixels);
}

// Event positions include the frame; with the 2-pixel panel frame, a press at (10, 10) in the
// widget becomes (8, 8) in the image.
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
  // The image changes only when the size really changes; the new one is plain sky until whoever
  // handles resized draws into it.
  if (pixels.size() == contentsRect().size()) return;
  pixels = QImage(contentsRect().size(), QImage::Format_RGB32);
  pixels.fill(QColor::fromRgb(pictures::kSkyColour));
  emit resized();
}

void LevelView::leaveEvent(QEvent*) { emit left(); }

void LevelView::dragEnterEvent(QDragEnterEvent* event) {
  const QString mime = QString::fromLatin1(kPieceMime);
  // Only drags that carry the piece format are accepted here; anything else is ignored so it can
  // go elsewhere.
  if (!event->mimeData()->hasFormat(mime)) return event->ignore();
  event->acceptProposedAction();
  emit pieceEntered(InDrawableArea(event->position()), QString::fromLatin1(event->mimeData()->data(mime)));
}

void LevelView::dragMoveEvent(QDragMoveEvent* event) {
  event->acceptProposedAction();
  emit pieceMoved(InDrawableArea(event->position()));
}

void LevelView::dragLeaveEvent(QDragLeaveEvent*) { emit pieceLeft(); }

void LevelView::dropEvent(QDropEvent* event) {
  event->acceptProposedAction();
  emit pieceDropped(InDrawableArea(event->position()));
}

void LevelView::wheelEvent(QWheelEvent* event) {
  emit wheeled(InDrawableArea(event->position()), event->angleDelta(), event->modifiers());
  // Accepting keeps the wheel from also scrolling a parent widget.
  event->accept();
}

}  // namespace editor
