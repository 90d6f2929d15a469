// The speedrunners' view: a run's splits followed in the panel and kept
// beside the best runs once it is finished, a run given up keeping nothing,
// a damaged splits file set aside alone, and the input display drawn over
// the view without touching the frame.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "game/app/game_settings.h"
#include "game/app/input_display.h"
#include "game/app/speedrun.h"
#include "game/app/splits_file.h"
#include "game/app/splits_panel.h"
#include "game/core/replay.h"
#include "game/view/frame.h"
#include "game_under_test.h"
#include "played.h"

using game_test::Played;

namespace {

QString Cell(const game::SplitsPanel& panel, int row, int column) {
  const QTableWidgetItem* item = panel.table().item(row, column);
  return item ? item->text() : QString();
}

// Holds Right until the victory scene or the limit.
void RunToVictory(Played& game) {
  QTest::keyPress(game.window.get(), Qt::Key_Right);
  for (int i = 0; i < 4000 && !game.probe.world().congratulationsShown; ++i) game.Frames(1);
  QTest::keyRelease(game.window.get(), Qt::Key_Right);
}

// Where pictures of the window are written for a person to look at, when asked.
void Keep(const QImage& picture, const char* name) {
  const QString folder = qEnvironmentVariable("BRINDLEMARK_SHOTS");
  if (!folder.isEmpty()) picture.save(QDir(folder).filePath(name));
}

}  // namespace

class SpeedrunTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(folder_.isValid());
    level_ = folder_.filePath("field.lxt");
    QFile file(level_);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(game_test::Field() + "\r\n");
  }
  void init() {
    QDir(game_test::Place().DataFolder()).removeRecursively();
    QFile::remove(game_test::Place().SettingsFile());
  }

  void aFinishedRunIsKeptAndTheNextRacesIt() {
    const QString kept = SplitsFile(game::RunKind::kPlain);
    std::int64_t firstTotal = 0;
    {
      Played game(level_.toStdString());
      const game::Speedrun& speedrun = game.window->speedrunView();
      speedrun.splitsAction()->trigger();
      QVERIFY(speedrun.panel().isVisibleTo(game.window.get()));
      QCOMPARE(speedrun.panel().table().rowCount(), 3);  // a level file plays as levels 1 to 3
      RunToVictory(game);
      QVERIFY(game.probe.world().congratulationsShown);
      const game::CurrentRun& run = speedrun.runSplits().run();
      QCOMPARE(int(run.levels.size()), 3);
      std::int64_t total = 0;
      for (int row = 0; row < 3; ++row) {
        total += run.levels[std::size_t(row)].ms;
        QCOMPARE(Cell(speedrun.panel(), row, 0), game::RunClockText(total));
      }
      firstTotal = total;
      QVERIFY(QFile::exists(kept));
      Keep(game.window->grab().toImage(), "splits-first-run.png");
    }
    // Standing still first: slower on level 1, every level behind the best.
    Played again(level_.toStdString());
    const game::Speedrun& speedrun = again.window->speedrunView();
    speedrun.splitsAction()->trigger();
    QCOMPARE(Cell(speedrun.panel(), 2, 1), game::RunClockText(firstTotal));
    again.window->SetZoom(4);
    again.Frames(40);
    RunToVictory(again);
    QCOMPARE(game::PersonalBestMs(game::LoadSplits(kept)), firstTotal);  // the slower run left the best as it was
    QVERIFY(Cell(speedrun.panel(), 0, 2).startsWith('+'));
    QCOMPARE(speedrun.panel().table().item(0, 2)->foreground().color(), QColor(200, 30, 30));
    QVERIFY(speedrun.panel().sumOfBest().text().contains(game::RunClockText(firstTotal)));
    Keep(again.window->grab().toImage(), "splits-4x.png");
  }

  // Game Over before the victory scene: the run shown, nothing kept.
  void aRunGivenUpKeepsNothing() {
    QTemporaryDir folder;
    const QString pit = folder.filePath("pit.lxt");
    QFile file(pit);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(game_test::Field(false) + "\r\n");
    file.close();
    Played game(pit.toStdString());
    for (int i = 0; i < 4000 && !game.probe.world().gameOverShown; ++i) {
      if (game.probe.InDeathBeat()) game.probe.BeatTick();
      game.Frames(1);
    }
    QVERIFY(game.probe.world().gameOverShown);
    QVERIFY(!game.window->speedrunView().runSplits().running());
    QVERIFY(QDir(game_test::Place().DataFolder()).entryList({"splits-*"}).isEmpty());
  }

  // A damaged file goes aside with one line on standard error; the settings stay.
  void aDamagedSplitsFileIsSetAsideAlone() {
    {
      game::GameSettings settings;
      settings.showTimer = true;
      game::SaveGameSettings(game_test::Place().SettingsFile(), settings);
    }
    const QString kept = SplitsFile(game::RunKind::kPlain);
    QVERIFY(QDir().mkpath(QFileInfo(kept).absolutePath()));
    QFile file(kept);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("brindlemark-splits 1\nbest 1 -3\n");
    file.close();
    Played game(level_.toStdString());
    QVERIFY(!QFile::exists(kept));
    QVERIFY(QFile::exists(kept + ".damaged"));
    QVERIFY(game.probe.viewMenu().showTimer->isChecked());
    const game::Speedrun& speedrun = game.window->speedrunView();
    QCOMPARE(Cell(speedrun.panel(), 0, 1), QString("-"));
    RunToVictory(game);
    QVERIFY(game::PersonalBestMs(game::LoadSplits(kept)) > 0);  // a fresh file
  }

  // The keys each frame polled, drawn over the view: the frame itself stays.
  void theInputDisplayShowsTheKeysOverTheFrame() {
    Played plain(level_.toStdString());
    Played shown(level_.toStdString());
    shown.window->speedrunView().inputDisplayAction()->trigger();
    for (Played* game : {&plain, &shown}) {
      game->window->SetZoom(4);
      QTest::keyPress(game->window.get(), Qt::Key_Right);
      game->Frames(30);
      QTest::keyPress(game->window.get(), Qt::Key_Up);
      game->Frames(1);
    }
    QCOMPARE(shown.probe.frameView().heldKeys(), game::kKeyRight | game::kKeyUp);
    QCOMPARE(plain.probe.frameView().heldKeys(), -1);
    QCOMPARE(shown.probe.view(), plain.probe.view());  // the frame picture is the same
    const QImage with = shown.probe.frameView().grab().toImage();
    const QImage without = plain.probe.frameView().grab().toImage();
    Keep(with, "input-display-view.png");
    // Inside each box, by its border: left unlit, jump and right lit.
    const int zoom = with.width() / game::kViewWidth;
    const auto inside = [&](std::size_t i) {
      return with.pixelColor((game::InputBoxes()[i].at * zoom + QPointF(1.5, 1.5) * zoom).toPoint()).lightness();
    };
    QVERIFY(inside(0) < 128);
    QVERIFY(inside(1) > 128);
    QVERIFY(inside(2) > 128);
    QVERIFY(with != without);
    Keep(shown.window->grab().toImage(), "input-display-4x.png");
    // Off again: the corner is the frame's own.
    shown.window->speedrunView().inputDisplayAction()->trigger();
    QCOMPARE(shown.probe.frameView().heldKeys(), -1);
  }

 private:
  QString SplitsFile(game::RunKind kind) const {
    return game::SplitsPath(game_test::Place().DataFolder(), game::SplitsSource(level_.toStdString(), kind));
  }

  QTemporaryDir folder_;
  QString level_;
};

QTEST_MAIN(SpeedrunTest)
#include "tst_speedrun.moc"
