/*
 * Draws the message pane into a text image on the colour key. Each DrawPane call first clears it,
 * then prints the welcome, Game Over or victory text, with the last two over a dotted black fill.
 * DrawKeyed then copies the result onto the view, skipping the key pixels.
 */
#include "game/view/pane.h"

#include <algorithm>

#include "assets/fonts.h"
#include "assets/pictures.h"
#include "version/version.h"

namespace game {
namespace {

constexpr int kPanePixels = 11;  // bold, about the 8-point bold of a dialog font
constexpr QRgb kWhite = qRgb(255, 255, 255);
constexpr QRgb kBlack = qRgb(0, 0, 0);
// The row of the short black line drawn for the victory text.
constexpr int kVictoryTop = 5;

// A difference of whole pixels halved, the remainder dropped.
int Half(int difference) { return difference / 2; }

}  // namespace

TextImage MakePane() {
  return MakeTextImage(kPaneWidth, kPaneHeight, pictures::kColourKey, fonts::Sans(kPanePixels, true), kWhite);
}

void FillPane(TextImage& pane) {
  QImage& image = pane.image;
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    // Starting each row at y % 2 shifts the dots by one pixel per row, which makes a checkerboard:
    // row 0 gets columns 0, 2, 4 and row 1 gets columns 1, 3, 5.
    for (int x = y % 2; x < image.width(); x += 2) line[x] = kBlack;
  }
}

namespace {

void PrintWelcome(TextImage& pane) {
  Print(pane, QStringLiteral("Welcome to the "));
  Print(pane, QStringLiteral("Brindlemark v") + QString::fromLatin1(version::kVersion));
  Print(pane, QString());
  Print(pane, QStringLiteral("Walk right to start"));
  Print(pane, QStringLiteral("the game!"));
}

void DrawGameOverText(TextImage& pane) {
  const QString text = QStringLiteral("Game Over");
  Clear(pane);
  FillPane(pane);
  // Centres the text: a text 61 pixels wide gives x = Half(99) = 49, with the odd pixel dropped.
  const QPoint at(Half(kPaneWidth - TextWidth(pane, text)), Half(kPaneHeight - TextHeight(pane)));
  Line(pane, at, at, pictures::kColourKey);
  Print(pane, text);
}

void DrawVictoryText(TextImage& pane) {
  Clear(pane);
  FillPane(pane);
  // Measured with and without a trailing space: the line runs right to where
  // the first text starts.
  const int a = Half(kPaneWidth - TextWidth(pane, QStringLiteral("Congratulations ")));
  const int b = Half(kPaneWidth - TextWidth(pane, QStringLiteral("Congratulations")));
  Line(pane, QPoint(a, kVictoryTop), QPoint(b, kVictoryTop), kBlack);
  for (const char* text : {"Congratulations!", "    You have completed ", "    your quest, and saved ",
                           "    the Brindlemark ", "    from the tyranny of ", "    the Gremlins.",
                           "        Well Done!"})
    Print(pane, QString::fromLatin1(text));
}

}  // namespace

void DrawPane(TextImage& image, Pane pane) {
  switch (pane) {
    case Pane::kCleared: Clear(image); break;
    case Pane::kWelcome:
      Clear(image);
      PrintWelcome(image);
      break;
    case Pane::kGameOver: DrawGameOverText(image); break;
    case Pane::kVictory: DrawVictoryText(image); break;
  }
}

void DrawKeyed(QImage& target, QPoint at, const QImage& source) {
  // Clips to where source and target overlap, so a negative `at` skips source's first columns:
  // with at.x = -5, drawing starts at target column 0 from source column 5.
  const int top = std::max(0, at.y());
  const int bottom = std::min(target.height(), at.y() + source.height());
  const int left = std::max(0, at.x());
  const int right = std::min(target.width(), at.x() + source.width());
  for (int y = top; y < bottom; ++y) {
    const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(y - at.y()));
    auto* to = reinterpret_cast<QRgb*>(target.scanLine(y));
    for (int x = left; x < right; ++x) {
      const QRgb pixel = from[x - at.x()];
      // A key pixel leaves the target as it was, so a cleared pane adds nothing.
      if (pixel != pictures::kColourKey) to[x] = pixel;
    }
  }
}

}  // namespace game
