// The game window's commands: new game, restart and the view's settings, and
// those that ask the player something or keep what was played: the controls,
// Load Level, Play Level Folder, Levels, Continue and the replays. Each dialog
// holds the game while it is open.
#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QMessageBox>
#include <algorithm>
#include <optional>
#include <utility>

#include "appkit/level_problem.h"
#include "game/app/assists_dialog.h"
#include "game/app/controls_dialog.h"
#include "game/app/controls_settings.h"
#include "game/app/game_window.h"
#include "game/app/link_level.h"
#include "game/app/levels_dialog.h"
#include "game/app/progress_settings.h"
#include "game/app/progress_text.h"
#include "game/core/game.h"
#include "game/files/level_files.h"

namespace game {

void GameWindow::PadButtons(const pad::PadPoll& pad) {
  for (int action = 0; action < kActionCount; ++action)
    if (QAction* item = CommandItem(action); item && PadPressed(controls, action, pad.wentDown)) item->trigger();
}

// The menu item an action that is no steering key runs.
QAction* GameWindow::CommandItem(int action) const {
  switch (action) {
    case kPauseAction: return menus_.game.pause;
    case kNewGameAction: return menus_.game.newGame;
    case kRestartAction: return menus_.game.restartLevel;
    case kFullScreenAction: return menus_.view.fullScreen;
    case kSoundAction: return menus_.sound.sound;
    default: return nullptr;
  }
}

void GameWindow::StartNewGame() {
  SetPaused(false);
  Queue({MenuCommand::kNewGame});
}

void GameWindow::RestartLevel() {
  SetPaused(false);
  Queue({MenuCommand::kRestartLevel});
}

// The game goes on, from level `number` of `source`.
void GameWindow::StartLevel(LevelSource source, int number) {
  SetPaused(false);
  MenuCommand command{MenuCommand::kStartLevel};
  command.source = source;
  command.number = number;
  Queue(command);
}

void GameWindow::SaveSettings() {
  ShowSettings();
  SaveGameSettings(env.settingsFile, settings);
}

void GameWindow::ShowTimer(bool on) {
  settings.showTimer = on;
  SaveSettings();
}

void GameWindow::SetZoom(int zoom) {
  if (zoom < 1 || zoom > static_cast<int>(menus_.view.zooms.size())) return;
  settings.zoom = zoom;
  SaveSettings();
  ShowNote(QStringLiteral("%1\u00d7").arg(zoom));
}

void GameWindow::SetFullScreen(bool on) {
  settings.fullScreen = on;
  SaveSettings();
}

// The steering keys and the menu items' shortcuts follow the controls.
void GameWindow::ApplyControls() {
  keys.Bind(controls);
  view->SetControls(controls);
  for (int action = 0; action < kActionCount; ++action) {
    QAction* item = CommandItem(action);
    if (!item) continue;
    QList<QKeySequence> shortcuts;
    for (int slot = 0; slot < kKeySlots; ++slot) {
      const int key = controls.cells[static_cast<std::size_t>(action)][static_cast<std::size_t>(slot)];
      if (key != kUnbound) shortcuts << QKeySequence(QKeyCombination::fromCombined(key));
    }
    item->setShortcuts(shortcuts);
  }
}

void GameWindow::ChangeControls() {
  std::optional<Controls> chosen;
  {
    const DialogOpen held(*this);
    ControlsDialog dialog(this, controls, [this] { return PollPads().wentDown; });
    if (dialog.exec() == QDialog::Accepted && !closed) chosen = dialog.controls();
  }
  if (!chosen) return;
  controls = *chosen;
  ApplyControls();
  appkit::SettingsFile file = OpenGameSettings(env.settingsFile);
  WriteControls(file, controls);
}

void GameWindow::ChangeAssists() {
  std::optional<Assists> chosen;
  {
    const DialogOpen held(*this);
    chosen = AskAssists(this, settings.assists);
  }
  if (!chosen || closed) return;
  settings.assists = *chosen;
  SaveSettings();
}

// The assists chosen are played from the level placed now on, so an
// attempt and its replay are played with one set.
void GameWindow::AdoptAssists() {
  world_.assists = settings.assists;
  clock.SetRate(double(settings.assists.speed) / kFullSpeed);
}

int GameWindow::TimerPause() const {
  return playback.Watching() ? nextPauseMs : nextPauseMs * kFullSpeed / world_.assists.speed;
}

// The chooser holds the game's clock while it is open; a file that cannot
// be read or decoded changes nothing, and a message box says why.
void GameWindow::LoadLevel() {
  std::optional<int> custom;
  std::string path;
  {
    const DialogOpen held(*this);
    const std::optional<std::string> answer = AskLevelFile(this);
    if (!answer) return;
    path = *answer;
    const level::Result<int> added = AddLevelFile(rules_, path);
    if (added.ok())
      custom = added.value();
    else if (!closed)
      appkit::ShowLevelProblem(this, tr("Load Level"), added.failure(), appkit::LevelOrigin::kFile,
                               QFile::decodeName(path.c_str()));
  }
  if (!custom) return;
  NameFile(sources, rules_, *custom, path);
  Queue(MenuCommand{MenuCommand::kLoadLevel, *custom});
}

// The link's level as Load Level plays a file; its verdict is the name the
// level is shown with as it starts.
void GameWindow::OpenPlayLink() {
  std::string link;
  {
    const DialogOpen held(*this);
    const std::optional<std::string> answer = AskPlayLink(this);
    if (!answer || closed) return;
    link = *answer;
  }
  const level::Result<OpenedLink> added = AddPlayLink(rules_, sources, link);
  if (!added.ok()) return ShowStartFailure(tr("Open Play Link"), {StartFailure::kLink, added.failure(), link});
  Queue(MenuCommand{MenuCommand::kLoadLevel, added.value().custom});
}

// The folder's levels from the first, as the command line plays them; files
// that could not be played are named in a message box, and a folder with
// none changes nothing.
void GameWindow::PlayFolder() {
  AddedFolder added;
  {
    const DialogOpen held(*this);
    const std::optional<std::string> path = AskLevelFolder(this);
    if (!path || closed) return;
    added = AddFolder(rules_, sources, *path);
    if (!added.problem.failure.reason.empty()) ShowStartFailure(tr("Play Level Folder"), added.problem);
  }
  if (added.source) StartLevel(*added.source, 1);
}

void GameWindow::KeepProgress(const FrameStart& start) {
  const FrameRecord record =
      game::RecordFrame(progress, SourceKey(sources, world_.Source()), start, world_, rules_, env.launch.playTest);
  if (record.finished) notes.FinishLine(FinishLine(*record.finished), clock.Seconds());
  if (!record.changed) return;
  appkit::SettingsFile file = OpenGameSettings(env.settingsFile);
  WriteProgress(file, progress);
  ShowContinueHint();
}

// The welcome level says where Continue goes, when the built-in set has progress.
void GameWindow::ShowContinueHint() {
  const SourceProgress* builtin = FindProgress(progress, kBuiltinSource);
  view->SetContinueHint(
      builtin && builtin->furthest > 0
          ? tr("C: continue at level %1").arg(std::min(builtin->furthest, LastLevel(rules_, LevelSource{})))
          : QString());
}

void GameWindow::ContinueGame() {
  const LevelSource source = world_.Source();
  const SourceProgress* reached = FindProgress(progress, SourceKey(sources, source));
  StartLevel(source, reached ? reached->furthest : FirstLevel(source));
}

void GameWindow::ChooseLevel() {
  const LevelSource source = world_.Source();
  std::optional<int> level;
  {
    const DialogOpen held(*this);
    const std::string& key = SourceKey(sources, source);
    level = AskLevel(this, FindProgress(progress, key), std::max(FirstLevel(source), 1), LastLevel(rules_, source),
                     FindProgress(progress, AssistedSource(key)));
  }
  if (!level || closed) return;
  StartLevel(source, *level);
}

void GameWindow::ConnectReplayMenu() {
  const ReplayMenu& replayMenu = menus_.replay;
  connect(replayMenu.saveReplay, &QAction::triggered, this, [this] { SaveReplay(false); });
  connect(replayMenu.saveRun, &QAction::triggered, this, [this] { SaveReplay(true); });
  connect(replayMenu.watchReplay, &QAction::triggered, this, &GameWindow::WatchReplay);
  connect(replayMenu.showBestRun, &QAction::toggled, this, [this](bool on) {
    playback.LoadGhost(on);
    if (!on) view->SetGhost({}, {});
  });
}

void GameWindow::SaveReplay(bool wholeRun) {
  const Replay replay = playback.ToSave(wholeRun, clock.Seconds());
  if (replay.frames.empty()) {
    QMessageBox::information(this, tr("Save Replay"), tr("Nothing has been played yet."));
    return;
  }
  const DialogOpen held(*this);
  const std::optional<QString> path = AskReplayFile(this, true);
  if (!path) return;
  const level::Result<> saved = SaveReplayFile(*path, replay);
  if (!closed && !saved.ok())
    appkit::ShowWarning(this, tr("Save Replay"), tr("The replay could not be saved."),
                        QStringLiteral("%1: %2").arg(*path, QString::fromStdString(saved.reason())));
}

// A file that is no replay, or whose levels cannot be played, changes nothing.
void GameWindow::WatchReplay() {
  std::optional<QString> path;
  std::optional<Replay> replay;
  {
    const DialogOpen held(*this);
    path = AskReplayFile(this, false);
    if (!path) return;
    level::Result<Replay> opened = OpenReplayFile(*path);
    if (opened.ok())
      replay = std::move(opened.value());
    else if (!closed)
      appkit::ShowWarning(this, tr("Watch Replay"),
                          tr("This file cannot be watched: it is not a replay this game can play back."),
                          QString::fromStdString(opened.reason()), *path);
  }
  if (replay) StartWatching(std::move(*replay), *path);
}

// The replay's game replaces the one played; its readings are its own. Its
// levels and folders are named after its file, for their progress too.
void GameWindow::StartWatching(Replay replay, const QString& path) {
  level::Result<ReplayGame> game = StartReplay(replay);
  if (!game.ok()) return;
  rules_ = std::move(game.value().rules);
  world_ = std::move(game.value().world);
  motion.Forget();
  NameAfterReplay(sources, rules_, path);
  commands.clear();
  playback.Watch(std::move(replay));
  EndDeathBeat();
  SetPaused(false);
  notes.Note(tr("Replay: an arrow key takes over"), clock.Seconds(), kLevelNameSeconds);
}

// The time between the watched frames, shortened by the speed; at the end
// the player takes over, paused.
int GameWindow::WatchedPause() {
  int speed = 1;
  for (std::size_t i = 0; i < kReplaySpeeds.size(); ++i)
    if (menus_.replay.speeds[i]->isChecked()) speed = kReplaySpeeds[i];
  const std::optional<int> pause = playback.WatchedPause(speed, clock.Seconds());
  if (pause) return *pause;
  SetPaused(true);
  return world_.loop.pauseMs;  // the game's own pacing from here on
}

}  // namespace game
