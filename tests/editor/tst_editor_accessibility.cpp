// Gridwright as a screen reader and a keyboard user meet it, in each of its
// languages: every focusable element of the window and of each dialog its
// menus open has a name, and every menu command has a key.
#include <QMenuBar>
#include <QtTest>

#include "appkit/language.h"
#include "editor/app/window_settings.h"
#include "editor_test_support.h"
#include "support/accessibility_audit.h"

using namespace editor_test;

class EditorAccessibilityTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { appkit::InstallLanguage(QStringLiteral("gridwright"), QStringLiteral("en")); }

  void everyElementNamedAndEveryCommandKeyed_data() {
    QTest::addColumn<QString>("code");
    for (const appkit::Language& language : appkit::kLanguages) QTest::newRow(language.code) << language.code;
  }
  void everyElementNamedAndEveryCommandKeyed() {
    QFETCH(QString, code);
    const QTemporaryDir folder;
    const QString settings = folder.filePath("settings.ini");
    editor::EditorSettings(settings).setValue(QString::fromLatin1(appkit::kLanguageKey), code);
    TestEditor ed(QByteArray(), QString(), [&](editor::EditorEnvironment& env) {
      env.settingsFile = settings;
      editor::InstallEditorLanguage(settings);
    });
    // A level with a file, so that every item has its dialog to open.
    WriteAll(folder.filePath("level.lxt"), LevelString(19, 9) + "\r\n");
    QVERIFY(ed.window->OpenPath(folder.filePath("level.lxt")));
    QVERIFY(ed.Show());

    QCOMPARE(a11y_test::NamedAndDescribed(ed.View()), QString());
    QStringList found = a11y_test::UnnamedFocusable(ed.window.get());
    found << a11y_test::UnreachableCommands(ed.window->menuBar());
    QStringList titles;
    const QList<QAction*> items = a11y_test::DialogItems(ed.window->menuBar()->actions());
    for (QAction* item : items) found << a11y_test::AuditDialogsOf(item, a11y_test::UnnamedFocusable, &titles);
    // Each item with an ellipsis opened its dialog, so each dialog was walked.
    QVERIFY2(titles.size() >= items.size(), qPrintable(titles.join(QStringLiteral(", "))));
    for (const QString& finding : found) qInfo().noquote() << finding;
    QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("%1 found, listed above").arg(found.size())));
  }
};

QTEST_MAIN(EditorAccessibilityTest)
#include "tst_editor_accessibility.moc"
