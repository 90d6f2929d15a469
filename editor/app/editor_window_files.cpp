// The editor window's file work: new levels, saving, opening, reverting,
// crash recovery and the settings kept between starts.
#include "editor/app/editor_window.h"

#include <QAction>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <algorithm>
#include <cstdio>

#include "appkit/language.h"
#include "appkit/level_problem.h"
#include "editor/app/level_guard.h"
#include "editor/app/play_test.h"
#include "editor/app/revert_dialog.h"
#include "editor/app/set_panel.h"
#include "editor/app/size_dialog.h"
#include "editor/app/text_exchange.h"
#include "editor/app/window_settings.h"

namespace editor {

namespace {

QString DroppedLevel(const QMimeData* data) {
  if (!data || !data->hasUrls() || data->urls().isEmpty()) return {};
  const QString path = data->urls().first().toLocalFile();
  return path.endsWith(QStringLiteral(".lxt"), Qt::CaseInsensitive) ? path : QString();
}

}  // namespace

// New forgets the file name, so the next save asks where to write.
// The boxes beside New Level hold the size it starts from, as the dialog
// shows it, and keep the last size made.
void EditorWindow::RunNewLevel() {
  gestures.End();
  const std::optional<LevelSize> size =
      AskLevelSize(this, SizeInBoxes(controls.widthBox, controls.heightBox).value_or(kNewLevelSize));
  if (!size || !MayReplaceLevel()) return;
  ShowNewLevelSize(*size);
  gestures.RunStep(QT_TRANSLATE_NOOP("EditStep", "New Level"), [&] {
    MakeEmptyLevel(doc, size->width, size->height);
    history.fileName.clear();
  });
}

void EditorWindow::ShowNewLevelSize(LevelSize size) {
  controls.widthBox->setText(QString::number(size.width - 1));
  controls.heightBox->setText(QString::number(size.height - 1));
}

void EditorWindow::RunLevelSize() {
  if (!doc.HasGrid()) {
    QMessageBox::information(this, tr("Level Size"), tr("There is no level yet."));
    return;
  }
  gestures.End();
  const std::optional<LevelSize> size = AskLevelSize(this, {doc.mapMaxCol + 1, doc.mapMaxRow + 1});
  if (!size) return;
  gestures.RunStep(QT_TRANSLATE_NOOP("EditStep", "Level Size"), [&] { ResizeLevel(doc, size->width, size->height); });
}

bool EditorWindow::Save(bool askForName) {
  gestures.End();
  const bool written = WriteLevel(askForName);
  ShowState();
  return written;
}

// Asks for a file when the level has none (or a new name is wanted), writes
// a backup when one is due, and writes the level file, after asking when it
// changed on disk since this editor last read or wrote it. The level and its
// file name stay whatever fails.
bool EditorWindow::WriteLevel(bool askForName) {
  const level::Result<QByteArray> text = LevelFileText(doc);
  if (!text.ok()) return ShowIfFailed(tr("Level not saved"), text);
  const QString given = askForName ? QString() : FileName();
  const QString path =
      given.isEmpty() ? AskSavePath(this, LevelFolder(), askForName ? QFileInfo(FileName()).fileName() : QString())
                      : given;
  const bool replace = !path.isEmpty() && (given.isEmpty() || !ChangedOnDisk(fileState, given) ||
                                           MayReplaceChangedFile(this, given));
  // One message, the first failure, when both backups fail.
  const level::Result<> kept = replace ? KeepPreviousContent(path, text.value(), env.dataFolder) : level::Done{};
  const level::Result<> timed = KeepBackup(text.value(), path, fileState, env);
  ShowIfFailed(tr("Backup not written"), kept.ok() ? timed : kept);
  if (path.isEmpty()) return false;
  history.fileName = path.toStdString();
  if (!replace) return false;
  if (!ShowIfFailed(tr("Level not saved"), WriteLevelFile(path, text.value(), fileState))) return false;
  MarkClean(history);
  recent.Add(path);
  recovery.Remove();
  setPanel->Saved(path);
  return true;
}

void EditorWindow::FollowRenames(const std::vector<std::pair<QString, QString>>& renames) {
  std::map<QString, QByteArray> seen = fileState.seen;
  for (const auto& [from, to] : renames) {
    seen.erase(from);
    if (const auto known = fileState.seen.find(from); known != fileState.seen.end()) seen[to] = known->second;
  }
  fileState.seen = std::move(seen);
  const auto followed = std::find_if(renames.begin(), renames.end(), [&](const auto& r) { return r.first == FileName(); });
  if (followed != renames.end()) history.fileName = followed->second.toStdString();
  ShowState();
}

// A backup comes back as one step; the level keeps its file name.
void EditorWindow::RevertToBackup() {
  gestures.End();
  std::optional<Document> reverted = AskRevert(this, env.dataFolder, FileName(), viewPictures);
  if (reverted) gestures.RunStep(QT_TRANSLATE_NOOP("EditStep", "Revert"), [&] { doc = std::move(*reverted); });
}

void EditorWindow::ImportString() {
  if (!MayImport(this)) return;
  level::Result<> loaded = level::Done{};
  gestures.RunStep(QT_TRANSLATE_NOOP("EditStep", "Import String"),
                   [&] { loaded = LoadMap(doc, BoxLevelString(controls.levelText).toStdString()); });
  if (!loaded.ok())
    return appkit::ShowLevelProblem(this, tr("Level not imported"), loaded.failure(), appkit::LevelOrigin::kText);
  ShowIfFailed(tr("Level cannot be saved"), CheckSaveable(doc));
}

void EditorWindow::ShowFailure(const QString& title, const QString& text) {
  QMessageBox::warning(this, title, text);
}

bool EditorWindow::OpenPath(const QString& path) { return OpenFile(QFile::encodeName(path), path); }

// A name whose bytes no text holds cannot be written back by name: that
// level opens untitled, so nothing is ever saved under another name unasked.
void EditorWindow::OpenAtStart(const QByteArray& path) {
  if (QFileInfo(QFile::decodeName(path)).isDir()) return void(setPanel->OpenSet(path));
  const QString name = QFile::decodeName(path);
  if (QFile::encodeName(name) == path) return void(OpenPath(name));
  std::fprintf(stderr, "gridwright: %s: the name is not text in this system's encoding; the level opens untitled\n",
               path.constData());
  OpenFile(path, QString());
}

// The file is read whole before the level it replaces is dealt with, so a
// file that cannot be opened costs nothing.
bool EditorWindow::OpenFile(const QByteArray& path, const QString& fileName) {
  gestures.End();
  Document opened;
  const level::Result<QByteArray> read = LoadLevelFile(opened, path);
  if (!read.ok()) {
    appkit::ShowLevelProblem(this, tr("Level not opened"), read.failure(), appkit::LevelOrigin::kFile);
    return false;
  }
  if (!MayReplaceLevel()) return false;
  gestures.RunStep(QT_TRANSLATE_NOOP("EditStep", "Open"), [&] {
    doc = std::move(opened);
    history.fileName = fileName.toStdString();
  });
  MarkClean(history);
  if (!fileName.isEmpty()) {
    fileState.seen[fileName] = read.value();
    fileState.folder = QFileInfo(fileName).absolutePath();
    recent.Add(fileName);
  }
  ShowState();
  ShowIfFailed(tr("Level cannot be saved"), CheckSaveable(doc));
  return true;
}

// Closing and everything that replaces the level come here first. A level
// that differs from its file is written to it; one that cannot be written
// there keeps it until the user chooses. A level that matches its file, or
// an editor that never had one, is let go at once and nothing is written.
bool EditorWindow::MayReplaceLevel() {
  gestures.End();
  if (!IsModified(history)) return true;
  if (!FileName().isEmpty() && Save(false)) return true;
  for (;;) {
    switch (AskAboutUnsavedLevel(this, FileName())) {
      case UnsavedAnswer::SaveAs:
        if (Save(true)) return true;
        break;
      case UnsavedAnswer::Discard:
        recovery.Remove();
        return true;
      case UnsavedAnswer::Cancel:
        return false;
    }
  }
}

void EditorWindow::FillRecentMenu() {
  menu.recent->clear();
  const QStringList paths = recent.List();
  if (paths.isEmpty()) menu.recent->addAction(tr("(none)"))->setEnabled(false);
  for (int i = 0; i < paths.size(); ++i) {
    const QString path = paths[i];
    QString caption = QStringLiteral("&%1 %2").arg(i + 1).arg(QDir::toNativeSeparators(path));
    QAction* item = menu.recent->addAction(caption.replace(QLatin1Char('&'), QStringLiteral("&&")).mid(1));
    connect(item, &QAction::triggered, this, [this, path] {
      if (QFileInfo::exists(path)) return void(OpenPath(path));
      recent.Remove(path);
      QMessageBox::warning(this, tr("Level not opened"),
                           tr("%1 no longer exists; it is taken off Recent Files.").arg(path));
    });
  }
}

void EditorWindow::dragEnterEvent(QDragEnterEvent* event) {
  if (!DroppedLevel(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void EditorWindow::dropEvent(QDropEvent* event) {
  const QString path = DroppedLevel(event->mimeData());
  if (path.isEmpty()) return;
  event->acceptProposedAction();
  OpenPath(path);
}

void EditorWindow::closeEvent(QCloseEvent* event) {
  if (!MayReplaceLevel()) return event->ignore();
  recovery.Remove();
  KeepSettings();
  event->accept();
}

// A kept tool is one of the palettes' buttons or erasers, or the select tool;
// a fill paints tiles only.
bool EditorWindow::IsOwnTool(const ToolState& tool) const {
  if (tool.selecting) return !tool.filling;
  if (tool.placingSprites && tool.filling) return false;
  if (tool.selection == kEraser) return true;
  return (tool.placingSprites ? controls.spritePics : controls.tiles)->button(tool.selection) != nullptr;
}

void EditorWindow::RestoreWindowSettings() {
  const WindowSettings kept = ReadWindowSettings(EditorSettings(env.settingsFile));
  viewState.zoom = kept.zoom;
  tools.passable->setChecked(kept.passable);
  tools.grid->setChecked(kept.grid);
  tools.minimap->setChecked(kept.minimap);
  ShowNewLevelSize(kept.newLevel.value_or(kNewLevelSize));
  if (IsOwnTool(kept.tool)) {
    toolState = kept.tool;
    if (!toolState.placingSprites && toolState.selection != kEraser) lastTile = toolState.selection;
  }
  toolState.autoGrass = kept.tool.autoGrass;
  resize((kept.size.isValid() ? kept.size : sizeHint()).expandedTo(minimumSizeHint()));
  if (kept.maximised) setWindowState(windowState() | Qt::WindowMaximized);
  shownSettings = {this->size(), kept.maximised, kept.zoom, kept.passable, kept.grid, kept.minimap,
                   SizeInBoxes(controls.widthBox, controls.heightBox), toolState};
}

// Only what changed since the start is written: a window used as it came
// leaves the settings file alone.
void EditorWindow::KeepSettings() {
  // A maximised window is kept at the size it returns to.
  const QSize normal = isMaximized() && normalGeometry().isValid() ? normalGeometry().size() : size();
  const WindowSettings now{normal,          isMaximized(), viewState.zoom, viewState.passable, viewState.grid,
                          tools.minimap->isChecked(), SizeInBoxes(controls.widthBox, controls.heightBox), toolState};
  if (now == shownSettings) return;
  appkit::SettingsFile settings = EditorSettings(env.settingsFile);
  KeepWindowSettings(settings, now);
}

// A level that differs from its file (a stroke under way counts) is kept in
// the recovery file; one that matches it needs none.
void EditorWindow::KeepRecovery() {
  if (!IsModified(history) && !gestures.Active()) return recovery.Remove();
  recovery.Write(doc, history.fileName);
}

void EditorWindow::OfferRecoveries() {
  for (LeftRecovery& left : FindLeftRecoveries(env.dataFolder)) {
    const QString fileName = QString::fromStdString(left.level.fileName);
    switch (AskToRestore(this, fileName, QFileInfo(left.path).lastModified())) {
      case RestoreAnswer::Restore:
        if (!RestoreLevel(left.level)) break;
        QFile::remove(left.path);
        KeepRecovery();  // this editor now keeps it
        break;
      case RestoreAnswer::Discard:
        QFile::remove(left.path);
        break;
      case RestoreAnswer::Later:
        break;
    }
  }
}

bool EditorWindow::RestoreLevel(const RecoveredLevel& level) {
  Document restored;
  if (const level::Result<> loaded = LoadMap(restored, level.levelString); !loaded.ok()) {
    appkit::ShowLevelProblem(this, tr("Level not restored"), loaded.failure(), appkit::LevelOrigin::kFile);
    return false;
  }
  if (!MayReplaceLevel()) return false;
  gestures.RunStep(QT_TRANSLATE_NOOP("EditStep", "Restore"), [&] {
    doc = std::move(restored);
    history.fileName = level.fileName;
  });
  return true;
}

}  // namespace editor
