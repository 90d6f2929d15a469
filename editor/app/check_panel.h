// Everything of Check Level in the window: the Level menu's Check Level
// (F7), Check While Editing, Play From Here (F6), Play to Here and Apply
// Repair, View's Check Overlay (C) and its Fastest Route, the verdict in the status bar and the overlay over the
// view. The window lends it the document and calls it after each redraw.
#pragma once

#include <QObject>
#include <QPoint>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>
#include <optional>

#include "editor/app/check_overlay.h"
#include "editor/app/minimap.h"
#include "editor/app/draw.h"
#include "editor/app/files.h"
#include "editor/app/level_check.h"
#include "editor/document/tools.h"

class QAction;
class QLabel;
class QMainWindow;
class QWidget;

namespace editor {

struct CheckMenus {
  QAction* checkLevel;
  QAction* whileEditing;  // checkable, kept in the settings
  QAction* overlay;       // checkable, kept in the settings
  QAction* fastestRoute;  // checkable: the overlay draws the fastest route, not the most forgiving
  QAction* playFromHere;
  QAction* playToHere;
  std::array<QAction*, game::kMaxRepairs> applyRepair;
};

class CheckPanel : public QObject {
  Q_OBJECT

 public:
  // verdict: where the verdict is shown. play: a play-test of the level
  // with these game options before it.
  CheckPanel(QMainWindow* window, QLabel* verdict, const Document& doc, const EditorEnvironment& env,
             std::function<void(const QStringList& options)> play);

  // After every redraw of the view: an edit is noticed, the overlay drawn.
  void DrawOver(QImage& view, const ViewState& state);
  // The pointer over the view, on a cell or outside the grid: a trap's tip.
  void PointAt(std::optional<Cell> cell, QWidget* view, QPoint global);

  // The route and traps the overlay shows, for the minimap; none while hidden.
  MinimapMarks Marks();
  LevelCheck& check() { return levelCheck; }
  const CheckMenus& menus() const { return actions; }

 signals:
  // The overlay changed: the view is to be drawn again.
  void redraw();
  // The designer chose to apply a repair of the level as checked, which is
  // the level as it is now.
  void applyRepair(const game::Repair& repair);

 private:
  // The route the overlay draws.
  const std::vector<game::RoutePoint>& Route();
  void PlayFromHere();
  void PlayToHere();
  void ApplyRepair(std::size_t index);
  void ShowResult();

  const Document& doc;
  QString settingsFile;
  std::function<void(const QStringList&)> play;
  LevelCheck levelCheck;
  CheckMenus actions{};
  QLabel* text;
  OverlayCache overlayCache;
  const CheckResult* fastestOf = nullptr;  // the result fastestPath was played for
  std::vector<game::RoutePoint> fastestPath;
  std::optional<Cell> pointer;  // the cell under the pointer, in the grid
};

}  // namespace editor
