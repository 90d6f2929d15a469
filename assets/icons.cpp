/*
 * Turns a game picture into square icons. Picture takes a keyed sprite or tile and trims it to its
 * opaque pixels; IconAt scales that by a whole factor and centres it on a transparent square;
 * WindowIcon gathers every size in kSizes, and SetForApplication gives that icon and the desktop
 * id to the running application.
 */
#include "assets/icons.h"

#include <QGuiApplication>
#include <algorithm>

#include "assets/pictures.h"

namespace icons {
namespace {

// Indices into spritePics and tiles as LoadGamePictures fills them: the player facing right and
// the crate.
constexpr int kPlayerLookingRight = 3;
constexpr int kCrate = 1;

// The union of every pixel with non-zero alpha; with no such pixel the rect stays null and copy
// returns the whole picture.
QImage Trimmed(const QImage& picture) {
  QRect opaque;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      if (qAlpha(picture.pixel(x, y)) != 0) opaque |= QRect(x, y, 1, 1);
  return picture.copy(opaque);
}

}  // namespace

const char* DesktopId(Program program) {
  return program == Program::kGame ? "org.brindlemark.Game" : "org.brindlemark.Editor";
}

QImage Picture(Program program) {
  // Loaded keyed, so the colour key is already transparent when trimming looks at alpha.
  const pictures::GamePictures art = pictures::LoadGamePictures(true);
  return Trimmed(program == Program::kGame ? art.spritePics[kPlayerLookingRight] : art.tiles[kCrate]);
}

QImage IconAt(const QImage& picture, int size) {
  // The largest whole scale that fits, with no smoothing. A picture larger
  // than the icon keeps its middle; an odd overhang loses its last row or column.
  const int scale = std::max(1, size / std::max(picture.width(), picture.height()));
  const QImage scaled = picture.scaled(picture.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  QImage icon(size, size, QImage::Format_ARGB32);
  icon.fill(Qt::transparent);
  const int left = (size - scaled.width()) / 2;
  const int top = (size - scaled.height()) / 2;
  // The loops clamp to the icon, so a negative left or top crops the scaled picture instead of
  // writing outside.
  for (int y = std::max(0, top); y < std::min(size, top + scaled.height()); ++y)
    for (int x = std::max(0, left); x < std::min(size, left + scaled.width()); ++x)
      icon.setPixel(x, y, scaled.pixel(x - left, y - top));
  return icon;
}

QIcon WindowIcon(Program program) {
  const QImage picture = Picture(program);
  QIcon icon;
  // One pixmap per size, so Qt can take the nearest one for each place the icon is drawn.
  for (int size : kSizes) icon.addPixmap(QPixmap::fromImage(IconAt(picture, size)));
  return icon;
}

void SetForApplication(Program program) {
  QGuiApplication::setWindowIcon(WindowIcon(program));
  QGuiApplication::setDesktopFileName(QLatin1String(DesktopId(program)));
}

}  // namespace icons
