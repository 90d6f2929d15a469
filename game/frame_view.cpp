/*
 * Draws the game's view image into a widget, either at a whole-number zoom or filling the widget,
 * with black bars around it. A label is centred on it while paused or after game over. SetZoom,
 * SetFilling and SetPaused change what paintEvent passes to ShowView, which places the view with
 * PlaceView. In filling mode a single-shot timer hides the pointer once it rests.
 */
#include "game/frame_view.h"

#include <QPainter>
#include <cmath>

#include "assets/fonts.h"
#include "game/render.h"
#include "game/text_image.h"

namespace game {

namespace {

constexpr Extent kView{kViewWidth, kViewHeight};
constexpr int kLabelPixels = 11;
constexpr int kLabelMargin = 3;
constexpr int kPausedRow = kViewHeight / 2;
constexpr int kHintRow = 160;  // under the Game Over text, above the lives row
constexpr int kPointerHideMs = 2000;

QImage MakeLabel(const QString& text) {
  // This 1 by 1 image only measures the text in the label's font, so the real label can be sized
  // to the text plus a margin on each side.
  TextImage measure = MakeTextImage(1, 1, qRgb(0, 0, 0), fonts::Sans(kLabelPixels, true), qRgb(255, 255, 255));
  TextImage label = MakeTextImage(TextWidth(measure, text) + 2 * kLabelMargin, TextHeight(measure) + 2 * kLabelMargin,
                                  qRgb(0, 0, 0), measure.font, measure.textColour);
  label.textPos = QPoint(kLabelMargin, kLabelMargin);
  Print(label, text);
  return label.image;
}

Extent DeviceExtent(const QWidget& w) {
  const double dpr = w.devicePixelRatioF();
  // Widget sizes are in logical units. Multiplying by the device pixel ratio and rounding gives
  // the pixel size the painter works in after paintEvent's scale.
  return {static_cast<int>(std::lround(w.width() * dpr)), static_cast<int>(std::lround(w.height() * dpr))};
}

}  // namespace

ViewLabels MakeViewLabels() { return {MakeLabel(QStringLiteral("Paused")), MakeLabel(QStringLiteral("F2: new game"))}; }

void ShowView(QPainter& p, Extent area, const QImage& view, int zoom, const QImage* label, int labelY) {
  const ViewPlacement at = PlaceView({view.width(), view.height()}, area, zoom);
  const QColor black(0, 0, 0);
  // Only the bars around the view: the view covers the rest.
  p.fillRect(0, 0, area.width, at.y, black);
  p.fillRect(0, at.y + at.height, area.width, area.height - at.y - at.height, black);
  p.fillRect(0, at.y, at.x, at.height, black);
  p.fillRect(at.x + at.width, at.y, area.width - at.x - at.width, at.height, black);
  p.setRenderHint(QPainter::SmoothPixmapTransform, false);
  p.drawImage(QRect(at.x, at.y, at.width, at.height), view);
  if (label) {
    // The label is centred in view units and then scaled. A view 200 wide with a label 60 wide at
    // zoom 2 puts it at.x + 70 × 2 = 140 pixels in. labelY is the label's centre row.
    const int x = at.x + (view.width() - label->width()) / 2 * at.zoom;
    const int y = at.y + (labelY - label->height() / 2) * at.zoom;
    p.drawImage(QRect(x, y, label->width() * at.zoom, label->height() * at.zoom), *label);
  }
}

FrameView::FrameView(QWidget* parent, const QImage& image, const State& g)
    : QWidget(parent), image_(image), g_(g), labels_(MakeViewLabels()) {
  setObjectName(QStringLiteral("TextScrollBox"));
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Tracking lets moves without a held button reach mouseMoveEvent, which shows the pointer again
  // and restarts the hide timer while filling.
  setMouseTracking(true);
  pointerTimer_.setSingleShot(true);
  pointerTimer_.setInterval(kPointerHideMs);
  connect(&pointerTimer_, &QTimer::timeout, this, [this] { setCursor(Qt::BlankCursor); });
  SetZoom(1);
}

void FrameView::SetZoom(int zoom) {
  zoom_ = zoom;
  // While filling, only the zoom is kept; SetFilling(false) applies it again through SetZoom.
  if (filling_) return;
  const Extent size = ZoomedSize(kView, zoom, devicePixelRatioF());
  setFixedSize(size.width, size.height);
  update();
}

void FrameView::SetFilling(bool filling) {
  filling_ = filling;
  if (filling) {
    // Lifting the fixed size lets the layout stretch the widget to any size.
    setMinimumSize(1, 1);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    pointerTimer_.start();
  } else {
    pointerTimer_.stop();
    unsetCursor();
    SetZoom(zoom_);
  }
  update();
}

void FrameView::SetPaused(bool paused) {
  paused_ = paused;
  update();
}

void FrameView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const double dpr = devicePixelRatioF();
  p.scale(1 / dpr, 1 / dpr);  // device pixels: whole squares on any screen
  // The paused label takes precedence over the game-over hint, and each label is drawn at its own
  // row.
  const QImage* label = paused_ ? &labels_.paused : g_.gameOverShown ? &labels_.newGameHint : nullptr;
  ShowView(p, DeviceExtent(*this), image_, filling_ ? 0 : zoom_, label, paused_ ? kPausedRow : kHintRow);
}

void FrameView::mouseMoveEvent(QMouseEvent* event) {
  if (filling_) {
    unsetCursor();
    pointerTimer_.start();
  }
  QWidget::mouseMoveEvent(event);
}

}  // namespace game
