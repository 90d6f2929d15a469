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
#include <QTemporaryDir>
#include <sys/stat.h>
#include <QTest>
#include <QTimer>
#include <memory>

#include "support/answer_file_dialog.h"
#include "game/game_window.h"
#include "view_checks.h"

using dialogs::AnswerFileDialog;
using game::Form1;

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

// A window whose game started at once, without the start timer.
std::unique_ptr<Form1> StartedWindow(const std::string& commandLine = {}) {
  auto form = std::make_unique<Form1>(commandLine);
  form->RunFrames(0);
  return form;
}

struct SeenMessage {
  bool seen = false;
  QString text;
};

void PollMessageBox(std::weak_ptr<SeenMessage> record, int pollsLeft) {
  QTimer::singleShot(10, [=] {
    auto seen = record.lock();
    if (!seen) return;
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      *seen = {true, box->text()};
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
  void windowHasItsCaptionSizeAndMenu() {
    auto form = StartedWindow();
    QVERIFY(ShowActive(form.get()));
    QCOMPARE(form->windowTitle(), QString("Brindlemark"));
    QCOMPARE(form->centralWidget()->geometry().size(), QSize(320, 200));
    QCOMPARE(form->minimumSize(), form->maximumSize());
    QVERIFY(!(form->windowFlags() & (Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint)));
    const QList<QAction*> menus = form->menuBar()->actions();
    QCOMPARE(menus.size(), 1);
    QCOMPARE(menus[0]->text(), QString("&Game"));
    const QList<QAction*> items = form->menu().MenGame->actions();
    QCOMPARE(items.size(), 2);
    QCOMPARE(items[0]->text(), QString("&Infinite Lives"));
    QCOMPARE(items[1]->text(), QString("L&oad Level..."));
    QCOMPARE(items[1]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
    QVERIFY(!items[0]->isChecked());
  }

  void infiniteLivesByAccessKeysCannotBeUndone() {
    QTemporaryDir folder;
    WriteFile(folder.filePath("sky.lxt"), kFallLevel);  // nothing behind the lives row
    auto form = StartedWindow(folder.filePath("sky.lxt").toStdString());
    QVERIFY(ShowActive(form.get()));
    QTest::keyClick(form.get(), Qt::Key_G, Qt::AltModifier);
    QTRY_VERIFY(form->menu().MenGame->isVisible());
    QTest::keyClick(form->menu().MenGame, Qt::Key_I);
    QVERIFY(form->state().infiniteLives);
    QAction* item = form->menu().GMLives;
    QVERIFY(item->isChecked());
    QVERIFY(!item->isEnabled());
    item->trigger();  // disabled: nothing happens
    QVERIFY(item->isChecked());

    form->RunFrames(1);
    const QImage& view = form->view();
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
    QTRY_VERIFY(form->menu().MenGame->isVisible());
    QTest::keyClick(form->menu().MenGame, Qt::Key_O);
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
    form->RunFrames(1);
    QVERIFY(ShowActive(form.get()));
    const World old = WorldOf(form->state());
    const std::int16_t lives = form->state().lives;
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
      QCOMPARE(form->state().currentLevel, 1);
      QCOMPARE(form->state().customLevel, content.toStdString());
      QCOMPARE(form->state().mapMaxCol, 19);
    } else {
      QVERIFY(WorldOf(form->state()) == old);
    }
    QCOMPARE(form->state().lives, lives);
  }

  void chooserHoldsTheLoopAndTheNextFrameGetsTheCappedStep() {
    auto form = StartedWindow();
    form->RunFrames(2);
    QVERIFY(form->state().factor < 0.2f);
    std::shared_ptr<dialogs::SeenFileDialog> chooser;
    // Load Level runs in the next frame's event step; the chooser stays open for 400 ms.
    QTimer::singleShot(0, form.get(), [&] { form->menu().GMLoad->trigger(); });
    QTimer::singleShot(400, [&] { chooser = AnswerFileDialog(QString()); });
    QElapsedTimer frame;
    frame.start();
    form->RunFrames(1);
    QVERIFY(frame.elapsed() >= 400);
    QTRY_VERIFY(chooser && chooser->seen);
    QCOMPARE(form->state().factor, 0.25f);
  }

  void closingEndsTheGameAtOnce_data() {
    QTest::addColumn<int>("closeAfterMs");
    QTest::addColumn<bool>("withChooser");
    QTest::addColumn<bool>("started");
    QTest::newRow("before the first frame") << 0 << false << false;
    QTest::newRow("while the frames run") << 800 << false << true;
    QTest::newRow("while the chooser is open") << 700 << true << true;
  }
  void closingEndsTheGameAtOnce() {
    QFETCH(int, closeAfterMs);
    QFETCH(bool, withChooser);
    QFETCH(bool, started);
    Form1 form({});
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    bool chooserSeen = false;
    QTimer::singleShot(closeAfterMs, &form, [&] {
      if (!withChooser) return void(form.close());
      // Inside the running loop: open the chooser, and close the window from inside it.
      QTimer::singleShot(100, [&] {
        chooserSeen = qobject_cast<QFileDialog*>(QApplication::activeModalWidget()) != nullptr;
        form.close();
      });
      form.menu().GMLoad->trigger();
    });
    QElapsedTimer waited;
    waited.start();
    QTest::qWait(1500);  // the loop runs inside; it must have ended for the wait to end
    QVERIFY(waited.elapsed() < 3000);
    QVERIFY(!form.isVisible());
    QVERIFY(!form.state().running);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(form.state().lives, started ? 2 : 0);  // set when the game starts
    QCOMPARE(chooserSeen, withChooser);
    QCOMPARE(form.state().currentLevel, 0);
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
    auto form = StartedWindow();
    QVERIFY(ShowActive(form.get()));
    QCOMPARE(QApplication::focusWidget(), form.get());  // the window itself takes the keys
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
        form->RunFrames(1);
        seen << form->state().Sprites[0].vx;
      }
    }
    QCOMPARE(seen, vx);
  }

  void commandLineLevelIsTheCustomLevel() {
    QTemporaryDir folder;
    const QString path = folder.filePath("my level.lxt");
    WriteFile(path, kFallLevel);
    auto form = StartedWindow(path.toStdString());
    QCOMPARE(form->state().currentLevel, 1);
    QCOMPARE(form->state().mapMaxCol, 19);
    QCOMPARE(form->state().customLevel, kFallLevel.toStdString());
  }

  // A pipe named as a level file would hold the game for ever, on the command
  // line before the window shows, in Load Level inside the menu command.
  void aPipeAsALevelFileIsRefusedAtOnce() {
    QTemporaryDir folder;
    const QString pipe = folder.filePath("pipe.lxt");
    QCOMPARE(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    auto form = StartedWindow(QFile::encodeName(pipe).toStdString());
    QCOMPARE(form->state().currentLevel, 0);
    QCOMPARE(form->state().mapMaxCol, 25);  // level 0

    form->RunFrames(1);
    QVERIFY(ShowActive(form.get()));
    const World old = WorldOf(form->state());
    auto chooser = AnswerFileDialog(pipe);
    auto box = AnswerMessageBox();
    QTest::keyClick(form.get(), Qt::Key_O, Qt::ControlModifier);
    QVERIFY(chooser->seen);
    QVERIFY(box->seen);
    QVERIFY2(box->text.contains("not a regular file"), qPrintable(box->text));
    QVERIFY(WorldOf(form->state()) == old);
  }

  void commandLineFailureStartsLevelZeroAndSaysWhyOnStandardError() {
    QTemporaryDir folder;
    auto form = StartedWindow(folder.filePath("no such.lxt").toStdString());
    QCOMPARE(form->state().currentLevel, 0);
    QVERIFY(form->state().customLevel.empty());
    QCOMPARE(form->state().mapMaxCol, 25);  // level 0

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
};

QTEST_MAIN(GameWindowTest)
#include "tst_game_window.moc"
