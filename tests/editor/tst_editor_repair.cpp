// Check Level's repairs in the editor: a level the player cannot finish, and
// one with a pit to be stuck in, each show their repairs over the view;
// Apply Repair makes the first as one undo step, and the next check finds
// the level mended. The fastest route is drawn only when asked for.
#include <QAction>
#include <QLabel>
#include <QTest>
#include <QToolTip>

#include "editor/app/check_panel.h"
#include "editor_test_support.h"
#include "game/core/levels.h"

using namespace editor_test;

namespace {

// The exit behind a wall four cells high, higher than any jump.
QByteArray Walled() {
  return LevelString(29, 8, [](editor::Document& d) {
    for (int col = 0; col <= 29; ++col) d.Cell(col, 8) = 3;
    for (int row = 4; row <= 7; ++row) d.Cell(10, row) = 4;
  });
}

// A pit three cells wide and deep in the floor: jumped over on the way, a
// trap for one who drops in.
QByteArray Pit() {
  return LevelString(29, 11, [](editor::Document& d) {
    for (int row = 6; row <= 11; ++row)
      for (int col = 0; col <= 29; ++col) d.Cell(col, row) = row == 6 ? 3 : 4;
    for (int row = 6; row <= 8; ++row)
      for (int col = 12; col <= 14; ++col) d.Cell(col, row) = editor::kEmptyCell;
  });
}

bool Finished(const TestEditor& ed) {
  return ed.Check().phase() == editor::LevelCheck::Phase::kDone && !ed.Check().stale();
}

}  // namespace

class EditorRepairTest : public QObject {
  Q_OBJECT

 private slots:
  void applyingARepairIsOneUndoStepAndMendsTheLevel_data() {
    QTest::addColumn<QByteArray>("level");
    QTest::addColumn<QString>("verdict");  // before the repair
    QTest::newRow("not finishable") << Walled() << "Not finishable";
    QTest::newRow("trap") << Pit() << "Finishable";
  }
  void applyingARepairIsOneUndoStepAndMendsTheLevel() {
    QFETCH(QByteArray, level);
    QFETCH(QString, verdict);
    TestEditor ed(level);
    QVERIFY(ed.Show());
    QTest::keyClick(ed.window.get(), Qt::Key_F7);
    QTRY_VERIFY_WITH_TIMEOUT(Finished(ed), kCheckCeilingMs);
    QVERIFY2(ed.CheckText().startsWith(verdict), qPrintable(ed.CheckText()));
    const game::LevelReport report = ed.Check().result()->report;
    QVERIFY(!report.repairs.empty());
    QVERIFY(ed.Action("applyRepair1Action")->isEnabled());
    QCOMPARE(ed.Action("applyRepair3Action")->isEnabled(), report.repairs.size() == 3);

    // The first repair's cells are drawn over the view and named by its tip.
    const game::CellChange first = report.repairs[0].cells[0];
    const QRect cell(first.col * kCell, first.row * kCell, kCell, kCell);
    const QImage with = ed.View()->Image().copy(cell);
    QTest::keyClick(ed.window.get(), Qt::Key_C);
    QVERIFY(with != ed.View()->Image().copy(cell));
    QTest::keyClick(ed.window.get(), Qt::Key_C);
    editor_test::Mouse{ed.window.get(), ed.View()}.Move(CellCentre(first.col, first.row));
    QTRY_VERIFY(QToolTip::isVisible());
    QVERIFY2(QToolTip::text().startsWith("Repair 1: "), qPrintable(QToolTip::text()));

    const std::string broken = ed.Level();
    ed.Action("applyRepair1Action")->trigger();
    const std::string mended = ed.Level();
    QVERIFY(mended != broken);
    QVERIFY(!ed.Action("applyRepair1Action")->isEnabled());  // the result is of the level before
    QCOMPARE(ed.Action("undoAction")->text(), QStringLiteral("&Undo Apply Repair"));
    QTest::keyClick(ed.window.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(ed.Level(), broken);
    QTest::keyClick(ed.window.get(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(ed.Level(), mended);

    QTest::keyClick(ed.window.get(), Qt::Key_F7);
    QTRY_VERIFY_WITH_TIMEOUT(Finished(ed), kCheckCeilingMs);
    QVERIFY2(ed.CheckText().startsWith("Finishable"), qPrintable(ed.CheckText()));
    QVERIFY(ed.Check().result()->report.traps.empty());
    QVERIFY(ed.Check().result()->report.repairs.empty());
  }

  void theFastestRouteIsDrawnOnRequest() {
    TestEditor ed(QByteArray::fromStdString(game::BuiltinLevel(1)));
    QVERIFY(ed.Show());
    QAction* fastest = ed.Action("fastestRouteAction");
    QVERIFY(!fastest->isChecked());  // the most forgiving route is the default
    QTest::keyClick(ed.window.get(), Qt::Key_F7);
    QTRY_VERIFY_WITH_TIMEOUT(Finished(ed), kCheckCeilingMs);
    const game::LevelReport& report = ed.Check().result()->report;
    QVERIFY(report.fastestScript != report.routeScript);
    const QImage forgiving = ed.View()->Image().copy();
    fastest->trigger();
    const QImage fastestDrawn = ed.View()->Image().copy();
    QVERIFY(fastestDrawn != forgiving);
    fastest->trigger();
    QCOMPARE(ed.View()->Image(), forgiving);
  }
};

QTEST_MAIN(EditorRepairTest)
#include "tst_editor_repair.moc"
