// The set panel: a folder of levels opened as a set, each level a thumbnail
// with its file name and Check Level's badge, in play order, and the
// difficulty line under them. The set's own commands: Open Set, New Level
// in Set, Play Set, moving a level earlier or later (or dragging it), and
// undoing a reorder, which renames the files back.
#pragma once

#include <QDockWidget>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "editor/app/files.h"
#include "editor/app/set_checks.h"
#include "editor/app/set_levels.h"
#include "editor/document/set_order.h"

class QAction;
class QListWidget;
class QMainWindow;

namespace editor {

class DifficultyLine;

// What the panel asks of the window.
struct SetHost {
  std::function<bool(const QString& path)> openLevel;  // as Open does: unsaved work is asked about
  // Files of the set took new names in a reorder, all at once: (from, to).
  std::function<void(const std::vector<std::pair<QString, QString>>& renames)> renamed;
  // Message boxes are the window's.
  std::function<void(const QString& title, const QString& text)> fail;
};

struct SetActions {
  QAction* openSet;
  QAction* newLevel;
  QAction* playSet;
  QAction* moveEarlier;
  QAction* moveLater;
  QAction* undoReorder;
  QAction* redoReorder;
};

class SetPanel : public QDockWidget {
  Q_OBJECT

 public:
  SetPanel(QMainWindow* window, const EditorEnvironment& env, SetHost host);

  // Opens the folder, given as the system names files, as the set.
  bool OpenSet(const QByteArray& folder);
  // A level file was written: when it is in the set's folder, the set is read again.
  void Saved(const QString& path);
  // Puts the levels in this order of their names, after asking.
  void Reorder(const std::vector<std::string>& order);

  const std::vector<SetLevel>& levels() const { return set; }
  const SetActions& actions() const { return commands; }
  int Selected() const;

 signals:
  // The thumbnails and badges shown changed.
  void shown();
  // Every level has its badge.
  void allChecked();

 private:
  void Reload();
  void ShowLevels();
  void ShowBadge(const QByteArray& digest, const Badge& badge);
  void ShowItemBadge(int row);
  void ShowLine();
  void CheckWhatIsUnknown();
  void OrderDragged();
  void MoveSelected(int by);
  void StepReorder(bool undo);
  bool Rename(const std::vector<SetRename>& renames);
  void NewLevel();
  void PlaySet();

  const EditorEnvironment& env;
  SetHost host;
  SetActions commands{};
  ThumbnailColours colours;
  QListWidget* list;
  DifficultyLine* line;
  SetChecks checks;
  std::string folder;  // empty: no set open
  std::vector<SetLevel> set;
  BadgeCache cache;
  std::vector<std::vector<SetRename>> undone;  // reorders to take back, the last on top
  std::vector<std::vector<SetRename>> redone;
};

}  // namespace editor
