// An image kept off screen that texts are printed into: the view and the
// message pane. Each keeps a text position; printing a line draws it there
// and moves the position to the start of the next line.
#pragma once

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QString>

namespace game {

struct TextImage {
  QImage image;
  QRgb background = 0;
  QFont font;
  QRgb textColour = 0;
  QPoint textPos;
};

TextImage MakeTextImage(int width, int height, QRgb background, const QFont& font, QRgb textColour);

// Fills the image with its background and puts the text position at (0, 0).
void Clear(TextImage& t);
// Draws text with the top left of its first character at the text position,
// touching only the pixels of the characters; then x = 0 and y grows by the
// line height.
void Print(TextImage& t, const QString& text);
// Print, with the marks of accented letters (the dots of ü, the accent of é,
// the tilde of ñ) at least two pixels and edged in `edge`: a lone light
// pixel vanishes over the pane's dots. Text without such letters is drawn
// exactly as Print draws it.
void PrintMarked(TextImage& t, const QString& text, QRgb edge);
// A line in colour; the text position ends at `to`. A line of no length
// marks nothing and only moves the text position.
void Line(TextImage& t, QPoint from, QPoint to, QRgb colour);

// Measured in the image's font, in pixels.
int TextWidth(const TextImage& t, const QString& text);
int TextHeight(const TextImage& t);  // of one line, the line height

}  // namespace game
