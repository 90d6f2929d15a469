// lxt run: the game's own frames on a virtual clock with a key script; and
// lxt builtin: the built-in level strings.
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "appkit/whole_file.h"
#include "commands.h"
#include "frame_pictures.h"
#include "game/core/chosen_start.h"
#include "game/core/game.h"
#include "game/core/headless.h"
#include "game/core/levels.h"
#include "game/core/replay_recorder.h"
#include "game/core/replay_start.h"
#include "game/core/replay_text.h"
#include "game/files/level_files.h"
#include "json_out.h"
#include "level/level_file.h"

namespace lxt {

// A whole number option from lowest to highest; the reason says which bound
// a number breaks, even one too large for 64 bits.
level::Result<std::int64_t> ReadWhole(const std::string& name, const QString& text, std::int64_t lowest,
                                      std::int64_t highest) {
  // The text in quotes, for every message below, so an empty or spaced value still shows where it
  // starts and ends.
  const std::string given = "\"" + text.toStdString() + "\"";
  bool ok = false;
  // toLongLong fails both on text that is no number and on a number beyond 64 bits; ok only says
  // that it failed, not which.
  const qlonglong value = text.toLongLong(&ok);
  static const QRegularExpression kDigits(QStringLiteral("^[+-]?[0-9]+$"));
  // The pattern tells the two failures apart: a signed run of digits that failed is a number too
  // large, so only other text is called no whole number.
  if (!ok && !kDigits.match(text).hasMatch()) return level::Fail(name + " must be a whole number, not " + given);
  // Once parsed, the value is compared; an overflowed number is below every bound only when it is
  // negative, so "-99999999999999999999" is refused here as too small.
  if (ok ? value < lowest : text.startsWith('-'))
    return level::Fail(name + " must be at least " + std::to_string(lowest) + ", not " + given);
  // Here !ok can only be a positive overflow, so "99999999999999999999" is refused as too large,
  // as is any parsed value above highest.
  if (!ok || value > highest)
    return level::Fail(name + " must be at most " + std::to_string(highest) + ", not " + given);
  return value;
}

// Seconds for the clock or the step: a number, 0 or more, that single
// precision holds (the clock reads in single precision).
level::Result<double> ReadSeconds(const std::string& name, const QString& text) {
  const std::string given = "\"" + text.toStdString() + "\"";
  // std::from_chars takes no leading plus sign, so one "+" is dropped; "++1" keeps a "+" and fails
  // below as no number.
  const std::string digits = text.startsWith('+') ? text.mid(1).toStdString() : text.toStdString();
  double value = 0;
  // from_chars also accepts "inf" and "nan"; value keeps its 0 when the text is no number or out
  // of range.
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // Text that parses only in part, such as "1s", stops short of the end and is refused, as is nan.
  if (digits.empty() || end != digits.data() + digits.size() || std::isnan(value))
    return level::Fail(name + " must be a number of seconds, not " + given);
  // "1e400" passes the check above, since its whole pattern is consumed, and fails here; this must
  // come before the tests below, which would otherwise see the untouched 0.
  if (ec == std::errc::result_out_of_range)
    return level::Fail(name + " is beyond the range of double precision: " + given);
  // "-0" reads as negative zero, which is not below 0, and is taken.
  if (value < 0) return level::Fail(name + " must be 0 or more, not " + given);
  // The negated test also refuses infinity, so "inf" and "3.5e38" both fail here.
  if (!(value <= std::numeric_limits<float>::max()))
    return level::Fail(name + " must be at most 3.4028235e38, the largest single-precision number, not " + given);
  return value;
}

// --assist left out gives the default assists; when given, its text is read by game::ReadAssists.
level::Result<game::Assists> ReadAssistOption(const QCommandLineParser& parser) {
  // optionNames lists only the options found on the command line, so this is a plain test of
  // whether --assist was written.
  if (!parser.optionNames().contains(QStringLiteral("assist"))) return game::Assists{};
  // An empty --assist= value is refused with the forms it takes rather than passed on.
  if (parser.value("assist").isEmpty()) return level::Fail("--assist: expected forgiveness=N, speed=P or nohurt");
  const level::Result<game::Assists> assists = game::ReadAssists(parser.value("assist").toStdString());
  if (!assists.ok()) return level::Fail("--assist: " + assists.reason());
  return assists;
}

namespace {

// One run's settings; the defaults are 100 frames, 0.04 seconds per pause and a clock that starts
// at 1000 seconds.
struct RunOptions {
  // Unset means built-in level 0, since Run reads it with value_or(0).
  std::optional<int> builtin;
  std::optional<std::string> level;
  std::int64_t frames = 100;
  double step = 0.04;
  double clock = 1000;
  game::KeyScript script;
  bool trace = false;
  bool events = false;
  std::optional<QString> png;  // folder for the frames as pictures
  // A cell checked against the level only later, by game::ChooseStart in Run.
  std::optional<game::ChosenStart> start;
  std::optional<std::string> replay;  // a replay file, in place of the level, clock and keys
  std::optional<QString> saveReplay;  // where the run is written as a replay
  game::Assists assists;  // the window's speed changes nothing here: --step is the game's own clock
};

// The script text: given inline, or read from FILE when written @FILE.
level::Result<std::string> ReadScript(const QString& value) {
  // Without a leading '@' the whole value, as given, is the script.
  if (!value.startsWith('@')) return value.toStdString();
  // The path after '@' is turned into the system's file name encoding before reading.
  const level::Result<std::string> file = level::ReadFileBytes(QFile::encodeName(value.mid(1)).toStdString());
  if (!file.ok()) return level::Fail("cannot read the key script: " + file.reason());
  return file;
}

// Reads the options into a run, or says why they make none.
level::Result<RunOptions> ReadOptions(const QCommandLineParser& parser) {
  RunOptions options;
  if (!parser.positionalArguments().isEmpty()) return level::Fail("run takes no positional arguments");
  if (parser.isSet("builtin") && parser.isSet("level")) return level::Fail("--builtin and --level cannot be combined");
  // A replay carries its own level, clock, keys, start cell and assists, so every option that sets
  // one of these is refused beside it; --trace, --events and --png still apply.
  if (parser.isSet("replay")) {
    for (const char* own : {"builtin", "level", "keys", "clock", "step", "frames", "start", "assist", "save-replay"})
      if (parser.isSet(own)) return level::Fail(std::string("--replay and --") + own + " cannot be combined");
    options.replay = QFile::encodeName(parser.value("replay")).toStdString();
  }
  if (parser.isSet("builtin")) {
    // 0 up to game::kVictoryPassage, the highest built-in number run accepts.
    const auto n = ReadWhole("--builtin", parser.value("builtin"), 0, game::kVictoryPassage);
    if (!n.ok()) return level::Fail(n.reason());
    options.builtin = static_cast<int>(n.value());
  }
  if (parser.isSet("level")) options.level = QFile::encodeName(parser.value("level")).toStdString();
  if (parser.isSet("frames")) {
    // At least one frame, at most game::kMostRunFrames.
    const auto n = ReadWhole("--frames", parser.value("frames"), 1, game::kMostRunFrames);
    if (!n.ok()) return level::Fail(n.reason());
    options.frames = n.value();
  }
  // --step and --clock share one reader; each pair points at the field the value lands in, and an
  // option not given keeps its default.
  for (auto [name, target] : {std::pair{"step", &options.step}, std::pair{"clock", &options.clock}}) {
    if (!parser.isSet(name)) continue;
    const auto seconds = ReadSeconds(std::string("--") + name, parser.value(name));
    if (!seconds.ok()) return level::Fail(seconds.reason());
    *target = seconds.value();
  }
  if (parser.isSet("keys")) {
    const QString value = parser.value("keys");
    const level::Result<std::string> text = ReadScript(value);
    if (!text.ok()) return level::Fail(text.reason());
    // The parser is told whether the text came from a file or straight from the command line.
    const auto source = value.startsWith('@') ? game::ScriptSource::File : game::ScriptSource::CommandLine;
    level::Result<game::KeyScript> script = game::ParseKeyScript(text.value(), source);
    if (!script.ok()) return level::Fail(script.reason());
    options.script = std::move(script.value());
  }
  if (parser.isSet("save-replay")) {
    // An empty file name is refused here rather than at the end of the run, when the replay is
    // written.
    if (parser.value("save-replay").isEmpty()) return level::Fail("--save-replay needs a file");
    options.saveReplay = parser.value("save-replay");
  }
  options.trace = parser.isSet("trace");
  options.events = parser.isSet("events");
  // Each of the two prints one JSON line per frame, so only one may be asked for.
  if (options.trace && options.events) return level::Fail("--trace and --events cannot be combined");
  if (parser.isSet("png")) {
    if (parser.value("png").isEmpty()) return level::Fail("--png needs a folder");
    options.png = parser.value("png");
  }
  const level::Result<game::Assists> assists = ReadAssistOption(parser);
  if (!assists.ok()) return assists.failure();
  options.assists = assists.value();
  if (parser.isSet("start")) {
    // Only the COL,ROW form is read here; whether the level can use the cell is decided in Run.
    const level::Result<game::ChosenStart> cell = game::ReadStartCell(parser.value("start").toStdString());
    if (!cell.ok()) return level::Fail(cell.reason());
    options.start = cell.value();
  }
  return options;
}

// Options given a third entry take a value; --trace and --events are flags.
void AddRunOptions(QCommandLineParser& parser) {
  parser.addOptions({{"builtin", "start on built-in level N (4: the victory level)", "N"},
                     {"level", "start with FILE as the custom level", "FILE"},
                     {"frames", "frames to run", "N"},
                     {"step", "seconds that pass in each frame's pause", "S"},
                     {"clock", "the clock's first reading, seconds", "T"},
                     {"keys", "the keys held, frame by frame, or @FILE", "SCRIPT"},
                     {"trace", "one JSON line per frame"},
                     {"events", "one JSON line per frame: what happened in it"},
                     {"png", "also write every frame's view as DIR/frame-NNNNN.png", "DIR"},
                     {"start", "the player starts the first level on this cell", "COL,ROW"},
                     {"replay", "play a replay recorded by the game", "FILE"},
                     {"save-replay", "write the run as a replay that --replay plays", "FILE"},
                     {"assist", kAssistHelp, "LIST"}});
}

// pause: the pause after this frame's adjustment, which reads the clock
// after the pause.
void PrintTrace(JsonLine& out, std::int64_t frame, float factor, const game::World& g, float afterPause) {
  // Working on a copy of the loop lets AdjustPause show the next pause while the world itself
  // stays untouched.
  game::FrameLoop loop = g.loop;
  game::AdjustPause(loop, afterPause);
  out.Clear();
  // factor is the loop's factor read by the caller before the frame moved; clock is this frame's
  // own reading.
  out.BeginObject().Key("frame").Int(frame).Key("clock").Float(g.loop.lastReading).Key("factor").Float(factor);
  out.Key("pause").Int(loop.pauseMs).Key("level").Int(g.currentLevel).Key("lives").Int(g.lives);
  out.Key("frozen").Bool(g.frozen).Key("infinite").Bool(g.infiniteLives);
  out.Key("gameOver").Bool(g.gameOverShown).Key("congrats").Bool(g.congratulationsShown);
  out.Key("cam").BeginArray().Float(g.cameraX).Float(g.cameraY).Float(g.cameraTargetX).Float(g.cameraTargetY).EndArray();
  out.Key("sprites").BeginArray();
  // Every slot up to lastSprite inclusive is printed, dead ones too, with alive as the first
  // entry.
  for (int i = 0; i <= g.lastSprite; ++i) {
    const game::Sprite& s = g.sprites[i];
    // Each sprite is a positional array: alive, def, x, y, vx, vy, then contacts, health,
    // deathStage, collides and facingRight as 0 or 1, then hurtUntil, deathTime and nextShot.
    out.BeginArray().Bool(s.alive).Int(s.def).Float(s.x).Float(s.y).Float(s.vx).Float(s.vy);
    out.Int(s.contacts).Int(s.health).Int(s.deathStage).Int(s.collides != 0 ? 1 : 0).Int(s.facingRight != 0 ? 1 : 0);
    out.Float(s.hurtUntil).Float(s.deathTime).Float(s.nextShot).EndArray();
  }
  out.EndArray().EndObject();
  Print(out);
}

void PrintEvents(JsonLine& out, std::int64_t frame, const game::FrameEvents& events) {
  out.Clear();
  out.BeginObject().Key("frame").Int(frame).Key("events").BeginArray();
  // Names in the order the event set yields them; a frame with no events prints an empty array.
  for (const game::Event e : events) out.String(game::EventName(e));
  out.EndArray().EndObject();
  Print(out);
}

void PrintSummary(std::int64_t frames, const game::World& g) {
  // Sprite 0 is reported as the player.
  const game::Sprite& p = g.sprites[0];
  JsonLine out;
  out.BeginObject().Key("frames").Int(frames).Key("level").Int(g.currentLevel).Key("lives").Int(g.lives);
  out.Key("playerAlive").Bool(p.alive).Key("playerX").Float(p.x).Key("playerY").Float(p.y);
  out.Key("levelsFinished").Int(g.levelsFinished).EndObject();
  Print(out);
}

// Writes the reason to standard error with the program's prefix and returns; it sets no exit code.
void Report(const std::string& reason) { std::fprintf(stderr, "lxt: %s\n", reason.c_str()); }

// The script's menu entries of one frame as the game's commands. A !load
// whose file cannot be read or decoded gives none and says why.
void CommandsOf(std::span<const game::ScriptCommand> entries, game::Rules& rules, std::vector<game::MenuCommand>& out) {
  // Cleared first so no command of an earlier frame is played again.
  out.clear();
  for (const game::ScriptCommand& entry : entries) {
    if (entry.kind == game::ScriptCommand::kInfiniteLives) {
      out.push_back({game::MenuCommand::kInfiniteLives});
      continue;
    }
    // Any entry that is not infinite lives is a level load by path; its failure is reported and
    // skipped, and an answer without a command adds nothing, so later entries still run.
    const auto command = game::LoadLevelAnswer(rules, entry.path);
    if (!command.ok())
      Report(command.reason());
    else if (command.value())
      out.push_back(*command.value());
  }
}

// The frames of a run: each one's input, then the reading after its pause;
// drawn, traced, its events printed or recorded as the options ask. A run
// stops, refused, when `played` says its frames ask for too much.
template <typename InputAt, typename ReadingAfter, typename Played>
int PlayFrames(game::World& g, game::Rules& rules, std::int64_t frames, const RunOptions& options,
               std::optional<FramePictures>& pictures, InputAt inputAt, ReadingAfter readingAfter, Played played,
               game::ReplayRecorder* recorder = nullptr) {
  JsonLine line;
  for (std::int64_t frame = 0; frame < frames; ++frame) {
    // Read before MoveFrame, so a trace shows the factor this frame ran with.
    const float factor = g.loop.factor;
    const game::FrameInput input = inputAt(frame);
    game::MoveFrame(g, rules, input);
    if (pictures) {
      // The picture is taken after the frame moves and before EndFrame; a failed save ends the run
      // with no summary.
      const level::Result<> saved = pictures->Save(g, rules, frame);
      if (!saved.ok()) {
        Report(saved.reason());
        return kBadLevel;
      }
    }
    const game::FrameResult result = game::EndFrame(g, rules, input);
    // Checked after each frame; a refusal ends the run as bad usage, without a summary.
    if (const level::Result<> ok = played(g); !ok.ok()) return BadUsage(ok.reason());
    // The recorder keeps each frame's input with the world that frame left.
    if (recorder) recorder->Record(input, g);
    // Called on every frame, traced or not: in Run this is where the virtual clock pauses, so
    // skipping it would freeze the clock.
    const float after = readingAfter(frame);
    if (options.trace) PrintTrace(line, frame, factor, g, after);
    if (options.events) PrintEvents(line, frame, result.events);
  }
  // The summary stands in for per-frame lines and is printed only when neither was asked for.
  if (!options.trace && !options.events) PrintSummary(frames, g);
  return kOk;
}

// A replay's frames: a file that is no replay, or whose levels cannot be
// played, is refused as bad usage with the reason.
int RunReplay(const std::string& path, const RunOptions& options, std::optional<FramePictures>& pictures) {
  // Each failure before play is bad usage with its reason; nothing is drawn or printed.
  const level::Result<std::string> bytes = level::ReadFileBytes(path);
  if (!bytes.ok()) return BadUsage("cannot read the replay: " + bytes.reason());
  const level::Result<game::Replay> replay = game::ReadReplay(bytes.value());
  if (!replay.ok()) return BadUsage(path + ": " + replay.reason());
  // The world and rules come from the replay itself, not from the options.
  level::Result<game::ReplayGame> game = game::StartReplay(replay.value());
  if (!game.ok()) return BadUsage(path + ": " + game.reason());
  const game::Replay& r = replay.value();
  // One buffer the replay's menu commands are written into, frame after frame.
  std::vector<game::MenuCommand> menu;
  auto inputAt = [&](std::int64_t frame) { return game::ReplayInput(r, static_cast<std::size_t>(frame), menu); };
  auto readingAfter = [&](std::int64_t frame) { return game::ReadingAfter(r, static_cast<std::size_t>(frame)); };
  // work counts the units each frame spends; played refuses the run once Count says the total has
  // gone past game::kMostReplayWork.
  game::ReplayWork work(game.value().world);
  auto played = [&](const game::World& g) -> level::Result<> {
    if (work.Count(g)) return level::Done{};
    return level::Fail(path + ": the replay asks for more than " + std::to_string(game::kMostReplayWork) +
                       " units of work (sprites moved, cells placed); stopped after frame " +
                       std::to_string(g.loop.frame - 1 - r.start.loop.frame));
  };
  // Exactly as many frames as the replay recorded, with no recorder.
  return PlayFrames(game.value().world, game.value().rules, static_cast<std::int64_t>(r.frames.size()), options,
                    pictures, inputAt, readingAfter, played);
}

}  // namespace

// True only when the arguments parse and --png is among them; no other option is checked.
bool RunDraws(const QStringList& args) {
  QCommandLineParser parser;
  AddRunOptions(parser);
  return Parses(parser, args) && parser.isSet("png");
}

int Run(const QStringList& args) {
  QCommandLineParser parser;
  AddRunOptions(parser);
  if (!ParseArgs(parser, args)) return kBadUsage;
  level::Result<RunOptions> read = ReadOptions(parser);
  if (!read.ok()) return BadUsage(read.reason());
  // A reference into the result, so the script can be moved out below.
  RunOptions& options = read.value();

  std::optional<FramePictures> pictures;
  // The folder is made before the replay branch, so replays draw too; mkpath also makes missing
  // parent folders.
  if (options.png) {
    const QDir folder(*options.png);
    if (!folder.mkpath(QStringLiteral("."))) {
      std::fprintf(stderr, "lxt: cannot make the folder %s\n", qPrintable(*options.png));
      return kBadLevel;
    }
    pictures.emplace(folder);
  }
  // A replay skips the rest of this function: level file, start cell, clock, script and recorder.
  if (options.replay) return RunReplay(*options.replay, options, pictures);
  game::Rules rules = game::MakeRules();
  int custom = game::kNoCustomLevel;
  if (options.level) {
    // A level file that cannot be added is reported, and the run still goes on.
    const level::Result<int> added = game::AddLevelFile(rules, *options.level);
    if (added.ok())
      custom = added.value();
    else
      Report(added.reason());  // the game starts at level 0 as if no file was named
  }
  // The chosen cell applies to the level the world starts on, built-in or custom; a cell that
  // cannot be used there is bad usage.
  if (options.start) {
    const level::Result<> chosen = game::ChooseStart(rules, options.builtin.value_or(0), custom, *options.start);
    if (!chosen.ok()) return BadUsage(chosen.reason());
  }
  game::World g = game::NewWorld(rules, options.builtin.value_or(0), custom);
  // Assists are set after NewWorld, on the world itself.
  g.assists = options.assists;
  game::VirtualClock clock{options.clock, options.step};
  game::ScriptPlayer script(std::move(options.script));
  std::vector<game::MenuCommand> menu;
  // Each frame's input is the clock before its pause, the script's keys for that frame and its
  // menu entries turned into commands.
  auto inputAt = [&](std::int64_t frame) {
    CommandsOf(script.MenuAt(frame), rules, menu);
    return game::FrameInput{clock.Reading(), script.KeysAt(frame), menu};
  };
  auto readingAfter = [&](std::int64_t) {
    clock.Pause();
    return clock.Reading();
  };
  // A run of one's own has no work limit.
  auto played = [](const game::World&) -> level::Result<> { return level::Done{}; };
  std::optional<game::ReplayRecorder> recorder;
  // Begin sees the world before its first frame.
  if (options.saveReplay) recorder.emplace().Begin(g);
  const int code = PlayFrames(g, rules, options.frames, options, pictures, inputAt, readingAfter, played,
                              recorder ? &*recorder : nullptr);
  // No replay is written after a failed run or when none was asked for.
  if (code != kOk || !recorder) return code;
  // The whole run is written with the clock's last reading, the one after the final pause.
  const std::string text = game::WriteReplay(recorder->WholeRun(rules, clock.Reading()));
  if (const level::Result<> saved = appkit::WriteWholeFile(*options.saveReplay, QByteArray::fromStdString(text));
      !saved.ok())
    return BadLevel("cannot write the replay " + options.saveReplay->toStdString() + ": " + saved.reason());
  return kOk;
}

int Builtin(const QStringList& args) {
  QCommandLineParser parser;
  if (!ParseArgs(parser, args)) return kBadUsage;
  // Exactly one positional argument.
  if (parser.positionalArguments().size() != 1) return BadUsage("builtin takes one level number, 0 to 4");
  // The same bounds as run's --builtin.
  const auto n = ReadWhole("the level number", parser.positionalArguments().front(), 0, game::kVictoryPassage);
  if (!n.ok()) return BadUsage(n.reason());
  const std::string text = game::BuiltinLevel(static_cast<int>(n.value()));
  // The level text goes out as raw bytes, followed by one newline.
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fputc('\n', stdout);
  return kOk;
}

}  // namespace lxt
