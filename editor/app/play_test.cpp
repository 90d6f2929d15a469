#include "editor/app/play_test.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "editor/document/document.h"
#include "editor/app/files.h"
#include "editor/app/game_check.h"

namespace editor {

namespace {

const QString kGameName = QStringLiteral("brindlemark");

}  // namespace

QString FindGame(const QString& programFolder) {
  const QDir folder(programFolder);
  return QStandardPaths::findExecutable(kGameName, {folder.path(), folder.filePath(QStringLiteral("../game"))});
}

level::Result<> PlayTest(const Document& doc, const QString& programFolder, QTemporaryDir& folder,
                         const Launcher& launch, const QStringList& options) {
  if (!doc.HasGrid()) return level::Fail("There is no level to play yet.");
  const level::Result<std::string> written = MakeString(doc);
  const level::Result<> playable = written.ok() ? CheckPlayable(written.value()) : level::Fail(written.reason());
  if (!playable.ok()) return level::Fail("This level cannot be played: " + playable.reason());
  const QString game = FindGame(programFolder);
  if (game.isEmpty())
    return level::Fail(QStringLiteral("The game (%1) was not found beside the editor in %2.")
                           .arg(kGameName, QDir::toNativeSeparators(programFolder))
                           .toStdString());
  // A new file each time: a game still running keeps reading its own.
  const QString level =
      folder.filePath(QStringLiteral("play-%1.lxt").arg(QDir(folder.path()).entryList(QDir::Files).size() + 1));
  const level::Result<> wrote = folder.isValid()
                                    ? WriteWholeFile(level, QByteArray::fromStdString(written.value()) + kLineEnd)
                                    : level::Fail(folder.errorString().toStdString());
  if (!wrote.ok()) return level::Fail("The level could not be written for the game: " + wrote.reason());
  const QStringList arguments = options + QStringList{level};
  const bool started = launch ? launch(game, arguments) : QProcess::startDetached(game, arguments);
  if (!started) return level::Fail(QStringLiteral("The game %1 did not start.").arg(game).toStdString());
  return level::Done{};
}

}  // namespace editor
