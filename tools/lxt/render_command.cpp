// lxt render: a whole level as the game loads it, in one picture, for level
// designers and reviews.
#include <QCommandLineParser>
#include <QFile>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <cstdio>
#include <string>

#include "assets/pictures.h"
#include "commands.h"
#include "game/core/game.h"
#include "game/view/render.h"
#include "game/core/levels.h"
#include "level/level_file.h"
#include "level/level_string.h"

namespace lxt {
namespace {

int Pixel(float tiles) { return static_cast<int>(std::nearbyint(static_cast<double>(tiles) * game::kCellPixels)); }

// Every cell with its tile picture, then every sprite with its still picture
// facing left, from the last slot down so that the player comes out on top.
QImage DrawLevel(const game::World& g, const game::Rules& r) {
  QImage image((g.mapMaxCol + 1) * game::kCellPixels, (g.mapMaxRow + 1) * game::kCellPixels, QImage::Format_RGB32);
  if (image.isNull()) return image;
  image.fill(pictures::kSkyColour);
  const pictures::GamePictures art = pictures::LoadGamePictures(true);
  QPainter painter(&image);
  for (int row = 0; row <= g.mapMaxRow; ++row) {
    for (int col = 0; col <= g.mapMaxCol; ++col) {
      const std::uint8_t cell = g.mapCells[static_cast<std::size_t>(row) * (g.mapMaxCol + 1) + col];
      if (cell == level::kEmptyCell) continue;
      painter.drawImage(col * game::kCellPixels, row * game::kCellPixels, art.tiles[r.tileDefs[cell].picture]);
    }
  }
  for (int slot = g.lastSprite; slot >= 0; --slot) {
    const game::Sprite& s = g.sprites[slot];
    if (!s.alive) continue;
    painter.drawImage(Pixel(s.x), Pixel(s.y), art.spritePics[r.spriteDefs[s.def].picLeftStill]);
  }
  return image;
}

// What to draw and where to.
struct Drawing {
  std::string map;
  QString out;
};

// The level string that the arguments name, a built-in level or a level
// file, and the picture's path.
level::Result<Drawing> ReadDrawing(const QCommandLineParser& parser) {
  const QStringList files = parser.positionalArguments();
  if (parser.isSet("builtin")) {
    bool ok = false;
    const int n = parser.value("builtin").toInt(&ok);
    if (!ok || n < 0 || n > game::kVictoryPassage) return level::Fail("--builtin takes 0 to 4");
    if (files.size() != 1) return level::Fail("render --builtin N takes one OUT.png");
    return Drawing{game::BuiltinLevel(n), files[0]};
  }
  if (files.size() != 2) return level::Fail("render takes FILE and OUT.png, or --builtin N and OUT.png");
  level::Result<std::string> file = level::ReadLevelFile(QFile::encodeName(files[0]).toStdString());
  if (!file.ok()) return level::Fail(file.reason());
  return Drawing{std::move(file.value()), files[1]};
}

}  // namespace

int Render(const QStringList& args) {
  QCommandLineParser parser;
  parser.addOption({"builtin", "built-in level N (4: the victory level)", "N"});
  if (!ParseArgs(parser, args)) return kBadUsage;
  const level::Result<Drawing> drawing = ReadDrawing(parser);
  if (!drawing.ok()) return BadUsage(drawing.reason());

  game::Rules rules;
  game::World g;
  if (const level::Result<> built = game::BuildWorld(g, rules, drawing.value().map); !built.ok())
    return BadLevel(built.reason());
  const QImage image = DrawLevel(g, rules);
  if (image.isNull()) {
    std::fputs("lxt: the level is too large to draw\n", stderr);
    return kBadLevel;
  }
  if (!image.save(drawing.value().out, "PNG")) return BadUsage("cannot write " + drawing.value().out.toStdString());
  return kOk;
}

}  // namespace lxt
