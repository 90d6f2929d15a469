// ts_check TRANSLATION.ts IN_CODE.ts: says what the translation lacks against
// the texts lupdate found in the code; exit 1 when anything does.
#include <QCoreApplication>
#include <QFile>
#include <cstdio>

#include "ts_check.h"

namespace {

level::Result<std::vector<tscheck::Message>> ReadFile(const QString& path) {
  QFile file(path);
  // A file that cannot be opened fails with the device's reason. One that opens but is not a .ts
  // file fails in ReadTs.
  if (!file.open(QIODevice::ReadOnly)) return level::Fail(file.errorString().toStdString());
  return tscheck::ReadTs(file.readAll());
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  const QStringList args = QCoreApplication::arguments();
  if (args.size() != 3) {
    std::fprintf(stderr, "usage: ts_check TRANSLATION.ts IN_CODE.ts\n");
    return 2;
  }
  const level::Result<std::vector<tscheck::Message>> committed = ReadFile(args[1]);
  const level::Result<std::vector<tscheck::Message>> inCode = ReadFile(args[2]);
  // Both files are read first. Exit 2 names the first that failed, keeping exit 1 for a
  // translation with problems.
  for (const auto* read : {&committed, &inCode}) {
    if (!read->ok()) {
      std::fprintf(stderr, "ts_check: %s: %s\n", qPrintable(args[read == &committed ? 1 : 2]), read->reason().c_str());
      return 2;
    }
  }
  const QStringList problems = tscheck::CheckTranslations(committed.value(), inCode.value());
  // Each problem goes to standard output, prefixed with the translation's path.
  for (const QString& p : problems) std::printf("%s: %s\n", qPrintable(args[1]), qPrintable(p));
  return problems.isEmpty() ? 0 : 1;
}
