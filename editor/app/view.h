// The editor's view: a framed area that keeps an image the size of its
// drawable area and repaints itself from it, and reports the mouse in the coordinates of its drawable area.
#pragma once

#include <QFrame>
#include <QImage>
#include <QPointF>

namespace editor {

// A piece of the library dragged as its level string.
inline constexpr const char* kPieceMime = "application/x-gridwright-piece";

// The sunken frame's width around the drawable area.
inline constexpr int kViewFrame = 2;

// The view with a strip over it (the minimap), which takes the room it
// needs while it is shown; the view has the rest.
class ViewColumn : public QWidget {
 public:
  ViewColumn(QWidget* view, QWidget* parent);
  void SetStrip(QWidget* shown);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Arrange();

  QWidget* view;
  QWidget* strip = nullptr;
};

class LevelView : public QFrame {
  Q_OBJECT

 public:
  explicit LevelView(QWidget* parent = nullptr);

  QImage& Image() { return pixels; }

 signals:
  void pressed(QPointF position, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
  // Moves come with or without a button. While a button is held Qt keeps
  // sending them here even outside the view: the capture a drag needs.
  void moved(QPointF position);
  void released(QPointF position, Qt::MouseButton button);
  void left();
  void wheeled(QPointF position, QPoint angleDelta, Qt::KeyboardModifiers modifiers);
  // The drawable area has a new size; its image is blank until drawn again.
  void resized();
  // A piece dragged from the library: over the view with its level string,
  // moved, let go, or taken away again.
  void pieceEntered(QPointF position, const QString& text);
  void pieceMoved(QPointF position);
  void pieceDropped(QPointF position);
  void pieceLeft();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dragLeaveEvent(QDragLeaveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  QPointF InDrawableArea(QPointF position) const;

  QImage pixels;
};

}  // namespace editor
