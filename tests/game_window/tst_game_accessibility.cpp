// Brindlemark as a screen reader and a keyboard user meet it, in each of its
// languages: every focusable element of the window and of each dialog its
// menus open has a name, and every menu command has a key.
#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMenuBar>
#include <QtTest>
#include <memory>

#include "appkit/language.h"
#include "game/app/game_settings.h"
#include "game/app/game_window.h"
#include "game/app/progress_settings.h"
#include "game_under_test.h"
#include "inside_dialog.h"
#include "level/level_string.h"
#include "support/accessibility_audit.h"

using game::GameWindow;
using game::GameWindowProbe;

namespace {

void ChooseInSettings(const QString& code) {
  QDir().mkpath(QFileInfo(game_test::Place().SettingsFile()).absolutePath());
  QFile file(game_test::Place().SettingsFile());
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write("[General]\nlanguage=" + code.toUtf8() + "\n");
}

// A floor to walk on, the player two cells from the level's right edge.
QByteArray NearTheExit() {
  std::vector<std::uint8_t> cells(30 * 5, 255);
  for (int col = 0; col < 30; ++col) cells[4 * 30 + col] = 3;
  const std::vector<level::EditorSprite> sprites = {{true, 27, 3, 0}};
  return QByteArray::fromStdString(level::MakeString({29, 4, cells, sprites}).value());
}

// What a screen reader hears: the game view's name at each change of it.
QStringList& Heard() {
  static QStringList heard;
  return heard;
}
void Hear(QAccessibleEvent* event) {
  const auto* widget = qobject_cast<const QWidget*>(event->object());
  if (event->type() == QAccessible::NameChanged && widget && widget->objectName() == QLatin1String("view"))
    Heard() << widget->accessibleName().remove(QStringLiteral("Game view: "));
}

std::unique_ptr<GameWindow> ShownWindow() {
  auto game = game_test::Place().Make();
  GameWindowProbe probe(*game);
  probe.menu().pauseWhenInactive->trigger();
  probe.RunFrames(1);
  game->show();
  return game;
}

}  // namespace

class GameAccessibilityTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() {
    ChooseInSettings(QStringLiteral("en"));
    game::InstallGameLanguage(game_test::Place().SettingsFile());
  }

  void everyElementNamedAndEveryCommandKeyed_data() {
    QTest::addColumn<QString>("code");
    for (const appkit::Language& language : appkit::kLanguages) QTest::newRow(language.code) << language.code;
  }
  void everyElementNamedAndEveryCommandKeyed() {
    QFETCH(QString, code);
    ChooseInSettings(code);
    QCOMPARE(game::InstallGameLanguage(game_test::Place().SettingsFile()), code);
    auto game = ShownWindow();
    QVERIFY(QTest::qWaitForWindowExposed(game.get()));

    QCOMPARE(a11y_test::NamedAndDescribed(game->centralWidget()), QString());
    QStringList found = a11y_test::UnnamedFocusable(game.get());
    found << a11y_test::UnreachableCommands(game->menuBar());
    QStringList titles;
    const QList<QAction*> items = a11y_test::DialogItems(game->menuBar()->actions());
    for (QAction* item : items) found << a11y_test::AuditDialogsOf(item, a11y_test::UnnamedFocusable, &titles);
    // Each item with an ellipsis opened its dialog, so each dialog was walked.
    QVERIFY2(titles.size() >= items.size(), qPrintable(titles.join(QStringLiteral(", "))));
    for (const QString& finding : found) qInfo().noquote() << finding;
    QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("%1 found, listed above").arg(found.size())));
  }

  // The Levels list without a mouse: it has the focus, the arrows choose a
  // level and Enter plays it.
  void levelsListFromTheKeyboard() {
    {
      appkit::SettingsFile file = game::OpenGameSettings(game_test::Place().SettingsFile());
      game::Progress reached;
      (void)game::ReachLevel(reached, game::kBuiltinSource, 3);
      game::WriteProgress(file, reached);
    }
    auto game = ShownWindow();
    QVERIFY(QTest::qWaitForWindowExposed(game.get()));
    GameWindowProbe probe(*game);
    bool focused = false;
    InsideDialog("levelsDialog", [&](QDialog* dialog) {
      auto* list = dialog->findChild<QListWidget*>("levelList");
      focused = dialog->focusWidget() == list;
      QTest::keyClick(list, Qt::Key_Up);  // from Level 3, the furthest
      QTest::keyClick(list, Qt::Key_Return);
    });
    probe.menu().levels->trigger();
    QVERIFY(focused);
    probe.RunFrames(1);
    QCOMPARE(probe.world().currentLevel, std::int16_t(2));
  }

  // The game tells a screen reader what a player sees happen, as it happens:
  // the game view's name, read after each frame and step. Where a screen
  // reader listens, the same names reach Qt's update handler as name
  // changes; on the offscreen platform Qt has no reader to tell and passes
  // no event on, so there the names alone are checked.
  void announcesWhatHappens() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("short.lxt"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(NearTheExit());
    file.close();
    auto game = game_test::Place().Make(path.toStdString());
    GameWindowProbe probe(*game);
    probe.menu().pauseWhenInactive->trigger();
    double now = 0;
    probe.UseClockSource([&] { return now; });
    QStringList said;
    const auto listen = [&] {
      const QString name = game->centralWidget()->accessibleName().remove(QStringLiteral("Game view: "));
      if (said.isEmpty() || said.last() != name) said << name;
    };
    const auto frames = [&](int n) {
      for (int i = 0; i < n; ++i) {
        now += 0.04;
        probe.InDeathBeat() ? probe.BeatTick() : probe.RunFrames(1);
        listen();
      }
    };
    Heard().clear();
    const QAccessible::UpdateHandler before = QAccessible::installUpdateHandler(Hear);
    frames(1);
    game->SetPaused(true);
    listen();
    game->SetPaused(false);
    game->RestartLevel();  // one life
    frames(1);
    QTest::keyPress(game.get(), Qt::Key_Right);
    for (int i = 0; i < 3000 && !probe.world().congratulationsShown; ++i) frames(1);
    QTest::keyRelease(game.get(), Qt::Key_Right);
    game->StartNewGame();
    for (int lives = 2; lives > 0; --lives) {
      frames(1);
      game->RestartLevel();
      for (int i = 0; i < 200 && probe.world().lives == lives; ++i) frames(1);
    }
    for (int i = 0; i < 200 && probe.world().pane != game::Pane::kGameOver; ++i) frames(1);
    QAccessible::installUpdateHandler(before);
    // A level file plays as levels 1 to 3, the third finishing the game.
    QCOMPARE(said, (QStringList{"short.lxt", "Paused", "A life lost. Lives left: 1", "Level 1: 6.520 s (new best)",
                                "Best run", "Level 2: 6.520 s (new best)", "Best run",
                                QString::fromUtf8("Victory! 0:19 \u00b7 lives lost: 1 \u00b7 F2: play again"), "Best run",
                                "A life lost. Lives left: 1", "A life lost. Lives left: 0", "Game Over"}));
    if (QAccessible::isActive()) QCOMPARE(Heard(), said);
  }
};

QTEST_MAIN(GameAccessibilityTest)
#include "tst_game_accessibility.moc"
