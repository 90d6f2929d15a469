// lxt render: every cell and sprite of a level drawn as the game loads it,
// checked pixel by pixel against the pictures themselves.
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <initializer_list>
#include <string>
#include <vector>

#include "assets/pictures.h"

namespace {

// Runs lxt render with these arguments; its exit code.
int Render(const QStringList& args) {
  QProcess lxt;
  lxt.start(QStringLiteral(LXT_PATH), QStringList{"render"} + args);
  if (!lxt.waitForFinished(60000)) return -1;
  return lxt.exitCode();
}

QString Write(const QTemporaryDir& dir, const char* name, const std::string& text) {
  const QString path = dir.filePath(name);
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(text.data(), static_cast<qint64>(text.size()));
  return path;
}

struct Cell {
  int col, row;
  std::vector<QImage> layers;  // bottom to top, as they are stacked on the sky
};

// Each pixel of the cell's block shows the topmost layer that is not magenta
// there, or the sky.
void ExpectCell(const QImage& image, const Cell& cell) {
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 20; ++x) {
      QRgb want = pictures::kSkyColour;
      for (const QImage& layer : cell.layers)
        if (x < layer.width() && y < layer.height() && layer.pixel(x, y) != pictures::kColourKey) want = layer.pixel(x, y);
      const QRgb got = image.pixel(cell.col * 20 + x, cell.row * 20 + y);
      ASSERT_EQ(qRed(got), qRed(want)) << cell.col << "," << cell.row << " pixel " << x << "," << y;
      ASSERT_EQ(qGreen(got), qGreen(want)) << cell.col << "," << cell.row << " pixel " << x << "," << y;
      ASSERT_EQ(qBlue(got), qBlue(want)) << cell.col << "," << cell.row << " pixel " << x << "," << y;
    }
  }
}

TEST(Render, DrawsTilesThenSpritesWithThePlayerOnTop) {
  QTemporaryDir dir;
  // 5 x 4 cells; row 0: empty, 6, crate, spring, 7; row 1: grass, ground, earth,
  // sky, empty; rows 2 and 3 empty. A hydrant (with its drop) at (1, 2) and a
  // chaser under the player at (3, 3).
  const QString level = Write(dir, "level.lxt", "0050048612734508J8  0010021 0030033\r\n");
  const QString out = dir.filePath("level.png");
  ASSERT_EQ(Render({level, out}), 0);
  const QImage image(out);
  ASSERT_EQ(image.size(), QSize(100, 80));

  const pictures::GamePictures raw = pictures::LoadGamePictures(false);
  const auto& t = raw.tiles;
  const auto& s = raw.spritePics;
  for (const Cell& cell : std::initializer_list<Cell>{
           {0, 0, {}}, {1, 0, {t[0]}}, {2, 0, {t[1]}}, {3, 0, {t[2]}}, {4, 0, {t[0]}},
           {0, 1, {t[3]}}, {1, 1, {t[4]}}, {2, 1, {t[5]}}, {3, 1, {t[0]}}, {4, 1, {}},
           {1, 2, {s[5], s[4]}},   // the drop lies under its hydrant: higher slots are drawn first
           {3, 3, {s[7], s[1]}},   // the chaser standing still facing left, and the player over it
           {4, 3, {}}})
    ExpectCell(image, cell);
}

TEST(Render, TakesBuiltinLevelsAndRefusesWhatItCannotDraw) {
  QTemporaryDir dir;
  const QString out = dir.filePath("victory.png");
  ASSERT_EQ(Render({"--builtin", "4", out}), 0);
  EXPECT_EQ(QImage(out).size(), QSize(29 * 20, 17 * 20));

  EXPECT_EQ(Render({Write(dir, "broken.lxt", "002002D1"), out}), 1);
  EXPECT_EQ(Render({dir.filePath("absent.lxt"), out}), 2);
  EXPECT_EQ(Render({"--builtin", "5", out}), 2);
  EXPECT_EQ(Render({"--builtin", "1"}), 2);
}

}  // namespace
