#include "game/app/frame_view.h"

#include <QBackingStore>
#include <QCoreApplication>
#include <QPaintEngine>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <utility>

#include "game/app/input_display.h"
#include "game/view/render.h"

namespace game {

namespace {

constexpr Extent kView{kViewWidth, kViewHeight};
constexpr int kPausedRow = kViewHeight / 6;  // the top third: the player stays near the middle
constexpr int kNoteRow = 12;  // above the pause label, the top third clear of the player
constexpr int kHintRow = 172;  // under the message pane, where the lives row is empty after Game Over
constexpr int kTimerRow = 8;    // the top right corner
constexpr int kFinishRow = 30;  // under the note, which names the next level at the same time
constexpr int kPointerHideMs = 2000;

Extent DeviceExtent(const QWidget& w) {
  const double dpr = w.devicePixelRatioF();
  return {static_cast<int>(std::lround(w.width() * dpr)), static_cast<int>(std::lround(w.height() * dpr))};
}

// `count` view pixels each written kZoom times: a count the compiler knows
// unrolls into plain stores, four times as fast as a loop over any zoom.
template <int kZoom>
void WidenWhole(QRgb* out, const QRgb* in, int count) {
  for (int c = 0; c < count; ++c, out += kZoom) std::fill_n(out, kZoom, in[c]);
}

void WidenWholeAny(QRgb* out, const QRgb* in, int count, int zoom) {
  for (int c = 0; c < count; ++c, out += zoom) std::fill_n(out, zoom, in[c]);
}

using Widening = void (*)(QRgb*, const QRgb*, int);
template <int... kLess>
constexpr std::array<Widening, sizeof...(kLess)> Widenings(std::integer_sequence<int, kLess...>) {
  return {&WidenWhole<kLess + 1>...};
}
constexpr auto kWidenings = Widenings(std::make_integer_sequence<int, 16>());  // zooms 1 to 16

// `width` device pixels of a view row widened, each view pixel `zoom` times,
// starting `first` device pixels from the row's left edge: the cut pixels at
// either end one by one, the whole ones between at once.
void WidenRow(QRgb* out, int width, const QRgb* in, int first, int zoom) {
  int column = first / zoom;
  int x = 0;
  if (const int cut = first % zoom; cut != 0) {
    for (; x < zoom - cut && x < width; ++x) out[x] = in[column];
    ++column;
  }
  const int whole = (width - x) / zoom;
  if (zoom <= static_cast<int>(kWidenings.size())) {
    kWidenings[static_cast<std::size_t>(zoom - 1)](out + x, in + column, whole);
  } else {
    WidenWholeAny(out + x, in + column, whole, zoom);
  }
  column += whole;
  for (x += whole * zoom; x < width; ++x) out[x] = in[column];
}

// Each view pixel becomes a zoom x zoom square of target, the view's top left
// at `at`, touching only what lies in `clip`: one row is widened pixel by
// pixel, the rows repeating it are copied whole.
void BlitZoomed(QImage& target, QPoint at, const QImage& view, int zoom, const QRect& clip) {
  const QRect dest = QRect(at, view.size() * zoom) & clip & target.rect();
  if (dest.isEmpty()) return;
  const std::size_t rowBytes = static_cast<std::size_t>(dest.width()) * sizeof(QRgb);
  uchar* const bits = target.bits();  // once: each scanLine() call would ask to detach
  const qsizetype stride = target.bytesPerLine();
  const QRgb* widened = nullptr;
  int widenedRow = -1;
  for (int y = dest.top(); y <= dest.bottom(); ++y) {
    auto* out = reinterpret_cast<QRgb*>(bits + y * stride) + dest.left();
    const int row = (y - at.y()) / zoom;
    if (row == widenedRow) {
      std::memcpy(out, widened, rowBytes);
      continue;
    }
    WidenRow(out, dest.width(), reinterpret_cast<const QRgb*>(view.constScanLine(row)), dest.left() - at.x(), zoom);
    widened = out;
    widenedRow = row;
  }
}

// The painter's own image, when it paints straight into one of 32-bit pixels
// with no more than a shift (the window's backing store, or a test's image).
QImage* PlainTarget(QPainter& p) {
  QPaintDevice* device = p.paintEngine() ? p.paintEngine()->paintDevice() : nullptr;
  if (!device || device->devType() != QInternal::Image) return nullptr;
  auto* image = static_cast<QImage*>(device);
  const bool plain = image->format() == QImage::Format_RGB32 || image->format() == QImage::Format_ARGB32_Premultiplied;
  return plain && p.deviceTransform().type() <= QTransform::TxTranslate ? image : nullptr;
}

// The view's pixels row after row, as the game composes them.
std::span<const Pixel> Pixels(const QImage& view) {
  Q_ASSERT(view.size() == QSize(kViewWidth, kViewHeight) && view.bytesPerLine() == kViewWidth * int(sizeof(Pixel)));
  return {reinterpret_cast<const Pixel*>(view.constBits()), std::size_t(kViewWidth) * kViewHeight};
}

// label at `place` in the view placed at `at`.
void DrawLabel(QPainter& p, const ViewPlacement& at, const QImage& label, const QRect& place) {
  p.drawImage(QRect(at.x + place.x() * at.zoom, at.y + place.y() * at.zoom, label.width() * at.zoom,
                    label.height() * at.zoom),
              label);
}

// The place of `label`, or none when it is null.
QRect Placed(const QImage* label, int row, bool right, const QRect& clearOf) {
  return label && !label->isNull() ? PlaceLabel(label->size(), row, right, clearOf) : QRect();
}

}  // namespace

void ShowView(QPainter& p, Extent area, const QImage& view, int zoom, const QImage* label, int labelY) {
  const ViewPlacement at = PlaceView({view.width(), view.height()}, area, zoom);
  const QColor black(0, 0, 0);
  // Only the bars around the view: the view covers the rest.
  p.fillRect(0, 0, area.width, at.y, black);
  p.fillRect(0, at.y + at.height, area.width, area.height - at.y - at.height, black);
  p.fillRect(0, at.y, at.x, at.height, black);
  p.fillRect(at.x + at.width, at.y, area.width - at.x - at.width, at.height, black);
  // Qt's general scaling costs several times the plain widening on a large
  // screen; it remains for painters that do not paint into a plain image.
  if (QImage* target = PlainTarget(p)) {
    const QPoint shift(qRound(p.deviceTransform().dx()), qRound(p.deviceTransform().dy()));
    const QRegion region = p.paintEngine()->systemClip();
    if (region.isEmpty()) {
      BlitZoomed(*target, QPoint(at.x, at.y) + shift, view, at.zoom, target->rect());
    } else {
      for (const QRect& part : region) BlitZoomed(*target, QPoint(at.x, at.y) + shift, view, at.zoom, part);
    }
  } else {
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
    p.drawImage(QRect(at.x, at.y, at.width, at.height), view);
  }
  if (label) DrawLabel(p, at, *label, PlaceLabel(label->size(), labelY, false));
}

FrameView::FrameView(QWidget* parent, const QImage& image, const World& g)
    : QWidget(parent), image_(image), g_(g), controls_(DefaultControls()), labels_(MakeViewLabels(controls_)) {
  setObjectName(QStringLiteral("view"));
  setFocusPolicy(Qt::NoFocus);
  setAccessibleName(QCoreApplication::translate("FrameView", "Game view"));
  setAccessibleDescription(QCoreApplication::translate(
      "FrameView", "The level being played. The game says here what happens: the level, a life lost, the pause, "
                   "the finish and the end of the game."));
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  pointerTimer_.setParent(this);
  pointerTimer_.setObjectName(QStringLiteral("pointerTimer"));
  pointerTimer_.setSingleShot(true);
  pointerTimer_.setInterval(kPointerHideMs);
  connect(&pointerTimer_, &QTimer::timeout, this, [this] { setCursor(Qt::BlankCursor); });
  SetZoom(1);
}

void FrameView::SetZoom(int zoom) {
  zoom_ = zoom;
  if (filling_) return;
  const Extent size = ZoomedSize(kView, zoom, devicePixelRatioF());
  setFixedSize(size.width, size.height);
  update();
}

void FrameView::SetFilling(bool filling) {
  filling_ = filling;
  if (filling) {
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

void FrameView::SetControls(const Controls& controls) {
  controls_ = controls;
  labels_ = MakeViewLabels(controls, textSize_);
  update();
}

void FrameView::SetPaused(bool paused) {
  paused_ = paused;
  update();
}

// An empty text takes the label away.
void FrameView::ShowLabel(Label& label, const QString& text) {
  label = {text, text.isEmpty() ? QImage() : MakeLabel(text, textSize_)};
  update();
}

void FrameView::SetTextSize(int textSize) {
  if (textSize == textSize_) return;
  textSize_ = textSize;
  labels_ = MakeViewLabels(controls_, textSize);
  for (Label* label : {&note_, &victoryLine_, &timer_, &continueHint_, &finishLine_}) ShowLabel(*label, label->text);
}

void FrameView::SetNote(const QString& text) { ShowLabel(note_, text); }

void FrameView::SetVictoryLine(const QString& text) { ShowLabel(victoryLine_, text); }

void FrameView::SetTimer(const QString& text) { ShowLabel(timer_, text); }

void FrameView::SetFinishLine(const QString& text) { ShowLabel(finishLine_, text); }

void FrameView::SetContinueHint(const QString& text) { ShowLabel(continueHint_, text); }

void FrameView::SetHeldKeys(int keys) {
  if (keys == heldKeys_) return;
  heldKeys_ = keys;
  update();
}

void FrameView::SetFalling(const QImage& picture, QPointF at) {
  falling_ = picture;
  fallingAt_ = at;
  update();
}

void FrameView::SetGhost(const QImage& picture, QPointF at) {
  if (picture.isNull() && ghost_.isNull()) return;
  ghost_ = picture;
  ghostAt_ = at;
  update();
}

// A picture over the view, its top left at `where` in view pixels, clipped to the view.
void FrameView::DrawPicture(QPainter& p, const ViewPlacement& at, const QImage& picture, QPointF where,
                            double opacity) {
  if (picture.isNull()) return;
  p.save();
  p.setClipRect(at.x, at.y, at.width, at.height);
  p.setOpacity(opacity);
  const QPointF topLeft(at.x + where.x() * at.zoom, at.y + where.y() * at.zoom);
  p.drawImage(QRectF(topLeft, QSizeF(picture.size() * at.zoom)), picture);
  p.restore();
}

void FrameView::ShowNewFrame() {
  const double dpr = devicePixelRatioF();
  const ViewPlacement at = PlaceView(kView, DeviceExtent(*this), filling_ ? 0 : zoom_);
  shown_.ForChanged(Pixels(image_), [&](int top, int count) {
    update(QRectF(at.x / dpr, (at.y + top * at.zoom) / dpr, at.width / dpr, count * at.zoom / dpr).toAlignedRect());
  });
}

// A row counts as shown when the paint covered all its device pixels; one
// covered in part holds pixels of two frames, perhaps.
void FrameView::NoteShown(const QPainter& p, const ViewPlacement& at) {
  QBackingStore* store = backingStore();
  if (!store || p.paintEngine()->paintDevice() != store->paintDevice()) return;  // a grab: the screen is as it was
  if (p.deviceTransform().type() > QTransform::TxTranslate) {  // not painted square by square
    shown_.ForgetAll();
    return;
  }
  const QRect view = QRect(at.x, at.y, at.width, at.height)
                         .translated(qRound(p.deviceTransform().dx()), qRound(p.deviceTransform().dy()));
  std::array<int, kViewHeight> covered{};  // device pixels of each row repainted
  const auto note = [&](const QRect& part) {
    const QRect r = part & view;
    for (int y = r.top(); y <= r.bottom(); ++y) covered[std::size_t((y - view.top()) / at.zoom)] += r.width();
  };
  const QRegion clip = p.paintEngine()->systemClip();
  if (clip.isEmpty()) note(view);
  for (const QRect& part : clip) note(part);
  for (int row = 0; row < kViewHeight; ++row) {
    const int count = covered[std::size_t(row)];
    if (count == at.width * at.zoom) shown_.Shown(Pixels(image_), row);
    else if (count > 0) shown_.Forget(row);
  }
}

const QImage* FrameView::MiddleLabel() const {
  if (paused_) return &labels_.paused;
  if (g_.gameOverShown && !labels_.newGameHint.isNull()) return &labels_.newGameHint;
  return nullptr;
}

const QImage* FrameView::BottomLabel() const {
  if (paused_) return nullptr;
  if (!continueHint_.image.isNull() && g_.currentLevel == 0 && g_.pane == Pane::kWelcome) return &continueHint_.image;
  if (!victoryLine_.image.isNull() && g_.congratulationsShown) return &victoryLine_.image;
  return nullptr;
}

// From the top down, each label clear of those above it: the level's time,
// the note, the finished level's time, then "Paused"; the new game hint
// sits under the message pane, the bottom line under the welcome or victory.
FrameView::LabelPlaces FrameView::PlaceLabels() const {
  LabelPlaces places;
  places.timer = Placed(&timer_.image, kTimerRow, true, {});
  places.note = Placed(&note_.image, kNoteRow, false, places.timer);
  places.finish = Placed(&finishLine_.image, kFinishRow, false, places.timer | places.note);
  places.paused = Placed(MiddleLabel(), paused_ ? kPausedRow : kHintRow, false,
                         paused_ ? places.timer | places.note | places.finish : QRect());
  places.bottom = Placed(BottomLabel(), kHintRow, false, {});
  return places;
}

void FrameView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const double dpr = devicePixelRatioF();
  p.scale(1 / dpr, 1 / dpr);  // device pixels: whole squares on any screen
  const Extent area = DeviceExtent(*this);
  ShowView(p, area, image_, filling_ ? 0 : zoom_, nullptr, 0);
  const ViewPlacement at = PlaceView(kView, area, filling_ ? 0 : zoom_);
  NoteShown(p, at);
  DrawPicture(p, at, ghost_, ghostAt_, kGhostOpacity);
  DrawPicture(p, at, falling_, fallingAt_, 1);
  const LabelPlaces places = PlaceLabels();
  if (const QImage* middle = MiddleLabel()) DrawLabel(p, at, *middle, places.paused);
  if (const QImage* bottom = BottomLabel()) DrawLabel(p, at, *bottom, places.bottom);
  if (!timer_.image.isNull()) DrawLabel(p, at, timer_.image, places.timer);
  if (!note_.image.isNull()) DrawLabel(p, at, note_.image, places.note);
  if (!finishLine_.image.isNull()) DrawLabel(p, at, finishLine_.image, places.finish);
  if (heldKeys_ >= 0)
    for (std::size_t i = 0; i < InputBoxes().size(); ++i)
      DrawPicture(p, at, KeyBoxPicture(i, (heldKeys_ & InputBoxes()[i].bit) != 0), InputBoxes()[i].at, 1);
}

void FrameView::mouseMoveEvent(QMouseEvent* event) {
  if (filling_) {
    unsetCursor();
    pointerTimer_.start();
  }
  QWidget::mouseMoveEvent(event);
}

}  // namespace game
