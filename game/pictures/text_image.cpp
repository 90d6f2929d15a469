#include "game/pictures/text_image.h"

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

namespace {

constexpr QRgb kInk = qRgb(255, 255, 255);

void DrawText(QImage& image, const QFont& font, QRgb colour, QPoint at, const QString& text) {
  QPainter p(&image);
  p.setFont(font);
  p.setPen(QColor::fromRgb(colour));
  p.drawText(at + QPoint(0, QFontMetrics(font).ascent()), text);
}

// The text with each accented letter in its plain form: "Glückwunsch" gives
// "Gluckwunsch". The plain letters take the same room.
QString Unmarked(const QString& text) {
  QString plain;
  for (const QChar c : text) plain += QString(c).normalized(QString::NormalizationForm_D).front();
  return plain;
}

// The text alone, light on black, over an image of the given size.
QImage Ink(QSize size, const QFont& font, QPoint at, const QString& text) {
  QImage ink(size, QImage::Format_RGB32);
  ink.fill(Qt::black);
  DrawText(ink, font, kInk, at, text);
  return ink;
}

bool Inked(const QImage& ink, int x, int y) { return ink.valid(x, y) && ink.pixel(x, y) == kInk; }

// How many of the pixel's eight neighbours are inked.
int InkedAround(const QImage& ink, int x, int y) {
  int count = 0;
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) count += (dx != 0 || dy != 0) && Inked(ink, x + dx, y + dy);
  return count;
}

// What the text draws that its plain letters do not: the marks, each lone
// pixel drawn two wide.
QImage Marks(const QImage& marked, const QImage& bare) {
  QImage marks(marked.size(), QImage::Format_RGB32);
  marks.fill(Qt::black);
  for (int y = 0; y < marks.height(); ++y)
    for (int x = 0; x < marks.width(); ++x)
      if (Inked(marked, x, y) && !Inked(bare, x, y)) marks.setPixel(x, y, kInk);
  QImage widened = marks;
  for (int y = 0; y < marks.height(); ++y)
    for (int x = 0; x + 1 < marks.width(); ++x)
      if (Inked(marks, x, y) && InkedAround(marks, x, y) == 0) widened.setPixel(x + 1, y, kInk);
  return widened;
}

}  // namespace

void Print(TextImage& t, const QString& text) {
  if (!text.isEmpty()) DrawText(t.image, t.font, t.textColour, t.textPos, text);
  t.textPos = QPoint(0, t.textPos.y() + TextHeight(t));
}

void PrintMarked(TextImage& t, const QString& text, QRgb edge) {
  const QPoint at = t.textPos;
  Print(t, text);
  const QString plain = Unmarked(text);
  if (plain == text) return;
  const QImage marked = Ink(t.image.size(), t.font, at, text);
  const QImage marks = Marks(marked, Ink(t.image.size(), t.font, at, plain));
  for (int y = 0; y < marks.height(); ++y)
    for (int x = 0; x < marks.width(); ++x) {
      if (Inked(marks, x, y))
        t.image.setPixel(x, y, t.textColour);
      else if (!Inked(marked, x, y) && InkedAround(marks, x, y) > 0)
        t.image.setPixel(x, y, edge);
    }
}

void Line(TextImage& t, QPoint from, QPoint to, QRgb colour) {
  if (from != to) {
    QPainter p(&t.image);
    p.setPen(QColor::fromRgb(colour));
    p.drawLine(from, to);
  }
  t.textPos = to;
}

int TextWidth(const TextImage& t, const QString& text) { return QFontMetrics(t.font).horizontalAdvance(text); }

int TextHeight(const TextImage& t) { return QFontMetrics(t.font).lineSpacing(); }

}  // namespace game
