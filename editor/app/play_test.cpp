/*
 * Finds the game program beside the editor and starts it in its own process. The game is started
 * either plainly or on a copy of the level being edited, written to a numbered folder inside a
 * temporary folder.
 */
#include "editor/app/play_test.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "editor/document/document.h"
#include "editor/app/files.h"
#include "editor/app/game_check.h"

namespace editor {

namespace {

struct Words {
  Q_DECLARE_TR_FUNCTIONS(PlayTest)
};

const QString kGameName = QStringLiteral("brindlemark");

level::Failure Refused(const QString& text) { return level::Fail(text.toStdString()); }

}  // namespace

QString FindGame(const QString& programFolder) {
  const QDir folder(programFolder);
  // Only these two folders are searched, not the system path.
  return QStandardPaths::findExecutable(kGameName, {folder.path(), folder.filePath(QStringLiteral("../game"))});
}

level::Result<> PlayTest(const Document& doc, const QString& fileName, const QString& programFolder,
                         QTemporaryDir& folder, const Launcher& launch, const QStringList& options) {
  if (!doc.HasGrid()) return Refused(Words::tr("There is no level to play yet."));
  const level::Result<std::string> written = PlayableString(doc);
  if (!written.ok())
    return Refused(Words::tr("This level cannot be played: %1").arg(QString::fromStdString(written.reason())));
  // A missing game is reported before anything is written, through StartGame's not-found refusal.
  if (FindGame(programFolder).isEmpty()) return StartGame(programFolder, launch, {});
  // A new folder each time, so a game still running keeps reading its own
  // file; the file bears the level's own name, which the game shows.
  const QString play = folder.filePath(QString::number(QDir(folder.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size() + 1));
  const QString level = QDir(play).filePath(fileName.isEmpty() ? Words::tr("Untitled") + QStringLiteral(".lxt")
                                                               : QFileInfo(fileName).fileName());
  // Each step runs only if the one before succeeded: a valid temporary folder, then the numbered
  // folder made, then the level with a line end written whole.
  const level::Result<> wrote = !folder.isValid()      ? level::Fail(folder.errorString().toStdString())
                                : !QDir().mkpath(play) ? level::Fail(QDir::toNativeSeparators(play).toStdString() + ": the folder could not be made")
                                                       : WriteWholeFile(level, QByteArray::fromStdString(written.value()) + kLineEnd);
  if (!wrote.ok()) return Refused(Words::tr("The level could not be written for the game: %1").arg(QString::fromStdString(wrote.reason())));
  // The game's options come before --play-test and the level's path.
  return StartGame(programFolder, launch, options + QStringList{QStringLiteral("--play-test"), level});
}

level::Result<> StartGame(const QString& programFolder, const Launcher& launch, const QStringList& arguments) {
  const QString game = FindGame(programFolder);
  if (game.isEmpty())
    return Refused(Words::tr("The game (%1) was not found beside the editor in %2.")
                       .arg(kGameName, QDir::toNativeSeparators(programFolder)));
  // A given launcher replaces the detached start, which otherwise runs the game apart from the
  // editor.
  const bool started = launch ? launch(game, arguments) : QProcess::startDetached(game, arguments);
  if (!started) return Refused(Words::tr("The game %1 did not start.").arg(game));
  return level::Done{};
}

}  // namespace editor
