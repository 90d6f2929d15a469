#include "game/app/game_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

#include "game/core/game.h"

namespace game {

namespace {

constexpr int kStartDelayMs = 500;
constexpr Extent kView{kViewWidth, kViewHeight};

// Closing ends the program at once, even from inside a modal dialog: each
// open one is dismissed, so its caller returns and the loop can end.
void DismissModalDialogs() {
  QWidget* last = nullptr;
  while (QWidget* modal = QApplication::activeModalWidget()) {
    if (modal == last) break;  // it refused to close
    last = modal;
    if (auto* dialog = qobject_cast<QDialog*>(modal))
      dialog->reject();
    else
      modal->close();
  }
}

}  // namespace

Form1::Form1(const std::string& commandLine, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                              Qt::MSWindowsFixedSizeDialogHint),
      platform(g, keys),
      TextScrollBox(new FrameView(this, platform.screen.TextScrollBox.image, g)) {
  setWindowTitle(QStringLiteral("Brindlemark"));
  setCentralWidget(TextScrollBox);
  platform.ShowOn(TextScrollBox);

  // The zooms the screen has room for, the menu bar counted.
  gameMenu = BuildGameMenu(this);
  const QScreen* where = screen();
  const Extent available{where->availableGeometry().width(), where->availableGeometry().height()};
  const Extent chrome{0, menuBar()->sizeHint().height()};
  const double dpr = where->devicePixelRatio();
  viewMenu = BuildViewMenu(this, MostZoom(kView, chrome, available, dpr));
  helpMenu = BuildHelpMenu(this);
  for (QMenu* menu : {gameMenu.MenGame, viewMenu.menu, helpMenu.menu}) WatchMenu(menu);

  connect(gameMenu.GMLives, &QAction::triggered, this, [this] { GMLivesClick(g, gameMenu.GMLives); });
  connect(gameMenu.GMLoad, &QAction::triggered, this, [this] { GMLoadClick(g, this); });
  connect(gameMenu.newGame, &QAction::triggered, this, &Form1::StartNewGame);
  connect(gameMenu.restartLevel, &QAction::triggered, this, &Form1::RestartLevel);
  connect(gameMenu.pause, &QAction::triggered, this, &Form1::SetPaused);
  connect(gameMenu.pauseWhenInactive, &QAction::triggered, this, [this](bool on) {
    settings.pauseWhenInactive = on;
    SaveGameSettings(settings);
    if (!on) SetPauseReason(kInactive, false);
  });
  connect(viewMenu.zoomIn, &QAction::triggered, this, [this] { SetZoom(settings.zoom + 1); });
  connect(viewMenu.zoomOut, &QAction::triggered, this, [this] { SetZoom(settings.zoom - 1); });
  for (std::size_t i = 0; i < viewMenu.zooms.size(); ++i)
    connect(viewMenu.zooms[i], &QAction::triggered, this, [this, i] { SetZoom(static_cast<int>(i) + 1); });
  connect(viewMenu.fullScreen, &QAction::triggered, this, &Form1::SetFullScreen);
  connect(helpMenu.controls, &QAction::triggered, this, [this] { ShowControls(this); });
  connect(helpMenu.about, &QAction::triggered, this, [this] { ShowAbout(this); });

  soundMenu = AddSoundMenu(gameMenu.MenGame, sound);
  platform.sound = &sound;
  platform.pads = &pads;
  platform.onPadStart = [this] { TogglePause(); };
  platform.onPadBack = [this] { StartNewGame(); };

  settings = LoadGameSettings(static_cast<int>(viewMenu.zooms.size()));
  if (settings.zoom == 0) settings.zoom = DefaultZoom(kView, chrome, available, dpr);
  ShowSettings();

  // The window takes the keys itself; Alt moving focus to the menu bar is a focus loss.
  setFocusPolicy(Qt::StrongFocus);
  setFocus();

  g.platform = &platform;
  LoadCommandLineLevel(g, commandLine);

  Timer1.setSingleShot(true);
  Timer1.setTimerType(Qt::PreciseTimer);
  connect(&Timer1, &QTimer::timeout, this, &Form1::Timer1Tick);
  Timer1.start(kStartDelayMs);
}

void Form1::Timer1Tick() {
  started = true;
  GameLoop(g);  // returns only when the window closes
}

void Form1::SetPaused(bool paused) { SetPauseReason(kByPlayer, paused); }

void Form1::TogglePause() { SetPaused((pauseReasons_ & kByPlayer) == 0); }

void Form1::StartNewGame() {
  SetPaused(false);
  NewGameCommand(g);
  TextScrollBox->update();
}

void Form1::RestartLevel() {
  SetPaused(false);
  RestartLevelCommand(g);
}

void Form1::SetZoom(int zoom) {
  if (zoom < 1 || zoom > static_cast<int>(viewMenu.zooms.size())) return;
  settings.zoom = zoom;
  ShowSettings();
  SaveGameSettings(settings);
}

void Form1::SetFullScreen(bool on) {
  settings.fullScreen = on;
  ShowSettings();
  SaveGameSettings(settings);
}

void Form1::SetPauseReason(PauseReason reason, bool on) {
  const bool was = IsPaused();
  pauseReasons_ = on ? pauseReasons_ | reason : pauseReasons_ & ~unsigned(reason);
  if (reason == kByPlayer) gameMenu.pause->setChecked(on);
  if (IsPaused() == was) return;
  if (IsPaused())
    platform.clock.Stop();
  else
    platform.clock.Start();
  TextScrollBox->SetPaused(IsPaused());
  sound.SetPaused(IsPaused());
  emit PausedChanged(IsPaused());
}

// The game waits while a menu is open. However the menu closes (an item, a
// click elsewhere, Escape leaving the menu bar highlighted), the window takes
// the keys back once no menu is left open and no dialog took them.
void Form1::WatchMenu(QMenu* menu) {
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
void Form1::ShowSettings() {
  const int most = static_cast<int>(viewMenu.zooms.size());
  viewMenu.zooms[static_cast<std::size_t>(settings.zoom - 1)]->setChecked(true);
  viewMenu.zoomIn->setEnabled(settings.zoom < most);
  viewMenu.zoomOut->setEnabled(settings.zoom > 1);
  viewMenu.fullScreen->setChecked(settings.fullScreen);
  gameMenu.pauseWhenInactive->setChecked(settings.pauseWhenInactive);
  TextScrollBox->SetZoom(settings.zoom);
  TextScrollBox->SetFilling(settings.fullScreen);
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
void Form1::keyPressEvent(QKeyEvent* event) {
  if (Steers(event->key())) {
    if (!event->isAutoRepeat()) keys.Press(event->key());
  } else if (event->key() == Qt::Key_Escape && settings.fullScreen) {
    SetFullScreen(false);
  } else {
    QMainWindow::keyPressEvent(event);
  }
}

void Form1::keyReleaseEvent(QKeyEvent* event) {
  if (Steers(event->key())) {
    if (!event->isAutoRepeat()) keys.Release(event->key());
  } else {
    QMainWindow::keyReleaseEvent(event);
  }
}

void Form1::focusOutEvent(QFocusEvent* event) {
  keys.ReleaseAll();
  QMainWindow::focusOutEvent(event);
}

void Form1::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange) {
    if (!isActiveWindow()) keys.ReleaseAll();
    SetPauseReason(kInactive, !isActiveWindow() && settings.pauseWhenInactive);
  }
  QMainWindow::changeEvent(event);
}

void Form1::closeEvent(QCloseEvent* event) {
  Timer1.stop();
  g.running = false;
  DismissModalDialogs();
  event->accept();
}

}  // namespace game
