// lxt decode, encode and check: the level string both ways.
#include <QCommandLineParser>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "commands.h"
#include "json_out.h"
#include "level/level_file.h"
#include "level/level_string.h"

namespace lxt {

int BadUsage(const std::string& reason) {
  std::fprintf(stderr, "lxt: %s\n", reason.c_str());
  return kBadUsage;
}

bool ParseArgs(QCommandLineParser& parser, const QStringList& args) {
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  if (!parser.parse(QStringList{"lxt"} + args)) {
    BadUsage(parser.errorText().toStdString());
    return false;
  }
  return true;
}

namespace {

std::string ReadStdin() {
  std::freopen(nullptr, "rb", stdin);
  return {std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
}

int BadLevel(const std::string& reason) {
  std::fprintf(stderr, "lxt: %s\n", reason.c_str());
  return kBadLevel;
}

void AppendGrid(JsonLine& out, const level::Decoded& decoded) {
  out.Key("cells").BeginArray();
  for (int row = 0; row < decoded.height; ++row) {
    out.BeginArray();
    for (int col = 0; col < decoded.width; ++col) out.Int(decoded.Cell(col, row));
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
  const bool game = readerName == "game";

  const std::string map = ReadStdin();
  const level::DecodeResult result = level::Decode(map, game ? level::Reader::Game : level::Reader::Editor);
  if (!result.ok) return BadLevel(result.error + " (at character " + std::to_string(result.position) + ")");

  const level::Decoded& decoded = result.level;
  JsonLine out;
  out.BeginObject().Key("width").Int(decoded.width).Key("height").Int(decoded.height);
  AppendGrid(out, decoded);
  out.Key("sprites").BeginArray();
  if (game) {
    AppendGameSprites(out, map);
  } else {
    AppendEditorSprite(out, 0, 0, 3, 3);
    int slot = 1;
    for (const level::Record& r : decoded.records) AppendEditorSprite(out, slot++, r.def, r.x, r.y);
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

bool IsInteger(const QJsonValue& v) { return v.isDouble() && v.toDouble() == static_cast<double>(v.toInteger()); }

// Reads the document; an empty reason means it has the expected shape.
std::string ReadDocument(const std::string& json, Document& doc) {
  QJsonParseError error;
  const QJsonDocument parsed = QJsonDocument::fromJson(QByteArray::fromStdString(json), &error);
  if (error.error != QJsonParseError::NoError) return "the document is not JSON: " + error.errorString().toStdString();
  const QJsonObject root = parsed.object();
  for (const char* key : {"width", "height", "cells", "sprites"})
    if (!root.contains(key)) return std::string("the document has no field \"") + key + "\"";
  if (!IsInteger(root["width"]) || !IsInteger(root["height"])) return "width and height must be whole numbers";
  doc.width = root["width"].toInt();
  doc.height = root["height"].toInt();
  if (doc.width < 1 || doc.height < 1) return "width and height must be at least 1";
  const QJsonArray rows = root["cells"].toArray();
  if (!root["cells"].isArray() || rows.size() != doc.height) return "cells must hold one row for each of the height's rows";
  for (const QJsonValue& row : rows) {
    const QJsonArray cells = row.toArray();
    if (!row.isArray() || cells.size() != doc.width) return "every row must hold one cell for each of the width's columns";
    for (const QJsonValue& cell : cells) {
      const qint64 v = cell.toInteger(-1);
      if (!IsInteger(cell) || !((v >= 0 && v <= 7) || v == level::kEmptyCell)) return "a cell must be 0 to 7 or 255";
      doc.cells.push_back(static_cast<std::uint8_t>(v));
    }
  }
  if (!root["sprites"].isArray()) return "sprites must be an array";
  for (const QJsonValue& value : root["sprites"].toArray()) {
    const QJsonObject s = value.toObject();
    if (!value.isObject() || !s["def"].isDouble() || !s["x"].isDouble() || !s["y"].isDouble() || !s["alive"].isBool())
      return "every sprite needs def, x, y and alive";
    const double def = s["def"].toDouble();
    // A type id that is not a byte cannot be written; keep it out of range so the writer says so.
    const bool byte = def >= 0 && def <= 255 && def == static_cast<double>(static_cast<int>(def));
    doc.sprites.push_back({s["alive"].toBool(), static_cast<float>(s["x"].toDouble()),
                           static_cast<float>(s["y"].toDouble()), static_cast<std::uint8_t>(byte ? def : 255)});
  }
  return {};
}

}  // namespace

int Encode(const QStringList& args) {
  QCommandLineParser parser;
  if (!ParseArgs(parser, args)) return kBadUsage;
  if (!parser.positionalArguments().isEmpty()) return BadUsage("encode takes no file");
  Document doc;
  const std::string reason = ReadDocument(ReadStdin(), doc);
  if (!reason.empty()) return BadUsage(reason);
  const level::WriteResult written =
      level::MakeString({doc.width - 1, doc.height - 1, doc.cells, doc.sprites});
  if (!written.ok) return BadLevel(written.error);
  std::fwrite(written.text.data(), 1, written.text.size(), stdout);
  std::fputc('\n', stdout);
  return kOk;
}

int Check(const QStringList& args) {
  QCommandLineParser parser;
  if (!ParseArgs(parser, args)) return kBadUsage;
  if (parser.positionalArguments().size() != 1) return BadUsage("check takes one FILE");
  const std::string path = parser.positionalArguments().front().toStdString();
  const level::FileText file = level::ReadLevelFile(path);
  if (!file.ok) return BadUsage(file.error);
  const level::DecodeResult result = level::Decode(file.text, level::Reader::Game);
  if (!result.ok) return BadLevel(result.error + " (at character " + std::to_string(result.position) + ")");
  std::printf("ok %dx%d %s\n", result.level.width, result.level.height, GameSpriteCounts(file.text).c_str());
  return kOk;
}

}  // namespace lxt
