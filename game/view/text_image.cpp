/*
 * Draws text, line after line, and plain lines into a solid-filled Qt image, with textPos acting
 * as a pen position that each call moves on.
 */
#include "game/view/text_image.h"

#include <QFontMetrics>
#include <QPainter>

namespace game {

TextImage MakeTextImage(int width, int height, QRgb background, const QFont& font, QRgb textColour) {
  TextImage t{QImage(width, height, QImage::Format_RGB32), background, font, textColour, {}};
  Clear(t);
  return t;
}

void Clear(TextImage& t) {
  t.image.fill(t.background);
  t.textPos = QPoint(0, 0);
}

void Print(TextImage& t, const QString& text) {
  if (!text.isEmpty()) {
    QPainter p(&t.image);
    p.setFont(t.font);
    p.setPen(QColor::fromRgb(t.textColour));
    // textPos is the top of the line, so the baseline lies one ascent below it.
    p.drawText(t.textPos + QPoint(0, QFontMetrics(t.font).ascent()), text);
  }
  // Even empty text moves the position to the left edge, one line spacing lower, which gives a
  // blank line.
  t.textPos = QPoint(0, t.textPos.y() + TextHeight(t));
}

void Line(TextImage& t, QPoint from, QPoint to, QRgb colour) {
  if (from != to) {
    QPainter p(&t.image);
    p.setPen(QColor::fromRgb(colour));
    p.drawLine(from, to);
  }
  // A zero-length line draws nothing, yet it still moves the position to `to`.
  t.textPos = to;
}

int TextWidth(const TextImage& t, const QString& text) { return QFontMetrics(t.font).horizontalAdvance(text); }

int TextHeight(const TextImage& t) { return QFontMetrics(t.font).lineSpacing(); }

}  // namespace game
