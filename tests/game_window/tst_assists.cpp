// Game > Assists...: the choice kept in the settings and played from the next
// level placed, the game's clock slowed with the timer's pauses stretched to
// match, and an assisted run marked on the timer with its best times kept
// apart from the others.
#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QSpinBox>
#include <QTest>
#include <memory>

#include "game/app/game_settings.h"
#include "game/app/progress_settings.h"
#include "game/app/replay_menu.h"
#include "level/level_string.h"
#include "game_under_test.h"
#include "played.h"
#include "inside_dialog.h"

using game_test::Field;
using game_test::kStep;
using game_test::Played;

namespace {

void Choose(Played& game, int speed, int forgiveness, bool noHurt) {
  InsideDialog("assistsDialog", [=](QDialog* dialog) {
    dialog->findChild<QSpinBox*>("speedBox")->setValue(speed);
    dialog->findChild<QSpinBox*>("forgivenessBox")->setValue(forgiveness);
    dialog->findChild<QCheckBox*>("noHurtBox")->setChecked(noHurt);
    dialog->accept();
  });
  game.probe.menu().assists->trigger();
}

}  // namespace

class AssistsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(folder_.isValid());
    levelFile_ = folder_.filePath("field.lxt").toStdString();
    QFile file(QString::fromStdString(levelFile_));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(Field() + "\r\n");
  }
  void init() { QFile::remove(game_test::Place().SettingsFile()); }

  void offByDefaultThenChosenKeptAndPlayedFromTheNextLevel() {
    Played game(levelFile_);
    game.Frames(3);
    QCOMPARE(game.probe.world().assists, game::Assists{});
    Choose(game, 60, 4, true);
    const game::Assists chosen{4, true, 60};
    QCOMPARE(game::LoadGameSettings(game_test::Place().SettingsFile(), 4).assists, chosen);
    game.Frames(3);
    QCOMPARE(game.probe.world().assists, game::Assists{});  // the level in play goes on as it began
    game.window->RestartLevel();
    game.Frames(1);
    QCOMPARE(game.probe.world().assists, chosen);
    // Cancelled, the dialog changes nothing.
    InsideDialog("assistsDialog", [](QDialog* dialog) {
      dialog->findChild<QSpinBox*>("speedBox")->setValue(80);
      dialog->reject();
    });
    game.probe.menu().assists->trigger();
    QCOMPARE(game::LoadGameSettings(game_test::Place().SettingsFile(), 4).assists, chosen);
    // The next start plays them from its first level.
    Played next(levelFile_);
    QCOMPARE(next.probe.world().assists, chosen);
  }

  // At 60 % the game's clock goes 0.6 s a second, and the timer waits the
  // frame's pause stretched by 100/60: the core sees the pauses it asked for.
  void theGameRunsAtTheChosenSpeed() {
    {
      Played chooser(levelFile_);
      Choose(chooser, 60, 0, false);
    }
    Played game(levelFile_);
    game.Frames(40);
    const float before = game.probe.world().loop.now;
    game.Frames(10);
    QCOMPARE(double(game.probe.world().loop.now) - double(before), 10 * kStep * 0.6);
    QCOMPARE(game.probe.TimerInterval(), game.probe.world().loop.pauseMs * 100 / 60);
  }

  // A slow unassisted finish, then a quicker one with No hurt: each keeps its
  // best time and best run under its own name, and the quicker never
  // replaces the slower.
  void anAssistedRunIsMarkedAndItsBestKeptApart() {
    const std::string& key = levelFile_;
    const QString data = game_test::Place().DataFolder();
    const std::string text = Field().toStdString();
    {
      Played plain(levelFile_);
      plain.probe.viewMenu().showTimer->trigger();
      plain.Frames(30);  // standing still first
      QTest::keyPress(plain.window.get(), Qt::Key_Right);
      plain.UntilLevelChanges();
      QVERIFY(!plain.probe.TimerText().contains("assisted"));
      plain.Frames(1);  // the best run is kept once the next frame reads the clock
      Choose(plain, 100, 0, true);
    }
    const game::Progress first = game::ReadProgress(game::OpenGameSettings(game_test::Place().SettingsFile()));
    QVERIFY(game::FindProgress(first, key) && game::FindProgress(first, key)->best.count(1));
    const double plainBest = game::FindProgress(first, key)->best.at(1);
    QVERIFY(!game::FindProgress(first, game::AssistedSource(key)));

    Played helped(levelFile_);
    QTest::keyPress(helped.window.get(), Qt::Key_Right);
    helped.Frames(5);
    QCOMPARE(helped.probe.TimerText(), QString("0.125 s · assisted"));
    helped.UntilLevelChanges();
    QVERIFY(!helped.probe.FinishLine().isNull());
    helped.Frames(1);
    const game::Progress after = game::ReadProgress(game::OpenGameSettings(game_test::Place().SettingsFile()));
    QCOMPARE(game::FindProgress(after, key)->best.at(1), plainBest);
    const double helpedBest = game::FindProgress(after, game::AssistedSource(key))->best.at(1);
    QVERIFY(helpedBest < plainBest);
    // The best runs: each file the run of its kind.
    const auto plainRun = game::LoadBestRun(game::BestRunPath(data, 1, key, &text), {1, &text, false});
    const auto helpedRun =
        game::LoadBestRun(game::BestRunPath(data, 1, game::AssistedSource(key), &text), {1, &text, true});
    QVERIFY(plainRun && helpedRun);
    QVERIFY(!plainRun->start.assists.Any());
    QCOMPARE(helpedRun->start.assists, (game::Assists{0, true, 100}));
  }

 private:
  QTemporaryDir folder_;
  std::string levelFile_;
};

QTEST_MAIN(AssistsTest)
#include "tst_assists.moc"
