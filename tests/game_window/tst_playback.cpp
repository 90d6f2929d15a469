// Replays in the game window: a run played in the window with irregular
// frame times, keys, a menu command and a death, saved and played by
// lxt run --replay, gives the window's frames line by line; a watched replay
// plays at its own pace until a key takes over; a replay file that is none
// is refused with a message; a level folder's run with Continue and the level
// list replays alike; a finish is kept as the level's best run and
// raced as a ghost.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QMessageBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "answer_message_box.h"
#include "game/app/game_window.h"
#include "game/app/progress_settings.h"
#include "game/core/levels.h"
#include "game/core/replay.h"
#include "game/view/frame_image.h"
#include "game/view/render.h"
#include "game_under_test.h"
#include "inside_dialog.h"
#include "support/answer_file_dialog.h"

using dialogs::AnswerFileDialog;
using game::GameWindow;
using game::GameWindowProbe;

namespace {

// Ground under columns 10 to 14 only: the player starts at (3, 3) and falls out.
const QByteArray kFallLevel = "020008Z8Z8Z8Z8Z8T8E4E8 ";
// Frame times as a busy machine gives them: never quite the same twice.
constexpr double kSteps[] = {0.033, 0.047, 0.0405, 0.021, 0.09, 0.038, 0.26, 0.041, 0.0005, 0.052, 0.036};

std::unique_ptr<GameWindow> StartedWindow(const std::string& commandLine = {}) {
  auto game = game_test::Place().Make(commandLine);
  GameWindowProbe probe(*game);
  probe.menu().pauseWhenInactive->trigger();  // offscreen, no window stays active
  probe.RunFrames(0);
  return game;
}

// Where a value of the trace and the world differ, or empty.
QString Differs(const QJsonObject& line, const game::World& w) {
  auto single = [](const QJsonValue& v, float want) { return static_cast<float>(v.toDouble()) == want && v.isDouble(); };
  if (!single(line["clock"], w.loop.lastReading)) return "clock";
  if (line["level"].toInt() != w.currentLevel || line["lives"].toInt() != w.lives) return "level or lives";
  if (line["frozen"].toBool() != w.frozen || line["infinite"].toBool() != w.infiniteLives) return "frozen or infinite";
  if (line["gameOver"].toBool() != w.gameOverShown || line["congrats"].toBool() != w.congratulationsShown)
    return "gameOver or congrats";
  const QJsonArray cam = line["cam"].toArray();
  const float cams[] = {w.cameraX, w.cameraY, w.cameraTargetX, w.cameraTargetY};
  for (int i = 0; i < 4; ++i)
    if (!single(cam[i], cams[i])) return "cam";
  const QJsonArray sprites = line["sprites"].toArray();
  if (sprites.size() != w.lastSprite + 1) return "sprite count";
  for (int i = 0; i <= w.lastSprite; ++i) {
    const game::Sprite& s = w.sprites[std::size_t(i)];
    const QJsonArray a = sprites[i].toArray();
    const bool same = a[0].toBool() == s.alive && a[1].toInt() == s.def && single(a[2], s.x) && single(a[3], s.y) &&
                      single(a[4], s.vx) && single(a[5], s.vy) && a[6].toInt() == s.contacts &&
                      a[7].toInt() == s.health && a[8].toInt() == s.deathStage &&
                      a[9].toInt() == (s.collides != 0) && a[10].toInt() == (s.facingRight != 0) &&
                      single(a[11], s.hurtUntil) && single(a[12], s.deathTime) && single(a[13], s.nextShot);
    if (!same) return QStringLiteral("sprite %1").arg(i);
  }
  return {};
}

// lxt's trace of a replay file, a JSON object per frame.
std::vector<QJsonObject> LxtTrace(const QString& replay) {
  QProcess lxt;
  lxt.start(QStringLiteral(LXT_PATH), {"run", "--replay", replay, "--trace"});
  std::vector<QJsonObject> lines;
  if (!lxt.waitForFinished(-1) || lxt.exitCode() != 0) return lines;
  for (const QByteArray& line : lxt.readAllStandardOutput().split('\n'))
    if (!line.isEmpty()) lines.push_back(QJsonDocument::fromJson(line).object());
  return lines;
}

void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// lxt plays the replay file with the worlds the window played, frame by frame.
// Holds Right, the clock `t` going on 0.04 s a frame, until `levels` are
// finished or `limit` frames have run; Right stays held.
void HoldRightUntilFinished(game::GameWindow& game, GameWindowProbe& probe, double& t, int levels, int limit) {
  QTest::keyPress(&game, Qt::Key_Right);
  for (int f = 0; f < limit && probe.world().levelsFinished < levels; ++f) {
    probe.RunFrames(1);
    t += 0.04;
  }
}

void ExpectLxtPlays(const QString& replay, const std::vector<game::World>& seen) {
  const std::vector<QJsonObject> trace = LxtTrace(replay);
  QCOMPARE(trace.size(), seen.size());
  for (std::size_t k = 0; k < seen.size(); ++k) {
    QCOMPARE(trace[k]["frame"].toInt(), int(k));
    const QString differs = Differs(trace[k], seen[k]);
    if (!differs.isEmpty()) QFAIL(qPrintable(QStringLiteral("frame %1: %2").arg(k).arg(differs)));
    if (k + 1 < seen.size()) QCOMPARE(trace[k]["pause"].toInt(), seen[k + 1].loop.pauseMs);
  }
}

}  // namespace

class ReplayWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // The settings and the best runs of this run's own.
  void initTestCase() {
    QVERIFY(folder_.isValid());
  }

  void aRunPlayedInTheWindowIsReplayedByLxtFrameByFrame() {
    const QString level = folder_.filePath("fall.lxt");
    WriteFile(level, kFallLevel);
    auto game = StartedWindow(QFile::encodeName(level).toStdString());
    GameWindowProbe probe(*game);
    double t = 7.25;
    probe.UseClockSource([&t] { return t; });
    std::vector<game::World> seen;
    for (int f = 0; f < 260; ++f) {
      if (f == 0) QTest::keyPress(game.get(), Qt::Key_Right);
      if (f == 9) QTest::keyPress(game.get(), Qt::Key_Up);
      if (f == 15) QTest::keyRelease(game.get(), Qt::Key_Up);
      if (f == 20) {  // mid-level, mid-fall
        auto sure = AnswerMessageBox(QMessageBox::Yes);
        probe.menu().infiniteLivesAction->trigger();
      }
      if (f == 31) QTest::keyRelease(game.get(), Qt::Key_Right);
      if (f == 120) QTest::keyPress(game.get(), Qt::Key_Left);  // also ends a death beat
      probe.RunFrames(1);
      seen.push_back(probe.world());
      t += kSteps[f % std::size(kSteps)];
    }
    const auto died = std::count_if(seen.begin(), seen.end(), [](const game::World& w) {
      return w.sprites[0].deathStage != game::kNormal;
    });
    QVERIFY(died > 0);
    QVERIFY(seen.back().infiniteLives && !seen.front().infiniteLives);

    const QString replay = folder_.filePath("run.lxr");
    auto chooser = AnswerFileDialog(replay);
    probe.replayMenu().saveRun->trigger();
    QVERIFY(chooser->answered);
    ExpectLxtPlays(replay, seen);
  }

  // A level folder's run with Continue and a level chosen from the list,
  // saved whole: lxt plays it frame by frame from the file alone, the
  // folder gone.
  void aFolderRunWithContinueAndTheLevelListIsReplayedByLxt() {
    auto levels = std::make_unique<QTemporaryDir>();
    WriteFile(levels->filePath("a.lxt"), kFallLevel);
    WriteFile(levels->filePath("b.lxt"), kFallLevel + "\n");
    {
      appkit::SettingsFile file = game::OpenGameSettings(game_test::Place().SettingsFile());
      game::Progress p;
      (void)game::ReachLevel(p, QFileInfo(levels->path()).absoluteFilePath().toStdString(), 2);
      game::WriteProgress(file, p);
    }
    auto game = StartedWindow(QFile::encodeName(levels->path()).toStdString());
    GameWindowProbe probe(*game);
    QCOMPARE(probe.world().folder, 0);
    double t = 3.5;
    probe.UseClockSource([&t] { return t; });
    std::vector<game::World> seen;
    for (int f = 0; f < 200; ++f) {
      if (f == 5) QTest::keyPress(game.get(), Qt::Key_Right);
      if (f == 30) probe.menu().continueGame->trigger();
      if (f == 110) {
        InsideDialog("levelsDialog", [](QDialog* dialog) {
          dialog->findChild<QListWidget*>("levelList")->setCurrentRow(0);
          dialog->accept();
        });
        probe.menu().levels->trigger();
      }
      probe.RunFrames(1);
      seen.push_back(probe.world());
      t += kSteps[f % std::size(kSteps)];
    }
    QCOMPARE(seen[29].currentLevel, std::int16_t(1));
    QCOMPARE(seen[30].currentLevel, std::int16_t(2));
    QCOMPARE(seen[110].currentLevel, std::int16_t(1));
    const QString replay = folder_.filePath("folder-run.lxr");
    auto chooser = AnswerFileDialog(replay);
    probe.replayMenu().saveRun->trigger();
    QVERIFY(chooser->answered);
    QFile saved(replay);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray text = saved.readAll();
    const QByteArray folder = "folder " + kFallLevel.trimmed() + "\\x20 " + kFallLevel.trimmed() + "\\x20\n";
    QVERIFY2(text.contains("\n!start 2 " + folder) && text.contains("\n!start 1 " + folder), text.left(400).constData());
    levels.reset();
    ExpectLxtPlays(replay, seen);
    // Watched in a window that never had the folder, Continue takes over
    // and starts the replay's folder: its levels are named after the file.
    auto watcher = StartedWindow();
    GameWindowProbe viewer(*watcher);
    double u = 40;
    viewer.UseClockSource([&u] { return u; });
    auto watchChooser = AnswerFileDialog(replay);
    viewer.replayMenu().watchReplay->trigger();
    QVERIFY(viewer.Watching());
    for (int f = 0; f < 50; ++f) viewer.Tick();
    QCOMPARE(viewer.world().currentLevel, std::int16_t(2));
    viewer.menu().continueGame->trigger();
    QVERIFY(!viewer.Watching());
    u += 0.04;
    viewer.RunFrames(1);
    QVERIFY(viewer.world().folder != game::kNoFolder);
    QCOMPARE(viewer.world().currentLevel, std::int16_t(1));
  }

  void aWatchedReplayKeepsItsPaceAndAKeyTakesOver() {
    // A run of level 0 with Right held, saved.
    auto played = StartedWindow();
    GameWindowProbe recorder(*played);
    double t = 3;
    recorder.UseClockSource([&t] { return t; });
    QTest::keyPress(played.get(), Qt::Key_Right);
    std::vector<game::World> seen;
    for (int f = 0; f < 40; ++f) {
      recorder.RunFrames(1);
      seen.push_back(recorder.world());
      t += kSteps[f % std::size(kSteps)];
    }
    const QString replay = folder_.filePath("walk.lxr");
    auto chooser = AnswerFileDialog(replay);
    recorder.replayMenu().saveReplay->trigger();
    QVERIFY(chooser->answered);

    auto game = StartedWindow();
    GameWindowProbe probe(*game);
    double u = 500;
    probe.UseClockSource([&u] { return u; });
    chooser = AnswerFileDialog(replay);
    probe.replayMenu().watchReplay->trigger();
    QVERIFY(probe.Watching());
    // Frame by frame the replay's worlds, each pause the replay's own frame
    // time, quartered at 4x, never longer than the pacing's longest pause.
    probe.replayMenu().speeds[2]->trigger();
    for (int f = 0; f < 20; ++f) {
      probe.Tick();
      QCOMPARE(probe.world().sprites[0].x, seen[std::size_t(f)].sprites[0].x);
      QCOMPARE(probe.world().loop.lastReading, seen[std::size_t(f)].loop.lastReading);
      const double gap = double(seen[std::size_t(f) + 1].loop.lastReading) - double(seen[std::size_t(f)].loop.lastReading);
      QCOMPARE(probe.TimerInterval(), std::min(int(std::nearbyint(gap * 1000 / 4)), game::kLongestPauseMs));
    }
    // Left takes over: the game goes on from the replay's time with the player's keys.
    QTest::keyRelease(played.get(), Qt::Key_Right);
    QTest::keyPress(game.get(), Qt::Key_Left);
    QVERIFY(!probe.Watching());
    u += 0.04;
    probe.RunFrames(1);
    QCOMPARE(probe.world().loop.lastReading, static_cast<float>(double(seen[20].loop.lastReading) + 0.04));
    QVERIFY(probe.world().sprites[0].vx < 0);
    // The run saved now is the replay's 20 frames and the one played after them.
    const QString taken = folder_.filePath("taken.lxr");
    chooser = AnswerFileDialog(taken);
    probe.replayMenu().saveRun->trigger();
    const std::vector<QJsonObject> trace = LxtTrace(taken);
    QCOMPARE(trace.size(), std::size_t(21));
    QCOMPARE(Differs(trace[19], seen[19]), QString());
    QCOMPARE(Differs(trace[20], probe.world()), QString());
  }

  void aWatchedFrameNeverWaitsLongerThanThePacingAllows() {
    // A run whose clock stood still for most of a minute between two frames
    // (the machine slept): the game recorded it, so the reader takes it.
    auto played = StartedWindow();
    GameWindowProbe recorder(*played);
    double t = 3;
    recorder.UseClockSource([&t] { return t; });
    for (int f = 0; f < 6; ++f) {
      recorder.RunFrames(1);
      t += f == 2 ? 59.0 : 0.04;
    }
    const QString replay = folder_.filePath("slept.lxr");
    auto chooser = AnswerFileDialog(replay);
    recorder.replayMenu().saveReplay->trigger();
    QVERIFY(chooser->answered);

    auto game = StartedWindow();
    GameWindowProbe probe(*game);
    chooser = AnswerFileDialog(replay);
    probe.replayMenu().watchReplay->trigger();
    QVERIFY(probe.Watching());
    std::vector<int> pauses;
    while (probe.Watching()) {
      probe.Tick();
      if (probe.FrameDue()) pauses.push_back(probe.TimerInterval());
    }
    // The minute's gap waits the pacing's longest pause, the others their own.
    QCOMPARE(pauses.size(), std::size_t(5));
    QCOMPARE(pauses[2], game::kLongestPauseMs);
    for (int pause : pauses) QVERIFY(pause >= 0 && pause <= game::kLongestPauseMs);
    // At the end the player takes over, paused; going on arms the game's own pause.
    QVERIFY(!probe.FrameDue());
    probe.menu().pause->trigger();
    QVERIFY(probe.FrameDue());
    QCOMPARE(probe.TimerInterval(), probe.world().loop.pauseMs);
    QVERIFY(probe.TimerInterval() <= game::kLongestPauseMs);
  }

  void aFileThatIsNoReplayIsRefusedWithAMessage_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    const QByteArray valid = "brindlemark-replay 1\nlevel 0\nlives 2\ninfinite no\ncamera 0 0 0 0\n"
                             "loop 0 10 0 0 0 0\n1 R\nend 1.04\n";
    QTest::newRow("a level file") << kFallLevel << "not a replay";
    QTest::newRow("a later version") << QByteArray(valid).replace("replay 1", "replay 7") << "version 7";
    QTest::newRow("cut short") << valid.left(valid.indexOf("end")) << "cut short";
    QTest::newRow("damaged") << QByteArray(valid).replace("1 R", "1 Q") << "damaged keys";
    QTest::newRow("17 MiB") << valid + QByteArray(17 << 20, '\n') << "16 MiB";
    QTest::newRow("a level it cannot play") << QByteArray(valid).replace("lives 2", "custom 005005Y8\nlives 2")
                                           << "level 1";
  }

  void aFileThatIsNoReplayIsRefusedWithAMessage() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    const QString path = folder_.filePath("bad.lxr");
    WriteFile(path, bytes);
    auto game = StartedWindow();
    GameWindowProbe probe(*game);
    probe.RunFrames(3);
    const game::World before = probe.world();
    auto chooser = AnswerFileDialog(path);
    auto box = AnswerMessageBox();
    probe.replayMenu().watchReplay->trigger();
    QVERIFY(box->seen);
    QCOMPARE(box->text, QStringLiteral("This file cannot be watched: it is not a replay this game can play back."));
    QVERIFY2(box->details.contains(reason), qPrintable(box->details));
    QVERIFY(!probe.Watching());
    QCOMPARE(probe.world().loop.frame, before.loop.frame);
    QCOMPARE(probe.world().sprites[0].x, before.sprites[0].x);
    QCOMPARE(probe.world().lastSprite, before.lastSprite);
  }

  // Level 0 walked off with Right: the finish is kept; on the next visit
  // the ghost runs ahead of a player who waits.
  void aFinishIsKeptAndRacedAsAGhost() {
    auto game = StartedWindow();
    GameWindowProbe probe(*game);
    double t = 10;
    probe.UseClockSource([&t] { return t; });
    HoldRightUntilFinished(*game, probe, t, 1, 400);
    QCOMPARE(probe.world().levelsFinished, 1);
    probe.RunFrames(1);  // the finished attempt ends at this frame's reading
    const QString kept = QDir(game_test::Place().DataFolder()).filePath("best-level-0.lxr");
    QVERIFY(QFile::exists(kept));
    QProcess lxt;
    lxt.start(QStringLiteral(LXT_PATH), {"run", "--replay", kept});
    QVERIFY(lxt.waitForFinished(-1));
    QVERIFY2(lxt.readAllStandardOutput().contains("\"levelsFinished\":1}"), "the kept run finishes level 0");
    QTest::keyRelease(game.get(), Qt::Key_Right);
    probe.menu().newGame->trigger();
    probe.replayMenu().showBestRun->trigger();
    QVERIFY(probe.Ghost().isNull());
    for (int f = 0; f < 60; ++f) {
      probe.RunFrames(1);
      t += 0.04;
    }
    QVERIFY(!probe.Ghost().isNull());
    const double playerAt = (double(probe.world().sprites[0].x) - double(probe.world().cameraX)) * game::kCellPixels;
    QVERIFY2(probe.GhostAt().x() > playerAt + game::kCellPixels, qPrintable(QString::number(probe.GhostAt().x())));
    // The frame itself holds no ghost: it is drawn over the view at show time.
    auto alone = std::make_unique<game::Frame>();
    game::DrawFrame(*alone, probe.world(), probe.rules());
    QCOMPARE(game::FrameImage(*alone), probe.view());
    if (qEnvironmentVariableIsSet("REPLAY_SHOTS")) game->grab().save(qEnvironmentVariable("REPLAY_SHOTS") + "/ghost.png");
    probe.replayMenu().showBestRun->trigger();
    QVERIFY(probe.Ghost().isNull());
  }

  // After a new best the arrival's banner comes first, then the best run's
  // note. An attempt left through the menu (Continue, here) is no finish:
  // nothing is kept for it, though a level was finished before in the run.
  void theArrivalComesFirstAndAnAbandonedAttemptIsNoBestRun() {
    const QDir data(game_test::Place().DataFolder());
    QFile::remove(data.filePath("best-level-0.lxr"));
    auto game = StartedWindow();
    GameWindowProbe probe(*game);
    double t = 10;
    probe.UseClockSource([&t] { return t; });
    HoldRightUntilFinished(*game, probe, t, 1, 400);
    QCOMPARE(probe.Note(), game::MakeLabel("Level 1"));
    const double arrived = t - 0.04;  // the finishing frame's reading
    probe.RunFrames(1);  // the finish is kept as this frame reads the clock
    QVERIFY(data.exists("best-level-0.lxr"));
    QCOMPARE(probe.Note(), game::MakeLabel("Level 1"));
    for (int f = 0; f < 60 && probe.Note() == game::MakeLabel("Level 1"); ++f) {
      t += 0.04;
      probe.RunFrames(1);
    }
    QVERIFY(t - arrived >= 2);  // the banner had its two seconds
    QCOMPARE(probe.Note(), game::MakeLabel("Best run"));

    QFile::remove(data.filePath("best-level-1.lxr"));
    probe.menu().continueGame->trigger();  // level 1 again, with Right still held
    for (int f = 0; f < 3; ++f) {
      t += 0.04;
      probe.RunFrames(1);
    }
    QCOMPARE(probe.world().levelsFinished, 0);
    QVERIFY(!data.exists("best-level-1.lxr"));
    QTest::keyRelease(game.get(), Qt::Key_Right);
  }

  // A game the editor started keeps no best run, no best time, no progress.
  void aPlayTestKeepsNothing() {
    QTemporaryDir levels;
    const QString level = levels.filePath("play-1.lxt");
    WriteFile(level, QByteArray::fromStdString(game::BuiltinLevel(0)) + "\r\n");  // walked out with Right
    const QDir data(game_test::Place().DataFolder());
    const QStringList before = data.entryList(QDir::Files);
    const QString settings = game_test::Place().SettingsFile();
    game::Launch launch;
    launch.playTest = true;
    auto game = game_test::Place().Make(level.toStdString(), launch);
    GameWindowProbe probe(*game);
    double t = 10;
    probe.UseClockSource([&t] { return t; });
    QFile::remove(settings);  // what the window wrote of its own settings
    HoldRightUntilFinished(*game, probe, t, 2, 2000);
    QCOMPARE(probe.world().levelsFinished, 2);
    probe.RunFrames(1);
    QTest::keyRelease(game.get(), Qt::Key_Right);
    QCOMPARE(data.entryList(QDir::Files), before);
    QVERIFY(!QFile::exists(settings));
  }

  // A custom or folder level's best run is kept where its best times are:
  // by its source and number, and its string, so that another file of the
  // same level or another place in a folder races a ghost of its own.
  void bestRunsAreKeptPerSourceAndLevel() {
    const std::string text = kFallLevel.toStdString();
    const QString kept = game::BestRunPath(game_test::Place().DataFolder(), 2, "/levels/a", &text);
    QCOMPARE(game::BestRunPath(game_test::Place().DataFolder(), 2, "/levels/a", &text), kept);
    const std::string changedText = text + "x";
    for (const QString& differs : {game::BestRunPath(game_test::Place().DataFolder(), 2, "/levels/b", &text), game::BestRunPath(game_test::Place().DataFolder(), 3, "/levels/a", &text),
                                   game::BestRunPath(game_test::Place().DataFolder(), 2, "/levels/a", &changedText),
                                   game::BestRunPath(game_test::Place().DataFolder(), 2, "/levels/a", nullptr)})
      QVERIFY(differs != kept);
    QVERIFY(game::BestRunPath(game_test::Place().DataFolder(), 2, "/levels/a", nullptr).endsWith("best-level-2.lxr"));
  }

 private:
  QTemporaryDir folder_;
};

QTEST_MAIN(ReplayWindowTest)
#include "tst_playback.moc"
