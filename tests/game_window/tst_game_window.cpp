// The game window: caption, size and menu; the menu's access keys and
// shortcut; Infinite Lives; Load Level with the chooser answered by the test;
// the frame loop held by the chooser; closing at any moment; the arrow keys
// as the frames poll them; and the level named on the command line.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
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
#include <memory>

#include "support/answer_file_dialog.h"
#include "game/game_window.h"
#include "game_window_probe.h"
#include "view_checks.h"

using dialogs::AnswerFileDialog;
using game::Form1;
using game::GameWindowProbe;

namespace {

// A level with ground under columns 10 to 14 only: the player starts at (3, 3) and falls.
const QByteArray kFallLevel = "020008Z8Z8Z8Z8Z8T8E4E8 ";
const QByteArray kUndecodable = "005005Y8";  // no space after the tiles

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

// A window whose game started at once, without the start timer. Pause When
// Inactive is off unless asked for: the offscreen platform leaves no window
// active after a menu or dialog closes, which a window manager would not.
std::unique_ptr<Form1> StartedWindow(const std::string& commandLine = {}, bool pauseWhenInactive = false) {
  auto form = std::make_unique<Form1>(commandLine);
  GameWindowProbe probe(*form);
  if (!pauseWhenInactive) probe.menu().pauseWhenInactive->trigger();
  probe.RunFrames(0);
  return form;
}

QStringList Texts(const QList<QAction*>& actions) {
  QStringList texts;
  for (const QAction* a : actions) texts << a->text();
  return texts;
}

// The zoom checked in the View menu.
int ZoomShown(GameWindowProbe& probe) {
  const std::vector<QAction*>& zooms = probe.viewMenu().zooms;
  for (std::size_t i = 0; i < zooms.size(); ++i)
    if (zooms[i]->isChecked()) return static_cast<int>(i) + 1;
  return 0;
}

struct SeenMessage {
  bool seen = false;
  QString text;
  QString details;
};

void PollMessageBox(std::weak_ptr<SeenMessage> record, int pollsLeft) {
  QTimer::singleShot(10, [=] {
    auto seen = record.lock();
    if (!seen) return;
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      *seen = {true, box->text(), box->detailedText()};
      box->button(QMessageBox::Ok)->click();
    } else if (pollsLeft > 0) {
      PollMessageBox(record, pollsLeft - 1);
    }
  });
}

// Presses OK in the next message box, from inside its loop, while the test
// keeps the record.
std::shared_ptr<SeenMessage> AnswerMessageBox() {
  auto seen = std::make_shared<SeenMessage>();
  PollMessageBox(seen, 500);
  return seen;
}

// What a failed or cancelled load must leave as it was.
struct World {
  std::int16_t currentLevel;
  std::string customLevel;
  std::int16_t mapMaxCol;
  std::vector<std::uint8_t> cells;
  std::int16_t lastSprite;
  bool operator==(const World&) const = default;
};
World WorldOf(const game::State& g) { return {g.currentLevel, g.customLevel, g.mapMaxCol, g.MapCells, g.lastSprite}; }

}  // namespace

class GameWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // Each test starts from no settings file, in a folder of this run's own.
  void initTestCase() {
    QVERIFY(settingsFolder_.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settingsFolder_.path()));
  }
  void init() { QFile::remove(game::GameSettingsFile()); }

  void windowHasItsCaptionSizeAndMenu() {
    auto form = StartedWindow({}, true);
    QVERIFY(ShowActive(form.get()));
    GameWindowProbe probe(*form);
    QCOMPARE(form->windowTitle(), QString("Brindlemark"));
    const int zoom = ZoomShown(probe);
    QCOMPARE(form->centralWidget()->geometry().size(), QSize(320 * zoom, 200 * zoom));
    QCOMPARE(form->minimumSize(), form->maximumSize());
    QVERIFY(!(form->windowFlags() & (Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint)));
    QCOMPARE(Texts(form->menuBar()->actions()), (QStringList{"&Game", "&View", "&Help"}));
    const QList<QAction*> items = probe.menu().MenGame->actions();
    QCOMPARE(Texts(items), (QStringList{"&Infinite Lives", "L&oad Level...", "", "&New Game", "&Restart Level", "",
                                        "&Pause", "Pause &When Inactive", "&Sound", "&Volume"}));
    QCOMPARE(items[1]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
    QVERIFY(!items[0]->isChecked());
    QVERIFY(!probe.menu().pause->isChecked());
    QVERIFY(probe.menu().pauseWhenInactive->isChecked());
    QCOMPARE(Texts(probe.viewMenu().menu->actions()),
             (QStringList{"Zoom &In", "Zoom &Out", "", "&1x", "&2x", "", "&Full Screen"}));
    QCOMPARE(Texts(probe.helpMenu().menu->actions()), (QStringList{"&Controls...", "&About Brindlemark..."}));
  }

  void infiniteLivesByAccessKeysCannotBeUndone() {
    QTemporaryDir folder;
    WriteFile(folder.filePath("sky.lxt"), kFallLevel);  // nothing behind the lives row
    auto form = StartedWindow(folder.filePath("sky.lxt").toStdString());
    QVERIFY(ShowActive(form.get()));
    QTest::keyClick(form.get(), Qt::Key_G, Qt::AltModifier);
    QTRY_VERIFY(GameWindowProbe(*form).menu().MenGame->isVisible());
    QTest::keyClick(GameWindowProbe(*form).menu().MenGame, Qt::Key_I);
    QVERIFY(GameWindowProbe(*form).state().infiniteLives);
    QAction* item = GameWindowProbe(*form).menu().GMLives;
    QVERIFY(item->isChecked());
    QVERIFY(!item->isEnabled());
    item->trigger();  // disabled: nothing happens
    QVERIFY(item->isChecked());

    GameWindowProbe(*form).RunFrames(1);
    const QImage& view = GameWindowProbe(*form).view();
    const QRect text = view_checks::Bounds(view.copy(0, 180, 80, 20), qRgb(0, 0, 0));
    QVERIFY(text.width() > 30);  // "Infinite" in black instead of the icons
    for (int y = 180; y < 200; ++y)
      for (int x = 0; x < 80; ++x) {
        const QRgb pixel = view.pixel(x, y) | 0xff000000u;
        QVERIFY(pixel == qRgb(0, 0, 0) || pixel == pictures::kSkyColour);
      }
  }

  void loadLevelAccessKeyOpensTheChooser() {
    auto form = StartedWindow();
    QVERIFY(ShowActive(form.get()));
    auto chooser = AnswerFileDialog(QString());
    QTest::keyClick(form.get(), Qt::Key_G, Qt::AltModifier);
    QTRY_VERIFY(GameWindowProbe(*form).menu().MenGame->isVisible());
    QTest::keyClick(GameWindowProbe(*form).menu().MenGame, Qt::Key_O);
    QTRY_VERIFY(chooser->seen);
  }

  void loadLevel_data() {
    QTest::addColumn<QString>("answer");  // a file name in the current folder, or empty to cancel
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("loads");
    QTest::addColumn<bool>("message");
    QTest::newRow("a good file") << "level one.lxt" << kFallLevel << true << false;
    QTest::newRow("one character: a name in the folder") << "x" << kFallLevel << true << false;
    QTest::newRow("cancelled") << "" << QByteArray() << false << false;
    QTest::newRow("does not decode") << "broken.lxt" << kUndecodable << false << true;
    QTest::newRow("no such file") << "absent.lxt" << QByteArray() << false << true;
  }
  void loadLevel() {
    QFETCH(QString, answer);
    QFETCH(QByteArray, content);
    QFETCH(bool, loads);
    QFETCH(bool, message);
    QTemporaryDir folder;
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(folder.path()));
    if (!content.isNull()) WriteFile(folder.filePath(answer), content);

    auto form = StartedWindow();
    GameWindowProbe(*form).RunFrames(1);
    QVERIFY(ShowActive(form.get()));
    const World old = WorldOf(GameWindowProbe(*form).state());
    const std::int16_t lives = GameWindowProbe(*form).state().lives;
    auto chooser = AnswerFileDialog(answer);
    auto box = AnswerMessageBox();
    QTest::keyClick(form.get(), Qt::Key_O, Qt::ControlModifier);
    QDir::setCurrent(before);

    QVERIFY(chooser->seen);
    QCOMPARE(chooser->title, QString("Select File to Load"));
    QVERIFY(!chooser->saveStyle);
    QCOMPARE(chooser->nameFilters, QStringList{"Level Files (*.lxt)"});
    QCOMPARE(chooser->defaultSuffix, QString());
    QCOMPARE(QDir(chooser->folder).canonicalPath(), QDir(folder.path()).canonicalPath());
    QCOMPARE(box->seen, message);
    if (message) QVERIFY2(box->text.contains(answer), qPrintable(box->text));
    if (loads) {
      QCOMPARE(GameWindowProbe(*form).state().currentLevel, 1);
      QCOMPARE(GameWindowProbe(*form).state().customLevel, content.toStdString());
      QCOMPARE(GameWindowProbe(*form).state().mapMaxCol, 19);
    } else {
      QVERIFY(WorldOf(GameWindowProbe(*form).state()) == old);
    }
    QCOMPARE(GameWindowProbe(*form).state().lives, lives);
  }

  void chooserHoldsTheLoopAndTheNextFrameGetsTheCappedStep() {
    auto form = StartedWindow();
    GameWindowProbe(*form).RunFrames(2);
    QVERIFY(GameWindowProbe(*form).state().factor < 0.2f);
    std::shared_ptr<dialogs::SeenFileDialog> chooser;
    // Load Level runs in the next frame's event step; the chooser stays open for 400 ms.
    QTimer::singleShot(0, form.get(), [&] { GameWindowProbe(*form).menu().GMLoad->trigger(); });
    QTimer::singleShot(400, [&] { chooser = AnswerFileDialog(QString()); });
    QElapsedTimer frame;
    frame.start();
    GameWindowProbe(*form).RunFrames(1);
    QVERIFY(frame.elapsed() >= 400);
    QTRY_VERIFY(chooser && chooser->seen);
    QCOMPARE(GameWindowProbe(*form).state().factor, 0.25f);
  }

  void closingEndsTheGameAtOnce_data() {
    QTest::addColumn<int>("closeAfterMs");
    QTest::addColumn<bool>("withChooser");
    QTest::addColumn<bool>("started");
    QTest::addColumn<bool>("paused");
    QTest::newRow("before the first frame") << 0 << false << false << false;
    QTest::newRow("while the frames run") << 800 << false << true << false;
    QTest::newRow("while the chooser is open") << 700 << true << true << false;
    QTest::newRow("while paused") << 800 << false << true << true;
  }
  void closingEndsTheGameAtOnce() {
    QFETCH(int, closeAfterMs);
    QFETCH(bool, withChooser);
    QFETCH(bool, started);
    QFETCH(bool, paused);
    Form1 form({});
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    if (paused) QTimer::singleShot(closeAfterMs - 200, &form, [&] { form.SetPaused(true); });
    bool chooserSeen = false;
    QTimer::singleShot(closeAfterMs, &form, [&] {
      if (!withChooser) return void(form.close());
      // Inside the running loop: open the chooser, and close the window from inside it.
      QTimer::singleShot(100, [&] {
        chooserSeen = qobject_cast<QFileDialog*>(QApplication::activeModalWidget()) != nullptr;
        form.close();
      });
      GameWindowProbe(form).menu().GMLoad->trigger();
    });
    QElapsedTimer waited;
    waited.start();
    QTest::qWait(1500);  // the loop runs inside; it must have ended for the wait to end
    QVERIFY(waited.elapsed() < 3000);
    QVERIFY(!form.isVisible());
    QCOMPARE(GameWindowProbe(form).menu().pause->isChecked(), paused);  // closed from inside the pause
    QVERIFY(!GameWindowProbe(form).state().running);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(GameWindowProbe(form).state().lives, started ? 2 : 0);  // set when the game starts
    QCOMPARE(chooserSeen, withChooser);
    QCOMPARE(GameWindowProbe(form).state().currentLevel, 0);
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
    auto form = StartedWindow();  // the focus goes to another window, and the game goes on
    QVERIFY(ShowActive(form.get()));
    QTRY_COMPARE(QApplication::focusWidget(), form.get());  // the window itself takes the keys
    QWidget other;
    QList<float> seen;
    auto key = [&](QEvent::Type type, bool autoRepeat) {
      QKeyEvent event(type, Qt::Key_Right, Qt::NoModifier, QString(), autoRepeat);
      QApplication::sendEvent(form.get(), &event);
    };
    for (const QString& e : events.split(' ')) {
      if (e == "R") key(QEvent::KeyPress, false);
      if (e == "r") key(QEvent::KeyRelease, false);
      if (e == "a") key(QEvent::KeyRelease, true);
      if (e == "b") key(QEvent::KeyPress, true);
      if (e == "X") QVERIFY(ShowActive(&other));
      if (e == "F") {
        GameWindowProbe(*form).RunFrames(1);
        seen << GameWindowProbe(*form).state().Sprites[0].vx;
      }
    }
    QCOMPARE(seen, vx);
  }

  void commandLineLevelIsTheCustomLevel() {
    QTemporaryDir folder;
    const QString path = folder.filePath("my level.lxt");
    WriteFile(path, kFallLevel);
    auto form = StartedWindow(path.toStdString());
    QCOMPARE(GameWindowProbe(*form).state().currentLevel, 1);
    QCOMPARE(GameWindowProbe(*form).state().mapMaxCol, 19);
    QCOMPARE(GameWindowProbe(*form).state().customLevel, kFallLevel.toStdString());
  }

  // A pipe named as a level file would hold the game for ever, on the command
  // line before the window shows, in Load Level inside the menu command.
  void aPipeAsALevelFileIsRefusedAtOnce() {
    QTemporaryDir folder;
    const QString pipe = folder.filePath("pipe.lxt");
    QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    auto form = StartedWindow(QFile::encodeName(pipe).toStdString());
    GameWindowProbe probe(*form);
    QCOMPARE(probe.state().currentLevel, 0);
    QCOMPARE(probe.state().mapMaxCol, 25);  // level 0

    probe.RunFrames(1);
    QVERIFY(ShowActive(form.get()));
    const World old = WorldOf(probe.state());
    auto chooser = AnswerFileDialog(pipe);
    auto box = AnswerMessageBox();
    QTest::keyClick(form.get(), Qt::Key_O, Qt::ControlModifier);
    QVERIFY(chooser->seen);
    QVERIFY(box->seen);
    QVERIFY2(box->text.contains("not a regular file"), qPrintable(box->text));
    QVERIFY(WorldOf(probe.state()) == old);
  }

  void commandLineFailureStartsLevelZeroAndSaysWhyOnStandardError() {
    QTemporaryDir folder;
    auto form = StartedWindow(folder.filePath("no such.lxt").toStdString());
    QCOMPARE(GameWindowProbe(*form).state().currentLevel, 0);
    QVERIFY(GameWindowProbe(*form).state().customLevel.empty());
    QCOMPARE(GameWindowProbe(*form).state().mapMaxCol, 25);  // level 0

    // The program joins its arguments with single spaces into one path.
    QProcess game;
    game.start(BRINDLEMARK_PATH, {folder.filePath("no"), "such", "file.lxt"});
    QVERIFY(game.waitForStarted());
    QByteArray err;
    const QByteArray joined = QFile::encodeName(folder.filePath("no such file.lxt"));
    QTRY_VERIFY_WITH_TIMEOUT((err += game.readAllStandardError()).contains(joined), 10000);
    QVERIFY(err.contains("brindlemark: "));
    game.kill();
    game.waitForFinished();
  }
  void shortcutsRunTheirMenuItems_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("item");
    QTest::newRow("P") << int(Qt::Key_P) << int(Qt::NoModifier) << "&Pause";
    QTest::newRow("F2") << int(Qt::Key_F2) << int(Qt::NoModifier) << "&New Game";
    QTest::newRow("Ctrl+R") << int(Qt::Key_R) << int(Qt::ControlModifier) << "&Restart Level";
    QTest::newRow("Ctrl++") << int(Qt::Key_Plus) << int(Qt::ControlModifier) << "Zoom &In";
    QTest::newRow("Ctrl+=") << int(Qt::Key_Equal) << int(Qt::ControlModifier) << "Zoom &In";
    QTest::newRow("Ctrl+-") << int(Qt::Key_Minus) << int(Qt::ControlModifier) << "Zoom &Out";
    QTest::newRow("F11") << int(Qt::Key_F11) << int(Qt::NoModifier) << "&Full Screen";
    QTest::newRow("Alt+Enter") << int(Qt::Key_Return) << int(Qt::AltModifier) << "&Full Screen";
  }
  void shortcutsRunTheirMenuItems() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, item);
    auto form = StartedWindow();
    GameWindowProbe probe(*form);
    QVERIFY(ShowActive(form.get()));
    if (key == Qt::Key_Minus) form->SetZoom(2);  // each zoom item is enabled only with room to move
    if (key == Qt::Key_Plus || key == Qt::Key_Equal) form->SetZoom(1);
    QAction* action = nullptr;
    for (QMenu* menu : {probe.menu().MenGame, probe.viewMenu().menu})
      for (QAction* a : menu->actions())
        if (a->text() == item) action = a;
    QVERIFY(action);
    int triggered = 0;
    connect(action, &QAction::triggered, [&] { ++triggered; });
    QTest::keyClick(form.get(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(triggered, 1);
  }

  void zoomResizesTheWindowAndShowsWholeSquares() {
    auto form = StartedWindow();
    GameWindowProbe probe(*form);
    QVERIFY(ShowActive(form.get()));
    probe.RunFrames(3);
    for (int zoom : {1, 2}) {
      probe.viewMenu().zooms[static_cast<std::size_t>(zoom - 1)]->trigger();
      QCOMPARE(ZoomShown(probe), zoom);
      QCOMPARE(probe.viewMenu().zoomIn->isEnabled(), zoom < 2);
      QCOMPARE(probe.viewMenu().zoomOut->isEnabled(), zoom > 1);
      QTRY_COMPARE(form->centralWidget()->size(), QSize(320 * zoom, 200 * zoom));
      const QImage shown = probe.frameView().grab().toImage().convertToFormat(QImage::Format_RGB32);
      QCOMPARE(shown.size(), QSize(320 * zoom, 200 * zoom));
      QCOMPARE(shown, probe.view().scaled(320 * zoom, 200 * zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    }
  }

  void fullScreenFillsTheScreenOnBlackAndEscapeLeavesIt() {
    auto form = StartedWindow();
    GameWindowProbe probe(*form);
    QVERIFY(ShowActive(form.get()));
    probe.RunFrames(3);
    form->SetZoom(1);
    QTest::keyClick(form.get(), Qt::Key_F11);
    QVERIFY(form->isFullScreen());
    QVERIFY(probe.viewMenu().fullScreen->isChecked());
    QVERIFY(form->menuBar()->isVisible());  // Alt still opens the menus
    const QSize area = form->screen()->geometry().size() - QSize(0, form->menuBar()->height());
    QTRY_COMPARE(probe.frameView().size(), area);
    const QImage shown = probe.frameView().grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int zoom = std::min(area.width() / 320, area.height() / 200);
    const QRect at((area.width() - 320 * zoom) / 2, (area.height() - 200 * zoom) / 2, 320 * zoom, 200 * zoom);
    QCOMPARE(shown.copy(at), probe.view().scaled(at.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
    for (const QPoint corner : {QPoint(0, 0), QPoint(area.width() - 1, area.height() - 1)})
      QCOMPARE(shown.pixel(corner), qRgb(0, 0, 0));

    QTest::keyClick(form.get(), Qt::Key_Escape);
    QVERIFY(!form->isFullScreen());
    QVERIFY(!probe.viewMenu().fullScreen->isChecked());
    QTRY_COMPARE(form->centralWidget()->size(), QSize(320, 200));
    QCOMPARE(form->minimumSize(), form->maximumSize());
  }

  void pointerHidesAfterTwoStillSecondsInFullScreen() {
    auto form = StartedWindow();
    GameWindowProbe probe(*form);
    QVERIFY(ShowActive(form.get()));
    QTest::mouseMove(&probe.frameView(), QPoint(5, 5));
    QTest::qWait(2300);
    QCOMPARE(probe.frameView().cursor().shape(), Qt::ArrowCursor);  // in a window it stays
    form->SetFullScreen(true);
    QTest::mouseMove(&probe.frameView(), QPoint(10, 10));
    QTest::qWait(1500);
    QCOMPARE(probe.frameView().cursor().shape(), Qt::ArrowCursor);
    QTRY_COMPARE_WITH_TIMEOUT(probe.frameView().cursor().shape(), Qt::BlankCursor, 2000);
    QTest::mouseMove(&probe.frameView(), QPoint(20, 20));
    QCOMPARE(probe.frameView().cursor().shape(), Qt::ArrowCursor);
  }

  void pauseFreezesTheGameClock() {
    auto form = StartedWindow();
    GameWindowProbe probe(*form);
    double now = 100;
    probe.UseClockSource([&] { return now; });
    probe.RunFrames(1);
    now += 0.04;
    probe.RunFrames(1);
    QCOMPARE(probe.state().factor, 0.04f);
    now += 0.01;
    const float before = probe.Clock();
    form->TogglePause();
    QVERIFY(form->IsPaused());
    QVERIFY(probe.menu().pause->isChecked());
    now += 30;  // a long pause
    QCOMPARE(probe.Clock(), before);
    form->TogglePause();
    QVERIFY(!form->IsPaused());
    now += 0.03;
    probe.RunFrames(1);  // an ordinary step: the time before and after the pause, not the cap
    QCOMPARE(probe.state().factor, 0.04f);
    QCOMPARE(probe.Clock(), before + 0.03f);
  }

  void noFrameRunsWhilePaused() {
    auto form = StartedWindow();
    GameWindowProbe probe(*form);
    QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QApplication::sendEvent(form.get(), &right);
    probe.RunFrames(5);
    float xPaused = 0;
    float xLater = 0;
    int pausedSignals = 0;
    connect(form.get(), &Form1::PausedChanged, [&](bool paused) { pausedSignals += paused ? 1 : 10; });
    // The pause starts in the next frame's events; the frame is held there until it ends.
    QTimer::singleShot(0, form.get(), [&] { form->SetPaused(true); });
    QTimer::singleShot(100, form.get(), [&] { xPaused = probe.state().Sprites[0].x; });
    QTimer::singleShot(400, form.get(), [&] {
      xLater = probe.state().Sprites[0].x;
      form->SetPaused(false);
    });
    QElapsedTimer held;
    held.start();
    probe.RunFrames(2);
    QVERIFY(held.elapsed() >= 400);
    QCOMPARE(xLater, xPaused);
    QCOMPARE(pausedSignals, 11);
    QVERIFY(probe.state().factor < 0.2f);  // the walk goes on at an ordinary step
  }

  void pausedShowsOverTheViewNeverInTheFrame() {
    auto form = StartedWindow();
    GameWindowProbe probe(*form);
    QVERIFY(ShowActive(form.get()));
    probe.RunFrames(3);
    const QImage frame = probe.view().copy();
    const QImage playing = probe.frameView().grab().toImage().convertToFormat(QImage::Format_RGB32);
    form->SetPaused(true);
    const QImage paused = probe.frameView().grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(probe.view(), frame);
    const int zoom = ZoomShown(probe);
    const QRect middle(120 * zoom, 90 * zoom, 80 * zoom, 20 * zoom);
    QVERIFY(paused.copy(middle) != playing.copy(middle));
    QCOMPARE(paused.copy(0, 0, 320 * zoom, 60 * zoom), playing.copy(0, 0, 320 * zoom, 60 * zoom));
    form->SetPaused(false);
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
    auto form = StartedWindow({}, pauseWhenInactive);
    GameWindowProbe probe(*form);
    QVERIFY(ShowActive(form.get()));
    QVERIFY(!form->IsPaused());
    QWidget other;
    if (what == "menu") {
      QTest::keyClick(form.get(), Qt::Key_G, Qt::AltModifier);
      QTRY_VERIFY(probe.menu().MenGame->isVisible());
    } else {
      QVERIFY(ShowActive(&other));
    }
    QCOMPARE(form->IsPaused(), paused);
    QVERIFY(!probe.menu().pause->isChecked());  // not the player's pause
    if (what == "menu")
      QTest::keyClick(probe.menu().MenGame, Qt::Key_Escape);
    else
      QVERIFY(ShowActive(form.get()));
    QTRY_VERIFY(!form->IsPaused());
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
    auto form = StartedWindow();
    GameWindowProbe probe(*form);
    QVERIFY(ShowActive(form.get()));
    probe.RunFrames(2);
    QMenu* menu = probe.viewMenu().menu;
    QTest::keyClick(form.get(), Qt::Key_V, Qt::AltModifier);
    QTRY_VERIFY(menu->isVisible());
    if (how.startsWith("escape")) QTest::keyClick(menu, Qt::Key_Escape);
    if (how == "escape twice") QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    if (how == "item") QTest::keyClick(menu, Qt::Key_1);  // the 1x item
    if (how == "hide") menu->hide();
    QTRY_VERIFY(!menu->isVisible());
    // The window's own focus widget, not the menu bar, takes the keys when
    // the window is active. (Offscreen, the closed menu is left the active
    // window, which a real platform does not do, so the test activates ours.)
    QTRY_COMPARE(form->focusWidget(), form.get());
    QVERIFY(ShowActive(form.get()));
    QTRY_COMPARE(QApplication::focusWidget(), form.get());
    QVERIFY(!form->IsPaused());
    // Where the keyboard sends the next key.
    QTest::keyPress(QApplication::focusWidget(), Qt::Key_Right);
    probe.RunFrames(1);
    QCOMPARE(probe.state().Sprites[0].vx, 4.0f);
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
    QTest::newRow("W") << int(Qt::Key_W) << 0.0f << true;
    QTest::newRow("Space") << int(Qt::Key_Space) << 0.0f << true;
  }
  void everySteeringKeyThroughTheWindow() {
    QFETCH(int, key);
    QFETCH(float, vx);
    QFETCH(bool, jumps);
    auto form = StartedWindow();
    GameWindowProbe probe(*form);
    QVERIFY(ShowActive(form.get()));
    double now = 0;
    probe.UseClockSource([&] { return now; });
    for (int i = 0; i < 40; ++i, now += 0.04) probe.RunFrames(1);  // landed on the ground
    QVERIFY(probe.state().Sprites[0].contacts & game::kContactBelow);
    QTest::keyPress(form.get(), Qt::Key(key));
    probe.RunFrames(1);
    QCOMPARE(probe.state().Sprites[0].vx, vx);
    QCOMPARE(probe.state().Sprites[0].vy < 0, jumps);
    QTest::keyRelease(form.get(), Qt::Key(key));
    now += 0.04;
    probe.RunFrames(1);
    QCOMPARE(probe.state().Sprites[0].vx, 0.0f);
  }

  void newGameAfterGameOverAndRestartLevel() {
    QTemporaryDir folder;
    WriteFile(folder.filePath("fall.lxt"), kFallLevel);
    auto form = StartedWindow(folder.filePath("fall.lxt").toStdString());
    GameWindowProbe probe(*form);
    QVERIFY(ShowActive(form.get()));
    double now = 0;
    probe.UseClockSource([&] { return now; });
    probe.RunFrames(1);
    QTest::keyClick(form.get(), Qt::Key_R, Qt::ControlModifier);  // the first of two lives
    QCOMPARE(probe.state().lives, 1);
    QCOMPARE(probe.state().Sprites[0].y, 3.0f);
    const QImage playing = probe.frameView().grab().toImage();
    for (int i = 0; i < 400 && !probe.state().gameOverShown; ++i, now += 0.1) probe.RunFrames(1);
    QVERIFY(probe.state().gameOverShown);
    probe.RunFrames(1);
    const QImage frame = probe.view().copy();
    const QImage over = probe.frameView().grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int zoom = ZoomShown(probe);
    const QRect hint(0, 150 * zoom, 320 * zoom, 20 * zoom);
    QVERIFY(over.copy(hint) != frame.scaled(over.size()).copy(hint));  // "F2: new game" over the view

    QTest::keyClick(form.get(), Qt::Key_F2);
    QCOMPARE(probe.state().currentLevel, 0);
    QCOMPARE(probe.state().lives, 2);
    QVERIFY(!probe.state().gameOverShown);
    QVERIFY(probe.state().customLevel.empty());
    QCOMPARE(probe.state().mapMaxCol, 25);
    probe.RunFrames(1);
    const QImage again = probe.frameView().grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(again, probe.view().scaled(again.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
  }

  void padStartPausesAndBackStartsANewGame() {
    QTemporaryDir folder;
    WriteFile(folder.filePath("fall.lxt"), kFallLevel);
    auto form = StartedWindow(folder.filePath("fall.lxt").toStdString());
    GameWindowProbe probe(*form);
    QVERIFY(ShowActive(form.get()));
    probe.RunFrames(1);
    probe.PadStart();
    QVERIFY(form->IsPaused());
    probe.PadStart();
    QVERIFY(!form->IsPaused());
    QTest::keyClick(form.get(), Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(probe.state().lives, 1);
    probe.PadBack();
    QCOMPARE(probe.state().lives, 2);
    QCOMPARE(probe.state().currentLevel, 0);
    QVERIFY(probe.state().customLevel.empty());
  }

  void helpMenuShowsTheControlsAndAbout_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QStringList>("says");
    QTest::newRow("Controls") << "&Controls..."
                              << QStringList{"Left", "<b>A</b>", "Right", "<b>D</b>", "Up", "<b>W</b>", "Space",
                                             "<b>P</b>", "F2", "Ctrl+R", "Ctrl+O", "F11", "Alt+Enter", "Escape"};
    QTest::newRow("About") << "&About Brindlemark..." << QStringList{"Brindlemark 0.9", "DejaVu", "licence"};
  }
  void helpMenuShowsTheControlsAndAbout() {
    QFETCH(QString, item);
    QFETCH(QStringList, says);
    auto form = StartedWindow();
    GameWindowProbe probe(*form);
    QVERIFY(ShowActive(form.get()));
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
      QDir().mkpath(QFileInfo(game::GameSettingsFile()).path());
      WriteFile(game::GameSettingsFile(), file);
    }
    {
      Form1 form({});
      GameWindowProbe probe(form);
      QCOMPARE(ZoomShown(probe), zoom ? zoom : 2);  // 2: 80% of the test screen
      QCOMPARE(probe.viewMenu().fullScreen->isChecked(), fullScreen);
      QCOMPARE(form.windowState().testFlag(Qt::WindowFullScreen), fullScreen);
      QCOMPARE(probe.menu().pauseWhenInactive->isChecked(), pauseWhenInactive);
      // Changed, and kept for the next start.
      form.SetZoom(zoom == 1 ? 2 : 1);
      probe.viewMenu().fullScreen->trigger();
      probe.menu().pauseWhenInactive->trigger();
    }
    Form1 next({});
    GameWindowProbe probe(next);
    QCOMPARE(ZoomShown(probe), zoom == 1 ? 2 : 1);
    QCOMPARE(probe.viewMenu().fullScreen->isChecked(), !fullScreen);
    QCOMPARE(probe.menu().pauseWhenInactive->isChecked(), !pauseWhenInactive);
  }

 private:
  QTemporaryDir settingsFolder_;
};

QTEST_MAIN(GameWindowTest)
#include "tst_game_window.moc"
