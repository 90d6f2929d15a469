// The window keeps the player's progress: the level's time at the top right,
// the finished level's time said and its best kept across a restart, the
// continue hint and Continue, the level list, and a damaged settings file.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

#include "game/app/game_window.h"
#include "game/app/progress_settings.h"
#include "level/level_string.h"
#include "answer_message_box.h"
#include "game_under_test.h"
#include "played.h"
#include "inside_dialog.h"

using game_test::Field;
using game_test::kStep;
using game_test::Played;

namespace {

// The file is opened write-only, which for QFile also truncates it, so an existing file is
// replaced rather than overwritten in part.
void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// Keeps the details of the next message box, the reasons, and closes it,
// once it shows.
void AnswerBox(std::shared_ptr<QString> said, int pollsLeft = 500) {
  // Each try waits 10 ms; if no modal message box is up yet, it schedules another try, so the
  // default 500 tries wait about 5 s in all. The lambda copies the shared pointer, so the string
  // outlives this call.
  QTimer::singleShot(10, [=] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      *said = box->detailedText();
      // Accepting ends the box's own event loop, which returns control to whatever code opened it.
      box->accept();
    } else if (pollsLeft > 0) {
      AnswerBox(said, pollsLeft - 1);
    }
  });
}

}  // namespace

// Each test drives a Played game and reads the settings file directly to see what the window
// wrote.
class ProgressTest : public QObject {
  Q_OBJECT

 private slots:
  // The level file lives in folder_, which lasts as long as the test object, so every test can
  // open it.
  void initTestCase() {
    QVERIFY(folder_.isValid());
    levelFile_ = folder_.filePath("field.lxt");
    const QByteArray field = Field();
    QVERIFY(!field.isEmpty());
    WriteFile(levelFile_, field + "\r\n");
  }
  // Runs before each test: with the settings file gone, no progress, timer choice or zoom carries
  // over from an earlier test.
  void init() { QFile::remove(game_test::Place().SettingsFile()); }

  void timerShowsTheLevelsTimeAndStandsStillWhilePaused() {
    Played game(levelFile_.toStdString());
    game.Frames(10);
    QVERIFY(game.probe.TimerText().isEmpty());  // off until asked for
    game.probe.viewMenu().showTimer->trigger();
    game.Frames(1);
    // One frame after the menu action is needed before the timer text is drawn.
    QCOMPARE(game.probe.TimerText(), QString("0.312 s"));  // 10 steps of 1/32 s, halves to even
    game.window->SetPaused(true);
    // 300 s of clock pass while paused; 0.812 s afterwards is 10 + 16 = 26 steps of 1/32 s =
    // 0.8125, so the pause added nothing.
    game.seconds += 300;
    game.window->SetPaused(false);
    game.Frames(16);
    QCOMPARE(game.probe.TimerText(), QString("0.812 s"));  // the pause not counted
    // Kept for the next start.
    Played next(levelFile_.toStdString());
    QVERIFY(next.probe.viewMenu().showTimer->isChecked());
    next.Frames(1);
    QCOMPARE(next.probe.TimerText(), QString("0.000 s"));
  }

  // The try is over when the last life is lost: the time shown stays.
  void timerStandsStillAtGameOver() {
    QTemporaryDir folder;
    const QString pit = folder.filePath("pit.lxt");
    // A separate folder, so the shared field.lxt stays as it is.
    WriteFile(pit, Field(false) + "\r\n");
    Played game(pit.toStdString());
    game.probe.viewMenu().showTimer->trigger();
    // During the death beat, frames are replaced by beat ticks, and the test's clock is moved by
    // hand one step per tick.
    const auto step = [&] {  // a frame, or a tick of the death beat
      if (!game.probe.InDeathBeat()) return game.Frames(1);
      game.probe.BeatTick();
      game.seconds += kStep;
    };
    // The 2000-step cap turns a game that never loses its lives into a failed QCOMPARE instead of
    // a hang.
    for (int i = 0; i < 2000 && game.probe.world().lives > 0; ++i) step();
    QCOMPARE(game.probe.world().lives, std::int16_t(0));
    const QString shown = game.probe.TimerText();
    QVERIFY(!shown.isEmpty());
    for (int i = 0; i < 2000 && !game.probe.world().gameOverShown; ++i) step();
    QVERIFY(game.probe.world().gameOverShown);
    // 100 more steps after Game Over must leave the text captured when the last life went.
    for (int i = 0; i < 100; ++i) step();
    QCOMPARE(game.probe.TimerText(), shown);
  }

  void finishingSaysTheTimeAndKeepsTheBestAcrossARestart() {
    double firstTime = 0;
    {
      Played game(levelFile_.toStdString());
      // The key is pressed and never released, so the player keeps walking right through the
      // level's end.
      QTest::keyPress(game.window.get(), Qt::Key_Right);
      game.UntilLevelChanges();
      QCOMPARE(game.probe.world().currentLevel, std::int16_t(2));
      QVERIFY(!game.probe.FinishLine().isNull());
      // Progress is read from the file, not from the window, so the finish must already have been
      // written.
      const game::Progress kept = game::ReadProgress(game::OpenGameSettings(game_test::Place().SettingsFile()));
      const game::SourceProgress* file = game::FindProgress(kept, levelFile_.toStdString());
      QVERIFY(file);
      QCOMPARE(file->furthest, 2);
      QVERIFY(file->best.count(1));
      firstTime = file->best.at(1);
      QVERIFY(firstTime > 1 && firstTime < 60);
      // One frame more than 2 s of steps, so the finish line has just timed out.
      game.Frames(int(2 / kStep) + 1);
      QVERIFY(game.probe.FinishLine().isNull());  // gone after 2 s of the game's clock
    }
    // A slower run keeps the first time; infinite lives keep none.
    Played again(levelFile_.toStdString());
    // Twenty frames standing still make this run slower than the first, so its time must not
    // replace the best.
    again.Frames(20);  // standing still first
    QTest::keyPress(again.window.get(), Qt::Key_Right);
    again.UntilLevelChanges();
    const game::Progress kept = game::ReadProgress(game::OpenGameSettings(game_test::Place().SettingsFile()));
    QCOMPARE(game::FindProgress(kept, levelFile_.toStdString())->best.at(1), firstTime);
    // Set up first, so it can answer with Yes the message box that comes while the action below
    // runs.
    auto sure = AnswerMessageBox(QMessageBox::Yes);
    again.probe.menu().infiniteLivesAction->trigger();
    // Level 2 of the file, finished with infinite lives.
    again.UntilLevelChanges();
    QCOMPARE(again.probe.world().currentLevel, std::int16_t(3));
    const game::Progress after = game::ReadProgress(game::OpenGameSettings(game_test::Place().SettingsFile()));
    QCOMPARE(game::FindProgress(after, levelFile_.toStdString())->best.count(2), std::size_t(0));
    QCOMPARE(game::FindProgress(after, levelFile_.toStdString())->furthest, 3);
  }

  void continueStartsTheFurthestLevelWithTwoLives() {
    {
      // The block ends, and with it this settings object, before the game opens the same file.
      appkit::SettingsFile file = game::OpenGameSettings(game_test::Place().SettingsFile());
      game::Progress p;
      (void)game::ReachLevel(p, game::kBuiltinSource, 2);
      game::WriteProgress(file, p);
    }
    // No level file: the built-in set, whose progress was written above.
    Played game({});
    game.Frames(2);
    QCOMPARE(game.probe.world().currentLevel, std::int16_t(0));
    QVERIFY(!game.probe.ContinueHint().isNull());
    // A restart leaves one life, so the check below shows that Continue sets two lives and does
    // not keep the old count.
    game.probe.menu().restartLevel->trigger();  // one life
    game.Frames(1);
    QCOMPARE(game.probe.world().lives, std::int16_t(1));
    game.probe.menu().continueGame->trigger();
    game.Frames(1);
    QCOMPARE(game.probe.world().currentLevel, std::int16_t(2));
    QCOMPARE(game.probe.world().lives, std::int16_t(2));
    // New Game is still the welcome level.
    game.probe.menu().newGame->trigger();
    game.Frames(1);
    QCOMPARE(game.probe.world().currentLevel, std::int16_t(0));
  }

  void noContinueHintWithoutProgress() {
    Played game({});
    game.Frames(2);
    QVERIFY(game.probe.ContinueHint().isNull());
    // With nothing kept, Continue leaves the game on level 0.
    game.probe.menu().continueGame->trigger();
    game.Frames(1);
    QCOMPARE(game.probe.world().currentLevel, std::int16_t(0));
  }

  void levelsListsTheLevelsReachedAndStartsTheChosenOne() {
    {
      appkit::SettingsFile file = game::OpenGameSettings(game_test::Place().SettingsFile());
      game::Progress p;
      (void)game::ReachLevel(p, game::kBuiltinSource, 3);
      (void)game::FinishLevel(p, game::kBuiltinSource, 2, 38.94, true);
      game::WriteProgress(file, p);
    }
    Played game({});
    game.Frames(1);
    QStringList lines;
    // Set up before the menu action, because the dialog runs modally inside trigger(). Row 1 is
    // the second line, which is level 2.
    InsideDialog("levelsDialog", [&](QDialog* dialog) {
      auto* list = dialog->findChild<QListWidget*>("levelList");
      for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
      list->setCurrentRow(1);
      dialog->accept();
    });
    game.probe.menu().levels->trigger();
    QCOMPARE(lines, (QStringList{"Level 1", "Level 2    best 38.9 s", "Level 3"}));
    game.Frames(1);
    QCOMPARE(game.probe.world().currentLevel, std::int16_t(2));
    // A level started from the list gets two lives, as Continue does.
    QCOMPARE(game.probe.world().lives, std::int16_t(2));
    // Cancelled: nothing changes.
    InsideDialog("levelsDialog", [](QDialog* dialog) { dialog->reject(); });
    game.probe.menu().levels->trigger();
    game.Frames(1);
    QCOMPARE(game.probe.world().currentLevel, std::int16_t(2));
  }

  // A folder on the command line: its files in name order, one that cannot
  // be played named in a box and skipped; the folder's progress its own.
  void aFolderOnTheCommandLinePlaysItsFilesInOrder() {
    QTemporaryDir levels;
    const QByteArray field = Field();
    WriteFile(levels.filePath("b.lxt"), field + "\r\n");
    WriteFile(levels.filePath("a.lxt"), field + "\r\n");
    // "a2-broken.lxt" sorts between "a.lxt" and "b.lxt", because '.' comes before '2'. It is named
    // in the box and skipped, so only two levels are played.
    WriteFile(levels.filePath("a2-broken.lxt"), "!!");
    auto said = std::make_shared<QString>();
    // Armed before the window is built, because the box comes up while the folder loads.
    AnswerBox(said);
    Played game(levels.path().toStdString());
    // Lets the poll timer run, so the box is answered and its text captured.
    QCoreApplication::processEvents();  // the box over the window, answered from inside its loop
    QVERIFY2(said->contains("a2-broken.lxt"), qPrintable(*said));
    QCOMPARE(game.probe.world().currentLevel, std::int16_t(1));
    QCOMPARE(game.probe.world().folder, 0);
    QTest::keyPress(game.window.get(), Qt::Key_Right);
    game.UntilLevelChanges();
    QCOMPARE(game.probe.world().currentLevel, std::int16_t(2));
    game.UntilLevelChanges();
    QVERIFY(game.probe.world().congratulationsShown);  // two levels, then the victory
    const game::Progress kept = game::ReadProgress(game::OpenGameSettings(game_test::Place().SettingsFile()));
    // Progress is stored under the folder's absolute path, and no built-in entry is made.
    const game::SourceProgress* folder =
        game::FindProgress(kept, QFileInfo(levels.path()).absoluteFilePath().toStdString());
    QVERIFY(folder);
    QCOMPARE(folder->furthest, 2);
    QCOMPARE(folder->best.size(), std::size_t(2));
    QVERIFY(!game::FindProgress(kept, game::kBuiltinSource));
  }

  void damagedProgressKeepsWhatIsSound_data() {
    QTest::addColumn<QByteArray>("file");
    // furthest is 0 when the stored value can't be used but the entry itself is kept.
    QTest::addColumn<int>("furthest");  // of the built-in set; -1: no entry
    QTest::addColumn<QString>("best");  // the built-in set's best times, as written again
    QTest::addColumn<int>("zoom");      // the zoom kept beside it
    // zoom=1 sits in [view] on every row but the last, to show that damage in [progress] leaves
    // other sections readable.
    const QByteArray good = "[view]\nzoom=1\n[progress]\n1\\source=builtin\n1\\furthest=2\n1\\best=1=12.5 2=30\n";
    QTest::newRow("sound") << good << 2 << "1=12.5 2=30" << 1;
    QTest::newRow("unknown keys") << good + "2\\colour=red\nnonsense=1\n[elsewhere]\nx=y\n" << 2 << "1=12.5 2=30"
                                  << 1;
    QTest::newRow("huge furthest") << QByteArray("[view]\nzoom=1\n[progress]\n1\\source=builtin\n"
                                                 "1\\furthest=99999999999999999999\n1\\best=1=12.5\n")
                                   << 0 << "1=12.5" << 1;
    QTest::newRow("negative and huge times") << QByteArray("[view]\nzoom=1\n[progress]\n1\\source=builtin\n"
                                                           "1\\furthest=3\n1\\best=1=-4 2=1e300 3=nan 4=inf 0=5 "
                                                           "200=5 2=7.5 x=1 =\n")
                                             << 3 << "2=7.5" << 1;
    // The explicit lengths keep every byte. Without one, the "binary file" row would end at its
    // leading NUL.
    QTest::newRow("binary best") << QByteArray("[view]\nzoom=1\n[progress]\n1\\source=builtin\n1\\furthest=1\n"
                                               "1\\best=\x01\xff\xfe=\x7f\n", 72)
                                 << 1 << "" << 1;
    QTest::newRow("empty source") << QByteArray("[view]\nzoom=1\n[progress]\n1\\source=\n1\\furthest=2\n") << -1
                                  << "" << 1;
    // Zoom 0 is expected here: nothing in this file is read.
    QTest::newRow("binary file") << QByteArray("\x00\xff\xfe\x01[progress\n1\\source=builtin\n", 30) << -1 << ""
                                 << 0;
  }
  void damagedProgressKeepsWhatIsSound() {
    QFETCH(QByteArray, file);
    QFETCH(int, furthest);
    QFETCH(QString, best);
    QFETCH(int, zoom);
    // init removed only the file, but the folder may not exist yet, so it is made before the
    // write.
    QDir().mkpath(QFileInfo(game_test::Place().SettingsFile()).path());
    WriteFile(game_test::Place().SettingsFile(), file);
    const game::Progress p = game::ReadProgress(game::OpenGameSettings(game_test::Place().SettingsFile()));
    const game::SourceProgress* builtin = game::FindProgress(p, game::kBuiltinSource);
    QCOMPARE(builtin ? builtin->furthest : -1, furthest);
    QStringList pairs;
    if (builtin)
      for (const auto& [level, seconds] : builtin->best) pairs << QStringLiteral("%1=%2").arg(level).arg(seconds);
    QCOMPARE(pairs.join(' '), best);
    QCOMPARE(game::LoadGameSettings(game_test::Place().SettingsFile(), 8).zoom, zoom);
    // The window starts on it, and writes back only what is sound.
    Played game({});
    game.Frames(1);
    // The hint is shown exactly when furthest is above 0; -1 (no entry) and 0 show none.
    QCOMPARE(game.probe.ContinueHint().isNull(), furthest <= 0);
  }

 private:
  // Removed with all its contents when the test object goes.
  QTemporaryDir folder_;
  QString levelFile_;
};

// Builds the application and runs each private slot in order, calling init before each test
// function.
QTEST_MAIN(ProgressTest)
#include "tst_progress.moc"
