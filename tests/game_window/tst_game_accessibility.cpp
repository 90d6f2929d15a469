// Brindlemark as a screen reader and a keyboard user meet it, in each of its
// languages: every focusable element of the window and of each dialog its
// menus open has a name, and every menu command has a key.
#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QtTest>
#include <memory>

#include "appkit/language.h"
#include "game/app/game_settings.h"
#include "game/app/game_window.h"
#include "game_under_test.h"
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
};

QTEST_MAIN(GameAccessibilityTest)
#include "tst_game_accessibility.moc"
