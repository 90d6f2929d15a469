#include "editor/draw.h"

#include <QFont>
#include <QPainter>

#include "editor/document/editing.h"

namespace editor {

namespace {

const QColor kLineColour = Qt::black;

QImage Placeholder(int typeId) {
  QImage box(kCellPixels, kCellPixels, QImage::Format_ARGB32);
  box.fill(Qt::white);
  QPainter p(&box);
  p.setPen(kLineColour);
  p.drawRect(0, 0, kCellPixels - 1, kCellPixels - 1);
  QFont font;
  font.setPixelSize(14);
  font.setBold(true);
  font.setStyleStrategy(QFont::NoAntialias);
  p.setFont(font);
  p.drawText(box.rect(), Qt::AlignCenter, QString::number(typeId));
  return box;
}

}  // namespace

ViewPictures MakeViewPictures(const pictures::EditorPictures& keyed) {
  ViewPictures pics;
  pics.tiles = keyed.tiles;
  for (int t = 0; t < int(pics.sprites.size()); ++t) {
    const bool hasPicture = t < int(keyed.spritePics.size()) && !keyed.spritePics[t].isNull();
    pics.sprites[t] = hasPicture ? keyed.spritePics[t] : Placeholder(t);
  }
  return pics;
}

QString CameraText(float scrollX, float scrollY) {
  return QStringLiteral("%1, %2").arg(int(scrollX)).arg(int(scrollY));
}

void Draw(QImage& view, const Document& doc, const ViewPictures& pics, float scrollX, float scrollY) {
  view.fill(QColor::fromRgb(pictures::kSkyColour));
  QPainter p(&view);
  const int sx = int(scrollX);
  const int sy = int(scrollY);
  int cols = view.width() / kCellPixels;
  int rows = view.height() / kCellPixels;
  if (sx + cols > doc.mapMaxCol) cols = doc.mapMaxCol - sx;
  if (sy + rows > doc.mapMaxRow) rows = doc.mapMaxRow - sy;

  if (doc.HasGrid() && cols >= 0 && rows >= 0) {
    for (int c = sx; c <= sx + cols; ++c) {
      for (int r = sy; r <= sy + rows; ++r) {
        const int px = (c - sx) * kCellPixels;
        const int py = (r - sy) * kCellPixels;
        p.fillRect(px, py, 5, 1, kLineColour);  // the tick, under the tile
        const std::uint8_t value = doc.Cell(c, r);
        if (value < doc.TilePictures.size())
          p.drawImage(QRect(px, py, kCellPixels, kCellPixels), pics.tiles[doc.TilePictures[value]]);
      }
    }
  }

  for (const EditorSprite& s : doc.Sprites) {
    if (!s.alive || s.def >= pics.sprites.size()) continue;
    const QRect cell(int((double(s.x) - sx) * kCellPixels), int((double(s.y) - sy) * kCellPixels), kCellPixels,
                     kCellPixels);
    p.drawImage(cell, pics.sprites[s.def]);
  }

  // Two lines fixed to the view, whatever the scroll position.
  p.fillRect(200, 0, 1, 121, kLineColour);
  p.fillRect(0, 120, 201, 1, kLineColour);
}

}  // namespace editor
