#include "game/frame_view.h"

#include <QPainter>

#include "assets/pictures.h"
#include "game/render.h"

namespace game {

FrameView::FrameView(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("TextScrollBox"));
  setFixedSize(kViewWidth, kViewHeight);
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void FrameView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (image_)
    p.drawImage(0, 0, *image_);
  else
    p.fillRect(rect(), QColor::fromRgb(pictures::kSkyColour));
}

}  // namespace game
