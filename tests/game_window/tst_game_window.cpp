// The game window: caption, size and menu; the menu's access keys and
// shortcut; Infinite Lives; Load Level with the chooser answered by the test;
// the game's clock held by the chooser; the frame timer; closing at any
// moment; the arrow keys as the frames poll them; and the level named on the
// command line.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDialog>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <sys/stat.h>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "support/answer_file_dialog.h"
#include "answer_message_box.h"
#include "game/app/game_window.h"
#include "game/app/progress_settings.h"
#include "game_under_test.h"
#include "level/level_string.h"
#include "view_checks.h"

using dialogs::AnswerFileDialog;
using game::GameWindow;
using game::GameWindowProbe;

namespace {

// A level with ground under columns 10 to 14 only: the player starts at (3, 3) and falls.
const QByteArray kFallLevel = "020008Z8Z8Z8Z8Z8T8E4E8 ";
const QByteArray kUndecodable = "005005Y8";  // no space after the tiles

// A floor to walk on, the player two cells from the level's right edge.
QByteArray NearTheExit() {
  std::vector<std::uint8_t> cells(30 * 5, 255);
  for (int col = 0; col < 30; ++col) cells[4 * 30 + col] = 3;
  const std::vector<level::EditorSprite> sprites = {{true, 27, 3, 0}};
  return QByteArray::fromStdString(level::MakeString({29, 4, cells, sprites}).value());
}
const QByteArray kNearTheExit = NearTheExit();

// The victory line of a run of `seconds` that lost `lives`.
QString RunLine(double seconds, int lives) {
  const int whole = static_cast<int>(seconds);
  return QStringLiteral("%1:%2 \u00b7 lives lost: %3 \u00b7 F2: play again")
      .arg(whole / 60)
      .arg(whole % 60, 2, 10, QLatin1Char('0'))
      .arg(lives);
}

void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// Shown and active: shortcuts and access keys reach only an active window.
bool ShowActive(QWidget* w) {
  w->show();
  if (!QTest::qWaitForWindowExposed(w)) return false;
  w->activateWindow();
  return QTest::qWaitForWindowActive(w);
}

// A window whose frames the test runs, not the frame timer. Pause When
// Inactive is off unless asked for: the offscreen platform leaves no window
// active after a menu or dialog closes, which a window manager would not.
std::unique_ptr<GameWindow> StartedWindow(const std::string& commandLine = {}, bool pauseWhenInactive = false) {
  auto game = game_test::Place().Make(commandLine);
  GameWindowProbe probe(*game);
  if (!pauseWhenInactive) probe.menu().pauseWhenInactive->trigger();
  probe.RunFrames(0);
  return game;
}

QStringList Texts(const QList<QAction*>& actions) {
  QStringList texts;
  for (const QAction* a : actions) texts << a->text();
  return texts;
}

// The part of a shown view (or of the frame scaled to it) below the notes at
// its top, `zoom` device pixels to the view pixel.
QImage BelowNotes(const QImage& shown, int zoom) {
  constexpr int kNotesHeight = 24;
  return shown.copy(0, kNotesHeight * zoom, shown.width(), shown.height() - kNotesHeight * zoom);
}

// Right held, a frame every 40 ms of the game's clock, until the victory
// scene; the clock's reading then.
double WalkToVictory(game::GameWindow& game, GameWindowProbe& probe, double& now) {
  QTest::keyPress(&game, Qt::Key_Right);
  for (int i = 0; i < 3000 && !probe.world().congratulationsShown; ++i) {
    now += 0.04;
    probe.InDeathBeat() ? probe.BeatTick() : probe.RunFrames(1);
  }
  QTest::keyRelease(&game, Qt::Key_Right);
  return now;
}

// The zoom checked in the View menu.
int ZoomShown(GameWindowProbe& probe) {
  const std::vector<QAction*>& zooms = probe.viewMenu().zooms;
  for (std::size_t i = 0; i < zooms.size(); ++i)
    if (zooms[i]->isChecked()) return static_cast<int>(i) + 1;
  return 0;
}

// What a failed or cancelled load must leave as it was.
struct Played {
  std::int16_t currentLevel;
  int customLevel;
  std::int16_t mapMaxCol;
  std::vector<std::uint8_t> cells;
  std::int16_t lastSprite;
  bool operator==(const Played&) const = default;
};
Played PlayedOf(const game::World& g) { return {g.currentLevel, g.customLevel, g.mapMaxCol, g.mapCells, g.lastSprite}; }

// Calls `act` from inside the next modal file chooser, once it shows.
void InsideChooser(std::function<void()> act, int pollsLeft = 500) {
  QTimer::singleShot(10, [act, pollsLeft] {
    if (qobject_cast<QFileDialog*>(QApplication::activeModalWidget()))
      act();
    else if (pollsLeft > 0)
      InsideChooser(act, pollsLeft - 1);
  });
}

}  // namespace

class GameWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // Each test starts from no settings file, in a folder of this run's own.
  void initTestCase() {
    QVERIFY(settingsFolder_.isValid());
  }
  void init() { QFile::remove(game_test::Place().SettingsFile()); }

  void windowHasItsCaptionSizeAndMenu() {
    auto game = StartedWindow({}, true);
    QVERIFY(ShowActive(game.get()));
    GameWindowProbe probe(*game);
    QCOMPARE(game->windowTitle(), QString("Brindlemark"));
    const int zoom = ZoomShown(probe);
    QCOMPARE(game->centralWidget()->geometry().size(), QSize(320 * zoom, 200 * zoom));
    QCOMPARE(game->minimumSize(), game->maximumSize());
    QVERIFY(!(game->windowFlags() & (Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint)));
    QCOMPARE(Texts(game->menuBar()->actions()), (QStringList{"&Game", "&View", "&Help"}));
    const QList<QAction*> items = probe.menu().menu->actions();
    QCOMPARE(Texts(items), (QStringList{"Infinite Lives...", "L&oad Level...", "Open Play Lin&k...", "Play Level &Folder...", "",
                                        "&New Game", "Restart Level", "&Continue", "&Levels...", "", "&Pause",
                                        "Pause &When Inactive", "Con&trols...", "Assists...", "&Sound", "&Volume", "",
                                        "S&ave Replay...", "Save W&hole Run...", "Watch R&eplay...",
                                        "Replay Spee&d", "Ti&mer Server...", "", "&Quit"}));
    QCOMPARE(items[1]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
    QVERIFY(!items[0]->isChecked());
    QVERIFY(!probe.menu().pause->isChecked());
    QVERIFY(probe.menu().pauseWhenInactive->isChecked());
    QCOMPARE(Texts(probe.viewMenu().menu->actions()),
             (QStringList{"Zoom &In", "Zoom &Out", "", "&1x", "&2x", "", "Show &Timer", "&Smooth Motion",
                          "Te&xt Size", "&Full Screen", "", "Show &Best Run", "S&plits", "Input &Display", "",
                          "&Language"}));
    QCOMPARE(Texts(probe.helpMenu().menu->actions()), (QStringList{"&Controls...", "&About Brindlemark..."}));
  }

  // Typing the first letters in the open Game menu neither turns infinite
  // lives on nor restarts the level; the item asks first, and once on it
  // cannot be undone.
  void infiniteLivesAsksAndCannotBeUndone() {
    QTemporaryDir folder;
    WriteFile(folder.filePath("sky.lxt"), kFallLevel);  // nothing behind the lives row
    auto game = StartedWindow(folder.filePath("sky.lxt").toStdString());
    QVERIFY(ShowActive(game.get()));
    QTest::keyClick(game.get(), Qt::Key_G, Qt::AltModifier);
    QTRY_VERIFY(GameWindowProbe(*game).menu().menu->isVisible());
    const std::int16_t lives = GameWindowProbe(*game).world().lives;
    for (const Qt::Key key : {Qt::Key_I, Qt::Key_R}) QTest::keyClick(GameWindowProbe(*game).menu().menu, key);
    GameWindowProbe(*game).menu().menu->close();
    GameWindowProbe(*game).RunFrames(1);
    QVERIFY(!GameWindowProbe(*game).world().infiniteLives);
    QCOMPARE(GameWindowProbe(*game).world().lives, lives);
    auto cancelled = AnswerMessageBox(QMessageBox::Cancel);
    GameWindowProbe(*game).menu().infiniteLivesAction->trigger();
    QVERIFY(cancelled->seen);
    GameWindowProbe(*game).RunFrames(1);
    QVERIFY(!GameWindowProbe(*game).world().infiniteLives);
    auto sure = AnswerMessageBox(QMessageBox::Yes);
    GameWindowProbe(*game).menu().infiniteLivesAction->trigger();
    QVERIFY(sure->seen);
    QVERIFY2(sure->text.contains("infinite lives"), qPrintable(sure->text));
    GameWindowProbe(*game).RunFrames(1);  // the command runs in the next frame
    QVERIFY(GameWindowProbe(*game).world().infiniteLives);
    QAction* item = GameWindowProbe(*game).menu().infiniteLivesAction;
    QVERIFY(item->isChecked());
    QVERIFY(!item->isEnabled());
    item->trigger();  // disabled: nothing happens
    QVERIFY(item->isChecked());

    GameWindowProbe(*game).RunFrames(1);
    const QImage& view = GameWindowProbe(*game).view();
    const QRect text = view_checks::Bounds(view.copy(0, 180, 80, 20), qRgb(0, 0, 0));
    QVERIFY(text.width() > 30);  // "Infinite" in black instead of the icons
    for (int y = 180; y < 200; ++y)
      for (int x = 0; x < 80; ++x) {
        const QRgb pixel = view.pixel(x, y) | 0xff000000u;
        QVERIFY(pixel == qRgb(0, 0, 0) || pixel == pictures::kSkyColour);
      }
  }

  void loadLevelAccessKeyOpensTheChooser() {
    auto game = StartedWindow();
    QVERIFY(ShowActive(game.get()));
    auto chooser = AnswerFileDialog(QString());
    QTest::keyClick(game.get(), Qt::Key_G, Qt::AltModifier);
    QTRY_VERIFY(GameWindowProbe(*game).menu().menu->isVisible());
    QTest::keyClick(GameWindowProbe(*game).menu().menu, Qt::Key_O);
    QTRY_VERIFY(chooser->seen);
  }

  void loadLevel_data() {
    QTest::addColumn<QString>("answer");  // a file name in the current folder, or empty to cancel
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("loads");
    QTest::addColumn<QString>("message");  // in a player's words; empty: none
    QTest::newRow("a good file") << "level one.lxt" << kFallLevel << true << "";
    QTest::newRow("one character: a name in the folder") << "x" << kFallLevel << true << "";
    QTest::newRow("cancelled") << "" << QByteArray() << false << "";
    QTest::newRow("does not decode") << "broken.lxt" << kUndecodable << false
                                     << "This level is cut short: the file ends in the middle of its map.";
    QTest::newRow("no such file") << "absent.lxt" << QByteArray() << false
                                  << "This file cannot be opened: it may have been moved or deleted, or you may not "
                                     "be allowed to read it.";
  }
  void loadLevel() {
    QFETCH(QString, answer);
    QFETCH(QByteArray, content);
    QFETCH(bool, loads);
    QFETCH(QString, message);
    QTemporaryDir folder;
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(folder.path()));
    if (!content.isNull()) WriteFile(folder.filePath(answer), content);

    auto game = StartedWindow();
    GameWindowProbe(*game).RunFrames(1);
    QVERIFY(ShowActive(game.get()));
    const Played old = PlayedOf(GameWindowProbe(*game).world());
    const std::int16_t lives = GameWindowProbe(*game).world().lives;
    auto chooser = AnswerFileDialog(answer);
    auto box = AnswerMessageBox();
    QTest::keyClick(game.get(), Qt::Key_O, Qt::ControlModifier);
    QDir::setCurrent(before);
    GameWindowProbe(*game).RunFrames(1);  // the command runs in the next frame

    QVERIFY(chooser->seen);
    QCOMPARE(chooser->title, QString("Select File to Load"));
    QVERIFY(!chooser->saveStyle);
    QCOMPARE(chooser->nameFilters, QStringList{"Level Files (*.lxt)"});
    QCOMPARE(chooser->defaultSuffix, QString());
    QCOMPARE(QDir(chooser->folder).canonicalPath(), QDir(folder.path()).canonicalPath());
    QCOMPARE(box->seen, !message.isEmpty());
    if (box->seen) {
      QCOMPARE(box->text, message);
      QVERIFY2(box->details.contains(answer), qPrintable(box->details));  // the reader's reason
    }
    if (loads) {
      QCOMPARE(GameWindowProbe(*game).world().currentLevel, 1);
      QCOMPARE(GameWindowProbe(*game).world().customLevel, 0);
      QCOMPARE(GameWindowProbe(*game).world().mapMaxCol, 19);
    } else {
      QCOMPARE(GameWindowProbe(*game).world().customLevel, game::kNoCustomLevel);
      QCOMPARE(GameWindowProbe(*game).world().currentLevel, old.currentLevel);
      QCOMPARE(GameWindowProbe(*game).world().mapMaxCol, old.mapMaxCol);
    }
    QCOMPARE(GameWindowProbe(*game).world().lives, lives);
  }

  // While the chooser is open no frame is due and the game's clock stands
  // still; afterwards the frames go on at an ordinary step.
  void chooserHoldsTheGameClock() {
    auto game = StartedWindow();
    GameWindowProbe probe(*game);
    double now = 100;
    probe.UseClockSource([&] { return now; });
    probe.RunFrames(2);
    bool paused = false;
    bool frameDue = true;
    float clockInside = 0;
    const float clockBefore = probe.Clock();
    bool seen = false;
    InsideChooser([&] {
      seen = true;
      paused = game->IsPaused();
      frameDue = probe.FrameDue();
      now += 30;
      clockInside = probe.Clock();
      qobject_cast<QDialog*>(QApplication::activeModalWidget())->reject();
    });
    probe.menu().loadLevelAction->trigger();
    QVERIFY(seen);
    QVERIFY(paused);
    QVERIFY(!frameDue);
    QCOMPARE(clockInside, clockBefore);
    QVERIFY(!game->IsPaused());
    QVERIFY(probe.FrameDue());
    now += 0.04;
    probe.RunFrames(1);
    QCOMPARE(probe.world().loop.factor, 0.04f);
  }

  // A tick runs one frame and arms the timer again with the pause the frame
  // asked for.
  void eachTickRunsOneFrameAndArmsTheTimerWithItsPause() {
    auto game = StartedWindow();
    GameWindowProbe probe(*game);
    QVERIFY(probe.FrameDue());  // armed with the start delay
    const std::int64_t frames = probe.world().loop.frame;
    probe.Tick();
    QCOMPARE(probe.world().loop.frame, frames + 1);
    QVERIFY(probe.FrameDue());
    QVERIFY(probe.TimerInterval() <= game::kFirstPauseMs);
    game->SetPaused(true);
    QVERIFY(!probe.FrameDue());
    game->SetPaused(false);
    QVERIFY(probe.FrameDue());
  }

  void closingEndsTheGameAtOnce_data() {
    QTest::addColumn<bool>("started");
    QTest::addColumn<bool>("withChooser");
    QTest::addColumn<bool>("paused");
    QTest::addColumn<bool>("gameOver");
    QTest::newRow("before the first frame") << false << false << false << false;
    QTest::newRow("while the frames run") << true << false << false << false;
    QTest::newRow("while the chooser is open") << true << true << false << false;
    QTest::newRow("while paused") << true << false << true << false;
    QTest::newRow("during Game Over") << true << false << false << true;
  }
  void closingEndsTheGameAtOnce() {
    QFETCH(bool, started);
    QFETCH(bool, withChooser);
    QFETCH(bool, paused);
    QFETCH(bool, gameOver);
    QTemporaryDir folder;
    WriteFile(folder.filePath("fall.lxt"), kFallLevel);
    auto game = game_test::Place().Make(gameOver ? folder.filePath("fall.lxt").toStdString() : std::string());
    GameWindowProbe probe(*game);
    game->show();
    QVERIFY(QTest::qWaitForWindowExposed(game.get()));
    QVERIFY(probe.FrameDue());  // the first frame waits for the start delay
    double now = 0;
    probe.UseClockSource([&] { return now; });
    // A death holds the frames for its beat, whose own timer ends it.
    for (int i = 0; started && i < (gameOver ? 400 : 3) && !probe.world().gameOverShown; ++i, now += 0.1)
      probe.InDeathBeat() ? probe.BeatTick() : probe.Tick();
    QCOMPARE(probe.world().gameOverShown, gameOver);
    if (paused) game->SetPaused(true);
    bool chooserSeen = false;
    if (withChooser) {
      InsideChooser([&] {
        chooserSeen = true;
        game->close();
      });
      probe.menu().loadLevelAction->trigger();  // returns once the window has closed
    } else {
      game->close();
    }
    const std::int64_t frames = probe.world().loop.frame;
    QVERIFY(!game->isVisible());
    QVERIFY(!probe.FrameDue());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(chooserSeen, withChooser);
    QCOMPARE(probe.menu().pause->isChecked(), paused);
    game->SetPaused(false);  // nothing arms the timer again
    QVERIFY(!probe.FrameDue());
    QCoreApplication::processEvents();
    QCOMPARE(probe.world().loop.frame, frames);
    QCOMPARE(frames > 0, started);
  }

  void arrowKeysArePolledOncePerFrame_data() {
    QTest::addColumn<QString>("events");  // R/r Right down/up, a/b auto-repeated up/down, X focus lost, F a frame
    QTest::addColumn<QList<float>>("vx");  // the player's vx after each frame
    QTest::newRow("held across frames") << "R F F r F" << QList<float>{4, 4, 0};
    QTest::newRow("a tap between frames counts once") << "R r F F" << QList<float>{4, 0};
    QTest::newRow("auto-repeated release is no release") << "R F a F" << QList<float>{4, 4};
    QTest::newRow("auto-repeated press is no press") << "R F a b r F" << QList<float>{4, 0};
    QTest::newRow("focus lost releases") << "R F X F" << QList<float>{4, 0};
  }
  void arrowKeysArePolledOncePerFrame() {
    QFETCH(QString, events);
    QFETCH(QList<float>, vx);
    auto game = StartedWindow();  // the focus goes to another window, and the game goes on
    QVERIFY(ShowActive(game.get()));
    QTRY_COMPARE(QApplication::focusWidget(), game.get());  // the window itself takes the keys
    QWidget other;
    QList<float> seen;
    auto key = [&](QEvent::Type type, bool autoRepeat) {
      QKeyEvent event(type, Qt::Key_Right, Qt::NoModifier, QString(), autoRepeat);
      QApplication::sendEvent(game.get(), &event);
    };
    for (const QString& e : events.split(' ')) {
      if (e == "R") key(QEvent::KeyPress, false);
      if (e == "r") key(QEvent::KeyRelease, false);
      if (e == "a") key(QEvent::KeyRelease, true);
      if (e == "b") key(QEvent::KeyPress, true);
      if (e == "X") QVERIFY(ShowActive(&other));
      if (e == "F") {
        GameWindowProbe(*game).RunFrames(1);
        seen << GameWindowProbe(*game).world().sprites[0].vx;
      }
    }
    QCOMPARE(seen, vx);
  }

  void commandLineLevelIsTheCustomLevel() {
    QTemporaryDir folder;
    const QString path = folder.filePath("my level.lxt");
    WriteFile(path, kFallLevel);
    auto game = StartedWindow(path.toStdString());
    QCOMPARE(GameWindowProbe(*game).world().currentLevel, 1);
    QCOMPARE(GameWindowProbe(*game).world().mapMaxCol, 19);
    QCOMPARE(GameWindowProbe(*game).world().customLevel, 0);
  }

  // A pipe named as a level file would hold the game for ever, on the command
  // line before the window shows, in Load Level inside the menu command.
  void aPipeAsALevelFileIsRefusedAtOnce() {
    QTemporaryDir folder;
    const QString pipe = folder.filePath("pipe.lxt");
    QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    auto game = StartedWindow(QFile::encodeName(pipe).toStdString());
    GameWindowProbe probe(*game);
    QCOMPARE(probe.world().currentLevel, 0);
    QCOMPARE(probe.world().mapMaxCol, 25);  // level 0

    probe.RunFrames(1);
    auto startBox = AnswerMessageBox();
    QVERIFY(ShowActive(game.get()));
    QTRY_VERIFY(startBox->seen);
    const QString notRead = "This is not an ordinary file (perhaps a pipe or a device), so it is not read.";
    QCOMPARE(startBox->text, notRead);
    QCOMPARE(startBox->informative, pipe);  // the box names the file
    QVERIFY2(startBox->details.contains("not a regular file"), qPrintable(startBox->details));
    const Played old = PlayedOf(probe.world());
    auto chooser = AnswerFileDialog(pipe);
    auto box = AnswerMessageBox();
    QTest::keyClick(game.get(), Qt::Key_O, Qt::ControlModifier);
    QVERIFY(chooser->seen);
    QVERIFY(box->seen);
    QCOMPARE(box->text, notRead);
    QCOMPARE(box->informative, pipe);
    QVERIFY2(box->details.contains("not a regular file"), qPrintable(box->details));
    probe.RunFrames(1);
    QCOMPARE(probe.world().customLevel, game::kNoCustomLevel);
    QCOMPARE(probe.world().mapMaxCol, old.mapMaxCol);
  }

  void commandLineFailureStartsLevelZeroAndSaysWhyInTheWindowAndOnStandardError_data() {
    QTest::addColumn<QByteArray>("bytes");  // empty: no file at all
    QTest::addColumn<QString>("reason");
    QTest::newRow("absent") << QByteArray() << "no such.lxt";
    QTest::newRow("undecodable") << kUndecodable << "no such.lxt";
  }
  void commandLineFailureStartsLevelZeroAndSaysWhyInTheWindowAndOnStandardError() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    const QString path = folder.filePath("no such.lxt");
    if (!bytes.isEmpty()) WriteFile(path, bytes);
    auto game = StartedWindow(path.toStdString());
    GameWindowProbe probe(*game);
    QCOMPARE(probe.world().currentLevel, 0);
    QCOMPARE(probe.world().customLevel, game::kNoCustomLevel);
    QCOMPARE(probe.world().mapMaxCol, 25);  // level 0
    // The box shows over the window once the window shows; the game waits for it.
    bool held = false;
    connect(game.get(), &GameWindow::PausedChanged, [&](bool paused) { held = held || paused; });
    auto box = AnswerMessageBox();
    QVERIFY(ShowActive(game.get()));
    QTRY_VERIFY_WITH_TIMEOUT(box->seen, 10000);
    QVERIFY2(box->details.contains(reason), qPrintable(box->details));
    QVERIFY(!box->text.isEmpty() && !box->text.contains(reason));  // the player's words, not the reason
    QVERIFY(held);
    QVERIFY(!game->IsPaused());
    if (!bytes.isEmpty()) return;

    // The program joins its arguments with single spaces into one path.
    QProcess program;
    program.start(BRINDLEMARK_PATH, {folder.filePath("no"), "such", "file.lxt"});
    QVERIFY(program.waitForStarted());
    QByteArray err;
    const QByteArray joined = QFile::encodeName(folder.filePath("no such file.lxt"));
    QTRY_VERIFY_WITH_TIMEOUT((err += program.readAllStandardError()).contains(joined), 10000);
    QVERIFY(err.contains("brindlemark: "));
    program.kill();
    program.waitForFinished();
  }
  void shortcutsRunTheirMenuItems_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("item");
    QTest::newRow("P") << int(Qt::Key_P) << int(Qt::NoModifier) << "&Pause";
    QTest::newRow("F2") << int(Qt::Key_F2) << int(Qt::NoModifier) << "&New Game";
    QTest::newRow("Ctrl+R") << int(Qt::Key_R) << int(Qt::ControlModifier) << "Restart Level";
    QTest::newRow("Ctrl++") << int(Qt::Key_Plus) << int(Qt::ControlModifier) << "Zoom &In";
    QTest::newRow("Ctrl+=") << int(Qt::Key_Equal) << int(Qt::ControlModifier) << "Zoom &In";
    QTest::newRow("Ctrl+-") << int(Qt::Key_Minus) << int(Qt::ControlModifier) << "Zoom &Out";
    QTest::newRow("F11") << int(Qt::Key_F11) << int(Qt::NoModifier) << "&Full Screen";
    QTest::newRow("Alt+Enter") << int(Qt::Key_Return) << int(Qt::AltModifier) << "&Full Screen";
    QTest::newRow("Ctrl+Q") << int(Qt::Key_Q) << int(Qt::ControlModifier) << "&Quit";
  }
  void shortcutsRunTheirMenuItems() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, item);
    auto game = StartedWindow();
    GameWindowProbe probe(*game);
    QVERIFY(ShowActive(game.get()));
    if (key == Qt::Key_Minus) game->SetZoom(2);  // each zoom item is enabled only with room to move
    if (key == Qt::Key_Plus || key == Qt::Key_Equal) game->SetZoom(1);
    QAction* action = nullptr;
    for (QMenu* menu : {probe.menu().menu, probe.viewMenu().menu})
      for (QAction* a : menu->actions())
        if (a->text() == item) action = a;
    QVERIFY(action);
    int triggered = 0;
    connect(action, &QAction::triggered, [&] { ++triggered; });
    QTest::keyClick(game.get(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(triggered, 1);
  }

  void quitClosesTheWindowAndNoFrameRunsAfter() {
    auto game = StartedWindow();
    GameWindowProbe probe(*game);
    QVERIFY(ShowActive(game.get()));
    probe.Tick();
    QVERIFY(probe.FrameDue());
    QTest::keyClick(game.get(), Qt::Key_Q, Qt::ControlModifier);
    QVERIFY(!game->isVisible());
    QVERIFY(!probe.FrameDue());
  }

  // The level's name on arrival for 2 s of the game's clock, held by a pause.
  void levelNameShowsOnArrivalForTwoGameSeconds() {
    QTemporaryDir folder;
    const QString path = folder.filePath("my level.lxt");
    WriteFile(path, kFallLevel);
    {
      appkit::SettingsFile file = game::OpenGameSettings(game_test::Place().SettingsFile());
      game::Progress reached;
      (void)game::ReachLevel(reached, path.toStdString(), 2);
      game::WriteProgress(file, reached);
    }
    auto game = StartedWindow(path.toStdString());
    GameWindowProbe probe(*game);
    double now = 0;
    probe.UseClockSource([&] { return now; });
    probe.RunFrames(1);
    QCOMPARE(probe.Note(), game::MakeLabel("my level.lxt"));
    now = 1.9;
    probe.RunFrames(1);
    QVERIFY(!probe.Note().isNull());
    game->SetPaused(true);
    now = 30;  // a pause stops the game's clock: the name stays
    game->SetPaused(false);
    probe.RunFrames(1);
    QVERIFY(!probe.Note().isNull());
    now = 30.2;
    probe.RunFrames(1);
    QVERIFY(probe.Note().isNull());
    // A death starts the same level again: no name. The next level is named.
    for (int i = 0; i < 500 && probe.world().lives == 2; ++i) {
      now += 0.04;
      probe.RunFrames(1);
    }
    QCOMPARE(probe.world().lives, 1);
    probe.RunFrames(2);
    QVERIFY(probe.Note().isNull());
    game->ContinueGame();  // level 2 was reached before
    probe.RunFrames(1);
    QCOMPARE(probe.world().currentLevel, 2);
    QCOMPARE(probe.Note(), game::MakeLabel("my level.lxt"));
  }

  // A lost life holds the game, its clock stopped, while the stunned player
  // hops and falls out of the view; then the frames go on. A key ends it early.
  void deathHoldsTheGameWhileThePlayerFallsAway_data() {
    QTest::addColumn<bool>("byKey");
    QTest::addColumn<bool>("rightHeld");  // from before the hit, repeating through the beat
    QTest::newRow("to its end") << false << false;
    QTest::newRow("cut by a key") << true << false;
    QTest::newRow("Right held from before the hit") << false << true;
    QTest::newRow("Right held, then a new key") << true << true;
  }
  void deathHoldsTheGameWhileThePlayerFallsAway() {
    QFETCH(bool, byKey);
    QFETCH(bool, rightHeld);
    QTemporaryDir folder;
    WriteFile(folder.filePath("fall.lxt"), kFallLevel);
    auto game = StartedWindow(folder.filePath("fall.lxt").toStdString());
    GameWindowProbe probe(*game);
    QVERIFY(ShowActive(game.get()));
    double now = 0;
    probe.UseClockSource([&] { return now; });
    // A held key repeats: marked pairs, or a release and a press of one
    // moment that X leaves unmarked.
    const auto repeat = [&](bool marked, quint64 time) {
      for (const QEvent::Type type : {QEvent::KeyRelease, QEvent::KeyPress}) {
        QKeyEvent event(type, Qt::Key_Right, Qt::NoModifier, QString(), marked);
        event.setTimestamp(time);
        QApplication::sendEvent(game.get(), &event);
      }
    };
    if (rightHeld) QTest::keyPress(game.get(), Qt::Key_Right);
    probe.Tick();
    for (int i = 0; i < 200 && !probe.InDeathBeat(); ++i, now += 0.04) probe.Tick();
    QVERIFY(probe.InDeathBeat());
    QCOMPARE(probe.world().lives, 1);
    QVERIFY(!probe.FrameDue());
    QVERIFY(!probe.Falling().isNull());
    const QPointF died = probe.FallingAt();
    const float held = probe.Clock();
    const QImage shown = probe.frameView().grab().toImage().convertToFormat(QImage::Format_RGB32);
    now += 0.15;  // near the top of the hop
    probe.BeatTick();
    QVERIFY(probe.FallingAt().y() < died.y());
    QCOMPARE(probe.FallingAt().x(), died.x());
    QCOMPARE(probe.Clock(), held);
    // Drawn at show time over the held frame, which stays as it was; no "Paused".
    const QImage hop = probe.frameView().grab().toImage().convertToFormat(QImage::Format_RGB32);
    QVERIFY(hop != shown);
    QVERIFY(!probe.ShowsPaused());
    if (rightHeld) {
      repeat(true, 5000);
      repeat(false, 5040);
      QVERIFY(probe.InDeathBeat());
    }
    if (byKey) {
      QTest::keyClick(game.get(), Qt::Key_Space);
    } else {
      now += 0.5;
      probe.BeatTick();
      QVERIFY(probe.FallingAt().y() > died.y() + 5 * 20);  // falling fast
      QVERIFY(probe.InDeathBeat());
      now += 0.3;  // 0.95 s in
      probe.BeatTick();
    }
    QVERIFY(!probe.InDeathBeat());
    QVERIFY(probe.Falling().isNull());
    QVERIFY(probe.FrameDue());
    QCOMPARE(probe.Clock(), held);  // the game's clock goes on from where it stood
    if (rightHeld) QTest::keyRelease(game.get(), Qt::Key_Right);
    now += 0.04;
    probe.Tick();
    QCOMPARE(probe.world().sprites[0].x, 3.0f);  // the level again
  }

  void commandsLeaveAShortNote_data() {
    QTest::addColumn<QString>("note");
    QTest::newRow("sound off") << "Sound off";
    QTest::newRow("zoom") << "1\u00d7";
    QTest::newRow("infinite lives") << "Infinite lives";
  }
  void commandsLeaveAShortNote() {
    QFETCH(QString, note);
    auto game = StartedWindow();
    GameWindowProbe probe(*game);
    double now = 0;
    probe.UseClockSource([&] { return now; });
    probe.RunFrames(1);
    QVERIFY(probe.Note().isNull());  // level 0 has its welcome instead
    if (note.startsWith("Sound")) probe.soundItems().sound->trigger();
    if (note.startsWith("Infinite")) {
      auto sure = AnswerMessageBox(QMessageBox::Yes);
      probe.menu().infiniteLivesAction->trigger();
    }
    if (note.endsWith(QChar(0xd7))) game->SetZoom(1);
    QCOMPARE(probe.Note(), game::MakeLabel(note));
    now = 1.4;
    probe.RunFrames(1);
    QVERIFY(!probe.Note().isNull());
    now = 1.6;
    probe.RunFrames(1);
    QVERIFY(probe.Note().isNull());
  }

  // The victory line: the run's time on the game's clock and the lives it lost;
  // a new game takes it away and counts afresh.
  void victoryShowsTheRunsTimeAndLivesLost() {
    QTemporaryDir folder;
    const QString path = folder.filePath("short.lxt");
    WriteFile(path, kNearTheExit);
    auto game = StartedWindow(path.toStdString());
    GameWindowProbe probe(*game);
    double now = 0;
    probe.UseClockSource([&] { return now; });
    probe.RunFrames(1);
    game->RestartLevel();  // one life
    probe.RunFrames(1);
    QCOMPARE(probe.world().lives, 1);
    now = 120;
    const double took = WalkToVictory(*game, probe, now);
    QCOMPARE(probe.VictoryLine(), game::MakeLabel(RunLine(took, 1)));
    const QImage withLine = probe.frameView().grab().toImage();
    game->StartNewGame();
    probe.RunFrames(1);
    const double newRun = now;
    QVERIFY(probe.VictoryLine().isNull());
    QVERIFY(probe.frameView().grab().toImage() != withLine);
    auto chooser = AnswerFileDialog(path);  // the new game goes on in the level file again
    probe.menu().loadLevelAction->trigger();
    QVERIFY(chooser->answered);
    now += 3;
    WalkToVictory(*game, probe, now);
    QCOMPARE(probe.VictoryLine(), game::MakeLabel(RunLine(now - newRun, 0)));
  }

  void zoomResizesTheWindowAndShowsWholeSquares() {
    auto game = StartedWindow();
    GameWindowProbe probe(*game);
    QVERIFY(ShowActive(game.get()));
    probe.RunFrames(3);
    for (int zoom : {1, 2}) {
      probe.viewMenu().zooms[static_cast<std::size_t>(zoom - 1)]->trigger();
      QCOMPARE(ZoomShown(probe), zoom);
      QCOMPARE(probe.viewMenu().zoomIn->isEnabled(), zoom < 2);
      QCOMPARE(probe.viewMenu().zoomOut->isEnabled(), zoom > 1);
      QTRY_COMPARE(game->centralWidget()->size(), QSize(320 * zoom, 200 * zoom));
      const QImage shown = probe.frameView().grab().toImage().convertToFormat(QImage::Format_RGB32);
      QCOMPARE(shown.size(), QSize(320 * zoom, 200 * zoom));
      // The zoom's note stays over the top for a moment.
      QCOMPARE(BelowNotes(shown, zoom),
               BelowNotes(probe.view().scaled(320 * zoom, 200 * zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation), zoom));
    }
  }

  void fullScreenFillsTheScreenOnBlackAndEscapeLeavesIt() {
    auto game = StartedWindow();
    GameWindowProbe probe(*game);
    QVERIFY(ShowActive(game.get()));
    probe.RunFrames(3);
    game->SetZoom(1);
    QTest::keyClick(game.get(), Qt::Key_F11);
    QVERIFY(game->isFullScreen());
    QVERIFY(probe.viewMenu().fullScreen->isChecked());
    QVERIFY(game->menuBar()->isVisible());  // Alt still opens the menus
    const QSize area = game->screen()->geometry().size() - QSize(0, game->menuBar()->height());
    QTRY_COMPARE(probe.frameView().size(), area);
    const QImage shown = probe.frameView().grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int zoom = std::min(area.width() / 320, area.height() / 200);
    const QRect at((area.width() - 320 * zoom) / 2, (area.height() - 200 * zoom) / 2, 320 * zoom, 200 * zoom);
    QCOMPARE(BelowNotes(shown.copy(at), zoom),
             BelowNotes(probe.view().scaled(at.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation), zoom));
    for (const QPoint corner : {QPoint(0, 0), QPoint(area.width() - 1, area.height() - 1)})
      QCOMPARE(shown.pixel(corner), qRgb(0, 0, 0));

    QTest::keyClick(game.get(), Qt::Key_Escape);
    QVERIFY(!game->isFullScreen());
    QVERIFY(!probe.viewMenu().fullScreen->isChecked());
    QTRY_COMPARE(game->centralWidget()->size(), QSize(320, 200));
    QCOMPARE(game->minimumSize(), game->maximumSize());
  }

  void pointerHidesAfterTwoStillSecondsInFullScreen() {
    auto game = StartedWindow();
    GameWindowProbe probe(*game);
    QVERIFY(ShowActive(game.get()));
    QTest::mouseMove(&probe.frameView(), QPoint(5, 5));
    QVERIFY(!probe.PointerTimer().isActive());  // in a window it stays
    game->SetFullScreen(true);
    QTest::mouseMove(&probe.frameView(), QPoint(10, 10));
    QTimer& hide = probe.PointerTimer();
    QVERIFY(hide.isActive());
    QCOMPARE(hide.interval(), 2000);
    QCOMPARE(probe.frameView().cursor().shape(), Qt::ArrowCursor);
    QVERIFY(QMetaObject::invokeMethod(&hide, "timeout"));  // the two seconds are up
    QCOMPARE(probe.frameView().cursor().shape(), Qt::BlankCursor);
    QTest::mouseMove(&probe.frameView(), QPoint(20, 20));
    QCOMPARE(probe.frameView().cursor().shape(), Qt::ArrowCursor);
    QVERIFY(hide.isActive());  // counting again
  }

  void pauseFreezesTheGameClock() {
    auto game = StartedWindow();
    GameWindowProbe probe(*game);
    double now = 100;
    probe.UseClockSource([&] { return now; });
    probe.RunFrames(1);
    now += 0.04;
    probe.RunFrames(1);
    QCOMPARE(probe.world().loop.factor, 0.04f);
    now += 0.01;
    const float before = probe.Clock();
    game->TogglePause();
    QVERIFY(game->IsPaused());
    QVERIFY(probe.menu().pause->isChecked());
    now += 30;  // a long pause
    QCOMPARE(probe.Clock(), before);
    game->TogglePause();
    QVERIFY(!game->IsPaused());
    now += 0.03;
    probe.RunFrames(1);  // an ordinary step: the time before and after the pause, not the cap
    QCOMPARE(probe.world().loop.factor, 0.04f);
    QCOMPARE(probe.Clock(), before + 0.03f);
  }

  // Pausing stops the frame timer; going on arms it again with the pause
  // the last frame asked for.
  void noFrameRunsWhilePaused() {
    auto game = StartedWindow();
    GameWindowProbe probe(*game);
    QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QApplication::sendEvent(game.get(), &right);
    probe.Tick();
    int pausedSignals = 0;
    connect(game.get(), &GameWindow::PausedChanged, [&](bool paused) { pausedSignals += paused ? 1 : 10; });
    game->SetPaused(true);
    QVERIFY(!probe.FrameDue());
    const float x = probe.world().sprites[0].x;
    QCoreApplication::processEvents();
    QCOMPARE(probe.world().sprites[0].x, x);
    game->SetPaused(false);
    QVERIFY(probe.FrameDue());
    QVERIFY(probe.TimerInterval() <= game::kFirstPauseMs);
    QCOMPARE(pausedSignals, 11);
  }

  void pausedShowsOverTheViewNeverInTheFrame() {
    auto game = StartedWindow();
    GameWindowProbe probe(*game);
    QVERIFY(ShowActive(game.get()));
    probe.RunFrames(3);
    const QImage frame = probe.view().copy();
    const QImage playing = probe.frameView().grab().toImage().convertToFormat(QImage::Format_RGB32);
    game->SetPaused(true);
    const QImage paused = probe.frameView().grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(probe.view(), frame);
    const int zoom = ZoomShown(probe);
    // In the top third, clear of the player and the message pane at the middle.
    const QRect top(100 * zoom, 25 * zoom, 120 * zoom, 16 * zoom);
    const QRect below(0, 67 * zoom, 320 * zoom, 133 * zoom);
    QVERIFY(paused.copy(top) != playing.copy(top));
    QCOMPARE(paused.copy(below), playing.copy(below));
    game->SetPaused(false);
    QCOMPARE(probe.frameView().grab().toImage().convertToFormat(QImage::Format_RGB32), playing);
  }

  void theGamePausesWhileAMenuIsOpenOrTheWindowInactive_data() {
    QTest::addColumn<QString>("what");
    QTest::addColumn<bool>("pauseWhenInactive");
    QTest::addColumn<bool>("paused");
    QTest::newRow("game menu open") << "menu" << true << true;
    QTest::newRow("window inactive") << "inactive" << true << true;
    QTest::newRow("window inactive, Pause When Inactive off") << "inactive" << false << false;
  }
  void theGamePausesWhileAMenuIsOpenOrTheWindowInactive() {
    QFETCH(QString, what);
    QFETCH(bool, pauseWhenInactive);
    QFETCH(bool, paused);
    auto game = StartedWindow({}, pauseWhenInactive);
    GameWindowProbe probe(*game);
    QVERIFY(ShowActive(game.get()));
    QVERIFY(!game->IsPaused());
    QWidget other;
    if (what == "menu") {
      QTest::keyClick(game.get(), Qt::Key_G, Qt::AltModifier);
      QTRY_VERIFY(probe.menu().menu->isVisible());
    } else {
      QVERIFY(ShowActive(&other));
    }
    QCOMPARE(game->IsPaused(), paused);
    QVERIFY(!probe.menu().pause->isChecked());  // not the player's pause
    if (what == "menu")
      QTest::keyClick(probe.menu().menu, Qt::Key_Escape);
    else
      QVERIFY(ShowActive(game.get()));
    QTRY_VERIFY(!game->IsPaused());
  }

  void keysSteerAgainAfterAMenuCloses_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Escape") << "escape";
    QTest::newRow("Escape twice") << "escape twice";
    QTest::newRow("an item chosen") << "item";
    QTest::newRow("closed from outside") << "hide";
  }
  void keysSteerAgainAfterAMenuCloses() {
    QFETCH(QString, how);
    auto game = StartedWindow();
    GameWindowProbe probe(*game);
    QVERIFY(ShowActive(game.get()));
    probe.RunFrames(2);
    QMenu* menu = probe.viewMenu().menu;
    QTest::keyClick(game.get(), Qt::Key_V, Qt::AltModifier);
    QTRY_VERIFY(menu->isVisible());
    if (how.startsWith("escape")) QTest::keyClick(menu, Qt::Key_Escape);
    if (how == "escape twice") QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    if (how == "item") QTest::keyClick(menu, Qt::Key_1);  // the 1x item
    if (how == "hide") menu->hide();
    QTRY_VERIFY(!menu->isVisible());
    // The window's own focus widget, not the menu bar, takes the keys when
    // the window is active. (Offscreen, the closed menu is left the active
    // window, which a real platform does not do, so the test activates ours.)
    QTRY_COMPARE(game->focusWidget(), game.get());
    QVERIFY(ShowActive(game.get()));
    QTRY_COMPARE(QApplication::focusWidget(), game.get());
    QVERIFY(!game->IsPaused());
    // Where the keyboard sends the next key.
    QTest::keyPress(QApplication::focusWidget(), Qt::Key_Right);
    probe.RunFrames(1);
    QCOMPARE(probe.world().sprites[0].vx, 4.0f);
  }

  void everySteeringKeyThroughTheWindow_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<float>("vx");
    QTest::addColumn<bool>("jumps");
    QTest::newRow("Left") << int(Qt::Key_Left) << -4.0f << false;
    QTest::newRow("Right") << int(Qt::Key_Right) << 4.0f << false;
    QTest::newRow("Up") << int(Qt::Key_Up) << 0.0f << true;
    QTest::newRow("Down") << int(Qt::Key_Down) << 0.0f << false;
    QTest::newRow("A") << int(Qt::Key_A) << -4.0f << false;
    QTest::newRow("D") << int(Qt::Key_D) << 4.0f << false;
    QTest::newRow("W (free unless bound)") << int(Qt::Key_W) << 0.0f << false;
    QTest::newRow("Space") << int(Qt::Key_Space) << 0.0f << true;
  }
  void everySteeringKeyThroughTheWindow() {
    QFETCH(int, key);
    QFETCH(float, vx);
    QFETCH(bool, jumps);
    auto game = StartedWindow();
    GameWindowProbe probe(*game);
    QVERIFY(ShowActive(game.get()));
    double now = 0;
    probe.UseClockSource([&] { return now; });
    for (int i = 0; i < 40; ++i, now += 0.04) probe.RunFrames(1);  // landed on the ground
    QVERIFY(probe.world().sprites[0].contacts & game::kContactBelow);
    QTest::keyPress(game.get(), Qt::Key(key));
    probe.RunFrames(1);
    QCOMPARE(probe.world().sprites[0].vx, vx);
    QCOMPARE(probe.world().sprites[0].vy < 0, jumps);
    QTest::keyRelease(game.get(), Qt::Key(key));
    now += 0.04;
    probe.RunFrames(1);
    QCOMPARE(probe.world().sprites[0].vx, 0.0f);
  }

  void newGameAfterGameOverAndRestartLevel() {
    QTemporaryDir folder;
    WriteFile(folder.filePath("fall.lxt"), kFallLevel);
    auto game = StartedWindow(folder.filePath("fall.lxt").toStdString());
    GameWindowProbe probe(*game);
    QVERIFY(ShowActive(game.get()));
    double now = 0;
    probe.UseClockSource([&] { return now; });
    probe.RunFrames(1);
    QTest::keyClick(game.get(), Qt::Key_R, Qt::ControlModifier);  // the first of two lives
    probe.RunFrames(1);  // the command runs at the end of the next frame
    QCOMPARE(probe.world().lives, 1);
    QCOMPARE(probe.world().sprites[0].y, 3.0f);
    const QImage playing = probe.frameView().grab().toImage();
    for (int i = 0; i < 400 && !probe.world().gameOverShown; ++i, now += 0.1)
      probe.InDeathBeat() ? probe.BeatTick() : probe.RunFrames(1);
    QVERIFY(probe.world().gameOverShown);
    probe.RunFrames(1);
    const QImage frame = probe.view().copy();
    const QImage over = probe.frameView().grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int zoom = ZoomShown(probe);
    const QRect hint(0, 150 * zoom, 320 * zoom, 20 * zoom);
    QVERIFY(over.copy(hint) != frame.scaled(over.size()).copy(hint));  // "F2: new game" over the view

    QTest::keyClick(game.get(), Qt::Key_F2);
    probe.RunFrames(1);
    QCOMPARE(probe.world().currentLevel, 0);
    QCOMPARE(probe.world().lives, 2);
    QVERIFY(!probe.world().gameOverShown);
    QCOMPARE(probe.world().customLevel, game::kNoCustomLevel);
    QCOMPARE(probe.world().mapMaxCol, 25);
    probe.RunFrames(1);
    const QImage again = probe.frameView().grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(BelowNotes(again, zoom),
             BelowNotes(probe.view().scaled(again.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation), zoom));
  }

  void padStartPausesAndBackStartsANewGame() {
    QTemporaryDir folder;
    WriteFile(folder.filePath("fall.lxt"), kFallLevel);
    auto game = StartedWindow(folder.filePath("fall.lxt").toStdString());
    GameWindowProbe probe(*game);
    QVERIFY(ShowActive(game.get()));
    probe.RunFrames(1);
    constexpr std::uint32_t kStart = 1u << 6;
    constexpr std::uint32_t kBack = 1u << 4;
    probe.PollPads({{}, kStart, kStart});
    probe.RunFrames(1);
    QVERIFY(game->IsPaused());
    probe.PollPads({{}, kStart, 0});
    probe.RunFrames(1);  // held: no second press
    QVERIFY(game->IsPaused());
    probe.PollPads({{}, kStart, kStart});
    probe.RunFrames(1);
    QVERIFY(!game->IsPaused());
    QTest::keyClick(game.get(), Qt::Key_R, Qt::ControlModifier);
    probe.RunFrames(1);
    QCOMPARE(probe.world().lives, 1);
    probe.PollPads({{}, kBack, kBack});
    probe.RunFrames(1);
    probe.RunFrames(1);
    QCOMPARE(probe.world().lives, 2);
    QCOMPARE(probe.world().currentLevel, 0);
    QCOMPARE(probe.world().customLevel, game::kNoCustomLevel);
  }

  // A level folder plays the same whether named on the command line or
  // chosen from the menu: its levels from the first, a file that is no level
  // left out and said, and the progress kept under the folder's path.
  void playLevelFolderFromTheMenuAsFromTheCommandLine_data() {
    QTest::addColumn<bool>("fromMenu");
    QTest::newRow("command line") << false;
    QTest::newRow("Game > Play Level Folder") << true;
  }
  void playLevelFolderFromTheMenuAsFromTheCommandLine() {
    QFETCH(bool, fromMenu);
    QFile::remove(game_test::Place().SettingsFile());
    QTemporaryDir folder;
    WriteFile(folder.filePath("a.lxt"), kNearTheExit);
    WriteFile(folder.filePath("b.lxt"), kUndecodable);
    auto box = AnswerMessageBox();
    auto game = StartedWindow(fromMenu ? std::string() : folder.path().toStdString());
    GameWindowProbe probe(*game);
    QVERIFY(ShowActive(game.get()));
    if (fromMenu) {
      InsideChooser([&] {
        auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        chooser->setDirectory(folder.path());
        QMetaObject::invokeMethod(chooser, "accept");
      });
      probe.menu().playFolder->trigger();
    }
    QTRY_VERIFY(box->seen);
    QCOMPARE(box->text, QString("Some files of this folder are not levels that can be played: they are left out."));
    QVERIFY2(box->details.contains("b.lxt"), qPrintable(box->details));
    probe.RunFrames(2);
    QCOMPARE(probe.world().folder, 0);
    QCOMPARE(probe.world().currentLevel, 1);
    // Its best time is kept under the folder's path.
    double now = 0;
    probe.UseClockSource([&] { return now; });
    QTest::keyPress(game.get(), Qt::Key_Right);
    for (int f = 0; f < 400 && probe.world().levelsFinished == 0; ++f, now += 0.04) probe.RunFrames(1);
    QTest::keyRelease(game.get(), Qt::Key_Right);
    const game::Progress kept = game::ReadProgress(game::OpenGameSettings(game_test::Place().SettingsFile()));
    QVERIFY(game::FindProgress(kept, QDir(folder.path()).absolutePath().toStdString()));
  }

  void helpMenuShowsTheControlsAndAbout_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QStringList>("says");
    QTest::newRow("Controls") << "&Controls..."
                              << QStringList{"Left", "<b>A</b>", "Right", "<b>D</b>", "Up", "Space",
                                             "<b>P</b>", "F2", "Ctrl+R", "Ctrl+O", "F11", "Alt+Return", "Escape"};
    QTest::newRow("About") << "&About Brindlemark..." << QStringList{"Brindlemark 0.9", "DejaVu", "licence"};
  }
  void helpMenuShowsTheControlsAndAbout() {
    QFETCH(QString, item);
    QFETCH(QStringList, says);
    auto game = StartedWindow();
    GameWindowProbe probe(*game);
    QVERIFY(ShowActive(game.get()));
    QAction* action = nullptr;
    for (QAction* a : probe.helpMenu().menu->actions())
      if (a->text() == item) action = a;
    QVERIFY(action);
    auto box = AnswerMessageBox();
    action->trigger();
    QVERIFY(box->seen);
    for (const QString& word : says) QVERIFY2(box->text.contains(word), qPrintable(word));
    if (item.startsWith("&About")) QVERIFY(box->details.contains("Bitstream Vera"));  // the font's licence
  }

  void settingsPersist_data() {
    QTest::addColumn<QByteArray>("file");  // null: no file
    QTest::addColumn<int>("zoom");         // 0: the default
    QTest::addColumn<bool>("fullScreen");
    QTest::addColumn<bool>("pauseWhenInactive");
    QTest::newRow("no file") << QByteArray() << 0 << false << true;
    QTest::newRow("kept") << QByteArray("[view]\nzoom=1\nfullScreen=true\n[game]\npauseWhenInactive=false\n") << 1
                          << true << false;
    QTest::newRow("out of range") << QByteArray("[view]\nzoom=99\nfullScreen=maybe\n") << 0 << false << true;
    QTest::newRow("damaged") << QByteArray("\x00\xff[view\nzoom=1\n\x01=\n", 16) << 0 << false << true;
  }
  void settingsPersist() {
    QFETCH(QByteArray, file);
    QFETCH(int, zoom);
    QFETCH(bool, fullScreen);
    QFETCH(bool, pauseWhenInactive);
    if (!file.isNull()) {
      QDir().mkpath(QFileInfo(game_test::Place().SettingsFile()).path());
      WriteFile(game_test::Place().SettingsFile(), file);
    }
    {
      auto game = game_test::Place().Make();
      GameWindowProbe probe(*game);
      QCOMPARE(ZoomShown(probe), zoom ? zoom : 2);  // 2: 80% of the test screen
      QCOMPARE(probe.viewMenu().fullScreen->isChecked(), fullScreen);
      QCOMPARE(game->windowState().testFlag(Qt::WindowFullScreen), fullScreen);
      QCOMPARE(probe.menu().pauseWhenInactive->isChecked(), pauseWhenInactive);
      // Changed, and kept for the next start.
      game->SetZoom(zoom == 1 ? 2 : 1);
      probe.viewMenu().fullScreen->trigger();
      probe.menu().pauseWhenInactive->trigger();
    }
    auto next = game_test::Place().Make();
    GameWindowProbe probe(*next);
    QCOMPARE(ZoomShown(probe), zoom == 1 ? 2 : 1);
    QCOMPARE(probe.viewMenu().fullScreen->isChecked(), !fullScreen);
    QCOMPARE(probe.menu().pauseWhenInactive->isChecked(), !pauseWhenInactive);
  }

 private:
  QTemporaryDir settingsFolder_;
};

QTEST_MAIN(GameWindowTest)
#include "tst_game_window.moc"
