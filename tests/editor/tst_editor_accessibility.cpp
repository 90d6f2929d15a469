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
    // A selection, so that Add Selection to Pieces opens its dialog too.
    ed.window->findChild<QAction*>(QStringLiteral("selectAllAction"))->trigger();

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

  // Each palette picture without a mouse: Tab reaches its palette, the
  // arrows the picture, and Space chooses it; Ctrl and a digit choose a
  // sprite wherever the focus is.
  void paletteEntriesFromTheKeyboard_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QKeyCombination>("key");  // none: Tab and Space
    QTest::addColumn<bool>("sprites");
    QTest::addColumn<int>("chosen");
    for (int tile = 0; tile < 6; ++tile)
      QTest::addRow("tile %d by Tab", tile) << QStringLiteral("tiles%1").arg(tile) << QKeyCombination() << false << tile;
    const int sprites[] = {1, 3, 5, 4, 0};  // the palette's order
    for (int i = 0; i < 5; ++i) {
      QTest::addRow("sprite %d by Tab", sprites[i])
          << QStringLiteral("spritePics%1").arg(sprites[i]) << QKeyCombination() << true << sprites[i];
      QTest::addRow("sprite %d by Ctrl+%d", sprites[i], i + 1)
          << QString() << QKeyCombination(Qt::ControlModifier, Qt::Key(Qt::Key_1 + i)) << true << sprites[i];
    }
  }
  void paletteEntriesFromTheKeyboard() {
    QFETCH(QString, button);
    QFETCH(QKeyCombination, key);
    QFETCH(bool, sprites);
    QFETCH(int, chosen);
    TestEditor ed(LevelString(19, 9));
    QVERIFY(ed.Show());
    ed.Find<QWidget>("widthBox")->setFocus();  // the focus where a user may leave it
    if (button.isEmpty()) {
      QTest::keyClick(ed.window.get(), key.key(), key.keyboardModifiers());
    } else {
      auto* picture = ed.window->findChild<QAbstractButton*>(button);
      QVERIFY(picture);
      // Tab stops once at each palette; the arrows go on to the picture.
      const auto inPalette = [&] {
        const auto* at = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
        return at && at->group() == picture->group();
      };
      for (int tabs = 0; tabs < 30 && !inPalette(); ++tabs) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QVERIFY(inPalette());
      for (int moves = 0; moves < 10 && QApplication::focusWidget() != picture; ++moves)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
      QCOMPARE(QApplication::focusWidget(), picture);
      QTest::keyClick(picture, Qt::Key_Space);
    }
    QCOMPARE(ed.Tool().placingSprites, sprites);
    QCOMPARE(int(ed.Tool().selection), chosen);
  }
  // The level view from the keyboard: Tab reaches it, Shift and the arrows
  // move its cell cursor, scrolling the view along, and Space uses the tool
  // in hand on that cell, one step of the history as a click is.
  void paintsFromTheKeyboard() {
    TestEditor ed(LevelString(59, 9));
    QVERIFY(ed.Show());
    editor::LevelView* view = ed.View();
    ed.Find<QWidget>("widthBox")->setFocus();
    for (int tabs = 0; tabs < 40 && QApplication::focusWidget() != view; ++tabs)
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), view);
    const std::uint8_t sky = ed.Doc().Cell(2, 1);
    QTest::keyClick(view, Qt::Key_4);  // the fourth tile
    const auto move = [&](Qt::Key key, int times) {
      for (int i = 0; i < times; ++i) QTest::keyClick(view, key, Qt::ShiftModifier);
    };
    move(Qt::Key_Right, 2);
    move(Qt::Key_Down, 1);
    QTest::keyClick(view, Qt::Key_Space);
    QCOMPARE(int(ed.Doc().Cell(2, 1)), 3);
    move(Qt::Key_Right, 60);  // past the view's right edge, and held at the level's
    QVERIFY(ed.window->view().scrollX > 0);
    QTest::keyClick(view, Qt::Key_Space);
    QCOMPARE(int(ed.Doc().Cell(59, 1)), 3);
    QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(ed.Doc().Cell(59, 1), sky);
    QCOMPARE(int(ed.Doc().Cell(2, 1)), 3);
    const std::size_t sprites = ed.Doc().sprites.size();
    QTest::keyClick(view, Qt::Key_2, Qt::ControlModifier);  // the second sprite of the palette
    move(Qt::Key_Left, 3);
    QTest::keyClick(view, Qt::Key_Space);
    QCOMPARE(ed.Doc().sprites.size(), sprites + 1);
    QCOMPARE(int(ed.Doc().sprites.back().x), 56);
    QCOMPARE(int(ed.Doc().sprites.back().y), 1);
  }
};

QTEST_MAIN(EditorAccessibilityTest)
#include "tst_editor_accessibility.moc"
