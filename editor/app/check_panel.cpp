/*
 * Builds the Level and View menu entries for checking a level, and ties them to a LevelCheck, the
 * verdict label and the view. The constructor restores two remembered toggles, creates Apply
 * Repair items that start disabled, and connects the actions. Each LevelCheck change flows into
 * ShowResult, which updates the label, enables items only for a current result, and asks for a
 * redraw. The window's redraw calls DrawOver, which lets the check notice edits and paints the
 * overlay with the route picked by Route.
 */
#include "editor/app/check_panel.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QToolTip>

#include "appkit/settings_file.h"
#include "editor/app/check_overlay.h"
#include "editor/app/window_layout.h"
#include "editor/app/window_settings.h"
#include "game/core/key_script.h"
#include "game/search/report.h"

namespace editor {

namespace {

const QString kWhileEditingKey = QStringLiteral("check/whileEditing");
const QString kOverlayKey = QStringLiteral("check/overlay");

// An item that is on or off, kept as it was left.
QAction* Toggle(QMenu* menu, const char* name, const QString& caption, const QList<QKeySequence>& keys, bool on) {
  QAction* action = MenuItem(menu, name, caption, keys);
  action->setCheckable(true);
  action->setChecked(on);
  return action;
}

bool Kept(const appkit::SettingsFile& settings, const QString& key) {
  const QVariant value = settings.value(key);
  // A setting never written counts as on, so both toggles start checked the first time.
  return value.isValid() ? value.toBool() : true;
}

}  // namespace

CheckPanel::CheckPanel(QMainWindow* window, QLabel* verdict, const Document& document, const EditorEnvironment& env,
                       std::function<void(const QStringList&)> playTest)
    : QObject(window),
      doc(document),
      settingsFile(env.settingsFile),
      play(std::move(playTest)),
      levelCheck(document, env.afterQuiet, this),
      text(verdict) {
  // Settings are read once here, and each toggle writes its own key when it changes.
  const appkit::SettingsFile settings = EditorSettings(settingsFile);
  QMenu* level = Menu(window, "levelMenu", tr("&Level"));
  level->addSeparator();
  actions.checkLevel = MenuItem(level, "checkLevelAction", tr("&Check Level"), {QKeySequence(Qt::Key_F7)});
  actions.whileEditing =
      Toggle(level, "checkWhileEditingAction", tr("Check &While Editing"), {},
             Kept(settings, kWhileEditingKey));
  actions.playFromHere = MenuItem(level, "playFromHereAction",
                                  tr("Play &From Here"), {QKeySequence(Qt::Key_F6)});
  actions.playToHere = MenuItem(level, "playToHereAction", tr("Play to &Here"));
  level->addSeparator();
  // Each slot gets an object name such as applyRepair1Action and a mnemonic of its number. The
  // lambda captures i by value, so each item applies its own slot.
  for (std::size_t i = 0; i < actions.applyRepair.size(); ++i) {
    const QByteArray name = QByteArray("applyRepair") + QByteArray::number(int(i + 1)) + "Action";
    actions.applyRepair[i] = MenuItem(level, name.constData(),
                                      tr("Apply Repair &%1").arg(i + 1));
    actions.applyRepair[i]->setEnabled(false);
    connect(actions.applyRepair[i], &QAction::triggered, this, [this, i] { ApplyRepair(i); });
  }
  QMenu* view = Menu(window, "viewMenu", tr("&View"));
  QMenu* overlay = view->addMenu(tr("&Check Overlay"));
  overlay->setObjectName(QStringLiteral("checkOverlayMenu"));
  actions.overlay = Toggle(overlay, "checkOverlayAction", tr("&Show"),
                           {QKeySequence(Qt::Key_C)}, Kept(settings, kOverlayKey));
  actions.fastestRoute =
      Toggle(overlay, "fastestRouteAction", tr("&Fastest Route"), {}, false);
  // Runs before the toggled signal is connected, so restoring the state writes nothing back to the
  // settings.
  levelCheck.SetWhileEditing(actions.whileEditing->isChecked());

  connect(actions.checkLevel, &QAction::triggered, &levelCheck, &LevelCheck::CheckNow);
  connect(actions.whileEditing, &QAction::toggled, this, [this](bool on) {
    EditorSettings(settingsFile).setValue(kWhileEditingKey, on);
    levelCheck.SetWhileEditing(on);
  });
  connect(actions.overlay, &QAction::toggled, this, [this](bool on) {
    EditorSettings(settingsFile).setValue(kOverlayKey, on);
    emit redraw();
  });
  connect(actions.fastestRoute, &QAction::toggled, this, [this] {
    // Switching routes needs a redraw only while the overlay is shown.
    if (actions.overlay->isChecked()) emit redraw();
  });
  connect(actions.playFromHere, &QAction::triggered, this, &CheckPanel::PlayFromHere);
  connect(actions.playToHere, &QAction::triggered, this, &CheckPanel::PlayToHere);
  connect(&levelCheck, &LevelCheck::changed, this, &CheckPanel::ShowResult);
}

void CheckPanel::ShowResult() {
  text->setText(levelCheck.Text());
  // A stale result still shows its text but offers no Play to Here and no repairs.
  const bool current = levelCheck.result() && !levelCheck.stale();
  actions.playToHere->setEnabled(current && !levelCheck.result()->report.traps.empty());
  for (std::size_t i = 0; i < actions.applyRepair.size(); ++i) {
    const bool offered = current && i < levelCheck.result()->report.repairs.size();
    actions.applyRepair[i]->setEnabled(offered);
    // Items beyond the report's repairs get an empty status tip.
    actions.applyRepair[i]->setStatusTip(offered ? RepairText(levelCheck.result()->report.repairs[i]) : QString());
  }
  if (actions.overlay->isChecked()) emit redraw();
}

void CheckPanel::DrawOver(QImage& view, const ViewState& state) {
  // Notice runs first, so stale() below reflects any edit made since the last redraw.
  levelCheck.Notice();
  if (actions.overlay->isChecked() && levelCheck.result())
    DrawCheckOverlay(view, *levelCheck.result(), Route(), levelCheck.stale(), state, overlayCache);
}

MinimapMarks CheckPanel::Marks() {
  const CheckResult* result = levelCheck.result();
  if (!actions.overlay->isChecked() || !result) return {};
  // The minimap gets no route when the report has none. Otherwise it gets the same route the view
  // draws.
  return {result->report.hasRoute ? &Route() : nullptr, &result->report.traps};
}

// Reads result->report without a check, so callers must first make sure levelCheck.result() is
// set.
const std::vector<game::RoutePoint>& CheckPanel::Route() {
  const CheckResult* result = levelCheck.result();
  const game::LevelReport& report = result->report;
  // The result's own path is used when Fastest Route is off, when there is no route, or when the
  // fastest script equals the route's script. The last case avoids a replay.
  if (!actions.fastestRoute->isChecked() || !report.hasRoute || report.fastestScript == report.routeScript)
    return report.path;
  // fastestPath is kept per result pointer, so each new result is replayed at most once.
  if (fastestOf != result) {
    // Played once per result, on request: a route plays in milliseconds.
    fastestOf = result;
    fastestPath.clear();
    game::SearchStart start;
    start.customLevel = result->level;
    const level::Result<game::KeyScript> keys = game::ParseKeyScript(report.fastestScript, game::ScriptSource::CommandLine);
    // If the script does not parse, fastestPath stays empty and no route line is drawn.
    if (keys.ok()) fastestPath = game::search::PlayRoute(start, keys.value()).path;
  }
  return fastestPath;
}

void CheckPanel::ApplyRepair(std::size_t index) {
  const CheckResult* result = levelCheck.result();
  // Repairs describe the level as it was checked, so they are applied only from a current result.
  if (!result || levelCheck.stale() || index >= result->report.repairs.size()) return;
  emit applyRepair(result->report.repairs[index]);
}

void CheckPanel::PointAt(std::optional<Cell> cell, QWidget* view, QPoint global) {
  pointer = cell;
  const CheckResult* result = levelCheck.result();
  const bool shown = cell && result && actions.overlay->isChecked();
  const std::optional<game::Trap> trap = shown ? TrapAt(result->report, *cell) : std::nullopt;
  const std::optional<std::size_t> repair = shown ? RepairAt(result->report, *cell) : std::nullopt;
  // A repair takes precedence over a trap on the same cell. With the overlay hidden or no result,
  // the tip is hidden.
  if (repair)
    QToolTip::showText(global, RepairTip(result->report.repairs[*repair], *repair), view);
  else if (trap)
    QToolTip::showText(global, TrapTip(*trap, LevelCheck::Step()), view);
  else
    QToolTip::hideText();
}

void CheckPanel::PlayFromHere() {
  // With no cell under the pointer, a hint replaces the verdict text and no play starts.
  if (!pointer) return text->setText(tr("Play From Here: point at a cell of the level first"));
  // Example: the pointer at column 12, row 5 passes "--start" and "12,5".
  play({QStringLiteral("--start"), QStringLiteral("%1,%2").arg(pointer->col).arg(pointer->row)});
}

// The trap under the pointer, else the first: its keys replayed, then the
// player's own.
void CheckPanel::PlayToHere() {
  const CheckResult* result = levelCheck.result();
  if (!result || levelCheck.stale() || result->report.traps.empty()) return;
  const std::optional<game::Trap> under = pointer ? TrapAt(result->report, *pointer) : std::nullopt;
  // Falls back to the report's first trap when the pointer is not on one.
  const game::Trap& trap = under ? *under : result->report.traps.front();
  // An empty key script starts the play-test with no options.
  play(trap.script.empty() ? QStringList() : QStringList{QStringLiteral("--keys"), QString::fromStdString(trap.script)});
}

}  // namespace editor
