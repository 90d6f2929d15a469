// The window's client area: shows the view image the game composes, one
// unit per pixel, and repaints from it whenever asked.
#pragma once

#include <QImage>
#include <QWidget>

namespace game {

class FrameView : public QWidget {
 public:
  explicit FrameView(QWidget* parent);
  void Show(const QImage* image) { image_ = image; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const QImage* image_ = nullptr;
};

}  // namespace game
