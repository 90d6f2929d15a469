// The commands of lxt. Each takes its own arguments (the command name removed)
// and returns the process exit code: 0 success, 1 a level that cannot be
// decoded or written, 2 bad usage.
#pragma once

#include <QStringList>

class QCommandLineParser;

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/result.h"

namespace game {
struct Assists;
struct Rules;
struct World;
}

namespace lxt {

inline constexpr int kOk = 0;
inline constexpr int kBadLevel = 1;
inline constexpr int kBadUsage = 2;

int Decode(const QStringList& args);
int Encode(const QStringList& args);
int Check(const QStringList& args);
int Sheet(const QStringList& args);
int Pictures(const QStringList& args);
int Run(const QStringList& args);
int Builtin(const QStringList& args);
int Render(const QStringList& args);
int Solve(const QStringList& args);
int Traps(const QStringList& args);
int Report(const QStringList& args);
int Link(const QStringList& args);
int Time(const QStringList& args);

// Prints "lxt: reason" to standard error and gives kBadUsage.
int BadUsage(const std::string& reason);
// Parses the options of one command; false (after the message) on bad usage.
bool ParseArgs(QCommandLineParser& parser, const QStringList& args);
// The same without a message.
bool Parses(QCommandLineParser& parser, const QStringList& args);

// Prints "lxt: reason" to standard error and gives kBadLevel.
int BadLevel(const std::string& reason);

// Whether lxt run with these arguments draws (--png): it then needs a GUI
// application, made before the command runs.
bool RunDraws(const QStringList& args);

// Option values, or why not: whole numbers in a range, and seconds that
// single precision holds (0 or more). `name` is the option as typed.
level::Result<std::int64_t> ReadWhole(const std::string& name, const QString& text, std::int64_t lowest,
                                      std::int64_t highest);
level::Result<double> ReadSeconds(const std::string& name, const QString& text);
// The assists --assist gives ("forgiveness=N,speed=P,nohurt"); none when
// the option is not set.
inline constexpr const char* kAssistHelp = "play with assists: forgiveness=N (0 to 6 frames), speed=P (50 to 100 %), nohurt";
level::Result<game::Assists> ReadAssistOption(const QCommandLineParser& parser);

class JsonLine;

// The game's world as LoadMap built it: its sprites, slot by slot, and their
// counts by type ("sprites=5 player=1 hydrant=1 ...").
void AppendGameSprites(JsonLine& out, const game::World& g, const game::Rules& r);
std::string GameSpriteCounts(const game::World& g);

}  // namespace lxt
