// lxt run: the game's own frame loop on the headless platform, with a virtual
// clock and a key script; and lxt builtin: the built-in level strings.
#include <QCommandLineParser>
#include <QDir>
#include <QFile>

#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "commands.h"
#include "frame_pictures.h"
#include "game/core/game.h"
#include "game/core/headless.h"
#include "game/core/levels.h"
#include "json_out.h"

namespace lxt {

std::optional<double> ParseSeconds(const QString& text) {
  bool ok = false;
  const double value = text.toDouble(&ok);
  if (!ok || !std::isfinite(value) || value < 0) return std::nullopt;
  return value;
}

std::optional<std::int64_t> ParseWhole(const QString& text, std::int64_t lowest, std::int64_t highest) {
  bool ok = false;
  const qlonglong value = text.toLongLong(&ok);
  if (!ok || value < lowest || value > highest) return std::nullopt;
  return value;
}

namespace {

struct RunOptions {
  std::optional<int> builtin;
  std::optional<std::string> level;
  std::int64_t frames = 100;
  double step = 0.04;
  double clock = 1000;
  game::KeyScript script;
  bool trace = false;
  bool events = false;
  std::optional<QString> png;  // folder for the frames as pictures
};

// The script text: given inline, or read from FILE when written @FILE.
std::string ReadScript(const QString& value, std::string& reason) {
  reason.clear();
  if (!value.startsWith('@')) return value.toStdString();
  QFile file(value.mid(1));
  if (!file.open(QIODevice::ReadOnly)) {
    reason = "cannot read the key script " + value.mid(1).toStdString() + ": " + file.errorString().toStdString();
    return {};
  }
  return file.readAll().toStdString();
}

// Reads the options; an empty reason means they make a run.
std::string ReadOptions(const QCommandLineParser& parser, RunOptions& options) {
  if (!parser.positionalArguments().isEmpty()) return "run takes no positional arguments";
  if (parser.isSet("builtin") && parser.isSet("level")) return "--builtin and --level cannot be combined";
  if (parser.isSet("builtin")) {
    const auto n = ParseWhole(parser.value("builtin"), 0, game::kVictoryPassage);
    if (!n) return "--builtin must be 0 to 4";
    options.builtin = static_cast<int>(*n);
  }
  if (parser.isSet("level")) options.level = parser.value("level").toStdString();
  if (parser.isSet("frames")) {
    const auto n = ParseWhole(parser.value("frames"), 1, INT32_MAX);
    if (!n) return "--frames must be a whole number of at least 1";
    options.frames = *n;
  }
  for (auto [name, target] : {std::pair{"step", &options.step}, std::pair{"clock", &options.clock}}) {
    if (!parser.isSet(name)) continue;
    const auto seconds = ParseSeconds(parser.value(name));
    if (!seconds) return std::string("--") + name + " must be a number of seconds, 0 or more";
    *target = *seconds;
  }
  if (parser.isSet("keys")) {
    std::string reason;
    const QString value = parser.value("keys");
    const std::string text = ReadScript(value, reason);
    if (!reason.empty()) return reason;
    const auto source = value.startsWith('@') ? game::ScriptSource::File : game::ScriptSource::CommandLine;
    if (!game::ParseKeyScript(text, source, options.script, reason)) return reason;
  }
  options.trace = parser.isSet("trace");
  options.events = parser.isSet("events");
  if (options.trace && options.events) return "--trace and --events cannot be combined";
  if (parser.isSet("png")) {
    if (parser.value("png").isEmpty()) return "--png needs a folder";
    options.png = parser.value("png");
  }
  return {};
}

void PrintTrace(JsonLine& out, std::int64_t frame, float factor, const game::State& g) {
  out.Clear();
  out.BeginObject().Key("frame").Int(frame).Key("clock").Float(g.lastReading).Key("factor").Float(factor);
  out.Key("pause").Int(g.pauseMs).Key("level").Int(g.currentLevel).Key("lives").Int(g.lives);
  out.Key("frozen").Bool(g.frozen).Key("infinite").Bool(g.infiniteLives);
  out.Key("gameOver").Bool(g.gameOverShown).Key("congrats").Bool(g.congratulationsShown);
  out.Key("cam").BeginArray().Float(g.cameraX).Float(g.cameraY).Float(g.cameraTargetX).Float(g.cameraTargetY).EndArray();
  out.Key("sprites").BeginArray();
  for (int i = 0; i <= g.lastSprite; ++i) {
    const game::Sprite& s = g.Sprites[i];
    out.BeginArray().Bool(s.alive).Int(s.def).Float(s.x).Float(s.y).Float(s.vx).Float(s.vy);
    out.Int(s.contacts).Int(s.health).Int(s.deathStage).Int(s.collides != 0 ? 1 : 0).Int(s.facingRight != 0 ? 1 : 0);
    out.Float(s.hurtUntil).Float(s.deathTime).Float(s.nextShot).EndArray();
  }
  out.EndArray().EndObject();
  Print(out);
}

void PrintEvents(JsonLine& out, std::int64_t frame, const game::State& g) {
  out.Clear();
  out.BeginObject().Key("frame").Int(frame).Key("events").BeginArray();
  for (const game::Event e : g.events) out.String(game::EventName(e));
  out.EndArray().EndObject();
  Print(out);
}

void PrintSummary(std::int64_t frames, const game::State& g) {
  const game::Sprite& p = g.Sprites[0];
  JsonLine out;
  out.BeginObject().Key("frames").Int(frames).Key("level").Int(g.currentLevel).Key("lives").Int(g.lives);
  out.Key("playerAlive").Bool(p.alive).Key("playerX").Float(p.x).Key("playerY").Float(p.y);
  out.Key("levelsFinished").Int(g.levelsFinished).EndObject();
  Print(out);
}

void ReportLoadFailure(const std::string& reason) { std::fprintf(stderr, "lxt: %s\n", reason.c_str()); }

}  // namespace

int Run(const QStringList& args) {
  QCommandLineParser parser;
  parser.addOptions({{"builtin", "start on built-in level N (4: the victory level)", "N"},
                     {"level", "start with FILE as the custom level", "FILE"},
                     {"frames", "frames to run", "N"},
                     {"step", "seconds that pass in each frame's pause", "S"},
                     {"clock", "the clock's first reading, seconds", "T"},
                     {"keys", "the keys held, frame by frame, or @FILE", "SCRIPT"},
                     {"trace", "one JSON line per frame"},
                     {"events", "one JSON line per frame: what happened in it"},
                     {"png", "also write every frame's view as DIR/frame-NNNNN.png", "DIR"}});
  if (!ParseArgs(parser, args)) return kBadUsage;
  RunOptions options;
  const std::string reason = ReadOptions(parser, options);
  if (!reason.empty()) return BadUsage(reason);

  std::unique_ptr<game::HeadlessPlatform> platform;
  FramePictures* pictures = nullptr;
  if (options.png) {
    const QDir folder(*options.png);
    if (!folder.mkpath(QStringLiteral("."))) {
      std::fprintf(stderr, "lxt: cannot make the folder %s\n", qPrintable(*options.png));
      return kBadLevel;
    }
    auto drawing = std::make_unique<FramePictures>(options.clock, options.step, std::move(options.script), folder);
    pictures = drawing.get();
    platform = std::move(drawing);
  } else {
    platform = std::make_unique<game::HeadlessPlatform>(options.clock, options.step, std::move(options.script));
  }
  platform->onLoadFailure = ReportLoadFailure;
  game::State g;
  g.platform = platform.get();
  if (options.level) {
    const std::string failure = game::LoadLevelFile(g, *options.level);
    if (!failure.empty()) ReportLoadFailure(failure);  // the game starts at level 0 as if no file was named
  }
  if (options.builtin) g.currentLevel = static_cast<std::int16_t>(*options.builtin);

  game::StartGameLoop(g);
  JsonLine line;
  for (std::int64_t frame = 0; frame < options.frames; ++frame) {
    const float factor = g.factor;
    game::RunFrame(g);
    if (options.trace) PrintTrace(line, frame, factor, g);
    if (options.events) PrintEvents(line, frame, g);
  }
  if (!options.trace && !options.events) PrintSummary(options.frames, g);
  if (pictures && !pictures->failure().isEmpty()) {
    std::fprintf(stderr, "lxt: %s\n", qPrintable(pictures->failure()));
    return kBadLevel;
  }
  return kOk;
}

int Builtin(const QStringList& args) {
  QCommandLineParser parser;
  if (!ParseArgs(parser, args)) return kBadUsage;
  if (parser.positionalArguments().size() != 1) return BadUsage("builtin takes one level number, 0 to 4");
  const auto n = ParseWhole(parser.positionalArguments().front(), 0, game::kVictoryPassage);
  if (!n) return BadUsage("the level number must be 0 to 4");
  const std::string text = game::BuiltinLevel(static_cast<int>(*n));
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fputc('\n', stdout);
  return kOk;
}

}  // namespace lxt
