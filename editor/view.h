// The editor's view: a framed area that keeps its image and repaints itself
// from it, and reports the mouse in the coordinates of its drawable area.
#pragma once

#include <QFrame>
#include <QImage>
#include <QPointF>

namespace editor {

class LevelView : public QFrame {
  Q_OBJECT

 public:
  explicit LevelView(QWidget* parent = nullptr);

  QImage& image() { return image_; }

 signals:
  void pressed(QPointF position);
  // While a button is held Qt keeps sending moves here even outside the
  // view: the capture the drag needs.
  void moved(QPointF position);
  void released();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QPointF InDrawableArea(const QMouseEvent* event) const;

  QImage image_;
};

}  // namespace editor
