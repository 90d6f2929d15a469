// Writes the C++ source of the pictures the game's view is drawn from
// (game/view/prepared.h): the tiles and sprites as stored, the lives icon,
// and every text the view can show, printed here once with the bundled font
// so that the game itself draws without Qt and still shows the same pixels.
//
//   prepare_pictures OUT.cpp
#include <QFile>
#include <QGuiApplication>
#include <QRect>
#include <QTextStream>

#include "assets/fonts.h"
#include "assets/pictures.h"
#include "game/view/prepared.h"
#include "game/view/text_image.h"
#include "version/version.h"

namespace {

using game::prepared::kPaneHeight;
using game::prepared::kPaneWidth;

constexpr int kPanePixels = 11;  // bold, about the 8-point bold of a dialog font
constexpr int kViewPixels = 11;  // the view's regular font
constexpr QRgb kWhite = qRgb(255, 255, 255);
constexpr QRgb kBlack = qRgb(0, 0, 0);
constexpr int kVictoryTop = 5;
constexpr QPoint kInfinitePos(1, game::kViewHeight - 13);
constexpr int kLifeIcon = 10;

// A difference of whole pixels halved, the remainder dropped.
int Half(int difference) { return difference / 2; }

// Magenta, with the bundled bold font in white.
game::TextImage MakePane() {
  return game::MakeTextImage(kPaneWidth, kPaneHeight, pictures::kColourKey, fonts::Sans(kPanePixels, true), kWhite);
}

// Black dots on every pixel whose column and row add up to an even number:
// drawn onto the view, they dim half of what lies behind the pane.
void FillPane(game::TextImage& pane) {
  for (int y = 0; y < pane.image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(pane.image.scanLine(y));
    for (int x = y % 2; x < pane.image.width(); x += 2) line[x] = kBlack;
  }
}

QImage WelcomePane() {
  game::TextImage pane = MakePane();
  Print(pane, QStringLiteral("Welcome to the "));
  Print(pane, QStringLiteral("Brindlemark v") + QString::fromLatin1(version::kVersion));
  Print(pane, QString());
  Print(pane, QStringLiteral("Walk right to start"));
  Print(pane, QStringLiteral("the game!"));
  return pane.image;
}

QImage GameOverPane() {
  const QString text = QStringLiteral("Game Over");
  game::TextImage pane = MakePane();
  FillPane(pane);
  const QPoint at(Half(kPaneWidth - TextWidth(pane, text)), Half(kPaneHeight - TextHeight(pane)));
  Line(pane, at, at, pictures::kColourKey);
  Print(pane, text);
  return pane.image;
}

QImage VictoryPane() {
  game::TextImage pane = MakePane();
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
  return pane.image;
}

// "Infinite" in the view's font, printed where the lives row would be.
QImage InfiniteText() {
  game::TextImage view = game::MakeTextImage(game::kViewWidth, game::kViewHeight, pictures::kColourKey,
                                             fonts::Sans(kViewPixels, false), kBlack);
  view.textPos = kInfinitePos;
  Print(view, QStringLiteral("Infinite"));
  return view.image;
}

// The smallest rectangle holding every pixel that is not the colour key;
// empty when there is none.
QRect Drawn(const QImage& image) {
  QRect drawn;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != pictures::kColourKey) drawn |= QRect(x, y, 1, 1);
  return drawn;
}

// The pictures drawn with QPainter were keyed (fully transparent where the
// key was); nearest-pixel scaling picks the same pixels from the stored one.
QImage LifeIcon(const QImage& player) {
  return player.scaled(kLifeIcon, kLifeIcon, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

class Writer {
 public:
  explicit Writer(QTextStream& out) : out_(out) {}

  // Writes the pixels of `part` of image as an array; returns the picture's
  // initialiser.
  QString Array(const QImage& image, QRect part) {
    if (part.isEmpty()) return QStringLiteral("Picture{}");
    const QString name = QStringLiteral("kPixels%1").arg(count_++);
    out_ << "constexpr Pixel " << name << "[] = {";
    int column = 0;
    for (int y = part.top(); y <= part.bottom(); ++y)
      for (int x = part.left(); x <= part.right(); ++x) {
        out_ << (column++ % 8 == 0 ? "\n    " : " ") << QStringLiteral("0x%1,").arg(image.pixel(x, y), 8, 16, QLatin1Char('0'));
      }
    out_ << "\n};\n";
    return QStringLiteral("Picture{%1, %2, %3}").arg(part.width()).arg(part.height()).arg(name);
  }
  QString Whole(const QImage& image) { return Array(image, image.rect()); }
  // Cut down to what it draws, with the place of the cut in the image.
  QString Cut(const QImage& image) {
    const QRect part = Drawn(image);
    return QStringLiteral("Placed{%1, %2, %3}").arg(part.left()).arg(part.top()).arg(Array(image, part));
  }

 private:
  QTextStream& out_;
  int count_ = 0;
};

QString List(const QStringList& items) { return QStringLiteral("{{\n    ") + items.join(QStringLiteral(",\n    ")) + QStringLiteral("}}"); }

void WriteSource(QTextStream& out) {
  const pictures::GamePictures stored = pictures::LoadGamePictures(false);
  out << "// Written by prepare_pictures when the program is built.\n"
         "#include \"game/view/prepared.h\"\n\n"
         "namespace game::prepared {\nnamespace {\n\n";
  Writer w(out);
  QStringList tiles, sprites, panes;
  for (const QImage& tile : stored.tiles) tiles << w.Whole(tile);
  for (const QImage& sprite : stored.spritePics) sprites << w.Whole(sprite);
  const QString lifeIcon = w.Whole(LifeIcon(stored.spritePics[2]));
  const QString infinite = w.Cut(InfiniteText());
  const QImage cleared = MakePane().image;
  for (const QImage& pane : {cleared, WelcomePane(), GameOverPane(), VictoryPane()}) panes << w.Cut(pane);
  out << "\n}  // namespace\n\n"
      << "const std::array<Picture, 6> kTiles = " << List(tiles) << ";\n"
      << "const std::array<Picture, 11> kSprites = " << List(sprites) << ";\n"
      << "const Picture kLifeIcon = " << lifeIcon << ";\n"
      << "const Placed kInfinite = " << infinite << ";\n"
      << "const std::array<Placed, 4> kPanes = " << List(panes) << ";\n\n"
      << "}  // namespace game::prepared\n";
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    QTextStream(stderr) << "usage: prepare_pictures OUT.cpp\n";
    return 2;
  }
  QFile file(QString::fromLocal8Bit(argv[1]));
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
    QTextStream(stderr) << "prepare_pictures: cannot write " << file.fileName() << ": " << file.errorString() << "\n";
    return 1;
  }
  QTextStream out(&file);
  WriteSource(out);
  out.flush();
  return out.status() == QTextStream::Ok && file.flush() ? 0 : 1;
}
