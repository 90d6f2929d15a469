/*
 * Adds the replay items to the game's menus, asks for replay files, reads and writes them, and
 * keeps each level's best run as a file in the data folder. OpenReplayFile reads a file with
 * ReadReplay and then checks that StartReplay accepts it, so a replay that fails to start is
 * reported as a failure. Best runs are found by BestRunPath. LoadBestRun reads a kept file and
 * checks it against the level with CheckBestRun. KeepIfBest hands the attempt and the kept text to
 * KeepsAsBestRun and writes the file only when that says yes. A kept file that exists but cannot
 * be read counts as empty text.
 */
#include "game/app/replay_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>

#include "appkit/whole_file.h"
#include "dialogs/file_dialog.h"
#include "game/app/game_menu.h"
#include "game/core/ghost.h"
#include "level/level_file.h"

namespace game {

namespace {

struct Words {
  // Words only gives tr its translation context, "ReplayMenu".
  Q_DECLARE_TR_FUNCTIONS(ReplayMenu)
};

}  // namespace

ReplayMenu AddReplayMenu(QMenu* gameMenu, QMenu* viewMenu) {
  ReplayMenu m;
  gameMenu->addSeparator();
  m.saveReplay = gameMenu->addAction(Words::tr("S&ave Replay..."));
  m.saveRun = gameMenu->addAction(Words::tr("Save W&hole Run..."));
  m.watchReplay = gameMenu->addAction(Words::tr("Watch R&eplay..."));
  QMenu* speed = gameMenu->addMenu(Words::tr("Replay Spee&d"));
  auto* group = new QActionGroup(speed);
  // There is one checkable item for each entry of kReplaySpeeds, in its order. Speed 1 gets a
  // translated "Normal" and the others read like "2×". QActionGroup is exclusive by default, so
  // checking one item unchecks the others.
  for (std::size_t i = 0; i < kReplaySpeeds.size(); ++i) {
    const int times = kReplaySpeeds[i];
    m.speeds[i] = speed->addAction(times == 1 ? Words::tr("&Normal") : QStringLiteral("&%1\u00d7").arg(times));
    m.speeds[i]->setCheckable(true);
    group->addAction(m.speeds[i]);
  }
  // The first speed, 1, is the one checked at the start.
  m.speeds[0]->setChecked(true);
  viewMenu->addSeparator();
  m.showBestRun = viewMenu->addAction(Words::tr("Show &Best Run"));
  m.showBestRun->setCheckable(true);
  return m;
}

std::optional<QString> AskReplayFile(QWidget* owner, bool save) {
  return dialogs::ShowFileDialog(Words::tr("Replays") + QStringLiteral("|*.lxr"),
                                 save ? Words::tr("Save Replay") : Words::tr("Watch Replay"), owner, QString(), save,
                                 save ? QStringLiteral("lxr") : QString());
}

level::Result<> SaveReplayFile(const QString& path, const Replay& replay) {
  // The replay's text from WriteReplay is passed to WriteWholeFile as bytes.
  return appkit::WriteWholeFile(path, QByteArray::fromStdString(WriteReplay(replay)));
}

level::Result<Replay> OpenReplayFile(const QString& path) {
  // QFile::encodeName turns the path into the file system's byte form for the plain std::string
  // reader.
  const level::Result<std::string> bytes = level::ReadFileBytes(QFile::encodeName(path).toStdString());
  if (!bytes.ok()) return level::Fail(bytes.reason());
  level::Result<Replay> replay = ReadReplay(bytes.value());
  if (!replay.ok()) return replay;
  // A file that parses but whose game cannot be started fails with the start's reason.
  if (const level::Result<ReplayGame> start = StartReplay(replay.value()); !start.ok())
    return level::Fail(start.reason());
  return replay;
}

QString BestRunPath(const QString& folder, int level, const std::string& source, const std::string* customText) {
  // The key joins the source name, the level number and the level's text with newlines. Built-in
  // levels, which pass no text, use no key.
  const std::string key = customText ? source + '\n' + std::to_string(level) + '\n' + *customText : std::string();
  // The name uses the first 16 hex digits of the key's SHA-256 digest. A change to the level's
  // text, number or source name therefore leads to another file rather than to the old best run.
  const QString name =
      customText ? QStringLiteral("best-%1.lxr")
                       .arg(QString::fromLatin1(
                           QCryptographicHash::hash(QByteArray::fromStdString(key), QCryptographicHash::Sha256)
                               .toHex()
                               .left(16)))
                 : QStringLiteral("best-level-%1.lxr").arg(level);
  return QDir(folder).filePath(name);
}

namespace {

// The kept file's text; none when there is no file, and empty when it cannot
// be read: then it is no best run, and the next finish replaces it.
std::optional<std::string> KeptText(const QString& path) {
  // For a symlink whose target is missing, QFile::exists reports false but isSymLink is true. Such
  // a link counts as a kept file that cannot be read, so a finish can replace it.
  if (!QFile::exists(path) && !QFileInfo(path).isSymLink()) return std::nullopt;
  level::Result<std::string> bytes = level::ReadFileBytes(QFile::encodeName(path).toStdString());
  // A read failure gives empty text rather than none, so the caller treats it as a file that holds
  // no best run.
  return bytes.ok() ? std::move(bytes.value()) : std::string();
}

}  // namespace

std::optional<Replay> LoadBestRun(const QString& path, const BestRunLevel& level) {
  const std::optional<std::string> text = KeptText(path);
  if (!text) return std::nullopt;
  level::Result<Replay> kept = ReadReplay(*text);
  // A file that does not parse, or that fails CheckBestRun for this level, gives no ghost.
  if (!kept.ok() || !CheckBestRun(kept.value(), level).ok()) return std::nullopt;
  return std::move(kept.value());
}

bool KeepIfBest(const QString& path, const Replay& attempt, const AttemptOrigin& origin, const BestRunLevel& level) {
  const std::optional<std::string> kept = KeptText(path);
  // The kept text is passed as a view; with no file, KeepsAsBestRun gets none.
  if (!KeepsAsBestRun(attempt, origin, level, kept ? std::optional<std::string_view>(*kept) : std::nullopt))
    return false;
  QDir().mkpath(QFileInfo(path).path());  // the first run kept makes the folder
  // The return value is whether the file was written, not only whether the attempt was fast
  // enough.
  return SaveReplayFile(path, attempt).ok();
}

}  // namespace game
