// Level ▸ Copy Play Link: a level Check Level proved finishable travels with
// its route as proof; one not proved (cannot be finished, changed since the
// check, not checked) gets a link without proof only when asked for; the
// page's address is asked for once and kept.
#include <QClipboard>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QTest>

#include "appkit/settings_file.h"
#include "editor/app/play_link.h"
#include "editor_test_support.h"
#include "game/search/link_proof.h"
#include "level/play_link.h"

using namespace editor_test;

namespace {

// The page address every LinkEditor keeps before copying; a copied link must start with it
// followed by "#".
const QString kPage = QStringLiteral("https://example.org/brindlemark/index.html");

// A floor across a 30 x 8 level, walked off to the right; with a wall higher
// than any jump in column 10, it cannot be finished.
QByteArray Field(bool walled) {
  // Row 6 is the floor row, and the wall fills rows 0 to 5 of column 10 so it stands on the floor.
  // With walled false, the wall loop's condition fails at once and no wall is painted.
  return LevelString(29, 7, [walled](editor::Document& d) {
    for (int col = 0; col <= 29; ++col) d.Cell(col, 6) = 3;
    for (int row = 0; walled && row < 6; ++row) d.Cell(10, row) = 4;
  });
}

// Keeps the page address before any copy, so Copy never opens the address dialog. The tests of
// that dialog use a plain TestEditor instead.
struct LinkEditor : TestEditor {
  explicit LinkEditor(const QByteArray& level) : TestEditor(level) {
    // The settings object lives only for this statement. Later reads go through a new SettingsFile
    // on the same path in the editor's folder.
    editor::KeepPlayPage(*std::make_unique<appkit::SettingsFile>(folder.filePath("settings.ini")), kPage);
  }
  // Starts a check and waits, for at most kCheckCeilingMs, until it is done and not stale. Returns
  // false on timeout, which the QVERIFY callers turn into a failure.
  bool Checked() {
    Check().CheckNow();
    return QTest::qWaitFor([this] { return Check().phase() == editor::LevelCheck::Phase::kDone && !Check().stale(); },
                           kCheckCeilingMs);
  }
  void Copy() { Action("copyPlayLinkAction")->trigger(); }
  QString Status() const { return Find<QLabel>("statusText")->text(); }
};

// An unreadable clipboard gives a ReadLink with level "(unreadable)" and kDamaged proof. The
// comparisons then fail showing those values instead of calling value() on a failed read.
level::ReadLink Copied() {
  const level::Result<level::ReadLink> read = level::ReadPlayLink(QGuiApplication::clipboard()->text().toStdString());
  return read.ok() ? read.value() : level::ReadLink{"(unreadable)", level::LinkProof::kDamaged, ""};
}

}  // namespace

class EditorPlayLinkTest : public QObject {
  Q_OBJECT

 private slots:
  void provedLevelTravelsWithItsRoute() {
    LinkEditor ed(Field(false));
    QVERIFY(ed.Show());
    QVERIFY(ed.Checked());
    ed.Copy();
    QVERIFY(QGuiApplication::clipboard()->text().startsWith(kPage + "#"));
    const level::ReadLink link = Copied();
    QCOMPARE(link.level, ed.Level());
    QCOMPARE(link.proof, level::LinkProof::kIntact);
    QCOMPARE(link.script, ed.Check().result()->report.routeScript);
    // The script is checked on its own, so the par in the status must come from a route that
    // really finishes the level.
    const game::ProofCheck proof = game::CheckProof(link.level, link.script);
    QVERIFY(proof.holds);
    // Par is printed with one decimal, so 7.46 seconds must appear as "par 7.5 s".
    QVERIFY2(ed.Status().endsWith(QStringLiteral("| Play link copied with its proof: par %1 s")
                                      .arg(proof.parSeconds, 0, 'f', 1)),
             qPrintable(ed.Status()));
  }

  // Each reason a level is not proved, then the question answered.
  void notProvedIsSaidAndAPlainLinkOnlyWhenAsked_data() {
    QTest::addColumn<bool>("walled");
    QTest::addColumn<bool>("check");
    QTest::addColumn<bool>("editAfter");
    QTest::addColumn<QString>("why");
    QTest::newRow("cannot be finished") << true << true << false << "no way to finish it keeping every life";
    QTest::newRow("changed since checked") << false << true << true << "changed since Check Level finished";
    QTest::newRow("never checked") << false << false << false << "has not finished with this level";
  }
  void notProvedIsSaidAndAPlainLinkOnlyWhenAsked() {
    QFETCH(bool, walled);
    QFETCH(bool, check);
    QFETCH(bool, editAfter);
    QFETCH(QString, why);
    LinkEditor ed(Field(walled));
    QVERIFY(ed.Show());
    // Turning this off keeps an edit from starting a new check, so the "changed since checked" row
    // stays stale until Copy.
    ed.Check().SetWhileEditing(false);
    if (check) QVERIFY(ed.Checked());
    // The tile button picks what to paint; cell 20, 1 lies in open space above the floor.
    if (editAfter) {  // a block painted in the sky
      QTest::mouseClick(ed.Find<QWidget>("tiles3"), Qt::LeftButton);
      Mouse{ed.window.get(), ed.View()}.Click(CellCentre(20, 1));
      QVERIFY(ed.Check().stale());
    }
    // The sentinel shows that answering No leaves the clipboard exactly as it was.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    auto declined = AnswerMessageBox(QMessageBox::No, QStringLiteral("Copy Play Link"));
    ed.Copy();
    QVERIFY(declined->seen);
    QVERIFY2(declined->text.contains(why), qPrintable(declined->text));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));

    // The same level copied again with Yes must yield a link whose proof is kNone, not kDamaged.
    auto accepted = AnswerMessageBox(QMessageBox::Yes, QStringLiteral("Copy Play Link"));
    ed.Copy();
    QVERIFY(accepted->seen);
    const level::ReadLink link = Copied();
    QCOMPARE(link.level, ed.Level());
    QCOMPARE(link.proof, level::LinkProof::kNone);
    QVERIFY(ed.Status().endsWith("| Play link copied without proof"));
  }

  // A plain TestEditor has no kept page, so the first copy must ask for it. The test counts how
  // often the dialog appears.
  void pageAddressIsAskedOnceAndKept() {
    TestEditor ed(Field(false));
    QVERIFY(ed.Show());
    ed.Check().SetWhileEditing(false);
    struct Seen {
      int asked = 0;
    };
    auto seen = std::make_shared<Seen>();
    WhenModal<QInputDialog, Seen>(seen, [](QInputDialog* dialog, Seen& s) {
      ++s.asked;
      // The answer carries its own fragment. The kept value keeps it as typed, but the copied link
      // replaces it with "#" and the level.
      dialog->setTextValue(QStringLiteral("https://example.org/brindlemark/#old"));
      dialog->accept();
      return true;
    });
    // The level was never checked, so Copy also asks about a link without proof; Yes lets it go
    // ahead.
    auto plain = AnswerMessageBox(QMessageBox::Yes, QStringLiteral("Copy Play Link"));
    ed.Find<QAction>("copyPlayLinkAction")->trigger();
    QCOMPARE(seen->asked, 1);
    QVERIFY(QGuiApplication::clipboard()->text().startsWith("https://example.org/brindlemark/#0"));
    QCOMPARE(editor::KeptPlayPage(appkit::SettingsFile(ed.folder.filePath("settings.ini"))),
             QStringLiteral("https://example.org/brindlemark/#old"));

    // Clearing first means the next prefix check can only pass on a newly copied link.
    QGuiApplication::clipboard()->clear();
    plain = AnswerMessageBox(QMessageBox::Yes, QStringLiteral("Copy Play Link"));
    ed.Find<QAction>("copyPlayLinkAction")->trigger();  // kept: no dialog this time
    QCOMPARE(seen->asked, 1);
    QVERIFY(QGuiApplication::clipboard()->text().startsWith("https://example.org/brindlemark/#0"));
  }

  void cancelledAddressCopiesNothing() {
    TestEditor ed(Field(false));
    QVERIFY(ed.Show());
    struct Seen {};
    auto seen = std::make_shared<Seen>();
    // Rejecting the address dialog must stop the copy before anything reaches the clipboard or the
    // settings.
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

// Builds the test application and runs every private slot of EditorPlayLinkTest in turn.
QTEST_MAIN(EditorPlayLinkTest)
#include "tst_play_link.moc"
