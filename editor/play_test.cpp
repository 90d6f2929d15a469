/*
 * Play-tests the current level. PlayTest refuses when there is no grid, when MakeString fails or
 * the string fails CheckPlayable, or when the game cannot be found. Otherwise it writes the level
 * into the given temporary folder and starts the game with that file as its only argument. Each
 * refusal shows one message box and returns false. A Launcher, when set, is called instead of
 * QProcess::startDetached with the same program and arguments.
 */
#include "editor/play_test.h"

#include <QDir>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "editor/document/document.h"
#include "editor/files.h"
#include "editor/game_check.h"

namespace editor {

namespace {

const QString kGameName = QStringLiteral("brindlemark");
const QString kTitle = QStringLiteral("Play");

}  // namespace

QString FindGame(const QString& programFolder) {
  const QDir folder(programFolder);
  // Only the program folder and its sibling ../game are searched, not the system path. An empty
  // result means the game was not found.
  return QStandardPaths::findExecutable(kGameName, {folder.path(), folder.filePath(QStringLiteral("../game"))});
}

bool PlayTest(QWidget* owner, const Document& doc, const QString& programFolder, QTemporaryDir& folder,
              const Launcher& launch) {
  if (!doc.HasGrid()) {
    QMessageBox::warning(owner, kTitle, QStringLiteral("There is no level to play yet."));
    return false;
  }
  const level::Result<std::string> written = MakeString(doc);
  // A MakeString failure is carried into the same "cannot be played" message as a level that fails
  // the playability check.
  const level::Result<> playable = written.ok() ? CheckPlayable(written.value()) : level::Fail(written.reason());
  if (!playable.ok()) {
    QMessageBox::warning(owner, kTitle,
                         QStringLiteral("This level cannot be played: %1").arg(QString::fromStdString(playable.reason())));
    return false;
  }
  const QString game = FindGame(programFolder);
  if (game.isEmpty()) {
    QMessageBox::warning(owner, kTitle,
                         QStringLiteral("The game (%1) was not found beside the editor in %2.")
                             .arg(kGameName, QDir::toNativeSeparators(programFolder)));
    return false;
  }
  // A new file each time: a game still running keeps reading its own.
  const QString level =
      folder.filePath(QStringLiteral("play-%1.lxt").arg(QDir(folder.path()).entryList(QDir::Files).size() + 1));
  // An invalid temporary folder is reported with its own error text and nothing is written.
  const level::Result<> wrote = folder.isValid()
                                    ? WriteWholeFile(level, QByteArray::fromStdString(written.value()) + kLineEnd)
                                    : level::Fail(folder.errorString().toStdString());
  if (!wrote.ok()) {
    QMessageBox::warning(owner, kTitle, QStringLiteral("The level could not be written for the game: %1")
                                            .arg(QString::fromStdString(wrote.reason())));
    return false;
  }
  // startDetached runs the game as its own process, so it keeps running after the editor closes.
  const bool started = launch ? launch(game, {level}) : QProcess::startDetached(game, {level});
  if (!started) QMessageBox::warning(owner, kTitle, QStringLiteral("The game %1 did not start.").arg(game));
  return started;
}

}  // namespace editor
