// The selection in the window: the select tool's drags, Shift, Ctrl+A and
// Escape; the marching outline stepped by hand; pieces through the
// clipboard between two windows, floating, nudged, flipped and placed; a
// refused paste; moves by dragging; Replace Tile; each command one named
// step, undone and redone exactly.
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>

#include "appkit/language.h"
#include "assets/pictures.h"
#include "editor/document/piece_text.h"
#include "editor_test_support.h"

using namespace editor_test;

namespace {

QString Status(const TestEditor& ed) { return ed.Find<QLabel>("statusText")->text(); }
QString UndoCaption(const TestEditor& ed) { return ed.Action("undoAction")->text(); }

// Twelve by eight: ground along the bottom, a crate-grass-crate shelf on
// row 5, a dumb gremlin standing on it at 3,4 and an extra life at 2,4; the
// marker at 3,3.
QByteArray Scene() {
  return LevelString(11, 7, [](editor::Document& d) {
    for (int col = 0; col <= 11; ++col) d.Cell(col, 7) = 4;
    d.Cell(2, 5) = 1;
    d.Cell(3, 5) = 3;
    d.Cell(4, 5) = 1;
    editor::CreateSprite(d, 4, 3, 4);
    editor::CreateSprite(d, 5, 2, 4);
  });
}

// A shown editor on the scene whose outline march the test steps.
struct SelectEditor : TestEditor {
  SelectEditor(const QByteArray& level = Scene())
      : TestEditor(level, {}, [this](editor::EditorEnvironment& env) {
          env.marching = [this](bool on, std::function<void()> step) {
            marching = on;
            stepMarch = std::move(step);
          };
        }) {}
  void Key(int key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(window.get(), Qt::Key(key), modifiers);
  }
  void Drag(QPoint from, QPoint to, Qt::KeyboardModifiers keys = {}) {
    Mouse mouse{window.get(), View()};
    mouse.Press(from, Qt::LeftButton, keys);
    mouse.Move((from + to) / 2);
    mouse.Move(to);
    mouse.Release(to, Qt::LeftButton, keys);
  }
  const editor::Area& Selection() const { return ViewState().selection; }

  bool marching = false;
  std::function<void()> stepMarch;
};

// The live sprites as "def@col,row", by slot; slot 0 first.
QStringList Sprites(const editor::Document& d) {
  QStringList list;
  for (const auto& s : d.sprites)
    if (s.alive) list << QString("%1@%2,%3").arg(s.def).arg(s.x).arg(s.y);
  return list;
}

// One row of the level as digits, "." for an empty cell.
QString Row(const editor::Document& d, int row) {
  QString text;
  for (int col = 0; col <= d.mapMaxCol; ++col)
    text += d.Cell(col, row) == editor::kEmptyCell ? QChar('.') : QChar('0' + d.Cell(col, row));
  return text;
}

struct SeenReplace {
  bool seen = false;
  bool selectionOffered = false;
  QString fromShown, toShown;  // as the dialog opened
  QStringList choices;
};

// Answers the next Replace Tile dialog: from and to, in the whole level or
// the selection.
std::shared_ptr<SeenReplace> AnswerReplace(std::uint8_t from, std::uint8_t to, bool wholeLevel) {
  auto seen = std::make_shared<SeenReplace>();
  WhenModal<QDialog, SeenReplace>(seen, [=](QDialog* dialog, SeenReplace& s) {
    auto* fromBox = dialog->findChild<QComboBox*>("fromTileBox");
    auto* toBox = dialog->findChild<QComboBox*>("toTileBox");
    if (!fromBox || !toBox) return false;
    s.seen = true;
    s.selectionOffered = dialog->findChild<QRadioButton*>("inSelectionButton")->isEnabled();
    s.fromShown = fromBox->currentText();
    s.toShown = toBox->currentText();
    for (int i = 0; i < fromBox->count(); ++i) s.choices << fromBox->itemText(i);
    fromBox->setCurrentIndex(fromBox->findData(int(from)));
    toBox->setCurrentIndex(toBox->findData(int(to)));
    dialog->findChild<QRadioButton*>(wholeLevel ? "wholeLevelButton" : "inSelectionButton")->setChecked(true);
    dialog->accept();
    return true;
  });
  return seen;
}

}  // namespace

class EditorSelectTest : public QObject {
  Q_OBJECT

 private slots:
  // English as the editor speaks it from its start, with its plural forms.
  void initTestCase() { appkit::InstallLanguage(QStringLiteral("gridwright"), QStringLiteral("en")); }

  void selectToolDragsAddsWithShiftSelectsAllAndClears() {
    SelectEditor ed;
    QVERIFY(ed.Show());
    ed.Key(Qt::Key_S);
    QVERIFY(ed.Tool().selecting);
    QVERIFY(ed.Find<QPushButton>("selectButton")->isChecked());
    const QString before = QString::fromStdString(ed.Level());
    ed.Drag(CellCentre(4, 2), CellCentre(1, 1));  // any two corners
    QCOMPARE(ed.Selection(), (editor::Area{1, 1, 4, 2}));
    QVERIFY(Status(ed).endsWith("| Select | Selection 4 x 2"));
    ed.Drag(CellCentre(6, 5), CellCentre(20, 6), Qt::ShiftModifier);  // beyond the level's edge
    QCOMPARE(ed.Selection(), (editor::Area{1, 1, 11, 6}));
    QCOMPARE(QString::fromStdString(ed.Level()), before);  // selecting changes nothing
    ed.Key(Qt::Key_Escape);
    QCOMPARE(ed.Selection(), editor::Area{});
    QVERIFY(!Status(ed).contains("Selection"));
    ed.Key(Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(ed.Selection(), (editor::Area{0, 0, 12, 8}));
    ed.Key(Qt::Key_4);  // a palette tool again: a drag paints, the selection stays
    QVERIFY(!ed.Tool().selecting);
    QVERIFY(!ed.Find<QPushButton>("selectButton")->isChecked());
    ed.Drag(CellCentre(0, 0), CellCentre(1, 0));
    QCOMPARE(Row(ed.Doc(), 0), QString("33.........."));
    QCOMPARE(ed.Selection(), (editor::Area{0, 0, 12, 8}));
  }

  void outlineMarchesOnlyWhileThereIsASelection() {
    SelectEditor ed;
    QVERIFY(ed.Show());
    QVERIFY(!ed.marching);
    ed.Key(Qt::Key_S);
    ed.Drag(CellCentre(1, 1), CellCentre(4, 2));
    QVERIFY(ed.marching);
    // The outline runs along the cells' edges: a pixel of its top edge is
    // a dash that turns from dark to light and back as the dashes march.
    const QImage& view = ed.View()->Image();
    const QPoint edge(1 * kCell + kCell / 2, 1 * kCell);
    QStringList seen;
    for (int step = 0; step <= 2 * editor::kMarchDash; ++step) {
      seen << QString::number(view.pixel(edge), 16);
      ed.stepMarch();
    }
    QCOMPARE(seen.first(), QString("ff000000"));
    QCOMPARE(seen[editor::kMarchDash / 2 + 1], QString("ffffffff"));
    QCOMPARE(seen.last(), seen.first());  // a whole round
    ed.Key(Qt::Key_Escape);
    QVERIFY(!ed.marching);
    QCOMPARE(view.pixel(edge), QColor::fromRgb(pictures::kSkyColour).rgb());
  }

  // Copied in one window, pasted in another: the tiles and the sprites
  // relative to the piece's corner, never the marker.
  void piecesTravelBetweenTwoWindowsThroughTheClipboard() {
    SelectEditor from;
    SelectEditor to(LevelString(9, 9));
    QVERIFY(from.Show());
    from.Key(Qt::Key_S);
    from.Drag(CellCentre(2, 3), CellCentre(4, 5));  // the shelf, the gremlin, the life and the marker
    from.Key(Qt::Key_C, Qt::ControlModifier);
    const level::Result<editor::Piece> piece = editor::ReadPiece(QGuiApplication::clipboard()->text().toStdString());
    QVERIFY(piece.ok());
    QCOMPARE(piece.value().width, 3);
    QCOMPARE(piece.value().height, 3);
    QVERIFY2(Status(from).endsWith("| Copied 3 \u00d7 3 cells, 2 sprites"), qPrintable(Status(from)));

    QVERIFY(to.Show());
    Mouse mouse{to.window.get(), to.View()};
    mouse.Move(CellCentre(5, 1));
    to.Key(Qt::Key_V, Qt::ControlModifier);
    QVERIFY(to.ViewState().floating.has_value());
    QVERIFY(to.marching);
    mouse.Move(CellCentre(6, 6));  // it follows the pointer; nothing is written yet
    QCOMPARE(to.ViewState().floating->at, (editor::Cell{6, 6}));
    QCOMPARE(Row(to.Doc(), 8), QString(".........."));
    mouse.Click(CellCentre(6, 6));
    QVERIFY(!to.ViewState().floating);
    QCOMPARE(Row(to.Doc(), 8), QString("......131."));
    QCOMPARE(Sprites(to.Doc()), (QStringList{"0@3,3", "4@7,7", "5@6,7"}));
    QCOMPARE(to.Selection(), (editor::Area{6, 6, 3, 3}));  // the piece placed is selected
    QCOMPARE(UndoCaption(to), QString("&Undo Paste"));
    QCOMPARE(Sprites(from.Doc()), (QStringList{"0@3,3", "4@3,4", "5@2,4"}));  // copying took nothing
  }

  void refusedPasteSaysWhyAndChangesNothing() {
    SelectEditor ed;
    QVERIFY(ed.Show());
    const QString before = QString::fromStdString(ed.Level());
    for (const QString& text : {QString("a gremlin, please"), QString("003003"), QString()}) {
      QGuiApplication::clipboard()->setText(text);
      ed.Key(Qt::Key_V, Qt::ControlModifier);
      QVERIFY2(Status(ed).contains("Nothing pasted: "), qPrintable(text));
      QVERIFY(!ed.ViewState().floating);
      Mouse{ed.window.get(), ed.View()}.Click(CellCentre(5, 2));  // the tool paints: no piece was waiting
      QCOMPARE(UndoCaption(ed), QString("&Undo Paint"));
      QTest::keyClick(ed.window.get(), Qt::Key_Z, Qt::ControlModifier);
      QCOMPARE(QString::fromStdString(ed.Level()), before);
    }
  }

  void aWholeLevelStringBecomesAPiece() {
    SelectEditor ed(LevelString(9, 9));
    QVERIFY(ed.Show());
    QGuiApplication::clipboard()->setText(QString::fromLatin1(Scene()));
    ed.Key(Qt::Key_V, Qt::ControlModifier);
    QVERIFY(ed.ViewState().floating.has_value());
    QCOMPARE(ed.ViewState().floating->piece.width, 12);
    QCOMPARE(ed.ViewState().floating->at, (editor::Cell{0, 0}));  // the pointer is not over the view
    QCOMPARE(ed.ViewState().floating->piece.sprites.size(), std::size_t(2));  // not its marker
  }

  // Arrows nudge the floating piece (and leave the scroll bars alone), H
  // flips it, Escape drops it and then clears the selection.
  void floatingPieceNudgesFlipsAndDrops() {
    SelectEditor ed(LevelString(59, 9));
    QVERIFY(ed.Show());
    QGuiApplication::clipboard()->setText(QString::fromStdString(editor::PieceText({3, 1, {1, 3, 5}, {{4, 0, 0}}}).value()));
    ed.Key(Qt::Key_V, Qt::ControlModifier);
    for (int key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Left}) ed.Key(key);
    QCOMPARE(ed.ViewState().floating->at, (editor::Cell{1, 1}));
    QCOMPARE(ed.Find<QScrollBar>("horizontalScroll")->value(), 0);
    ed.Key(Qt::Key_H);
    QCOMPARE(ed.ViewState().floating->piece.cells, (std::vector<std::uint8_t>{5, 3, 1}));
    QCOMPARE(QString::fromStdString(ed.Level()), QString::fromLatin1(LevelString(59, 9)));  // not placed yet
    QVERIFY(Status(ed).endsWith("| Click to place the piece, Escape to drop it"));
    ed.Key(Qt::Key_Escape);
    QVERIFY(!ed.ViewState().floating);
    QVERIFY(!ed.marching);
    QVERIFY(Status(ed).endsWith("| Paint Sky"));  // nothing selected, the hint gone
    ed.Key(Qt::Key_Right);  // nothing floats: the arrow scrolls
    QCOMPARE(ed.Find<QScrollBar>("horizontalScroll")->value(), 1);
  }

  void pastePartlyOutsideIsCutAndSaysHowManySpritesDropped() {
    SelectEditor ed;
    QVERIFY(ed.Show());
    const editor::Piece piece{3, 2, {3, 3, 3, 4, 4, 4}, {{1, 0, 0}, {4, 2, 0}, {5, 2, 1}}};
    QGuiApplication::clipboard()->setText(QString::fromStdString(editor::PieceText(piece).value()));
    Mouse mouse{ed.window.get(), ed.View()};
    mouse.Move(CellCentre(10, 2));
    ed.Key(Qt::Key_V, Qt::ControlModifier);
    mouse.Click(CellCentre(10, 2));
    QCOMPARE(Row(ed.Doc(), 2), QString("..........33"));
    QCOMPARE(Row(ed.Doc(), 3), QString("..........44"));
    QVERIFY(Sprites(ed.Doc()).contains("1@10,2"));
    QVERIFY(Status(ed).endsWith("| Selection 2 x 2 | 2 sprites outside the level dropped"));
  }

  // A drag from inside the selection moves it; what it passes over stays,
  // the cells left become sky, the marker stays where it is.
  void draggingInsideTheSelectionMovesIt() {
    SelectEditor ed;
    QVERIFY(ed.Show());
    ed.Key(Qt::Key_S);
    ed.Drag(CellCentre(2, 3), CellCentre(4, 5));
    Mouse mouse{ed.window.get(), ed.View()};
    mouse.Press(CellCentre(3, 4));
    mouse.Move(CellCentre(3, 6));  // over the ground for a moment
    mouse.Move(CellCentre(9, 3));
    mouse.Release(CellCentre(9, 3));
    QCOMPARE(Row(ed.Doc(), 4), QString("........131."));
    QCOMPARE(Row(ed.Doc(), 5), QString("............"));
    QCOMPARE(Row(ed.Doc(), 7), QString("444444444444"));
    QCOMPARE(Sprites(ed.Doc()), (QStringList{"0@3,3", "4@9,3", "5@8,3"}));
    QCOMPARE(ed.Selection(), (editor::Area{8, 2, 3, 3}));
    QCOMPARE(UndoCaption(ed), QString("&Undo Move"));
  }

  void replaceTileCountsTheCellsItChanged() {
    SelectEditor ed;
    QVERIFY(ed.Show());
    std::shared_ptr<SeenReplace> seen = AnswerReplace(4, 3, true);
    ed.Key(Qt::Key_H, Qt::ControlModifier);
    QVERIFY(seen->seen);
    // Tiles by name only, and the first time Sky to Empty.
    QCOMPARE(seen->choices, (QStringList{"Sky", "Crate", "Spring", "Grass", "Ground", "Earth", "Empty"}));
    QCOMPARE(seen->fromShown + " > " + seen->toShown, QString("Sky > Empty"));
    QVERIFY(!seen->selectionOffered);
    QVERIFY(ed.Show());  // active again after the dialog
    QCOMPARE(Row(ed.Doc(), 7), QString("333333333333"));
    QVERIFY(Status(ed).endsWith("| 12 cells"));
    ed.Key(Qt::Key_S);
    ed.Drag(CellCentre(0, 5), CellCentre(3, 7));
    seen = AnswerReplace(1, editor::kEmptyCell, false);
    ed.Key(Qt::Key_H, Qt::ControlModifier);
    QVERIFY(seen->selectionOffered);
    QCOMPARE(seen->fromShown + " > " + seen->toShown, QString("Ground > Grass"));  // the last pair
    QCOMPARE(Row(ed.Doc(), 5), QString("...31......."));  // the crate at 4,5 is outside
    QVERIFY(Status(ed).endsWith("| 1 cell"));
    QCOMPARE(UndoCaption(ed), QString("&Undo Replace Tile"));
  }

  // Auto Grass finishes what a stroke paints, in the stroke's own step;
  // Apply Auto Grass settles the selection, else the whole level, as one step.
  void autoGrassFollowsTheStrokeAndAppliesAsOneStep() {
    SelectEditor ed;
    QVERIFY(ed.Show());
    QVERIFY(!ed.Tool().autoGrass);  // off at first
    ed.Action("autoGrassAction")->trigger();
    ed.Key(Qt::Key_5);  // ground
    QVERIFY(ed.Tool().autoGrass);
    ed.Drag(CellCentre(9, 4), CellCentre(9, 6));
    QCOMPARE(Row(ed.Doc(), 4), QString(".........3.."));
    QCOMPARE(Row(ed.Doc(), 6), QString(".........4.."));
    ed.Key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Row(ed.Doc(), 4), QString("............"));
    ed.Key(Qt::Key_S);
    ed.Drag(CellCentre(6, 6), CellCentre(11, 7));
    ed.Action("applyAutoGrassAction")->trigger();
    QCOMPARE(Row(ed.Doc(), 7), QString("444444333333"));
    QVERIFY(Status(ed).endsWith("| 6 cells"));
    QCOMPARE(UndoCaption(ed), QString("&Undo Auto Grass"));
    ed.Key(Qt::Key_Escape);
    ed.Action("applyAutoGrassAction")->trigger();
    QCOMPARE(Row(ed.Doc(), 7), QString("333333333333"));
    QCOMPARE(Row(ed.Doc(), 5), QString("..131......."));  // a shelf's grass stays; crates are not ground
    ed.Key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Row(ed.Doc(), 7), QString("444444333333"));
  }

  // In the text box the editing keys edit the text: the level and its
  // selection are left alone.
  void textBoxKeepsItsOwnEditingKeys() {
    SelectEditor ed;
    QVERIFY(ed.Show());
    ed.Key(Qt::Key_S);
    ed.Drag(CellCentre(1, 4), CellCentre(4, 7));
    const std::string before = ed.Level();
    auto* box = ed.Find<QPlainTextEdit>("levelText");
    box->setFocus();
    QTest::keyClicks(box, "shelf");
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("shelf"));
    QTest::keyClick(box, Qt::Key_Delete);
    QCOMPARE(box->toPlainText(), QString());
    QCOMPARE(ed.Level(), before);
    QCOMPARE(ed.Selection(), (editor::Area{1, 4, 4, 4}));
  }

  // Every command on the selection is one step named for it; undo gives
  // back the level as it was, the marker included, and redo the result.
  void eachCommandIsOneNamedStepUndoneAndRedoneExactly_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("step");
    for (const char* c : {"Paste", "Move", "Flip", "Replace Tile", "Cut", "Delete"}) QTest::newRow(c) << c << c;
  }
  void eachCommandIsOneNamedStepUndoneAndRedoneExactly() {
    QFETCH(QString, command);
    QFETCH(QString, step);
    SelectEditor ed;
    QVERIFY(ed.Show());
    ed.Key(Qt::Key_S);
    ed.Drag(CellCentre(1, 3), CellCentre(4, 5));  // the marker is in it
    const std::string before = ed.Level();
    Mouse mouse{ed.window.get(), ed.View()};
    std::shared_ptr<SeenReplace> replacing;
    if (command == "Paste") {
      ed.Key(Qt::Key_C, Qt::ControlModifier);
      mouse.Move(CellCentre(7, 4));
      ed.Key(Qt::Key_V, Qt::ControlModifier);
      mouse.Click(CellCentre(7, 4));
    } else if (command == "Move") {
      ed.Drag(CellCentre(2, 4), CellCentre(5, 2));
    } else if (command == "Flip") {
      ed.Key(Qt::Key_H);
    } else if (command == "Replace Tile") {
      replacing = AnswerReplace(1, 2, false);
      ed.Key(Qt::Key_H, Qt::ControlModifier);
      QVERIFY(replacing->seen);
      QVERIFY(ed.Show());
    } else {
      ed.Key(command == "Cut" ? Qt::Key_X : Qt::Key_Delete, command == "Cut" ? Qt::ControlModifier : Qt::NoModifier);
    }
    const std::string after = ed.Level();
    QVERIFY(after != before);
    QVERIFY(Sprites(ed.Doc()).contains("0@3,3"));  // the marker neither moved nor went
    QCOMPARE(UndoCaption(ed), "&Undo " + step);
    ed.Key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(ed.Level(), before);
    ed.Key(Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(ed.Level(), after);
    ed.Key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(ed.Level(), before);
  }
};

QTEST_MAIN(EditorSelectTest)
#include "tst_editor_select.moc"
