/*
 * Renders text labels over the view. MakeLabel measures with a one-pixel TextImage, wraps at
 * spaces, and shrinks the font one pixel at a time until the label fits the view's width and a
 * third of its height, then draws each line centred. MakeViewLabels builds the pause and New Game
 * hints from the first binding of each action, and PlaceLabel puts a label of a given size inside
 * the view.
 */
#include "game/app/view_labels.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>

#include "assets/fonts.h"
#include "game/app/controls_settings.h"
#include "game/pictures/text_image.h"
#include "game/view/frame.h"

namespace game {

namespace {

struct Words {
  Q_DECLARE_TR_FUNCTIONS(FrameView)
};

constexpr int kLabelPixels = 11;  // the font's size at 100 %
constexpr int kLabelMargin = 3;
constexpr int kFewestPixels = 6;  // smaller is no longer read
// A label covers at most a third of the view's height: the player stays seen.
constexpr int kMostLabelHeight = kViewHeight / 3;

// The words of text in lines no wider than `width` where spaces allow.
QStringList Wrapped(const TextImage& measure, const QString& text, int width) {
  QStringList lines;
  for (const QString& word : text.split(QLatin1Char(' '))) {
    // A word wider than the line stays whole on its own line; MakeLabel's loop then shrinks the
    // font.
    const QString longer = lines.isEmpty() ? word : lines.back() + QLatin1Char(' ') + word;
    if (!lines.isEmpty() && TextWidth(measure, longer) <= width)
      lines.back() = longer;
    else
      lines << word;
  }
  return lines;
}

int Widest(const TextImage& measure, const QStringList& lines) {
  int widest = 0;
  for (const QString& line : lines) widest = std::max(widest, TextWidth(measure, line));
  return widest;
}

// What to press for an action: its first key, else its pad button; empty
// when nothing is bound.
QString FirstBinding(const Controls& c, int action) {
  for (int slot = 0; slot < kSlots; ++slot)
    if (const int value = c.cells[std::size_t(action)][std::size_t(slot)]; value != kUnbound)
      return SlotText(slot, value);
  return {};
}

}  // namespace

QImage MakeLabel(const QString& text, int textSize) {
  // The start size is computed in integers: text size 150 gives 11*150/100 = 16 pixels.
  for (int pixels = kLabelPixels * textSize / 100;; --pixels) {
    // The margin scales with the font but is at least 1: 3 at 11 pixels, 1 at 6.
    const int margin = std::max(1, kLabelMargin * pixels / kLabelPixels);
    TextImage label = MakeTextImage(1, 1, qRgb(0, 0, 0), fonts::Sans(pixels, true), qRgb(255, 255, 255));
    const QStringList lines = Wrapped(label, text, kViewWidth - 2 * margin);
    const int width = Widest(label, lines) + 2 * margin;
    const int height = int(lines.size()) * TextHeight(label) + 2 * margin;
    // At kFewestPixels the label is drawn even if still too large, and the image width is then
    // limited to the view.
    if ((width > kViewWidth || height > kMostLabelHeight) && pixels > kFewestPixels) continue;
    label = MakeTextImage(std::min(width, kViewWidth), height, label.background, label.font, label.textColour);
    label.textPos.setY(margin);
    for (const QString& line : lines) {
      // Each line is centred in the image but never starts nearer the left edge than the margin.
      label.textPos.setX(std::max(margin, (label.image.width() - TextWidth(label, line)) / 2));
      Print(label, line);
    }
    return label.image;
  }
}

ViewLabels MakeViewLabels(const Controls& controls, int textSize) {
  const QString pause = FirstBinding(controls, kPauseAction);
  const QString newGame = FirstBinding(controls, kNewGameAction);
  return {MakeLabel(pause.isEmpty() ? Words::tr("Paused") : Words::tr("Paused · %1 to go on").arg(pause), textSize),
          newGame.isEmpty() ? QImage() : MakeLabel(Words::tr("%1: new game").arg(newGame), textSize)};
}

QRect PlaceLabel(QSize size, int row, bool right, const QRect& clearOf) {
  // For example, a 100x20 label at row 120, not against the right, starts at x (kViewWidth-100)/2
  // and y 110.
  QRect r(right ? kViewWidth - size.width() : (kViewWidth - size.width()) / 2, row - size.height() / 2,
          size.width(), size.height());
  // A label only ever moves down, to just below clearOf; QRect's bottom is inclusive, hence the
  // +1. The clamps that follow may pull it back over clearOf when there is no room below.
  if (r.intersects(clearOf)) r.moveTop(clearOf.bottom() + 1);
  // max(0, ...) keeps a label taller or wider than the view at 0 and keeps the clamp's upper bound
  // from falling below its lower one.
  r.moveTop(std::clamp(r.top(), 0, std::max(0, kViewHeight - r.height())));
  r.moveLeft(std::clamp(r.left(), 0, std::max(0, kViewWidth - r.width())));
  return r;
}

}  // namespace game
