// Check Level in the editor: the check waits for quiet, runs in a worker,
// is cancelled by an edit, says its verdict in the status bar and draws what
// it found over the view; F6 plays from the cell under the pointer.
#include <QAction>
#include <QLabel>
#include <QTest>
#include <QToolTip>

#include "appkit/language.h"
#include "editor/app/check_panel.h"
#include "editor/app/window_settings.h"
#include "editor_test_support.h"
#include "support/crowded_level.h"

using namespace editor_test;

namespace {

// A floor across a 30 x 8 level: walked off to the right.
QByteArray Field() {
  return LevelString(29, 7, [](editor::Document& d) {
    for (int col = 0; col <= 29; ++col) d.Cell(col, 6) = 3;
  });
}

// What the editor hands the test: made before the editor, which calls it
// while it is made.
struct Handed {
  std::function<void()> quietFire;
  int quietArmed = 0;
  QList<QStringList> launches;
};

// An editor whose quiet period and game launches are the test's.
struct CheckedEditor : Handed, TestEditor {
  explicit CheckedEditor(const QByteArray& level)
      : TestEditor(level, {}, [this](editor::EditorEnvironment& env) {
          env.afterQuiet = [this](std::function<void()> fire) {
            quietFire = std::move(fire);
            ++quietArmed;
          };
          env.launch = [this](const QString&, const QStringList& arguments) {
            launches.append(arguments);
            return true;
          };
        }) {
    // Every text the check showed, in order.
    QObject::connect(&Check(), &editor::LevelCheck::changed, window.get(),
                     [this] { shown.append(Check().Text()); });
  }
  // The quiet period passes.
  void Settle() {
    QVERIFY(quietFire);
    std::exchange(quietFire, {})();
  }
  bool Finished() const { return Check().phase() == editor::LevelCheck::Phase::kDone && !Check().stale(); }

  QStringList shown;
};

}  // namespace

class EditorCheckTest : public QObject {
  Q_OBJECT

 private slots:
  // English as the editor speaks it from its start, with its plural forms.
  void initTestCase() { appkit::InstallLanguage(QStringLiteral("gridwright"), QStringLiteral("en")); }

  void aQuietLevelIsCheckedInTheBackgroundAndItsVerdictShown() {
    CheckedEditor ed(Field());
    QVERIFY(ed.Show());
    QVERIFY(ed.Action("checkWhileEditingAction")->isChecked());
    QCOMPARE(ed.quietArmed, 1);  // the opened level waits for quiet, no search yet
    QVERIFY(ed.CheckText().isEmpty());
    ed.Settle();
    QVERIFY2(ed.CheckText().startsWith(QStringLiteral("Checking\u2026 ")) && ed.CheckText().contains(" %: "),
             qPrintable(ed.CheckText()));
    QTRY_VERIFY_WITH_TIMEOUT(ed.Finished(), kCheckCeilingMs);
    QVERIFY2(ed.CheckText().startsWith("Finishable: ") && ed.CheckText().contains(" s of play"), qPrintable(ed.CheckText()));
    const game::LevelReport& report = ed.Check().result()->report;
    QVERIFY(report.finishable == game::Finishable::kYes);
    QVERIFY(!report.path.empty());

    // The overlay: the route and the tinted cells show, and go with C.
    QVERIFY(ed.Action("checkOverlayAction")->isChecked());
    const QImage with = ed.View()->Image().copy();
    QTest::keyClick(ed.window.get(), Qt::Key_C);
    QVERIFY(!ed.Action("checkOverlayAction")->isChecked());
    const QImage without = ed.View()->Image().copy();
    QVERIFY(with != without);
    // The cell the player lands on from his start is tinted; an empty cell
    // at the top left that no one stands on is not.
    const std::pair<int, int> landing{3, 5};
    QVERIFY(std::find(report.reach.begin(), report.reach.end(), landing) != report.reach.end());
    const QPoint stood = CellCentre(landing.first, landing.second) + QPoint(-8, -8);
    QVERIFY(with.pixel(stood) != without.pixel(stood));
    QCOMPARE(with.pixel(2, 2), without.pixel(2, 2));
    QTest::keyClick(ed.window.get(), Qt::Key_C);
    QCOMPARE(ed.View()->Image(), with);
  }

  void anEditMakesTheResultStaleAndCancelsTheRunningCheck() {
    CheckedEditor ed(Field());
    QVERIFY(ed.Show());
    ed.Settle();
    QTRY_VERIFY_WITH_TIMEOUT(ed.Finished(), kCheckCeilingMs);
    const QImage fresh = ed.View()->Image().copy();

    // One painted cell: the old result stays, faded, until the new one.
    QTest::mouseClick(ed.Find<QWidget>("tiles3"), Qt::LeftButton);
    editor_test::Mouse mouse{ed.window.get(), ed.View()};
    mouse.Click(CellCentre(20, 1));
    QVERIFY(ed.Check().stale());
    QVERIFY2(ed.CheckText().startsWith("Changed since checked. Finishable"), qPrintable(ed.CheckText()));
    // Faded: the tint of the cell landed on from the start is fainter, yet there.
    const QPoint landing = CellCentre(3, 5) + QPoint(-8, -8);
    const QRgb faded = ed.View()->Image().pixel(landing);
    QVERIFY(faded != fresh.pixel(landing));
    QTest::keyClick(ed.window.get(), Qt::Key_C);
    QVERIFY(faded != ed.View()->Image().pixel(landing));
    QTest::keyClick(ed.window.get(), Qt::Key_C);
    QCOMPARE(ed.quietArmed, 2);

    // A check under way, and the floor cut by a pit too wide to jump
    // before it ends: its result is never shown; the new level's is.
    // (On a loaded machine the worker may finish before the edit; what it
    // shows before the edit is right, so only what follows the edit counts.)
    ed.Settle();
    QCOMPARE(ed.Check().phase(), editor::LevelCheck::Phase::kChecking);
    QTest::keyClick(ed.window.get(), Qt::Key_X);  // the eraser
    mouse.Press(CellCentre(8, 6));
    ed.shown.clear();
    mouse.Move(CellCentre(22, 6));
    mouse.Release(CellCentre(22, 6));
    QVERIFY(ed.Check().phase() != editor::LevelCheck::Phase::kChecking);
    ed.Settle();
    QTRY_VERIFY_WITH_TIMEOUT(ed.Finished(), kCheckCeilingMs);
    QVERIFY2(ed.CheckText().startsWith("Not finishable: nothing reaches the right-hand end"), qPrintable(ed.CheckText()));
    for (const QString& text : ed.shown) QVERIFY2(!text.startsWith("Finishable"), qPrintable(text));
  }

  // A cell none of the check's frames came near: the verdict stands, shown
  // at once with no quiet period and no search; the edit undone, it stands too.
  void anEditFarFromEveryFrameKeepsTheVerdict() {
    CheckedEditor ed(Field());
    QVERIFY(ed.Show());
    ed.Settle();
    QTRY_VERIFY_WITH_TIMEOUT(ed.Finished(), kCheckCeilingMs);
    const std::shared_ptr<const game::search::Footprint> footprint = ed.Check().result()->report.footprint;
    QVERIFY(footprint && footprint->Has(3, 5) && !footprint->Has(29, 0));
    const QString verdict = ed.CheckText();
    const int armed = ed.quietArmed;

    QTest::mouseClick(ed.Find<QWidget>("tiles3"), Qt::LeftButton);
    editor_test::Mouse mouse{ed.window.get(), ed.View()};
    mouse.Click(CellCentre(29, 0));
    QVERIFY(ed.Finished());
    QCOMPARE(ed.CheckText(), verdict);
    QCOMPARE(ed.quietArmed, armed);
    QTest::keySequence(ed.window.get(), QKeySequence::Undo);
    QVERIFY(ed.Finished());
    QCOMPARE(ed.quietArmed, armed);
    // A cell on the way waits for quiet and a new search, as before.
    mouse.Click(CellCentre(6, 5));
    QVERIFY(ed.Check().stale());
    QCOMPARE(ed.quietArmed, armed + 1);
  }

  void checkWhileEditingOffWaitsForF7AndIsKept() {
    CheckedEditor ed(Field());
    QVERIFY(ed.Show());
    ed.Action("checkWhileEditingAction")->trigger();
    QVERIFY(!ed.Check().WhileEditing());
    QCOMPARE(editor::EditorSettings(ed.folder.filePath("settings.ini")).value("check/whileEditing"), QVariant(false));
    const int armed = ed.quietArmed;
    QTest::mouseClick(ed.Find<QWidget>("tiles3"), Qt::LeftButton);
    editor_test::Mouse{ed.window.get(), ed.View()}.Click(CellCentre(12, 2));
    QCOMPARE(ed.quietArmed, armed);
    QVERIFY(ed.Check().phase() != editor::LevelCheck::Phase::kChecking);
    QTest::keyClick(ed.window.get(), Qt::Key_F7);
    QTRY_VERIFY_WITH_TIMEOUT(ed.Finished(), kCheckCeilingMs);
    QVERIFY(ed.CheckText().startsWith("Finishable: "));
  }

  void aLevelTheGameRefusesSaysWhyAndIsNotSearched() {
    // Hydrants bring a drop each: more sprites than the game's counter holds.
    CheckedEditor ed(QByteArray::fromStdString(testsupport::CrowdedLevel({{1, 16400}})));
    QVERIFY(ed.Show());
    ed.Settle();
    QCOMPARE(ed.Check().phase(), editor::LevelCheck::Phase::kRefused);
    QVERIFY2(ed.CheckText().startsWith("Cannot be checked: the level makes 32801 sprites"), qPrintable(ed.CheckText()));
    QVERIFY(ed.Check().result() == nullptr);
  }

  void f6PlaysFromTheCellUnderThePointer() {
    CheckedEditor ed(Field());
    QVERIFY(ed.Show());
    const QString game = ed.folder.filePath("brindlemark");
    WriteAll(game, "#!/bin/sh\n");
    QFile::setPermissions(game, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    editor_test::Mouse{ed.window.get(), ed.View()}.Move(CellCentre(17, 4));
    QTest::keyClick(ed.window.get(), Qt::Key_F6);
    QCOMPARE(ed.launches.size(), 1);
    QCOMPARE(ed.launches[0].mid(0, 2), QStringList({"--start", "17,4"}));
    QCOMPARE(ReadAll(ed.launches[0].last()), QByteArray::fromStdString(ed.Level()) + "\r\n");
  }

  void aTrapIsMarkedAndPlayToHereReplaysItsKeys() {
    // A shaft the player drops into and cannot climb out of.
    CheckedEditor ed("030012Z8Z8Z8Z8Z8Z8X8L38Q3L48Z4C48Z4C48Z4C48Z4U4 ");
    QVERIFY(ed.Show());
    const QString game = ed.folder.filePath("brindlemark");
    WriteAll(game, "#!/bin/sh\n");
    QFile::setPermissions(game, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(!ed.Action("playToHereAction")->isEnabled());
    ed.Settle();
    QTRY_VERIFY_WITH_TIMEOUT(ed.Finished(), kCheckCeilingMs);
    QVERIFY2(ed.CheckText().endsWith("; 1 place where a player is stuck for good; no repair of one or two cells found"),
             qPrintable(ed.CheckText()));
    const game::Trap trap = ed.Check().result()->report.traps.at(0);
    const QPoint mark = CellCentre(trap.col, trap.row) + QPoint(-kCell / 2 + 1, 0);  // on its red frame
    const QRgb red = ed.View()->Image().pixel(mark);
    QVERIFY2(qRed(red) > 180 && qGreen(red) < 80 && qBlue(red) < 80, qPrintable(QString::number(red, 16)));

    editor_test::Mouse{ed.window.get(), ed.View()}.Move(CellCentre(trap.col, trap.row));
    QTRY_VERIFY(QToolTip::isVisible());
    QVERIFY2(QToolTip::text().startsWith("Stuck for good here"), qPrintable(QToolTip::text()));
    QVERIFY(ed.Action("playToHereAction")->isEnabled());
    ed.Action("playToHereAction")->trigger();
    QCOMPARE(ed.launches.size(), 1);
    QCOMPARE(ed.launches[0].mid(0, 2), QStringList({"--keys", QString::fromStdString(trap.script)}));
  }

  void closingDuringACheckNeitherHangsNorCrashes() {
    auto ed = std::make_unique<CheckedEditor>(Field());
    QVERIFY(ed->Show());
    ed->Settle();
    QCOMPARE(ed->Check().phase(), editor::LevelCheck::Phase::kChecking);
    ed->window->close();
    ed.reset();  // the worker is cancelled and finishes on its own
    QTest::qWait(0);
  }
};

QTEST_MAIN(EditorCheckTest)
#include "tst_check_panel.moc"
