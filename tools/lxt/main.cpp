// lxt: the headless level toolkit for tests and level designers.
#include <QCoreApplication>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "commands.h"

namespace {

struct Command {
  const char* name;
  int (*run)(const QStringList& args);
  bool draws;  // needs fonts and a paint device: a GUI application
  const char* usage;
};

constexpr Command kCommands[] = {
    {"decode", lxt::Decode, false, "decode --reader game|editor   < level string"},
    {"encode", lxt::Encode, false, "encode                        < document JSON"},
    {"check", lxt::Check, false, "check FILE"},
    {"builtin", lxt::Builtin, false, "builtin N                     (0 to 3, 4 the victory level)"},
    {"run", lxt::Run, false,
     "run [--builtin N | --level FILE] [--frames N] [--step S] [--clock T] [--keys SCRIPT|@FILE] [--trace]"},
    {"sheet", lxt::Sheet, true, "sheet OUT.png"},
    {"pictures", lxt::Pictures, false, "pictures DIR"},
};

void PrintUsage() {
  std::fputs("usage: lxt COMMAND [OPTIONS]\n", stderr);
  for (const Command& c : kCommands) std::fprintf(stderr, "  lxt %s\n", c.usage);
}

}  // namespace

int main(int argc, char** argv) {
  const Command* command = nullptr;
  for (const Command& c : kCommands)
    if (argc > 1 && std::strcmp(argv[1], c.name) == 0) command = &c;
  if (command == nullptr) {
    std::fputs(argc > 1 ? "lxt: unknown command\n" : "lxt: no command given\n", stderr);
    PrintUsage();
    return lxt::kBadUsage;
  }
  std::unique_ptr<QCoreApplication> app;
  if (command->draws) {
    // Drawing needs no display: the offscreen platform has the fonts.
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    app = std::make_unique<QGuiApplication>(argc, argv);
  } else {
    app = std::make_unique<QCoreApplication>(argc, argv);
  }
  QStringList args = QCoreApplication::arguments();
  args.remove(0, 2);
  const int code = command->run(args);
  if (code == lxt::kBadUsage) PrintUsage();
  return code;
}
