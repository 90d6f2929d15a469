// lxt: the headless level toolkit for tests and level designers.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

#include "version/version_option.h"
#include "commands.h"

namespace {

// Drawing predicates for commands that always or never need a GUI application, whatever their
// arguments.
bool Always(const QStringList&) { return true; }
bool Never(const QStringList&) { return false; }

// One subcommand: argv[1] is matched against name, run gets the remaining arguments and returns
// the exit code, and usage is its help line.
struct Command {
  const char* name;
  int (*run)(const QStringList& args);
  // Whether these arguments make it draw: it needs fonts and a paint device,
  // so a GUI application.
  bool (*draws)(const QStringList& args);
  const char* usage;
};

// main searches these entries, and PrintUsage prints their usage lines in this order. Only run
// decides from its arguments whether it draws.
constexpr Command kCommands[] = {
    {"decode", lxt::Decode, Never, "decode --reader game|editor   < level string"},
    {"encode", lxt::Encode, Never, "encode                        < document JSON"},
    {"check", lxt::Check, Never, "check FILE"},
    {"sheet", lxt::Sheet, Always, "sheet OUT.png"},
    {"pictures", lxt::Pictures, Never, "pictures DIR"},
    {"builtin", lxt::Builtin, Never, "builtin N                     (0 to 3, 4 the victory level)"},
    {"render", lxt::Render, Always, "render (--builtin N | FILE) OUT.png"},
    {"run", lxt::Run, lxt::RunDraws,
     "run [--builtin N | --level FILE] [--frames N] [--step S] [--clock T] [--keys SCRIPT|@FILE] [--trace]"
     " [--png DIR] [--events] [--assist LIST] [--save-replay FILE]\n"
     "\n  lxt run --replay FILE [--trace] [--png DIR] [--events]"},
    {"solve", lxt::Solve, Never,
     "solve (--builtin N | --level FILE) [--step S] [--clock T] [--budget SECONDS] [--states N] [--memory MB]"
     " [--keep-lives] [--after SCRIPT] [--assist LIST]"},
    {"traps", lxt::Traps, Never,
     "traps (--builtin N | --level FILE) [--step S] [--clock T] [--budget SECONDS] [--states N] [--memory MB]"
     " [--horizon FRAMES] [--assist LIST]"},
    {"report", lxt::Report, Never,
     "report (--builtin N | --level FILE | --folder DIR) [--step S] [--clock T] [--budget SECONDS] [--states N] [--memory MB]"
     " [--horizon FRAMES] [--assist LIST]"},
    {"link", lxt::Link, Never,
     "link (--builtin N | --level FILE) [--page URL] [--budget SECONDS] [--states N] [--memory MB]"
     " [--horizon FRAMES]"},
    {"time", lxt::Time, Never, "time FILE.lxr                 (each level's time in a replay, then the total)"},
};

void PrintUsage(std::FILE* out) {
  std::fputs("usage: lxt COMMAND [OPTIONS]\n", out);
  for (const Command& c : kCommands) std::fprintf(out, "  lxt %s\n", c.usage);
  std::fputs("  lxt --help | --version\n", out);
}

}  // namespace

int main(int argc, char** argv) {
  if (version::PrintIfAsked(argc, argv, "lxt")) return 0;
  // --help counts only when it is the sole argument; followed by anything, it is taken as an
  // unknown command.
  if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
    PrintUsage(stdout);
    return 0;
  }
  const Command* command = nullptr;
  // argc > 1 is tested inside the loop, so argv[1] is never read when no command was given.
  for (const Command& c : kCommands)
    if (argc > 1 && std::strcmp(argv[1], c.name) == 0) command = &c;
  if (command == nullptr) {
    std::fputs(argc > 1 ? "lxt: unknown command\n" : "lxt: no command given\n", stderr);
    PrintUsage(stderr);
    return lxt::kBadUsage;
  }
  // The command's arguments, read as the application would read them; the
  // application is made after, since the arguments decide which one.
  QStringList args;
  for (int i = 2; i < argc; ++i) args.append(QString::fromLocal8Bit(argv[i]));
  // Declared before app so that it is destroyed after it, which keeps the runtime folder in place
  // while the application lives.
  std::optional<QTemporaryDir> runtimeDir;  // outlives the application
  std::unique_ptr<QCoreApplication> app;
  if (command->draws(args)) {
    // Drawing needs no display: the offscreen platform has the fonts.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Qt wants a private runtime folder (mode 0700) and warns without one.
    if (std::getenv("XDG_RUNTIME_DIR") == nullptr) {
      // QTemporaryDir replaces XXXXXX with a unique name, makes the folder, and removes it when
      // destroyed.
      runtimeDir.emplace(QDir::tempPath() + QStringLiteral("/lxt-runtime-XXXXXX"));
      // If the folder could not be made, XDG_RUNTIME_DIR stays unset and Qt only warns.
      if (runtimeDir->isValid()) setenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir->path()).constData(), 1);
    }
    // Made only after the environment is set, because the platform and the runtime folder are read
    // when the application starts.
    app = std::make_unique<QGuiApplication>(argc, argv);
  } else {
    app = std::make_unique<QCoreApplication>(argc, argv);
  }
  // The command runs inside the application, and its exit code goes back to the shell unchanged.
  const int code = command->run(args);
  // A usage error prints the full usage after the command's own reason.
  if (code == lxt::kBadUsage) PrintUsage(stderr);
  return code;
}
