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

#include "assets/pictures.h"
#include "game/pictures/pane_pictures.h"
#include "game/view/prepared.h"

namespace {

constexpr int kLifeIcon = 10;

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
    const QRect part = game::Drawn(image);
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
  const game::PaneWords english = game::EnglishPaneWords();
  const QString infinite = w.Cut(game::DrawInfinite(english.infinite));
  for (const QImage& pane : game::DrawPanes(english)) panes << w.Cut(pane);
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
