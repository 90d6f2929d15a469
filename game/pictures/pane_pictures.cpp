#include "game/pictures/pane_pictures.h"

#include <QCoreApplication>
#include <QStringList>

#include "assets/fonts.h"
#include "assets/pictures.h"
#include "game/pictures/text_image.h"
#include "version/version.h"

namespace game {

namespace {

struct Words {
  Q_DECLARE_TR_FUNCTIONS(Pane)
};

using prepared::kPaneHeight;
using prepared::kPaneWidth;

constexpr int kPanePixels = 11;  // bold, about the 8-point bold of a dialog font
constexpr int kViewPixels = 11;  // the view's regular font
constexpr QRgb kWhite = qRgb(255, 255, 255);
constexpr QRgb kBlack = qRgb(0, 0, 0);
constexpr int kVictoryTop = 5;
constexpr QPoint kInfinitePos(1, kViewHeight - 13);

// The English texts; lines end at line breaks, and the spaces are the layout.
const char* const kWelcome =
    QT_TRANSLATE_NOOP("Pane", "Welcome to the \nBrindlemark v%1\n\nWalk right to start\nthe game!");
const char* const kGameOver = QT_TRANSLATE_NOOP("Pane", "Game Over");
const char* const kVictory = QT_TRANSLATE_NOOP("Pane",
                                               "Congratulations!\n"
                                               "    You have completed \n"
                                               "    your quest, and saved \n"
                                               "    the Brindlemark \n"
                                               "    from the tyranny of \n"
                                               "    the Gremlins.\n"
                                               "        Well Done!");
const char* const kInfinite = QT_TRANSLATE_NOOP("Pane", "Infinite");

PaneWords Spoken(QString (*say)(const char*)) {
  return {say(kWelcome).arg(QString::fromLatin1(version::kVersion)), say(kGameOver), say(kVictory), say(kInfinite)};
}

// A difference of whole pixels halved, the remainder dropped.
int Half(int difference) { return difference / 2; }

// Magenta, with the bundled bold font in white.
TextImage MakePane() {
  return MakeTextImage(kPaneWidth, kPaneHeight, pictures::kColourKey, fonts::Sans(kPanePixels, true), kWhite);
}

// Black dots on every pixel whose column and row add up to an even number:
// drawn onto the view, they dim half of what lies behind the pane.
void FillPane(TextImage& pane) {
  for (int y = 0; y < pane.image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(pane.image.scanLine(y));
    for (int x = y % 2; x < pane.image.width(); x += 2) line[x] = kBlack;
  }
}

// Accents edged in black stay legible over the dots and over a light sky.
void PrintLines(TextImage& pane, const QStringList& lines) {
  for (const QString& line : lines) PrintMarked(pane, line, kBlack);
}

QImage WelcomePane(const QString& text) {
  TextImage pane = MakePane();
  PrintLines(pane, text.split(QLatin1Char('\n')));
  return pane.image;
}

QImage GameOverPane(const QString& text) {
  TextImage pane = MakePane();
  FillPane(pane);
  const QPoint at(Half(kPaneWidth - TextWidth(pane, text)), Half(kPaneHeight - TextHeight(pane)));
  Line(pane, at, at, pictures::kColourKey);
  PrintLines(pane, {text});
  return pane.image;
}

// The heading's words without the marks that end it: "Congratulations".
QString HeadingWords(const QString& heading) {
  qsizetype end = heading.size();
  while (end > 0 && !heading[end - 1].isLetterOrNumber()) --end;
  return heading.left(end);
}

QImage VictoryPane(const QString& text) {
  TextImage pane = MakePane();
  FillPane(pane);
  const QStringList lines = text.split(QLatin1Char('\n'));
  // Measured with and without a trailing space: the line runs right to where
  // the heading starts.
  const QString words = HeadingWords(lines.first());
  const int a = Half(kPaneWidth - TextWidth(pane, words + QLatin1Char(' ')));
  const int b = Half(kPaneWidth - TextWidth(pane, words));
  Line(pane, QPoint(a, kVictoryTop), QPoint(b, kVictoryTop), kBlack);
  PrintLines(pane, lines);
  return pane.image;
}

}  // namespace

PaneWords EnglishPaneWords() {
  return Spoken([](const char* text) { return QString::fromUtf8(text); });
}

PaneWords TranslatedPaneWords() {
  return Spoken([](const char* text) { return Words::tr(text); });
}

std::array<QImage, 4> DrawPanes(const PaneWords& words) {
  return {MakePane().image, WelcomePane(words.welcome), GameOverPane(words.gameOver), VictoryPane(words.victory)};
}

QImage DrawInfinite(const QString& text) {
  TextImage view =
      MakeTextImage(kViewWidth, kViewHeight, pictures::kColourKey, fonts::Sans(kViewPixels, false), kBlack);
  view.textPos = kInfinitePos;
  Print(view, text);
  return view.image;
}

QRect Drawn(const QImage& image) {
  QRect drawn;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != pictures::kColourKey) drawn |= QRect(x, y, 1, 1);
  return drawn;
}

DrawnTexts::DrawnTexts(const PaneWords& words) {
  const std::array<QImage, 4> panes = DrawPanes(words);
  pixels_.reserve(panes.size() + 1);
  for (std::size_t i = 0; i < panes.size(); ++i) texts_.panes[i] = Keep(panes[i]);
  texts_.infinite = Keep(DrawInfinite(words.infinite));
}

prepared::Placed DrawnTexts::Keep(const QImage& image) {
  const QRect part = Drawn(image);
  if (part.isEmpty()) return {};
  std::vector<Pixel>& pixels = pixels_.emplace_back();
  pixels.reserve(static_cast<std::size_t>(part.width()) * static_cast<std::size_t>(part.height()));
  for (int y = part.top(); y <= part.bottom(); ++y)
    for (int x = part.left(); x <= part.right(); ++x) pixels.push_back(image.pixel(x, y));
  return {part.left(), part.top(), Picture{part.width(), part.height(), pixels.data()}};
}

}  // namespace game
