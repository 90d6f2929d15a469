// lxt sheet and lxt pictures: the artwork at a glance, and every picture as
// its own file, for reviews and for tools outside the programs.
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QString>

#include <cstdio>
#include <span>

#include "assets/fonts.h"
#include "assets/pictures.h"
#include "commands.h"
#include "game/view/render.h"

namespace lxt {
namespace {

constexpr int kScale = 4;
constexpr int kCell = game::kCellPixels * kScale;  // every picture fits a cell
constexpr int kGap = 16;
constexpr int kMargin = 12;
constexpr int kTextHeight = 20;
// Each row's height stacks the label, one cell of pictures, the index line under them and the gap
// before the next row.
constexpr int kRowHeight = kTextHeight + kCell + kTextHeight + kGap;  // label, pictures, indexes

// Accepts exactly one argument; with none or several it prints the expected usage, `what`, as
// "lxt: give …" and refuses.
bool OneArgument(const QStringList& args, const char* what) {
  if (args.size() == 1) return true;
  std::fprintf(stderr, "lxt: give %s\n", what);
  return false;
}

// One labelled row: each picture at four times its size, centred in its cell,
// with its index under it.
void DrawRow(QPainter& painter, int top, const QString& label, std::span<const QImage> row) {
  painter.drawText(QRect(kMargin, top, 400, kTextHeight), Qt::AlignLeft | Qt::AlignVCenter, label);
  const int cellTop = top + kTextHeight;
  for (std::size_t i = 0; i < row.size(); ++i) {
    // Cells step right by a cell plus a gap, so cell 2 starts at kMargin + 2 * (kCell + kGap).
    const int cellLeft = kMargin + static_cast<int>(i) * (kCell + kGap);
    const QSize size = row[i].size() * kScale;
    // Centres the scaled picture in its cell by splitting the spare width and height evenly; a
    // cell-sized picture lands exactly on the cell's corner.
    const QPoint corner(cellLeft + (kCell - size.width()) / 2, cellTop + (kCell - size.height()) / 2);
    painter.drawImage(QRect(corner, size), row[i]);
    painter.drawText(QRect(cellLeft, cellTop + kCell, kCell, kTextHeight), Qt::AlignCenter,
                     QString::number(i));
  }
}

// Writes PNG whatever the path's extension, and reports a failed write on standard error.
bool Save(const QImage& image, const QString& path) {
  if (image.save(path, "PNG")) return true;
  std::fprintf(stderr, "lxt: cannot write %s\n", qPrintable(path));
  return false;
}

}  // namespace

int Sheet(const QStringList& args) {
  if (!OneArgument(args, "one output file: sheet OUT.png")) return kBadUsage;
  const pictures::GamePictures art = pictures::LoadGamePictures(true);
  const int columns = static_cast<int>(art.spritePics.size());
  // The width is the two margins, one cell per sprite picture and a gap between each pair; the
  // height holds two rows, less the trailing gap of the last.
  QImage sheet(2 * kMargin + columns * kCell + (columns - 1) * kGap, 2 * kMargin + 2 * kRowHeight - kGap,
               QImage::Format_RGB32);
  sheet.fill(pictures::kSkyColour);
  QPainter painter(&sheet);
  painter.setFont(fonts::Sans(14, false));
  painter.setPen(Qt::black);
  DrawRow(painter, kMargin, QStringLiteral("tiles"), art.tiles);
  DrawRow(painter, kMargin + kRowHeight, QStringLiteral("sprites"), art.spritePics);
  // Painting is ended before the sheet is saved.
  painter.end();
  // A failed write gives the bad-usage exit code.
  return Save(sheet, args[0]) ? kOk : kBadUsage;
}

int Pictures(const QStringList& args) {
  if (!OneArgument(args, "one output folder: pictures DIR")) return kBadUsage;
  const QDir dir(args[0]);
  // mkpath makes the folder and any missing parents, and succeeds if it already exists.
  if (!dir.mkpath(QStringLiteral("."))) {
    std::fprintf(stderr, "lxt: cannot make the folder %s\n", qPrintable(args[0]));
    return kBadUsage;
  }
  const pictures::GamePictures art = pictures::LoadGamePictures(false);
  // The first file that cannot be written stops the command; files already written stay.
  for (std::size_t i = 0; i < art.tiles.size(); ++i)
    if (!Save(art.tiles[i], dir.filePath(QStringLiteral("tile-%1.png").arg(i)))) return kBadUsage;
  for (std::size_t i = 0; i < art.spritePics.size(); ++i)
    if (!Save(art.spritePics[i], dir.filePath(QStringLiteral("sprite-%1.png").arg(i)))) return kBadUsage;
  return kOk;
}

}  // namespace lxt
