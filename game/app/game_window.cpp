/*
 * Runs the game in a main window: it starts the world, builds the menus and drives frames with a
 * single-shot frame timer. After each frame the timer is started again, unless the window is
 * closed or paused. A frame polls the keyboard and controllers and lets playback choose the input.
 * It then moves and draws the world and passes the result to speedrun, notes, progress, sound and
 * the death beat. Pausing is a set of reason bits (player, open menu, inactive window, death
 * beat): the timers and the game clock stop when the window becomes paused and start again when it
 * no longer is. The environment supplies the clock, timers and controllers, so a test can replace
 * them.
 */
#include "game/app/game_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <utility>

#include "appkit/language.h"
#include "appkit/level_problem.h"
#include "game/app/controls_settings.h"
#include "game/app/progress_settings.h"
#include "assets/pictures.h"
#include "game/app/death_beat.h"
#include "game/core/game.h"
#include "game/view/frame_image.h"
#include "game/view/prepared.h"

namespace game {

namespace {

// The pause before the first frame: nextPauseMs starts at this value, and each frame replaces it
// with the pause that frame asks for.
constexpr int kStartDelayMs = 500;
// Delay between redraws of the falling player, about 50 updates a second.
constexpr int kBeatTickMs = 20;
constexpr Extent kView{kViewWidth, kViewHeight};

// A precise single-shot timer of the window's own.
class WindowTimer : public GameTimer {
 public:
  // PreciseTimer keeps millisecond accuracy, where a coarse timer may drift by several percent.
  // QTimer::start on a running timer restarts it, which matches GameTimer's rule that a new Start
  // replaces the one waiting.
  explicit WindowTimer(std::function<void()> fire) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, std::move(fire));
  }
  void Start(int ms) override { timer_.start(ms); }
  void Stop() override { timer_.stop(); }

 private:
  QTimer timer_;
};

// What the environment leaves empty, the user's own.
GameEnvironment Completed(GameEnvironment env) {
  // Only empty fields are filled; values a test supplies pass through unchanged.
  if (env.settingsFile.isEmpty()) env.settingsFile = GameSettingsFile();
  if (env.dataFolder.isEmpty()) env.dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
  if (!env.clock) {
    // The elapsed timer is shared into the lambda, so it lives as long as any copy of the clock.
    // It starts here, so the clock counts seconds from the environment's completion.
    auto since = std::make_shared<QElapsedTimer>();
    since->start();
    env.clock = [since] { return double(since->nsecsElapsed()) / 1.0e9; };
  }
  if (!env.timer) env.timer = [](std::function<void()> fire) { return std::make_unique<WindowTimer>(std::move(fire)); };
  return env;
}

// Moves the world out of the GameStart and hands the failure and the hand-over time back through
// references. This lets world_ be built in a single initialiser expression.
World Started(GameStart start, StartFailure& failure, double& handOverAt) {
  failure = std::move(start.failure);
  handOverAt = start.handOverAt;
  return std::move(start.world);
}

// The game plays on without sound or controllers; standard error says why.
void SayMissingDevices(const sound::Sound& sound, const pad::Gamepads* pads) {
  // Only reported: the game goes on without sound.
  if (!sound.Opened().ok())
    std::fprintf(stderr, "brindlemark: no audio device (%s); playing silently\n", sound.Opened().reason().c_str());
  // pads is null when the environment supplies its own controller poll, and then nothing is
  // reported.
  if (pads && !pads->Opened().ok())
    std::fprintf(stderr, "brindlemark: no game controllers (%s)\n", pads->Opened().reason().c_str());
}

}  // namespace

// The initialisers read members set before them (world_ uses rules_; view uses drawingImage and
// world_; playback uses both), so the members' declaration order in the class must keep those
// first.
GameWindow::GameWindow(GameEnvironment environment, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                              Qt::MSWindowsFixedSizeDialogHint),
      env(Completed(std::move(environment))),
      rules_(MakeRules()),
      world_(Started(StartGame(rules_, sources, env.levelPath, env.launch), startFailure, handOverAt)),
      drawingImage(FrameImage(drawing)),
      pads(env.pads ? nullptr : std::make_unique<pad::Gamepads>()),
      clock(env.clock),
      view(new FrameView(this, drawingImage, world_)),
      notes(*view),
      nextPauseMs(kStartDelayMs),
      playback(rules_, world_, sources, env.dataFolder, env.launch.playTest),
      refreshHz(env.refreshHz > 0 ? env.refreshHz : screen()->refreshRate()) {
  drawing.pixels.fill(pictures::kSkyColour);  // until the first frame
  SayMissingDevices(sound, pads.get());
  // Only a translation other than English gets drawn texts of its own; otherwise viewTexts keeps
  // its initial value.
  if (const PaneWords words = TranslatedPaneWords(); words != EnglishPaneWords()) {
    drawnTexts = std::make_unique<DrawnTexts>(words);
    viewTexts = &drawnTexts->texts();
  }
  setWindowTitle(QStringLiteral("Brindlemark"));
  setCentralWidget(view);
  // BuildMenus also loads the settings and creates speedrun, so ShowSettings, AdoptAssists and
  // speedrun->Begin must come after it.
  BuildMenus();
  controls = ReadControls(OpenGameSettings(env.settingsFile));
  ApplyControls();
  progress = ReadProgress(OpenGameSettings(env.settingsFile));
  ShowContinueHint();
  ShowSettings();

  // The window takes the keys itself; Alt moving focus to the menu bar is a focus loss.
  setFocusPolicy(Qt::StrongFocus);
  setFocus();

  AdoptAssists();
  playback.BeginRun();
  speedrun->Begin(world_, rules_, sources);
  // The timers are made only after everything else is set up, so no callback can see a half-built
  // window. Starting frameTimer then schedules the first frame.
  frameTimer = env.timer([this] { OnFrameTimer(); });
  beatTimer = env.timer([this] { DeathBeatTick(); });
  presentTimer = env.timer([this] { PresentTick(); });
  speedrun->StartLink(env.timer, [this](const QString& text) { ShowNote(text); });
  frameTimer->Start(TimerPause());
  PresentFromNow();
  // Over the window once it shows: a file opened from the desktop has no
  // standard error to read.
  if (!startFailure.failure.reason.empty())
    QTimer::singleShot(0, this, [this] { ShowStartFailure(QStringLiteral("Brindlemark"), startFailure); });
}

GameWindow::~GameWindow() = default;

void GameWindow::BuildMenus() {
  // The zooms the screen has room for, the menu bar counted.
  GameMenu& gameMenu = menus_.game;
  ViewMenu& viewMenu = menus_.view;
  gameMenu = BuildGameMenu(this);
  const QScreen* where = screen();
  const Extent available{where->availableGeometry().width(), where->availableGeometry().height()};
  const Extent chrome{0, menuBar()->sizeHint().height()};
  const double dpr = where->devicePixelRatio();
  // The largest zoom at which the view plus the menu bar fits the available screen area at this
  // pixel ratio. The View menu gets one item per zoom, so zooms.size() equals that zoom.
  viewMenu = BuildViewMenu(this, MostZoom(kView, chrome, available, dpr));
  menus_.help = BuildHelpMenu(this);
  for (QMenu* menu : {gameMenu.menu, viewMenu.menu, menus_.help.menu}) WatchMenu(menu);

  // DialogOpen is held only inside the inner block. closed is checked because closeEvent rejects
  // open dialogs, and a rejected question must not queue anything.
  connect(gameMenu.infiniteLivesAction, &QAction::triggered, this, [this] {
    {
      const DialogOpen held(*this);
      if (!AskInfiniteLives(this) || closed) return;
    }
    // The command waits in commands until the next frame hands it to playback.Input.
    Queue({MenuCommand::kInfiniteLives});
    MarkInfiniteLives(menus_.game.infiniteLivesAction);
    ShowNote(tr("Infinite lives"));
  });
  connect(gameMenu.loadLevelAction, &QAction::triggered, this, &GameWindow::LoadLevel);
  connect(gameMenu.newGame, &QAction::triggered, this, &GameWindow::StartNewGame);
  connect(gameMenu.restartLevel, &QAction::triggered, this, &GameWindow::RestartLevel);
  connect(gameMenu.continueGame, &QAction::triggered, this, &GameWindow::ContinueGame);
  connect(gameMenu.levels, &QAction::triggered, this, &GameWindow::ChooseLevel);
  connect(gameMenu.openPlayLink, &QAction::triggered, this, &GameWindow::OpenPlayLink);
  connect(gameMenu.playFolder, &QAction::triggered, this, &GameWindow::PlayFolder);
  connect(viewMenu.showTimer, &QAction::triggered, this, &GameWindow::ShowTimer);
  connect(gameMenu.pause, &QAction::triggered, this, &GameWindow::SetPaused);
  connect(gameMenu.pauseWhenInactive, &QAction::triggered, this, [this](bool on) {
    settings.pauseWhenInactive = on;
    SaveGameSettings(env.settingsFile, settings);
    // Turning the option off lifts an inactive pause at once; turning it on takes effect at the
    // next activation change.
    if (!on) SetPauseReason(kInactive, false);
  });
  // ShowSettings disables Zoom In at the largest zoom and Zoom Out at 1, which keeps these within
  // the zoom items.
  connect(viewMenu.zoomIn, &QAction::triggered, this, [this] { SetZoom(settings.zoom + 1); });
  connect(viewMenu.zoomOut, &QAction::triggered, this, [this] { SetZoom(settings.zoom - 1); });
  for (std::size_t i = 0; i < viewMenu.zooms.size(); ++i)
    connect(viewMenu.zooms[i], &QAction::triggered, this, [this, i] { SetZoom(static_cast<int>(i) + 1); });
  connect(viewMenu.fullScreen, &QAction::triggered, this, &GameWindow::SetFullScreen);
  connect(viewMenu.smoothMotion, &QAction::triggered, this, &GameWindow::SetSmoothMotion);
  for (std::size_t i = 0; i < kTextSizes.size(); ++i)
    connect(viewMenu.textSizes[i], &QAction::triggered, this, [this, i] {
      settings.textSize = kTextSizes[i];
      SaveSettings();
    });
  connect(menus_.help.controls, &QAction::triggered, this, [this] { ShowControls(this, controls); });
  connect(menus_.help.about, &QAction::triggered, this, [this] { ShowAbout(this); });

  // The sound, replay and speedrun items are appended to the menus here, after the Game menu's own
  // items and before Quit.
  menus_.sound = AddSoundMenu(gameMenu.menu, sound, env.settingsFile);
  connect(menus_.sound.sound, &QAction::triggered, this,
          [this](bool on) { ShowNote(on ? tr("Sound on") : tr("Sound off")); });
  menus_.replay = AddReplayMenu(gameMenu.menu, viewMenu.menu);
  speedrun = std::make_unique<Speedrun>(
      SpeedrunPlace{this, gameMenu.menu, viewMenu.menu, *view, env.dataFolder, env.settingsFile, env.launch.playTest});
  connect(speedrun->timerServerAction(), &QAction::triggered, this, [this] {
    const DialogOpen held(*this);
    speedrun->AskServer(this);
  });
  // Each change of the overall pause reaches the speedrun timer through this signal.
  connect(this, &GameWindow::PausedChanged, this, [this](bool paused) { speedrun->SetPaused(paused); });
  ConnectReplayMenu();
  viewMenu.menu->addSeparator();
  appkit::AddLanguageMenu(viewMenu.menu, env.settingsFile, [this](const QString& message) {
    const DialogOpen held(*this);
    QMessageBox::information(this, tr("Language"), message);
  });
  connect(gameMenu.controls, &QAction::triggered, this, &GameWindow::ChangeControls);
  connect(gameMenu.assists, &QAction::triggered, this, &GameWindow::ChangeAssists);
  AddQuitItem(gameMenu);
  connect(gameMenu.quit, &QAction::triggered, this, &QWidget::close);

  // Settings can only be loaded once the zoom items exist, because their count is the largest
  // valid zoom. A zoom of 0 means not chosen and gets the default for this screen.
  settings = LoadGameSettings(env.settingsFile, static_cast<int>(viewMenu.zooms.size()));
  if (settings.zoom == 0) settings.zoom = DefaultZoom(kView, chrome, available, dpr);
}

void GameWindow::ShowStartFailure(const QString& title, const StartFailure& failure) {
  const DialogOpen held(*this);
  const QString reason = QString::fromStdString(failure.failure.reason);
  // decodeName reverses encodeName, turning the file system's bytes back into a QString.
  const QString path = QFile::decodeName(failure.path.c_str());
  switch (failure.kind) {
    case StartFailure::kLevelFile:
      appkit::ShowLevelProblem(this, title, failure.failure, appkit::LevelOrigin::kFile, path);
      break;
    case StartFailure::kFolderFiles:
      appkit::ShowWarning(this, title,
                          tr("Some files of this folder are not levels that can be played: they are left out."), reason,
                          path);
      break;
    case StartFailure::kFolder:
      appkit::ShowWarning(this, title, tr("No level in this folder can be played."), reason, path);
      break;
    case StartFailure::kLaunch:
      appkit::ShowWarning(this, title, tr("The game cannot start where it was asked to."), reason);
      break;
    case StartFailure::kLink:
      appkit::ShowWarning(this, title, tr("The level of this play link cannot be played."), reason, path);
      break;
  }
}

void GameWindow::OnFrameTimer() {
  // The launch's keys ran on a virtual clock: the game's clock goes on from
  // its reading at the first frame of the player's own.
  if (handOverAt > 0) clock.GoOnFrom(std::exchange(handOverAt, 0));
  nextPauseMs = RunOneFrame();
  AfterFrameMotion();
  // A paused or closed window leaves the timer stopped; SetPauseReason starts it again when the
  // pause ends.
  if (!closed && !IsPaused()) frameTimer->Start(TimerPause());
}

int GameWindow::RunOneFrame() {
  const pad::PadPoll pad = PollPads();
  // Keyboard keys and controller input mapped through the bound controls are merged into one set
  // of held keys.
  const Keys held = pad::Combine(keys.Poll(), PadKeys(controls, pad.stick, pad.buttons));
  // Any key held while a replay plays hands control to the player before this frame's input is
  // taken.
  if (playback.Watching() && PackKeys(held) != 0) TakeOver();
  const double seconds = clock.Seconds();
  // Read after the possible take-over, so a frame that was taken over counts as the player's.
  const bool watched = playback.Watching();
  const FrameInput input = playback.Input(seconds, held, commands);
  // before and start capture the level state prior to the move, so recording, progress and notes
  // can compare it with what the frame changed.
  const LevelPlayed before = PlayedNow(world_);
  const FrameStart start{world_.currentLevel, world_.levelsFinished};
  MoveFrame(world_, rules_, input);
  // Smooth motion draws the view at the display's refreshes instead.
  const bool drawn = !SmoothShown();
  if (drawn) DrawFrame(drawing, world_, rules_, *viewTexts);
  ghost = playback.FollowGhost(input.clock);
  view->SetGhost(ghost.look, ghost.at);
  const int livesBefore = world_.lives;
  // Must be read before commands.clear() below. A new game, or loading a level while Game Over
  // shows, starts a new run for the notes.
  const bool newRun = std::any_of(commands.begin(), commands.end(), [this](const MenuCommand& c) {
    return c.kind == MenuCommand::kNewGame || (c.kind == MenuCommand::kLoadLevel && world_.gameOverShown);
  });
  const FrameResult result = EndFrame(world_, rules_, input);
  // Assists are adopted again whenever a frame the player played changes levelsPlaced.
  if (!watched && world_.loop.levelsPlaced != before.placed) AdoptAssists();
  // The best run's note follows the arrival's banner.
  if (!watched && playback.Record(input, before)) notes.NoteNext(tr("Best run"));
  speedrun->AfterFrame({before.level, result, input.menu, watched}, input, world_, rules_, sources);
  // Commands queued since the last frame take part in exactly one frame.
  commands.clear();
  notes.AfterFrame({result, static_cast<float>(seconds), seconds, livesBefore, newRun}, world_, rules_, sources,
                   settings.showTimer);
  if (!watched) KeepProgress(start);  // a replay watched is no play of the player's
  // The beat redraws drawing without the player, so the ShowNewFrame below shows that picture.
  if (result.events.Has(Event::kDeath)) StartDeathBeat();
  if (drawn) view->ShowNewFrame();
  sound.Play(result.events);
  PadButtons(pad);
  // While a replay plays, the pause between frames comes from WatchedPause; otherwise the frame's
  // own requested pause is used.
  return playback.Watching() ? WatchedPause() : result.pauseMs;
}

pad::PadPoll GameWindow::PollPads() { return pads ? pads->Poll() : env.pads(); }

// The frame is drawn again without the player, who falls away over it at
// show time; the game's clock stands still as in a pause.
void GameWindow::StartDeathBeat() {
  // Sprite 0 is the player.
  const Sprite& player = world_.sprites[0];
  const SpriteDef& def = rules_.DefOf(player);
  const Picture& still = prepared::kSprites[player.facingRight == 1 ? def.picRightStill : def.picLeftStill];
  // The still picture facing the player's way; mirrored(false, true) flips it top to bottom, so
  // the player falls upside down.
  beatPicture = pictures::Keyed(PictureImage(still)).mirrored(false, true);
  // Cells from the camera times kCellPixels. For example, a player 2.5 cells right of cameraX sits
  // 2.5 × kCellPixels view pixels from the left edge.
  beatAt = QPointF((double(player.x) - double(world_.cameraX)) * kCellPixels,
                   (double(player.y) - double(world_.cameraY)) * kCellPixels);
  // A copy with the player dead is drawn, so world_ itself is left unchanged.
  World held = world_;
  held.sprites[0].alive = false;
  DrawFrame(drawing, held, rules_, *viewTexts);
  // The unstopped clock keeps running while the beat's pause holds the game clock still.
  beatStart = clock.Unstopped();
  beatKeys.BeatBegins();
  SetPauseReason(kDeathBeat, true);
  // The first tick runs at once, so the falling picture shows without waiting 20 ms.
  DeathBeatTick();
}

void GameWindow::DeathBeatTick() {
  const double t = clock.Unstopped() - beatStart;
  // Once kDeathBeatSeconds have passed the beat ends; until then the picture drops by
  // DeathBeatDrop(t) cells and the timer is started again.
  if (t >= kDeathBeatSeconds) return EndDeathBeat();
  view->SetFalling(beatPicture, beatAt + QPointF(0, DeathBeatDrop(t) * kCellPixels));
  beatTimer->Start(kBeatTickMs);
}

void GameWindow::EndDeathBeat() {
  // beatStart is set to -1 at the end, so a second call (a key press, then the last tick) does
  // nothing.
  if (beatStart < 0) return;
  beatTimer->Stop();
  beatStart = -1;
  view->SetFalling({}, {});
  SetPauseReason(kDeathBeat, false);
}

void GameWindow::Queue(MenuCommand command) {
  // A menu command from the player stops the replay first.
  if (playback.Watching()) TakeOver();
  commands.push_back(command);
}

void GameWindow::SetPaused(bool paused) { SetPauseReason(kByPlayer, paused); }

// Toggles only the player's own reason; any other reason keeps the game paused.
void GameWindow::TogglePause() { SetPaused((pauseReasons & kByPlayer) == 0); }

// Pausing stops the timer and the clock; going on waits out the pause the
// last frame asked for.
void GameWindow::SetPauseReason(PauseReason reason, bool on) {
  const bool was = IsPaused();
  // For example, with kMenuOpen and kByPlayer both set, clearing kMenuOpen still leaves the game
  // paused.
  pauseReasons = on ? pauseReasons | reason : pauseReasons & ~unsigned(reason);
  // The menu check follows the player's reason even when the overall pause does not change.
  if (reason == kByPlayer) menus_.game.pause->setChecked(on);
  // Timers, clock and view change only when the overall paused state flips.
  if (IsPaused() == was) return;
  if (IsPaused()) {
    frameTimer->Stop();
    presentTimer->Stop();
    clock.Stop();
  } else {
    clock.Start();
    if (!closed) frameTimer->Start(TimerPause());
    PresentFromNow();
  }
  // The death beat holds the game but is no pause to show or to hush.
  const bool shown = (pauseReasons & ~unsigned(kDeathBeat)) != 0;
  view->SetPaused(shown);
  notes.PauseShown(shown);
  sound.SetPaused(shown);
  // Carries the overall state, the death beat included.
  emit PausedChanged(IsPaused());
}

// The game waits while a menu is open. However the menu closes (an item, a
// click elsewhere, Escape leaving the menu bar highlighted), the window takes
// the keys back once no menu is left open and no dialog took them.
void GameWindow::WatchMenu(QMenu* menu) {
  connect(menu, &QMenu::aboutToShow, this, [this] { SetPauseReason(kMenuOpen, true); });
  connect(menu, &QMenu::aboutToHide, this, [this] {
    SetPauseReason(kMenuOpen, false);
    // Deferred by one event-loop turn, so a menu opened next along the menu bar, or a dialog the
    // chosen item opened, is seen before the focus is taken.
    QTimer::singleShot(0, this, [this] {
      if (QApplication::activePopupWidget()) return;
      if (!QApplication::activeWindow()) activateWindow();  // some platforms leave none active
      setFocus(Qt::OtherFocusReason);
    });
  });
}

// Shows what settings holds: the menu's checks, the view's zoom and full screen.
void GameWindow::ShowSettings() {
  const ViewMenu& viewMenu = menus_.view;
  const int most = static_cast<int>(viewMenu.zooms.size());
  // zooms is indexed by zoom − 1; BuildMenus keeps settings.zoom between 1 and zooms.size().
  viewMenu.zooms[static_cast<std::size_t>(settings.zoom - 1)]->setChecked(true);
  viewMenu.zoomIn->setEnabled(settings.zoom < most);
  viewMenu.zoomOut->setEnabled(settings.zoom > 1);
  viewMenu.fullScreen->setChecked(settings.fullScreen);
  viewMenu.showTimer->setChecked(settings.showTimer);
  // When not chosen, the item is checked if the display refreshes faster than
  // kMostFramesPerSecond.
  viewMenu.smoothMotion->setChecked(settings.smoothMotion.value_or(refreshHz > kMostFramesPerSecond));
  menus_.game.pauseWhenInactive->setChecked(settings.pauseWhenInactive);
  for (std::size_t i = 0; i < kTextSizes.size(); ++i)
    viewMenu.textSizes[i]->setChecked(kTextSizes[i] == settings.textSize);
  view->SetTextSize(settings.textSize);
  view->SetZoom(settings.zoom);
  view->SetFilling(settings.fullScreen);
  // Full screen lifts the fixed size; a window lets the layout fix its size to the view at the
  // current zoom.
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
  // A key press can end the death beat early when beatKeys says so.
  if (beatKeys.Press(event->key(), event->isAutoRepeat(), event->timestamp())) EndDeathBeat();
  // Steering keys stop here and are not passed on; only real presses change what is held.
  if (keys.Steers(event->key())) {
    if (playback.Watching() && !event->isAutoRepeat()) TakeOver();
    if (!event->isAutoRepeat()) keys.Press(event->key());
  } else if (event->key() == Qt::Key_Escape && settings.fullScreen) {
    SetFullScreen(false);
  } else {
    QMainWindow::keyPressEvent(event);
  }
}

void GameWindow::keyReleaseEvent(QKeyEvent* event) {
  // beatKeys sees every release, including ones for keys that do not steer.
  beatKeys.Release(event->key(), event->isAutoRepeat(), event->timestamp());
  if (keys.Steers(event->key())) {
    if (!event->isAutoRepeat()) keys.Release(event->key());
  } else {
    QMainWindow::keyReleaseEvent(event);
  }
}

void GameWindow::focusOutEvent(QFocusEvent* event) {
  // Key releases go elsewhere while focus is away, so everything held is released now, or keys
  // would stay held.
  keys.ReleaseAll();
  beatKeys.ReleaseAll();
  QMainWindow::focusOutEvent(event);
}

void GameWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange) {
    if (!isActiveWindow()) {
      keys.ReleaseAll();
      beatKeys.ReleaseAll();
    }
    // Pauses when the window loses activation with the option on, and lifts that reason whenever
    // it is active again.
    SetPauseReason(kInactive, !isActiveWindow() && settings.pauseWhenInactive);
  }
  QMainWindow::changeEvent(event);
}

// No frame runs after the window closes. A dialog of the window's own that is
// open is answered with a cancel, so the command that asked returns at once.
void GameWindow::closeEvent(QCloseEvent* event) {
  // closed keeps the frame callback and SetPauseReason from starting the frame timer again.
  closed = true;
  frameTimer->Stop();
  beatTimer->Stop();
  presentTimer->Stop();
  // Rejecting a dialog ends its exec with a cancel, so the command that opened it returns.
  // Accepting the event lets the window close.
  for (QDialog* dialog : findChildren<QDialog*>())
    if (dialog->isVisible()) dialog->reject();
  event->accept();
}

}  // namespace game
