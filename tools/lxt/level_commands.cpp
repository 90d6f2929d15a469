// lxt decode, encode and check: the level string both ways.
#include <QCommandLineParser>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "commands.h"
#include "game/core/game.h"
#include "json_out.h"
#include "level/level_file.h"
#include "level/level_string.h"

namespace lxt {

int BadUsage(const std::string& reason) {
  std::fprintf(stderr, "lxt: %s\n", reason.c_str());
  return kBadUsage;
}

bool Parses(QCommandLineParser& parser, const QStringList& args) {
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  return parser.parse(QStringList{"lxt"} + args);
}

bool ParseArgs(QCommandLineParser& parser, const QStringList& args) {
  if (!Parses(parser, args)) {
    BadUsage(parser.errorText().toStdString());
    return false;
  }
  return true;
}

int BadLevel(const std::string& reason) {
  std::fprintf(stderr, "lxt: %s\n", reason.c_str());
  return kBadLevel;
}

namespace {

level::Result<std::string> ReadStdin() {
  std::freopen(nullptr, "rb", stdin);
  return level::ReadStreamBytes(stdin, "standard input");
}

// The size and the cells, row by row; cells holds width cells a row.
void AppendGrid(JsonLine& out, int width, int height, const std::vector<std::uint8_t>& cells) {
  out.Key("width").Int(width).Key("height").Int(height).Key("cells").BeginArray();
  for (std::size_t row = 0; row < static_cast<std::size_t>(height); ++row) {
    out.BeginArray();
    for (std::size_t col = 0; col < static_cast<std::size_t>(width); ++col)
      out.Int(cells[row * static_cast<std::size_t>(width) + col]);
    out.EndArray();
  }
  out.EndArray();
}

void AppendEditorSprite(JsonLine& out, int slot, int def, int x, int y) {
  out.BeginObject().Key("slot").Int(slot).Key("def").Int(def).Key("x").Int(x).Key("y").Int(y);
  out.Key("alive").Bool(true).EndObject();
}

}  // namespace

int Decode(const QStringList& args) {
  QCommandLineParser parser;
  parser.addOption({"reader", "game or editor", "reader"});
  if (!ParseArgs(parser, args)) return kBadUsage;
  if (!parser.positionalArguments().isEmpty()) return BadUsage("decode takes no file");
  const QString readerName = parser.value("reader");
  if (readerName != "game" && readerName != "editor") return BadUsage("--reader must be game or editor");

  const level::Result<std::string> map = ReadStdin();
  if (!map.ok()) return BadUsage(map.reason());
  JsonLine out;
  out.BeginObject();
  if (readerName == "game") {
    // The game's reader is its LoadMap: what the game would play, or its refusal.
    game::Rules rules;
    game::World g;
    if (const level::Result<> built = game::BuildWorld(g, rules, map.value()); !built.ok())
      return BadLevel(built.reason());
    AppendGrid(out, g.mapMaxCol + 1, g.mapMaxRow + 1, g.mapCells);
    out.Key("sprites").BeginArray();
    AppendGameSprites(out, g, rules);
  } else {
    const level::Result<level::Decoded> decoded = level::Decode(map.value(), level::Reader::Editor);
    if (!decoded.ok()) return BadLevel(decoded.reason());
    const level::Decoded& d = decoded.value();
    AppendGrid(out, d.width, d.height, d.cells);
    out.Key("sprites").BeginArray();
    AppendEditorSprite(out, 0, 0, 3, 3);
    int slot = 1;
    for (const level::Record& r : d.records) AppendEditorSprite(out, slot++, r.def, r.x, r.y);
  }
  out.EndArray().EndObject();
  Print(out);
  return kOk;
}

namespace {

// The editor document that lxt encode reads, checked for shape.
struct Document {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> cells;
  std::vector<level::EditorSprite> sprites;
};

// A JSON number as a reason quotes it: the shortest text that reads back.
std::string Shown(double v) {
  char buf[32];
  return std::string(buf, std::to_chars(buf, buf + sizeof buf, v).ptr);
}

// A width or height: a whole number of at least 1, of any size.
level::Result<double> ReadSide(const QJsonObject& root, const char* name) {
  if (!root[name].isDouble()) return level::Fail(std::string(name) + " must be a number");
  const double v = root[name].toDouble();
  if (v != std::floor(v)) return level::Fail(std::string(name) + " must be a whole number, not " + Shown(v));
  if (v < 1) return level::Fail(std::string(name) + " must be at least 1, not " + Shown(v));
  return v;
}

// A coordinate as the writer sees it. A value that single precision does not
// hold exactly is no whole cell from 0 to 999: it becomes NaN, which the
// writer refuses, instead of a neighbour that it would take.
float ExactFloat(double v) {
  if (!(std::fabs(v) <= std::numeric_limits<float>::max())) return std::numeric_limits<float>::quiet_NaN();
  const auto f = static_cast<float>(v);
  return static_cast<double>(f) == v ? f : std::numeric_limits<float>::quiet_NaN();
}

// The document, or why it does not have the expected shape.
level::Result<Document> ReadDocument(const std::string& json) {
  QJsonParseError error;
  const QJsonDocument parsed = QJsonDocument::fromJson(QByteArray::fromStdString(json), &error);
  if (error.error != QJsonParseError::NoError)
    return level::Fail("the document is not JSON: " + error.errorString().toStdString());
  const QJsonObject root = parsed.object();
  for (const char* key : {"width", "height", "cells", "sprites"})
    if (!root.contains(key)) return level::Fail(std::string("the document has no field \"") + key + "\"");
  // Compared as numbers: a side too large for an int cannot match any row count.
  const level::Result<double> width = ReadSide(root, "width");
  if (!width.ok()) return level::Fail(width.reason());
  const level::Result<double> height = ReadSide(root, "height");
  if (!height.ok()) return level::Fail(height.reason());
  const QJsonArray rows = root["cells"].toArray();
  if (!root["cells"].isArray()) return level::Fail("cells must be an array of rows");
  if (static_cast<double>(rows.size()) != height.value())
    return level::Fail("cells holds " + std::to_string(rows.size()) + " rows for a height of " + Shown(height.value()));
  Document doc;
  for (qsizetype r = 0; r < rows.size(); ++r) {
    const QJsonArray cells = rows[r].toArray();
    if (!rows[r].isArray() || static_cast<double>(cells.size()) != width.value())
      return level::Fail("row " + std::to_string(r + 1) + " holds " + std::to_string(cells.size()) +
                         " cells for a width of " + Shown(width.value()));
    for (const QJsonValue& cell : cells) {
      const double v = cell.toDouble(-1);
      if (!cell.isDouble() || !((v >= 0 && v <= 7 && v == std::floor(v)) || v == level::kEmptyCell))
        return level::Fail("a cell must be 0 to 7 or 255");
      doc.cells.push_back(static_cast<std::uint8_t>(v));
    }
  }
  doc.width = static_cast<int>(width.value());
  doc.height = static_cast<int>(height.value());
  if (!root["sprites"].isArray()) return level::Fail("sprites must be an array");
  for (const QJsonValue& value : root["sprites"].toArray()) {
    const QJsonObject s = value.toObject();
    if (!value.isObject() || !s["def"].isDouble() || !s["x"].isDouble() || !s["y"].isDouble() || !s["alive"].isBool())
      return level::Fail("every sprite needs def, x, y and alive");
    const double def = s["def"].toDouble();
    // A type id that is not a byte cannot be written; keep it out of range so the writer says so.
    const bool byte = def >= 0 && def <= 255 && def == std::floor(def);
    doc.sprites.push_back({s["alive"].toBool(), ExactFloat(s["x"].toDouble()), ExactFloat(s["y"].toDouble()),
                           static_cast<std::uint8_t>(byte ? def : 255)});
  }
  return doc;
}

}  // namespace

int Encode(const QStringList& args) {
  QCommandLineParser parser;
  if (!ParseArgs(parser, args)) return kBadUsage;
  if (!parser.positionalArguments().isEmpty()) return BadUsage("encode takes no file");
  const level::Result<std::string> json = ReadStdin();
  if (!json.ok()) return BadUsage(json.reason());
  const level::Result<Document> read = ReadDocument(json.value());
  if (!read.ok()) return BadUsage(read.reason());
  const Document& doc = read.value();
  const level::Result<std::string> written =
      level::MakeString({doc.width - 1, doc.height - 1, doc.cells, doc.sprites});
  if (!written.ok()) return BadLevel(written.reason());
  std::fwrite(written.value().data(), 1, written.value().size(), stdout);
  std::fputc('\n', stdout);
  return kOk;
}

int Check(const QStringList& args) {
  QCommandLineParser parser;
  if (!ParseArgs(parser, args)) return kBadUsage;
  if (parser.positionalArguments().size() != 1) return BadUsage("check takes one FILE");
  const std::string path = QFile::encodeName(parser.positionalArguments().front()).toStdString();
  const level::Result<std::string> file = level::ReadLevelFile(path);
  if (!file.ok()) return BadUsage(file.reason());
  game::Rules rules;
  game::World g;
  if (const level::Result<> built = game::BuildWorld(g, rules, file.value()); !built.ok())
    return BadLevel(built.reason());
  std::printf("ok %dx%d %s\n", g.mapMaxCol + 1, g.mapMaxRow + 1, GameSpriteCounts(g).c_str());
  return kOk;
}

}  // namespace lxt
