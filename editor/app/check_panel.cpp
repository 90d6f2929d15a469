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
  const appkit::SettingsFile settings = EditorSettings(settingsFile);
  QMenu* level = Menu(window, "levelMenu", tr("&Level"));
  level->addSeparator();
  actions.checkLevel = MenuItem(level, "checkLevelAction", tr("&Check Level"), {QKeySequence(Qt::Key_F7)});
  actions.whileEditing =
      Toggle(level, "checkWhileEditingAction", tr("Check &While Editing"), {}, Kept(settings, kWhileEditingKey));
  actions.playFromHere = MenuItem(level, "playFromHereAction", tr("Play &From Here"), {QKeySequence(Qt::Key_F6)});
  actions.playToHere = MenuItem(level, "playToHereAction", tr("Play to &Here"));
  QMenu* view = Menu(window, "viewMenu", tr("&View"));
  actions.overlay =
      Toggle(view, "checkOverlayAction", tr("&Check Overlay"), {QKeySequence(Qt::Key_C)}, Kept(settings, kOverlayKey));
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
  connect(actions.playFromHere, &QAction::triggered, this, &CheckPanel::PlayFromHere);
  connect(actions.playToHere, &QAction::triggered, this, &CheckPanel::PlayToHere);
  connect(&levelCheck, &LevelCheck::changed, this, &CheckPanel::ShowResult);
}

void CheckPanel::ShowResult() {
  text->setText(levelCheck.Text());
  const bool current = levelCheck.result() && !levelCheck.stale();
  actions.playToHere->setEnabled(current && !levelCheck.result()->report.traps.empty());
  if (actions.overlay->isChecked()) emit redraw();
}

void CheckPanel::DrawOver(QImage& view, const ViewState& state) {
  levelCheck.Notice();
  if (actions.overlay->isChecked() && levelCheck.result())
    DrawCheckOverlay(view, *levelCheck.result(), levelCheck.stale(), state, overlayCache);
}

void CheckPanel::PointAt(std::optional<Cell> cell, QWidget* view, QPoint global) {
  pointer = cell;
  const CheckResult* result = levelCheck.result();
  const std::optional<game::Trap> trap =
      cell && result && actions.overlay->isChecked() ? TrapAt(result->report, *cell) : std::nullopt;
  if (trap)
    QToolTip::showText(global, TrapTip(*trap, LevelCheck::Step()), view);
  else
    QToolTip::hideText();
}

void CheckPanel::PlayFromHere() {
  if (!pointer) return text->setText(tr("Play From Here: point at a cell of the level first"));
  play({QStringLiteral("--start"), QStringLiteral("%1,%2").arg(pointer->col).arg(pointer->row)});
}

// The trap under the pointer, else the first: its keys replayed, then the
// player's own.
void CheckPanel::PlayToHere() {
  const CheckResult* result = levelCheck.result();
  if (!result || levelCheck.stale() || result->report.traps.empty()) return;
  const std::optional<game::Trap> under = pointer ? TrapAt(result->report, *pointer) : std::nullopt;
  const game::Trap& trap = under ? *under : result->report.traps.front();
  play(trap.script.empty() ? QStringList() : QStringList{QStringLiteral("--keys"), QString::fromStdString(trap.script)});
}

}  // namespace editor
