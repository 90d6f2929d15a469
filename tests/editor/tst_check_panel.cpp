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

// How long a check of these small levels may take on a slow machine; they
// take milliseconds. A ceiling for a poll, never a wait.
constexpr int kCheckCeilingMs = 120000;
constexpr int kCell = 20;  // pixels of a cell at the normal zoom

QAction* Action(const TestEditor& ed, const char* name) { return ed.window->findChild<QAction*>(name); }
QString CheckText(const TestEditor& ed) { return ed.Find<QLabel>("checkText")->text(); }
editor::LevelCheck& Check(const TestEditor& ed) { return ed.window->findChild<editor::CheckPanel*>()->check(); }
QPoint CellCentre(int col, int row) { return {col * kCell + kCell / 2, row * kCell + kCell / 2}; }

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
    QObject::connect(&Check(*this), &editor::LevelCheck::changed, window.get(),
                     [this] { shown.append(Check(*this).Text()); });
  }
  // The quiet period passes.
  void Settle() {
    QVERIFY(quietFire);
    std::exchange(quietFire, {})();
  }
  bool Finished() const { return Check(*this).phase() == editor::LevelCheck::Phase::kDone && !Check(*this).stale(); }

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
    QVERIFY(Action(ed, "checkWhileEditingAction")->isChecked());
    QCOMPARE(ed.quietArmed, 1);  // the opened level waits for quiet, no search yet
    QVERIFY(CheckText(ed).isEmpty());
    ed.Settle();
    QVERIFY2(CheckText(ed).startsWith(QStringLiteral("Checking\u2026 ")) && CheckText(ed).contains(" %: "),
             qPrintable(CheckText(ed)));
    QTRY_VERIFY_WITH_TIMEOUT(ed.Finished(), kCheckCeilingMs);
    QVERIFY2(CheckText(ed).startsWith("Finishable: ") && CheckText(ed).contains(" s of play"), qPrintable(CheckText(ed)));
    const game::LevelReport& report = Check(ed).result()->report;
    QVERIFY(report.finishable == game::Finishable::kYes);
    QVERIFY(!report.path.empty());

    // The overlay: the route and the tinted cells show, and go with C.
    QVERIFY(Action(ed, "checkOverlayAction")->isChecked());
    const QImage with = ed.View()->Image().copy();
    QTest::keyClick(ed.window.get(), Qt::Key_C);
    QVERIFY(!Action(ed, "checkOverlayAction")->isChecked());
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
    QVERIFY(Check(ed).stale());
    QVERIFY2(CheckText(ed).startsWith("Changed since checked. Finishable"), qPrintable(CheckText(ed)));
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
    QCOMPARE(Check(ed).phase(), editor::LevelCheck::Phase::kChecking);
    QTest::keyClick(ed.window.get(), Qt::Key_X);  // the eraser
    mouse.Press(CellCentre(8, 6));
    ed.shown.clear();
    mouse.Move(CellCentre(22, 6));
    mouse.Release(CellCentre(22, 6));
    QVERIFY(Check(ed).phase() != editor::LevelCheck::Phase::kChecking);
    ed.Settle();
    QTRY_VERIFY_WITH_TIMEOUT(ed.Finished(), kCheckCeilingMs);
    QVERIFY2(CheckText(ed).startsWith("Not finishable: nothing reaches the right-hand end"), qPrintable(CheckText(ed)));
    for (const QString& text : ed.shown) QVERIFY2(!text.startsWith("Finishable"), qPrintable(text));
  }

  void checkWhileEditingOffWaitsForF7AndIsKept() {
    CheckedEditor ed(Field());
    QVERIFY(ed.Show());
    Action(ed, "checkWhileEditingAction")->trigger();
    QVERIFY(!Check(ed).WhileEditing());
    QCOMPARE(editor::EditorSettings(ed.folder.filePath("settings.ini")).value("check/whileEditing"), QVariant(false));
    const int armed = ed.quietArmed;
    QTest::mouseClick(ed.Find<QWidget>("tiles3"), Qt::LeftButton);
    editor_test::Mouse{ed.window.get(), ed.View()}.Click(CellCentre(12, 2));
    QCOMPARE(ed.quietArmed, armed);
    QVERIFY(Check(ed).phase() != editor::LevelCheck::Phase::kChecking);
    QTest::keyClick(ed.window.get(), Qt::Key_F7);
    QTRY_VERIFY_WITH_TIMEOUT(ed.Finished(), kCheckCeilingMs);
    QVERIFY(CheckText(ed).startsWith("Finishable: "));
  }

  void aLevelTheGameRefusesSaysWhyAndIsNotSearched() {
    // Hydrants bring a drop each: more sprites than the game's counter holds.
    CheckedEditor ed(QByteArray::fromStdString(testsupport::CrowdedLevel({{1, 16400}})));
    QVERIFY(ed.Show());
    ed.Settle();
    QCOMPARE(Check(ed).phase(), editor::LevelCheck::Phase::kRefused);
    QVERIFY2(CheckText(ed).startsWith("Cannot be checked: the level makes 32801 sprites"), qPrintable(CheckText(ed)));
    QVERIFY(Check(ed).result() == nullptr);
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
    QVERIFY(!Action(ed, "playToHereAction")->isEnabled());
    ed.Settle();
    QTRY_VERIFY_WITH_TIMEOUT(ed.Finished(), kCheckCeilingMs);
    QVERIFY2(CheckText(ed).endsWith("; 1 place where a player is stuck for good"), qPrintable(CheckText(ed)));
    const game::Trap trap = Check(ed).result()->report.traps.at(0);
    const QPoint mark = CellCentre(trap.col, trap.row) + QPoint(-kCell / 2 + 1, 0);  // on its red frame
    const QRgb red = ed.View()->Image().pixel(mark);
    QVERIFY2(qRed(red) > 180 && qGreen(red) < 80 && qBlue(red) < 80, qPrintable(QString::number(red, 16)));

    editor_test::Mouse{ed.window.get(), ed.View()}.Move(CellCentre(trap.col, trap.row));
    QTRY_VERIFY(QToolTip::isVisible());
    QVERIFY2(QToolTip::text().startsWith("Stuck for good here"), qPrintable(QToolTip::text()));
    QVERIFY(Action(ed, "playToHereAction")->isEnabled());
    Action(ed, "playToHereAction")->trigger();
    QCOMPARE(ed.launches.size(), 1);
    QCOMPARE(ed.launches[0].mid(0, 2), QStringList({"--keys", QString::fromStdString(trap.script)}));
  }

  void closingDuringACheckNeitherHangsNorCrashes() {
    auto ed = std::make_unique<CheckedEditor>(Field());
    QVERIFY(ed->Show());
    ed->Settle();
    QCOMPARE(Check(*ed).phase(), editor::LevelCheck::Phase::kChecking);
    ed->window->close();
    ed.reset();  // the worker is cancelled and finishes on its own
    QTest::qWait(0);
  }
};

QTEST_MAIN(EditorCheckTest)
#include "tst_check_panel.moc"
