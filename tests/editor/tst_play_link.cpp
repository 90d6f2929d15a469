// Level ▸ Copy Play Link: the link that plays the level in the browser page,
// the characters a level string holds kept through percent escapes, and the
// page's address asked for once and kept.
#include <QClipboard>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QTest>
#include <QUrl>

#include "appkit/settings_file.h"
#include "editor/app/play_link.h"
#include "editor_test_support.h"

using namespace editor_test;

class EditorPlayLinkTest : public QObject {
  Q_OBJECT

 private slots:
  void linkCarriesTheLevelString_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QByteArray>("level");
    QTest::addColumn<QString>("link");
    QTest::newRow("plain") << "https://example.org/play/" << QByteArray("030012Z8") << "https://example.org/play/#030012Z8";
    QTest::newRow("trailing space kept") << "http://h/index.html" << QByteArray("T4 ") << "http://h/index.html#T4%20";
    QTest::newRow("old fragment replaced") << "http://h/#old" << QByteArray("A1") << "http://h/#A1";
    QTest::newRow("characters a URL would change") << "http://h/" << QByteArray("a#b%c&d?e+f/") << "http://h/#a%23b%25c%26d%3Fe%2Bf%2F";
  }
  void linkCarriesTheLevelString() {
    QFETCH(QString, page);
    QFETCH(QByteArray, level);
    QFETCH(QString, link);
    const QString made = editor::PlayLink(page, level.toStdString());
    QCOMPARE(made, link);
    // What the page reads back: the fragment decoded.
    QCOMPARE(QUrl::fromPercentEncoding(made.section(QLatin1Char('#'), 1).toLatin1()).toLatin1(), level);
  }

  void pageAddressIsAskedOnceAndKept() {
    TestEditor ed(LevelString(19, 9));
    QVERIFY(ed.Show());
    struct Seen {
      int asked = 0;
    };
    auto seen = std::make_shared<Seen>();
    WhenModal<QInputDialog, Seen>(seen, [](QInputDialog* dialog, Seen& s) {
      ++s.asked;
      dialog->setTextValue(QStringLiteral("https://example.org/brindlemark/"));
      dialog->accept();
      return true;
    });
    QAction* copy = ed.Find<QAction>("copyPlayLinkAction");
    QVERIFY(copy);
    copy->trigger();
    const QString expected = editor::PlayLink(QStringLiteral("https://example.org/brindlemark/"), ed.Level());
    QCOMPARE(seen->asked, 1);
    QCOMPARE(QGuiApplication::clipboard()->text(), expected);
    QCOMPARE(editor::KeptPlayPage(appkit::SettingsFile(ed.folder.filePath("settings.ini"))),
             QStringLiteral("https://example.org/brindlemark/"));

    QGuiApplication::clipboard()->clear();
    copy->trigger();  // kept: no dialog this time
    QCOMPARE(seen->asked, 1);
    QCOMPARE(QGuiApplication::clipboard()->text(), expected);
    QVERIFY(ed.Find<QLabel>("statusText")->text().endsWith("| Play link copied"));
  }

  void cancelledAddressCopiesNothing() {
    TestEditor ed(LevelString(19, 9));
    QVERIFY(ed.Show());
    struct Seen {};
    auto seen = std::make_shared<Seen>();
    WhenModal<QInputDialog, Seen>(seen, [](QInputDialog* dialog, Seen&) {
      dialog->reject();
      return true;
    });
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    ed.Find<QAction>("copyPlayLinkAction")->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    QVERIFY(editor::KeptPlayPage(appkit::SettingsFile(ed.folder.filePath("settings.ini"))).isEmpty());
  }
};

QTEST_MAIN(EditorPlayLinkTest)
#include "tst_play_link.moc"
