// Run files prove their times: runs played in the window (the built-in
// levels on the stored all-levels script, a level file on irregular frame
// times), paused on the way and saved with Save Whole Run, give with
// lxt time exactly the times the window showed as each level finished.
#include <QAction>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cstdint>
#include <memory>
#include <vector>

#include "game/app/game_window.h"
#include "game/app/progress_text.h"
#include "game/core/headless.h"
#include "game/core/key_script.h"
#include "game/core/run_times.h"
#include "game_under_test.h"
#include "level/level_file.h"
#include "played.h"
#include "support/answer_file_dialog.h"

using game::GameWindowProbe;

namespace {

constexpr double kIrregularSteps[] = {0.033, 0.047, 0.0405, 0.021, 0.09, 0.038, 0.26, 0.041, 0.0005, 0.052, 0.036};

std::vector<QJsonObject> LxtTime(const QString& replay, int& code) {
  QProcess lxt;
  lxt.start(QStringLiteral(LXT_PATH), {"time", replay});
  lxt.waitForFinished(-1);
  code = lxt.exitCode();
  std::vector<QJsonObject> lines;
  for (const QByteArray& line : lxt.readAllStandardOutput().split('\n'))
    if (!line.isEmpty()) lines.push_back(QJsonDocument::fromJson(line).object());
  return lines;
}

// Presses and releases the arrows so that the next poll finds `keys` held.
void Hold(QWidget* window, game::Keys& held, const game::Keys& keys) {
  const std::pair<bool game::Keys::*, Qt::Key> arrows[] = {
      {&game::Keys::left, Qt::Key_Left}, {&game::Keys::up, Qt::Key_Up},
      {&game::Keys::right, Qt::Key_Right}, {&game::Keys::down, Qt::Key_Down}};
  for (const auto& [member, key] : arrows) {
    if (held.*member == keys.*member) continue;
    if (keys.*member)
      QTest::keyPress(window, key);
    else
      QTest::keyRelease(window, key);
    held.*member = keys.*member;
  }
}

}  // namespace

class RunTimesTest : public QObject {
  Q_OBJECT

 private slots:
  void lxtTimeGivesTheTimesTheWindowShowed_data() {
    QTest::addColumn<QString>("level");   // a level file's text; empty: the built-in levels
    QTest::addColumn<QString>("script");  // the keys, frame by frame
    QTest::addColumn<double>("step");     // seconds a frame; 0: irregular
    QTest::addColumn<int>("levels");      // levels the run finishes
    const QString all = QStringLiteral("@" LEVELS_DIR "/all-levels.keys");
    QTest::newRow("built-in, 0.04001 s") << QString() << all << 0.04001 << 3;
    QTest::newRow("built-in, 0.0401 s") << QString() << all << 0.0401 << 3;
    // A level file is played as levels 1 to 3 alike.
    QTest::newRow("level file, irregular") << QString::fromLatin1(game_test::Field()) << "-*20,R*1500" << 0.0 << 3;
  }

  void lxtTimeGivesTheTimesTheWindowShowed() {
    QFETCH(QString, level);
    QFETCH(QString, script);
    QFETCH(double, step);
    QFETCH(int, levels);
    QTemporaryDir folder;
    std::string path;
    if (!level.isEmpty()) {
      QFile file(folder.filePath("level.lxt"));
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(level.toLatin1() + "\r\n");
      path = QFile::encodeName(file.fileName()).toStdString();
    }
    std::string text = script.toStdString();
    if (script.startsWith('@')) {
      const level::Result<std::string> bytes = level::ReadFileBytes(script.mid(1).toStdString());
      QVERIFY(bytes.ok());
      text = bytes.value();
    }
    const level::Result<game::KeyScript> keys = game::ParseKeyScript(text, game::ScriptSource::File);
    QVERIFY(keys.ok());
    game::ScriptPlayer player(keys.value());

    game_test::Played game(path);
    if (level.isEmpty()) game.probe.menu().newGame->trigger();  // a run begins at New Game
    game::Keys held;
    QStringList shown;  // each finish line, as the window showed it
    int finished = game.probe.world().levelsFinished;
    for (int frame = 0; frame < 5000 && shown.size() < levels; ++frame) {
      if (frame == 300) {  // paused on the way: the times never count the pause
        game.window->SetPaused(true);
        game.seconds += 300;
        game.window->SetPaused(false);
      }
      while (game.probe.InDeathBeat()) {
        game.probe.BeatTick();
        game.seconds += 0.04;
      }
      Hold(game.window.get(), held, player.KeysAt(frame));
      const int before = game.probe.world().currentLevel;
      game.probe.RunFrames(1);
      game.seconds += step > 0 ? step : kIrregularSteps[frame % std::size(kIrregularSteps)];
      if (game.probe.world().levelsFinished != finished && game::IsTimedLevel(before))
        shown << game.probe.FinishLineText();
      finished = game.probe.world().levelsFinished;
    }
    QCOMPARE(shown.size(), levels);

    const QString replay = folder.filePath("run.lxr");
    auto chooser = dialogs::AnswerFileDialog(replay);
    game.probe.replayMenu().saveRun->trigger();
    QVERIFY(chooser->answered);
    int code = -1;
    const std::vector<QJsonObject> times = LxtTime(replay, code);
    QCOMPARE(code, 0);
    QCOMPARE(int(times.size()), levels + 1);
    std::int64_t total = 0;
    for (int i = 0; i < levels; ++i) {
      const QJsonObject& t = times[std::size_t(i)];
      const QString said = QStringLiteral("Level %1: %2").arg(t["level"].toInt()).arg(
          game::MillisecondsText(t["ms"].toInteger()));
      QVERIFY2(shown[i].startsWith(said), qPrintable(shown[i] + " / lxt: " + said));
      total += t["ms"].toInteger();
    }
    QCOMPARE(times.back()["total_ms"].toInteger(), total);
    QCOMPARE(times.back()["victory"].toBool(), game.probe.world().congratulationsShown);
  }
};

QTEST_MAIN(RunTimesTest)
#include "tst_run_times.moc"
