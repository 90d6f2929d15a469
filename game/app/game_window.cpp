#include "game/app/game_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <utility>

#include "appkit/language.h"
#include "appkit/level_problem.h"
#include "assets/pictures.h"
#include "game/app/controls_dialog.h"
#include "game/app/controls_settings.h"
#include "game/app/levels_dialog.h"
#include "game/app/progress_settings.h"
#include "game/app/progress_text.h"
#include "game/core/game.h"
#include "game/core/level_files.h"
#include "game/view/prepared.h"

namespace game {

namespace {

constexpr int kStartDelayMs = 500;
constexpr double kLevelNameSeconds = 2;
constexpr double kNoteSeconds = 1.5;
constexpr int kBeatTickMs = 20;
constexpr Extent kView{kViewWidth, kViewHeight};

QElapsedTimer Started() {
  QElapsedTimer timer;
  timer.start();
  return timer;
}

// Progress is kept by the path however the file was named.
std::string Absolute(const std::string& path) {
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(path, error);
  return error ? path : absolute.lexically_normal().string();
}

// The path of each level a folder gave, by its index among the custom levels.
void NameFolder(SourceNames& names, const Rules& rules, const FolderLevels& added, const std::string& path) {
  names.customs.resize(rules.customLevels.size());
  const std::vector<int>& levels = rules.folders[static_cast<std::size_t>(added.folder)];
  for (std::size_t i = 0; i < levels.size(); ++i)
    names.customs[static_cast<std::size_t>(levels[i])] = Absolute(added.files[i]);
  names.folders.resize(rules.folders.size());
  names.folders[static_cast<std::size_t>(added.folder)] = Absolute(path);
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
  return text;
}

// The level file or folder named on the command line (all arguments joined
// by single spaces). On a failure the game starts at level 0, one line on
// standard error says why, and `failure` keeps the reason for the window; a
// folder's files that were skipped are said the same way.
World StartWorld(Rules& rules, const std::string& commandLine, SourceNames& names, StartFailure& failure) {
  if (commandLine.empty()) return NewWorld(rules, 0);
  std::error_code error;
  if (std::filesystem::is_directory(commandLine, error)) {
    const level::Result<FolderLevels> added = AddLevelFolder(rules, commandLine);
    failure = {added.ok() ? StartFailure::kFolderFiles : StartFailure::kFolder,
               level::Fail(added.ok() ? JoinLines(added.value().skipped) : added.reason())};
    const std::string& reason = failure.failure.reason;
    if (!reason.empty()) std::fprintf(stderr, "brindlemark: %s\n", reason.c_str());
    if (!added.ok()) return NewWorld(rules, 0);
    NameFolder(names, rules, added.value(), commandLine);
    return NewWorld(rules, LevelSource{kNoCustomLevel, added.value().folder}, 1);
  }
  const level::Result<int> added = AddLevelFile(rules, commandLine);
  if (!added.ok()) {
    failure = {StartFailure::kLevelFile, added.failure()};
    std::fprintf(stderr, "brindlemark: %s\n", added.reason().c_str());
    return NewWorld(rules, 0);
  }
  names.customs.assign(1, Absolute(commandLine));
  return NewWorld(rules, 0, added.value());
}

// The command line's world, then the launch's start and keys on it: a start
// outside the level is said as any failure, and the level starts as it would.
World LaunchedStart(Rules& rules, const std::string& commandLine, const Launch& launch, SourceNames& names,
                    StartFailure& failure, double& handOverAt) {
  World world = StartWorld(rules, commandLine, names, failure);
  if (!launch.start && launch.keys.runs.empty()) return world;
  level::Result<LaunchedWorld> launched = LaunchWorld(rules, world.customLevel, launch);
  if (!launched.ok()) {
    failure = {StartFailure::kLaunch, launched.failure()};
    std::fprintf(stderr, "brindlemark: %s\n", launched.reason().c_str());
    return world;
  }
  handOverAt = launched.value().clock;
  return std::move(launched.value().world);
}

QString FileName(const std::string& path) { return QFileInfo(QFile::decodeName(path.c_str())).fileName(); }

// A custom level's string, which names its best run; null for a built-in level.
const std::string* CustomText(const Rules& rules, int custom) {
  return custom == kNoCustomLevel ? nullptr : &rules.customTexts[static_cast<std::size_t>(custom)];
}

}  // namespace

GameWindow::GameWindow(const std::string& commandLine, QWidget* parent, const Launch& launch)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                              Qt::MSWindowsFixedSizeDialogHint),
      rules(MakeRules()),
      world(LaunchedStart(rules, commandLine, launch, sourceNames, startFailure, handOverAt)),
      drawingImage(FrameImage(drawing)),
      sinceStart(Started()),
      clock([this] { return double(sinceStart.nsecsElapsed()) / 1.0e9; }),
      view(new FrameView(this, drawingImage, world)),
      nextPauseMs(kStartDelayMs) {
  drawing.pixels.fill(pictures::kSkyColour);  // until the first frame
  if (const PaneWords words = TranslatedPaneWords(); words != EnglishPaneWords()) {
    drawnTexts = std::make_unique<DrawnTexts>(words);
    viewTexts = &drawnTexts->texts();
  }
  setWindowTitle(QStringLiteral("Brindlemark"));
  for (const std::string& path : sourceNames.customs) levelFiles.push_back(FileName(path));
  setCentralWidget(view);

  // The zooms the screen has room for, the menu bar counted.
  gameMenu = BuildGameMenu(this);
  const QScreen* where = screen();
  const Extent available{where->availableGeometry().width(), where->availableGeometry().height()};
  const Extent chrome{0, menuBar()->sizeHint().height()};
  const double dpr = where->devicePixelRatio();
  viewMenu = BuildViewMenu(this, MostZoom(kView, chrome, available, dpr));
  helpMenu = BuildHelpMenu(this);
  for (QMenu* menu : {gameMenu.menu, viewMenu.menu, helpMenu.menu}) WatchMenu(menu);

  connect(gameMenu.infiniteLivesAction, &QAction::triggered, this, [this] {
    Queue({MenuCommand::kInfiniteLives});
    MarkInfiniteLives(gameMenu.infiniteLivesAction);
    ShowNote(QCoreApplication::translate("GameWindow", "Infinite lives"), kNoteSeconds);
  });
  connect(gameMenu.loadLevelAction, &QAction::triggered, this, &GameWindow::LoadLevel);
  connect(gameMenu.newGame, &QAction::triggered, this, &GameWindow::StartNewGame);
  connect(gameMenu.restartLevel, &QAction::triggered, this, &GameWindow::RestartLevel);
  connect(gameMenu.continueGame, &QAction::triggered, this, &GameWindow::ContinueGame);
  connect(gameMenu.levels, &QAction::triggered, this, &GameWindow::ChooseLevel);
  connect(gameMenu.playFolder, &QAction::triggered, this, &GameWindow::PlayFolder);
  connect(viewMenu.showTimer, &QAction::triggered, this, &GameWindow::ShowTimer);
  connect(gameMenu.pause, &QAction::triggered, this, &GameWindow::SetPaused);
  connect(gameMenu.pauseWhenInactive, &QAction::triggered, this, [this](bool on) {
    settings.pauseWhenInactive = on;
    SaveGameSettings(settings);
    if (!on) SetPauseReason(kInactive, false);
  });
  connect(viewMenu.zoomIn, &QAction::triggered, this, [this] { SetZoom(settings.zoom + 1); });
  connect(viewMenu.zoomOut, &QAction::triggered, this, [this] { SetZoom(settings.zoom - 1); });
  for (std::size_t i = 0; i < viewMenu.zooms.size(); ++i)
    connect(viewMenu.zooms[i], &QAction::triggered, this, [this, i] { SetZoom(static_cast<int>(i) + 1); });
  connect(viewMenu.fullScreen, &QAction::triggered, this, &GameWindow::SetFullScreen);
  connect(helpMenu.controls, &QAction::triggered, this, [this] { ShowControls(this, controls); });
  connect(helpMenu.about, &QAction::triggered, this, [this] { ShowAbout(this); });

  soundMenu = AddSoundMenu(gameMenu.menu, sound);
  connect(soundMenu.sound, &QAction::triggered, this, [this](bool on) {
    ShowNote(on ? QCoreApplication::translate("GameWindow", "Sound on")
                : QCoreApplication::translate("GameWindow", "Sound off"),
             kNoteSeconds);
  });
  replayMenu = AddReplayMenu(gameMenu.menu, viewMenu.menu);
  ConnectReplayMenu();
  viewMenu.menu->addSeparator();
  appkit::AddLanguageMenu(viewMenu.menu, GameSettingsFile(), [this](const QString& message) {
    SetPauseReason(kDialogOpen, true);
    QMessageBox::information(this, QCoreApplication::translate("GameWindow", "Language"), message);
    SetPauseReason(kDialogOpen, false);
  });
  controls = ReadControls(OpenGameSettings());
  ApplyControls();
  connect(gameMenu.controls, &QAction::triggered, this, &GameWindow::ChangeControls);
  AddQuitItem(gameMenu);
  connect(gameMenu.quit, &QAction::triggered, this, &QWidget::close);

  progress = ReadProgress(OpenGameSettings());
  ShowContinueHint();
  settings = LoadGameSettings(static_cast<int>(viewMenu.zooms.size()));
  if (settings.zoom == 0) settings.zoom = DefaultZoom(kView, chrome, available, dpr);
  ShowSettings();

  // The window takes the keys itself; Alt moving focus to the menu bar is a focus loss.
  setFocusPolicy(Qt::StrongFocus);
  setFocus();

  recorder.Begin(world);
  frameTimer.setSingleShot(true);
  frameTimer.setTimerType(Qt::PreciseTimer);
  connect(&frameTimer, &QTimer::timeout, this, &GameWindow::OnFrameTimer);
  frameTimer.start(nextPauseMs);
  beatTimer.setTimerType(Qt::PreciseTimer);
  beatTimer.setInterval(kBeatTickMs);
  connect(&beatTimer, &QTimer::timeout, this, &GameWindow::DeathBeatTick);
  // Over the window once it shows: a file opened from the desktop has no
  // standard error to read.
  if (!startFailure.failure.reason.empty()) QTimer::singleShot(0, this, &GameWindow::ShowStartFailure);
}

void GameWindow::ShowStartFailure() {
  SetPauseReason(kDialogOpen, true);
  const QString title = QStringLiteral("Brindlemark");
  const QString reason = QString::fromStdString(startFailure.failure.reason);
  switch (startFailure.kind) {
    case StartFailure::kLevelFile:
      appkit::ShowLevelProblem(this, title, startFailure.failure, appkit::LevelOrigin::kFile);
      break;
    case StartFailure::kFolderFiles:
    case StartFailure::kFolder:
      appkit::ShowWarning(this, title, FolderProblem(startFailure.kind == StartFailure::kFolderFiles), reason);
      break;
    case StartFailure::kLaunch:
      appkit::ShowWarning(this, title,
                          QCoreApplication::translate("GameWindow", "The game cannot start where it was asked to."),
                          reason);
      break;
  }
  SetPauseReason(kDialogOpen, false);
}

QString GameWindow::FolderProblem(bool someLeftOut) const {
  return someLeftOut
             ? QCoreApplication::translate(
                   "GameWindow", "Some files of this folder are not levels that can be played: they are left out.")
             : QCoreApplication::translate("GameWindow", "No level in this folder can be played.");
}

void GameWindow::OnFrameTimer() {
  // The launch's keys ran on a virtual clock: the game's clock goes on from
  // its reading at the first frame of the player's own.
  if (handOverAt > 0) clock.GoOnFrom(std::exchange(handOverAt, 0));
  nextPauseMs = RunOneFrame();
  if (!closed && !IsPaused()) frameTimer.start(nextPauseMs);
}

int GameWindow::RunOneFrame() {
  const pad::PadPoll pad = pads.Poll();
  const Keys held = pad::Combine(keys.Poll(), PadKeys(controls, pad.stick, pad.buttons));
  if (watching && PackKeys(held) != 0) TakeOver();
  const double seconds = clock.Seconds();
  const FrameInput input = watching ? ReplayInput(watching->replay, watching->next, watchedCommands)
                                    : FrameInput{static_cast<float>(seconds + readingOffset), held, commands};
  const LevelPlayed before{world.currentLevel, world.customLevel, world.levelsFinished, world.Source()};
  const FrameStart start{world.currentLevel, world.levelsFinished};
  MoveFrame(world, rules, input);
  DrawFrame(drawing, world, rules, *viewTexts);
  FollowGhost(input.clock);
  const int livesBefore = world.lives;
  const bool newRun = std::any_of(commands.begin(), commands.end(), [this](const MenuCommand& c) {
    return c.kind == MenuCommand::kNewGame || (c.kind == MenuCommand::kLoadLevel && world.gameOverShown);
  });
  const FrameResult result = EndFrame(world, rules, input);
  if (!watching) RecordFrame(input, before);
  commands.clear();
  ShowFeedback(result, static_cast<float>(seconds), livesBefore, newRun);
  if (!watching) KeepProgress(start);  // a replay watched is no play of the player's
  if (result.events.Has(Event::kDeath)) StartDeathBeat();
  view->ShowNewFrame();
  sound.Play(result.events);
  PadButtons(pad);
  return watching ? WatchedPause() : result.pauseMs;
}

void GameWindow::ShowFeedback(const FrameResult& result, double reading, int livesBefore, bool newRun) {
  if (newRun) {
    StartRun(tally, reading);
    view->SetVictoryLine({});
  }
  CountFrame(tally, livesBefore, world.lives, result.events.Has(Event::kDeath));
  if (result.events.Has(Event::kVictory)) view->SetVictoryLine(VictoryLine(tally, reading));
  if (world.currentLevel != shownLevel || world.customLevel != shownCustom) {
    shownLevel = world.currentLevel;
    shownCustom = world.customLevel;
    if (shownLevel > 0 && shownLevel < VictoryPassage(world, rules)) ShowNote(LevelName(), kLevelNameSeconds);
  }
  // The label is made again only when the shown tenth changes.
  const bool timed = settings.showTimer && world.currentLevel < VictoryPassage(world, rules);
  const long tenths = timed ? std::lround(LevelTime(world) * 10) : -1;
  if (tenths != timerTenths) {
    timerTenths = tenths;
    view->SetTimer(timed ? SecondsText(double(tenths) / 10) : QString());
  }
  if (finishUntil >= 0 && reading >= finishUntil) {
    view->SetFinishLine({});
    finishUntil = -1;
  }
  if (noteUntil >= 0 && reading >= noteUntil) {
    view->SetNote({});
    noteUntil = -1;
  }
}

// The frame is drawn again without the player, who falls away over it at
// show time; the game's clock stands still as in a pause.
void GameWindow::StartDeathBeat() {
  const Sprite& player = world.Sprites[0];
  const SpriteDef& def = rules.DefOf(player);
  const Picture& still = prepared::kSprites[player.facingRight == 1 ? def.picRightStill : def.picLeftStill];
  beatPicture = pictures::Keyed(PictureImage(still)).mirrored(false, true);
  beatAt = QPointF((double(player.x) - double(world.cameraX)) * kCellPixels,
                   (double(player.y) - double(world.cameraY)) * kCellPixels);
  World held = world;
  held.Sprites[0].alive = false;
  DrawFrame(drawing, held, rules, *viewTexts);
  beatStart = clock.Unstopped();
  SetPauseReason(kDeathBeat, true);
  beatTimer.start();
  DeathBeatTick();
}

void GameWindow::DeathBeatTick() {
  const double t = clock.Unstopped() - beatStart;
  if (t >= kDeathBeatSeconds) return EndDeathBeat();
  view->SetFalling(beatPicture, beatAt + QPointF(0, DeathBeatDrop(t) * kCellPixels));
}

void GameWindow::EndDeathBeat() {
  if (beatStart < 0) return;
  beatTimer.stop();
  beatStart = -1;
  view->SetFalling({}, {});
  SetPauseReason(kDeathBeat, false);
}

void GameWindow::ShowNote(const QString& text, double seconds) {
  view->SetNote(text);
  noteUntil = clock.Seconds() + seconds;
}

// A custom level is named by its file, played as levels 1 to 3 alike.
QString GameWindow::LevelName() const {
  if (world.customLevel != kNoCustomLevel) return levelFiles[static_cast<std::size_t>(world.customLevel)];
  return QCoreApplication::translate("GameWindow", "Level %1").arg(world.currentLevel);
}

void GameWindow::PadButtons(const pad::PadPoll& pad) {
  for (int action = 0; action < kActionCount; ++action)
    if (QAction* item = CommandItem(action); item && PadPressed(controls, action, pad.wentDown)) item->trigger();
}

// The menu item an action that is no steering key runs.
QAction* GameWindow::CommandItem(int action) const {
  switch (action) {
    case kPauseAction: return gameMenu.pause;
    case kNewGameAction: return gameMenu.newGame;
    case kRestartAction: return gameMenu.restartLevel;
    case kFullScreenAction: return viewMenu.fullScreen;
    case kSoundAction: return soundMenu.sound;
    default: return nullptr;
  }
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
  SetPauseReason(kDialogOpen, true);
  ControlsDialog dialog(this, controls, [this] { return pads.Poll().wentDown; });
  const bool accepted = dialog.exec() == QDialog::Accepted && !closed;
  SetPauseReason(kDialogOpen, false);
  if (!accepted) return;
  controls = dialog.controls();
  ApplyControls();
  appkit::SettingsFile file = OpenGameSettings();
  WriteControls(file, controls);
}

void GameWindow::Queue(MenuCommand command) {
  if (watching) TakeOver();
  commands.push_back(command);
}

// The chooser holds the game's clock while it is open; a file that cannot
// be read or decoded changes nothing, and a message box says why.
void GameWindow::LoadLevel() {
  SetPauseReason(kDialogOpen, true);
  const std::string answer = AskLevelFile(this);
  const level::Result<std::optional<MenuCommand>> command = LoadLevelAnswer(rules, answer);
  if (!closed && !command.ok())
    appkit::ShowLevelProblem(this, QCoreApplication::translate("GameWindow", "Load Level"), command.failure(),
                             appkit::LevelOrigin::kFile);
  SetPauseReason(kDialogOpen, false);
  if (!command.ok() || !command.value()) return;
  levelFiles.resize(rules.customLevels.size());
  levelFiles[static_cast<std::size_t>(command.value()->level)] = FileName(answer);
  sourceNames.customs.resize(rules.customLevels.size());
  sourceNames.customs[static_cast<std::size_t>(command.value()->level)] = Absolute(answer);
  Queue(*command.value());
}

void GameWindow::KeepProgress(const FrameStart& start) {
  const FrameRecord record = game::RecordFrame(progress, SourceName(sourceNames, world.Source()), start, world, rules);
  if (record.finished) {
    view->SetFinishLine(FinishLine(*record.finished));
    finishUntil = clock.Seconds() + kLevelNameSeconds;
  }
  if (!record.changed) return;
  appkit::SettingsFile file = OpenGameSettings();
  WriteProgress(file, progress);
  ShowContinueHint();
}

// The welcome level says where Continue goes, when the built-in set has progress.
void GameWindow::ShowContinueHint() {
  const SourceProgress* builtin = FindProgress(progress, kBuiltinSource);
  view->SetContinueHint(builtin && builtin->furthest > 0
                            ? QCoreApplication::translate("GameWindow", "C: continue at level %1")
                                  .arg(std::min(builtin->furthest, LastLevel(rules, LevelSource{})))
                            : QString());
}

void GameWindow::ContinueGame() {
  const LevelSource source = world.Source();
  const SourceProgress* reached = FindProgress(progress, SourceName(sourceNames, source));
  StartLevel(source, reached ? reached->furthest : FirstLevel(source));
}

// The game goes on, from level `number` of `source`.
void GameWindow::StartLevel(LevelSource source, int number) {
  SetPaused(false);
  MenuCommand command{MenuCommand::kStartLevel};
  command.source = source;
  command.number = number;
  Queue(command);
}

void GameWindow::ChooseLevel() {
  const LevelSource source = world.Source();
  SetPauseReason(kDialogOpen, true);
  const std::optional<int> level =
      AskLevel(this, FindProgress(progress, SourceName(sourceNames, source)), std::max(FirstLevel(source), 1),
               LastLevel(rules, source));
  SetPauseReason(kDialogOpen, false);
  if (!level || closed) return;
  StartLevel(source, *level);
}

// The folder's levels from the first; files that could not be played are
// named in a message box, and a folder with none changes nothing.
void GameWindow::PlayFolder() {
  SetPauseReason(kDialogOpen, true);
  const std::string path = AskLevelFolder(this);
  if (path.empty() || closed) return SetPauseReason(kDialogOpen, false);
  const level::Result<FolderLevels> added = AddLevelFolder(rules, path);
  const std::string failure = added.ok() ? JoinLines(added.value().skipped) : added.reason();
  if (!failure.empty())
    appkit::ShowWarning(this, QCoreApplication::translate("GameWindow", "Play Level Folder"), FolderProblem(added.ok()),
                        QString::fromStdString(failure));
  SetPauseReason(kDialogOpen, false);
  if (!added.ok()) return;
  NameFolder(sourceNames, rules, added.value(), path);
  levelFiles.resize(rules.customLevels.size());
  for (int level : rules.folders[static_cast<std::size_t>(added.value().folder)])
    levelFiles[static_cast<std::size_t>(level)] = FileName(sourceNames.customs[static_cast<std::size_t>(level)]);
  StartLevel(LevelSource{kNoCustomLevel, added.value().folder}, 1);
}

void GameWindow::ShowTimer(bool on) {
  settings.showTimer = on;
  ShowSettings();
  SaveGameSettings(settings);
}

void GameWindow::SetPaused(bool paused) { SetPauseReason(kByPlayer, paused); }

void GameWindow::TogglePause() { SetPaused((pauseReasons & kByPlayer) == 0); }

void GameWindow::StartNewGame() {
  SetPaused(false);
  Queue({MenuCommand::kNewGame});
}

void GameWindow::RestartLevel() {
  SetPaused(false);
  Queue({MenuCommand::kRestartLevel});
}

void GameWindow::SetZoom(int zoom) {
  if (zoom < 1 || zoom > static_cast<int>(viewMenu.zooms.size())) return;
  settings.zoom = zoom;
  ShowSettings();
  SaveGameSettings(settings);
  ShowNote(QStringLiteral("%1\u00d7").arg(zoom), kNoteSeconds);
}

void GameWindow::SetFullScreen(bool on) {
  settings.fullScreen = on;
  ShowSettings();
  SaveGameSettings(settings);
}

// Pausing stops the timer and the clock; going on waits out the pause the
// last frame asked for.
void GameWindow::SetPauseReason(PauseReason reason, bool on) {
  const bool was = IsPaused();
  pauseReasons = on ? pauseReasons | reason : pauseReasons & ~unsigned(reason);
  if (reason == kByPlayer) gameMenu.pause->setChecked(on);
  if (IsPaused() == was) return;
  if (IsPaused()) {
    frameTimer.stop();
    clock.Stop();
  } else {
    clock.Start();
    if (!closed) frameTimer.start(nextPauseMs);
  }
  // The death beat holds the game but is no pause to show or to hush.
  const bool shown = (pauseReasons & ~unsigned(kDeathBeat)) != 0;
  view->SetPaused(shown);
  sound.SetPaused(shown);
  emit PausedChanged(IsPaused());
}

// The game waits while a menu is open. However the menu closes (an item, a
// click elsewhere, Escape leaving the menu bar highlighted), the window takes
// the keys back once no menu is left open and no dialog took them.
void GameWindow::WatchMenu(QMenu* menu) {
  connect(menu, &QMenu::aboutToShow, this, [this] { SetPauseReason(kMenuOpen, true); });
  connect(menu, &QMenu::aboutToHide, this, [this] {
    SetPauseReason(kMenuOpen, false);
    QTimer::singleShot(0, this, [this] {
      if (QApplication::activePopupWidget()) return;
      if (!QApplication::activeWindow()) activateWindow();  // some platforms leave none active
      setFocus(Qt::OtherFocusReason);
    });
  });
}

// Shows what settings holds: the menu's checks, the view's zoom and full screen.
void GameWindow::ShowSettings() {
  const int most = static_cast<int>(viewMenu.zooms.size());
  viewMenu.zooms[static_cast<std::size_t>(settings.zoom - 1)]->setChecked(true);
  viewMenu.zoomIn->setEnabled(settings.zoom < most);
  viewMenu.zoomOut->setEnabled(settings.zoom > 1);
  viewMenu.fullScreen->setChecked(settings.fullScreen);
  viewMenu.showTimer->setChecked(settings.showTimer);
  gameMenu.pauseWhenInactive->setChecked(settings.pauseWhenInactive);
  view->SetZoom(settings.zoom);
  view->SetFilling(settings.fullScreen);
  if (settings.fullScreen) {
    layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setWindowState(windowState() | Qt::WindowFullScreen);
  } else {
    setWindowState(windowState() & ~Qt::WindowFullScreen);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    layout()->activate();
  }
}

// A held key repeats as pairs of release and press marked auto-repeated: not
// a change of what is held.
void GameWindow::keyPressEvent(QKeyEvent* event) {
  if (!event->isAutoRepeat()) EndDeathBeat();  // any key skips the rest of the beat
  if (keys.Steers(event->key())) {
    if (watching && !event->isAutoRepeat()) TakeOver();
    if (!event->isAutoRepeat()) keys.Press(event->key());
  } else if (event->key() == Qt::Key_Escape && settings.fullScreen) {
    SetFullScreen(false);
  } else {
    QMainWindow::keyPressEvent(event);
  }
}

void GameWindow::keyReleaseEvent(QKeyEvent* event) {
  if (keys.Steers(event->key())) {
    if (!event->isAutoRepeat()) keys.Release(event->key());
  } else {
    QMainWindow::keyReleaseEvent(event);
  }
}

void GameWindow::focusOutEvent(QFocusEvent* event) {
  keys.ReleaseAll();
  QMainWindow::focusOutEvent(event);
}

void GameWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange) {
    if (!isActiveWindow()) keys.ReleaseAll();
    SetPauseReason(kInactive, !isActiveWindow() && settings.pauseWhenInactive);
  }
  QMainWindow::changeEvent(event);
}

// No frame runs after the window closes. A dialog of the window's own that is
// open is answered with a cancel, so the command that asked returns at once.
void GameWindow::closeEvent(QCloseEvent* event) {
  closed = true;
  frameTimer.stop();
  beatTimer.stop();
  for (QDialog* dialog : findChildren<QDialog*>())
    if (dialog->isVisible()) dialog->reject();
  event->accept();
}

void GameWindow::ConnectReplayMenu() {
  connect(replayMenu.saveReplay, &QAction::triggered, this, [this] { SaveReplay(false); });
  connect(replayMenu.saveRun, &QAction::triggered, this, [this] { SaveReplay(true); });
  connect(replayMenu.watchReplay, &QAction::triggered, this, &GameWindow::WatchReplay);
  connect(replayMenu.showBestRun, &QAction::toggled, this, [this] { LoadGhost(); });
}

void GameWindow::RecordFrame(const FrameInput& input, const LevelPlayed& before) {
  if (finishedLevel) KeepBestRun(input.clock);  // the attempt after the finish has no frame yet
  recorder.Record(input, world);
  if (world.levelsFinished != before.finished) finishedLevel = before;
}

// A finish is kept as the level's best run when it beats the one kept, once
// the next frame's reading ends it. An attempt taken over from a replay may
// have begun on another level: only an attempt that began on the finished
// level counts.
void GameWindow::KeepBestRun(float next) {
  const LevelPlayed level = *finishedLevel;
  finishedLevel.reset();
  const Replay done = recorder.LastAttempt(rules, next);
  const std::string* text = CustomText(rules, level.custom);
  const bool sameLevel = done.start.level == level.level &&
                         (text ? done.start.custom != kNoCustomLevel && done.levels[std::size_t(done.start.custom)] == *text
                               : done.start.custom == kNoCustomLevel);
  const QString path = BestRunPath(level.level, SourceName(sourceNames, level.source), text);
  if (sameLevel && KeepIfBest(path, done))
    ShowNote(QCoreApplication::translate("GameWindow", "Best run"), kNoteSeconds);
}

void GameWindow::SaveReplay(bool wholeRun) {
  const float reading = static_cast<float>(clock.Seconds() + readingOffset);
  const Replay replay = watching    ? watching->replay
                        : wholeRun  ? recorder.WholeRun(rules, reading)
                                    : recorder.LastAttempt(rules, reading);
  if (replay.frames.empty()) {
    QMessageBox::information(this, QCoreApplication::translate("GameWindow", "Save Replay"),
                             QCoreApplication::translate("GameWindow", "Nothing has been played yet."));
    return;
  }
  SetPauseReason(kDialogOpen, true);
  const QString path = AskReplayFile(this, true);
  const level::Result<> saved = path.isEmpty() ? level::Result<>(level::Done{}) : SaveReplayFile(path, replay);
  if (!closed && !saved.ok())
    appkit::ShowWarning(this, QCoreApplication::translate("GameWindow", "Save Replay"),
                        QCoreApplication::translate("GameWindow", "The replay could not be saved."),
                        QStringLiteral("%1: %2").arg(path, QString::fromStdString(saved.reason())));
  SetPauseReason(kDialogOpen, false);
}

// A file that is no replay, or whose levels cannot be played, changes nothing.
void GameWindow::WatchReplay() {
  SetPauseReason(kDialogOpen, true);
  const QString path = AskReplayFile(this, false);
  level::Result<Replay> replay = path.isEmpty() ? level::Result<Replay>(level::Fail({})) : OpenReplayFile(path);
  if (!closed && !path.isEmpty() && !replay.ok())
    appkit::ShowWarning(this, QCoreApplication::translate("GameWindow", "Watch Replay"),
                        QCoreApplication::translate(
                            "GameWindow", "This file cannot be watched: it is not a replay this game can play back."),
                        QString::fromStdString(replay.reason()));
  SetPauseReason(kDialogOpen, false);
  if (replay.ok()) StartWatching(std::move(replay.value()), path);
}

// The replay's game replaces the one played; its readings are its own. Its
// levels and folders are named after its file, for their progress too.
void GameWindow::StartWatching(Replay replay, const QString& path) {
  level::Result<ReplayGame> game = StartReplay(replay);
  if (!game.ok()) return;
  rules = std::move(game.value().rules);
  world = std::move(game.value().world);
  levelFiles.assign(rules.customLevels.size(), QFileInfo(path).fileName());
  const std::string source = QFileInfo(path).absoluteFilePath().toStdString();
  sourceNames.customs.assign(rules.customLevels.size(), source);
  sourceNames.folders.assign(rules.folders.size(), source);
  commands.clear();
  watching = Watching{std::move(replay), 0};
  finishedLevel.reset();
  EndDeathBeat();
  SetPaused(false);
  ShowNote(QCoreApplication::translate("GameWindow", "Replay: an arrow key takes over"), kLevelNameSeconds);
}

// The time between the watched frames, shortened by the speed; at the end
// the player takes over, paused.
int GameWindow::WatchedPause() {
  const Replay& replay = watching->replay;
  const std::size_t k = watching->next++;
  if (watching->next == replay.frames.size()) {
    TakeOver();
    SetPaused(true);
    return nextPauseMs;
  }
  int speed = 1;
  for (std::size_t i = 0; i < kReplaySpeeds.size(); ++i)
    if (replayMenu.speeds[i]->isChecked()) speed = kReplaySpeeds[i];
  const double ms = (double(ReadingAfter(replay, k)) - double(replay.frames[k].clock)) * 1000 / speed;
  return static_cast<int>(std::clamp(std::nearbyint(ms), 0.0, double(INT32_MAX)));
}

// The frames watched so far become the run recorded, and the clock goes on
// from the replay's time.
void GameWindow::TakeOver() {
  const Watching& w = *watching;
  recorder.Adopt(w.replay, w.next, world);
  const float next = w.next < w.replay.frames.size() ? w.replay.frames[w.next].clock : w.replay.end;
  readingOffset = double(next) - clock.Seconds();
  watching.reset();
}

// A new attempt begins with this frame when a level was placed since the last.
void GameWindow::FollowGhost(float reading) {
  if (world.loop.levelsPlaced != ghostPlaced) {
    ghostPlaced = world.loop.levelsPlaced;
    attemptBegan = reading;
    LoadGhost();
  }
  const GhostFrame* at = GhostAt(ghost, double(reading) - double(attemptBegan));
  if (!at || !at->alive) return view->SetGhost({}, {});
  view->SetGhost(ghostLooks[at->facingRight ? 1 : 0], QPointF((double(at->x) - double(world.cameraX)) * kCellPixels,
                                                 (double(at->y) - double(world.cameraY)) * kCellPixels));
}

void GameWindow::LoadGhost() {
  ghost.clear();
  if (!replayMenu.showBestRun->isChecked()) return view->SetGhost({}, {});
  const QString path =
      BestRunPath(world.currentLevel, SourceName(sourceNames, world.Source()), CustomText(rules, world.customLevel));
  if (const std::optional<Replay> best = LoadBestRun(path)) ghost = GhostOf(*best);
  const SpriteDef& def = rules.SpriteDefs[kPlayer];
  ghostLooks = {pictures::Keyed(PictureImage(prepared::kSprites[def.picLeftStill])),
                pictures::Keyed(PictureImage(prepared::kSprites[def.picRightStill]))};
}

}  // namespace game
