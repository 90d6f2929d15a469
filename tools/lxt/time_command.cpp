// lxt time: a run file's level times, replayed through the core.
#include <QCommandLineParser>
#include <QFile>

#include <string>

#include "commands.h"
#include "game/core/assists.h"
#include "game/core/replay_start.h"
#include "game/core/replay_text.h"
#include "game/core/run_times.h"
#include "json_out.h"
#include "level/level_file.h"

namespace lxt {

// Reads one replay, starts it and times it through the core; failures up to starting the replay
// are bad usage, while a replay that cannot be timed is a bad level.
int Time(const QStringList& args) {
  QCommandLineParser parser;
  if (!ParseArgs(parser, args)) return kBadUsage;
  if (parser.positionalArguments().size() != 1) return BadUsage("time takes one replay file");
  const std::string path = QFile::encodeName(parser.positionalArguments().front()).toStdString();
  const level::Result<std::string> bytes = level::ReadFileBytes(path);
  if (!bytes.ok()) return BadUsage("cannot read the replay: " + bytes.reason());
  const level::Result<game::Replay> replay = game::ReadReplay(bytes.value());
  if (!replay.ok()) return BadUsage(path + ": " + replay.reason());
  level::Result<game::ReplayGame> started = game::StartReplay(replay.value());
  if (!started.ok()) return BadUsage(path + ": " + started.reason());
  const level::Result<game::RunTimes> times = game::TimeReplay(replay.value(), std::move(started.value()));
  if (!times.ok()) return BadLevel(path + ": " + times.reason());
  JsonLine out;
  // One JSON line per level timed, with its frames and milliseconds, then one line of totals.
  for (const game::TimedLevel& level : times.value().levels) {
    out.Clear();
    out.BeginObject().Key("level").Int(level.level).Key("frames").Int(level.frames).Key("ms").Int(level.ms);
    Print(out.EndObject());
  }
  const game::RunTimes& run = times.value();
  out.Clear();
  // The totals also say whether the run reached victory, with its assists as text and whether
  // infinite lives was on.
  out.BeginObject().Key("total_ms").Int(run.totalMs).Key("victory").Bool(run.victory);
  out.Key("assists").String(game::AssistsText(run.assists)).Key("infinite").Bool(run.infiniteLives);
  Print(out.EndObject());
  return kOk;
}

}  // namespace lxt
