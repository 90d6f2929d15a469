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

#include "assets/version_option.h"
#include "commands.h"

namespace {

struct Command {
  const char* name;
  int (*run)(const QStringList& args);
  bool draws;                // needs fonts and a paint device: a GUI application
  const char* drawsWith;     // or only when this option is given
  const char* usage;
};

constexpr Command kCommands[] = {
    {"decode", lxt::Decode, false, nullptr, "decode --reader game|editor   < level string"},
    {"encode", lxt::Encode, false, nullptr, "encode                        < document JSON"},
    {"check", lxt::Check, false, nullptr, "check FILE"},
    {"sheet", lxt::Sheet, true, nullptr, "sheet OUT.png"},
    {"pictures", lxt::Pictures, false, nullptr, "pictures DIR"},
    {"builtin", lxt::Builtin, false, nullptr, "builtin N                     (0 to 3, 4 the victory level)"},
    {"render", lxt::Render, true, nullptr, "render (--builtin N | FILE) OUT.png"},
    {"run", lxt::Run, false, "--png",
     "run [--builtin N | --level FILE] [--frames N] [--step S] [--clock T] [--keys SCRIPT|@FILE] [--trace]"
     " [--png DIR]"},
    {"solve", lxt::Solve, false, nullptr,
     "solve (--builtin N | --level FILE) [--step S] [--clock T] [--budget SECONDS] [--keep-lives] [--after SCRIPT]"},
    {"traps", lxt::Traps, false, nullptr,
     "traps (--builtin N | --level FILE) [--step S] [--clock T] [--budget SECONDS] [--horizon FRAMES]"},
};

bool Draws(const Command& command, int argc, char** argv) {
  if (command.draws) return true;
  if (command.drawsWith == nullptr) return false;
  const std::size_t length = std::strlen(command.drawsWith);
  for (int i = 2; i < argc; ++i)
    if (std::strncmp(argv[i], command.drawsWith, length) == 0 && (argv[i][length] == '\0' || argv[i][length] == '='))
      return true;
  return false;
}

void PrintUsage(std::FILE* out) {
  std::fputs("usage: lxt COMMAND [OPTIONS]\n", out);
  for (const Command& c : kCommands) std::fprintf(out, "  lxt %s\n", c.usage);
  std::fputs("  lxt --help | --version\n", out);
}

}  // namespace

int main(int argc, char** argv) {
  if (version::PrintIfAsked(argc, argv, "lxt")) return 0;
  if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
    PrintUsage(stdout);
    return 0;
  }
  const Command* command = nullptr;
  for (const Command& c : kCommands)
    if (argc > 1 && std::strcmp(argv[1], c.name) == 0) command = &c;
  if (command == nullptr) {
    std::fputs(argc > 1 ? "lxt: unknown command\n" : "lxt: no command given\n", stderr);
    PrintUsage(stderr);
    return lxt::kBadUsage;
  }
  std::optional<QTemporaryDir> runtimeDir;  // outlives the application
  std::unique_ptr<QCoreApplication> app;
  if (Draws(*command, argc, argv)) {
    // Drawing needs no display: the offscreen platform has the fonts.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Qt wants a private runtime folder (mode 0700) and warns without one.
    if (std::getenv("XDG_RUNTIME_DIR") == nullptr) {
      runtimeDir.emplace(QDir::tempPath() + QStringLiteral("/lxt-runtime-XXXXXX"));
      if (runtimeDir->isValid()) setenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir->path()).constData(), 1);
    }
    app = std::make_unique<QGuiApplication>(argc, argv);
  } else {
    app = std::make_unique<QCoreApplication>(argc, argv);
  }
  QStringList args = QCoreApplication::arguments();
  args.remove(0, 2);
  const int code = command->run(args);
  if (code == lxt::kBadUsage) PrintUsage(stderr);
  return code;
}
