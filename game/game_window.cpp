#include "game/game_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QLayout>

#include "game/core/game.h"

namespace game {

namespace {

constexpr int kStartDelayMs = 500;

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
      TextScrollBox(new FrameView(this)),
      platform(g, keys, TextScrollBox) {
  setWindowTitle(QStringLiteral("Brindlemark"));
  setCentralWidget(TextScrollBox);
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  TextScrollBox->Show(&platform.screen.TextScrollBox.image);
  gameMenu = BuildGameMenu(this);
  connect(gameMenu.GMLives, &QAction::triggered, this, [this] { GMLivesClick(g, gameMenu.GMLives); });
  connect(gameMenu.GMLoad, &QAction::triggered, this, [this] { GMLoadClick(g, this); });
  soundMenu = AddSoundMenu(gameMenu.MenGame, sound);
  platform.sound = &sound;
  platform.pads = &pads;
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

void Form1::RunFrames(int n) {
  if (!started) {
    started = true;
    Timer1.stop();
    StartGameLoop(g);
  }
  for (int i = 0; i < n && g.running; ++i) RunFrame(g);
}

// A held key repeats as pairs of release and press marked auto-repeated: not
// a change of what is held.
void Form1::keyPressEvent(QKeyEvent* event) {
  if (const auto arrow = ArrowOf(event->key())) {
    if (!event->isAutoRepeat()) keys.Press(*arrow);
  } else {
    QMainWindow::keyPressEvent(event);
  }
}

void Form1::keyReleaseEvent(QKeyEvent* event) {
  if (const auto arrow = ArrowOf(event->key())) {
    if (!event->isAutoRepeat()) keys.Release(*arrow);
  } else {
    QMainWindow::keyReleaseEvent(event);
  }
}

void Form1::focusOutEvent(QFocusEvent* event) {
  keys.ReleaseAll();
  QMainWindow::focusOutEvent(event);
}

void Form1::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && !isActiveWindow()) keys.ReleaseAll();
  QMainWindow::changeEvent(event);
}

void Form1::closeEvent(QCloseEvent* event) {
  Timer1.stop();
  g.running = false;
  DismissModalDialogs();
  event->accept();
}

}  // namespace game
