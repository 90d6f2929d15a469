// The Pieces panel: the starter pieces on first use, a piece added from a
// selection under a name asked for and placed again by a drag into the
// view, a double-click floating one, rename, delete and order, a broken file
// listed with its reason, and a change on disk read again.
#include <QAction>
#include <QDockWidget>
#include <QDragEnterEvent>
#include <QInputDialog>
#include <QListWidget>
#include <QMimeData>

#include "appkit/language.h"
#include "editor/app/piece_folder.h"
#include "editor/app/view.h"
#include "editor/document/view_geometry.h"
#include "editor/document/starter_pieces.h"
#include "editor_test_support.h"

using namespace editor_test;

namespace {

struct SeenInput {
  bool seen = false;
  QString label;
};

// Types text into the next input dialog and accepts it.
std::shared_ptr<SeenInput> AnswerInput(const QString& text) {
  auto seen = std::make_shared<SeenInput>();
  WhenModal<QInputDialog, SeenInput>(seen, [=](QInputDialog* dialog, SeenInput& s) {
    s = {true, dialog->labelText()};
    dialog->setTextValue(text);
    dialog->accept();
    return true;
  });
  return seen;
}

struct PiecesEditor : TestEditor {
  explicit PiecesEditor(const QByteArray& level = LevelString(19, 9)) : TestEditor(level) {}
  QListWidget* List() const { return Find<QListWidget>("piecesList"); }
  QString Library() const { return folder.filePath("Pieces"); }
  QStringList Items() const {
    QStringList texts;
    for (int i = 0; i < List()->count(); ++i) texts << List()->item(i)->text();
    return texts;
  }
  void Choose(const QString& name) { List()->setCurrentItem(List()->findItems(name, Qt::MatchExactly).value(0)); }
  void Click(const char* button) { Find<QAbstractButton>(button)->click(); }
  // The piece's drag from the list, entering the view, moved and let go
  // over cells, as the platform delivers a drag and drop.
  void DragInto(const QString& name, QList<QPoint> cells, int cellPixels = kCell) {
    QListWidgetItem* item = List()->findItems(name, Qt::MatchExactly).value(0);
    QVERIFY(item);
    std::unique_ptr<QMimeData> data(List()->model()->mimeData({List()->indexFromItem(item)}));
    QVERIFY(data && data->hasFormat(editor::kPieceMime));
    const auto at = [&](QPoint cell) {
      return QPointF(cell * cellPixels + QPoint(cellPixels / 2, cellPixels / 2) + View()->contentsRect().topLeft());
    };
    QDragEnterEvent enter(at(cells.first()).toPoint(), Qt::CopyAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(View(), &enter);
    QVERIFY(enter.isAccepted());
    for (QPoint cell : cells) {
      QDragMoveEvent move(at(cell).toPoint(), Qt::CopyAction, data.get(), Qt::LeftButton, {});
      QApplication::sendEvent(View(), &move);
    }
    QDropEvent drop(at(cells.last()), Qt::CopyAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(View(), &drop);
  }
};

// One row of the level as digits, "." for an empty cell.
QString Row(const editor::Document& d, int row) {
  QString text;
  for (int col = 0; col <= d.mapMaxCol; ++col)
    text += d.Cell(col, row) == editor::kEmptyCell ? QChar('.') : QChar('0' + d.Cell(col, row));
  return text;
}

int Sprites(const editor::Document& d, int type) {
  int n = 0;
  for (const auto& s : d.sprites) n += s.alive && s.def == type;
  return n;
}

// Builds a level as a designer would, counting each thing done: a key, a
// click, a drag, a menu item, a button, a piece dragged from the panel.
// The view is at 25%, so a 120 x 20 level is seen whole.
struct Builder {
  PiecesEditor& ed;
  int actions = 0;

  QPoint At(int col, int row) const {
    const int cell = editor::CellPixelsAt(ed.ViewState().zoom);
    return {col * cell + cell / 2, row * cell + cell / 2};
  }
  void Key(int key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(ed.window.get(), Qt::Key(key), modifiers);
    ++actions;
  }
  void Trigger(const char* action) {
    ed.Action(action)->trigger();
    ++actions;
  }
  void Button(const char* name) {
    ed.Find<QAbstractButton>(name)->click();
    ++actions;
  }
  void Click(int col, int row) {
    Mouse{ed.window.get(), ed.View()}.Click(At(col, row));
    ++actions;
  }
  // A drag from cell to cell; with Shift the tool fills the rectangle.
  void Drag(QPoint from, QPoint to, Qt::KeyboardModifiers keys = {}) {
    Mouse mouse{ed.window.get(), ed.View()};
    mouse.Press(At(from.x(), from.y()), Qt::LeftButton, keys);
    mouse.Move(At(to.x(), to.y()));
    mouse.Release(At(to.x(), to.y()), Qt::LeftButton, keys);
    ++actions;
  }
  void Piece(const QString& name, int col, int row) {
    const int cell = editor::CellPixelsAt(ed.ViewState().zoom);
    ed.DragInto(name, {QPoint(col, row)}, cell);
    ++actions;
  }
  // Check Level's verdict on what was built.
  bool Finishable() {
    ed.Action("checkLevelAction")->trigger();
    const auto done = [&] { return ed.Check().phase() == editor::LevelCheck::Phase::kDone && !ed.Check().stale(); };
    if (!QTest::qWaitFor(done, kCheckCeilingMs)) return false;
    return ed.Check().result()->report.finishable == game::Finishable::kYes;
  }
};

int StarterHeight(const QString& name) {
  for (const editor::NamedPiece& starter : editor::StarterPieces())
    if (QString::fromStdString(starter.name) == name) return starter.piece.height;
  return 0;
}

constexpr int kFloorTop = 17;  // of a 120 x 20 level: grass, then two rows of ground

}  // namespace

class PiecesTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { appkit::InstallLanguage(QStringLiteral("gridwright"), QStringLiteral("en")); }

  void aPieceAddedFromASelectionIsPlacedAgainByDrag() {
    PiecesEditor ed(LevelString(19, 9, [](editor::Document& d) {
      d.Cell(2, 6) = 1;
      d.Cell(3, 6) = 1;
      d.Cell(4, 6) = 3;
      editor::CreateSprite(d, 5, 3, 5);
    }));
    QVERIFY(ed.Show());
    QVERIFY(!ed.Find<QDockWidget>("piecesPanel")->isVisible());
    QTest::keyClick(ed.window.get(), Qt::Key_S);
    Mouse mouse{ed.window.get(), ed.View()};
    mouse.Press(CellCentre(2, 5));
    mouse.Move(CellCentre(4, 6));
    mouse.Release(CellCentre(4, 6));
    QCOMPARE(ed.ViewState().selection, (editor::Area{2, 5, 3, 2}));
    const std::shared_ptr<SeenInput> asked = AnswerInput("Crate shelf");
    ed.Action("addToPiecesAction")->trigger();
    QVERIFY(asked->seen);
    QCOMPARE(asked->label, QString("Name of the piece:"));
    QVERIFY(ed.Find<QDockWidget>("piecesPanel")->isVisible());
    QVERIFY(QFile::exists(ed.Library() + "/Crate shelf.lxt"));
    QVERIFY(ed.Items().contains("Crate shelf"));

    ed.DragInto("Crate shelf", {{10, 2}, {12, 3}, {14, 7}});
    QVERIFY(!ed.ViewState().floating);
    QCOMPARE(Row(ed.Doc(), 8), QString("..............113..."));
    QCOMPARE(Sprites(ed.Doc(), 5), 2);
    QCOMPARE(ed.ViewState().selection, (editor::Area{14, 7, 3, 2}));
    QCOMPARE(ed.Action("undoAction")->text(), QString("&Undo Paste"));
    ed.Action("undoAction")->trigger();
    QCOMPARE(Row(ed.Doc(), 8), QString("...................."));
    QCOMPARE(Sprites(ed.Doc(), 5), 1);
    // A drag taken out of the view again leaves the level alone.
    QListWidgetItem* item = ed.List()->findItems("Ledge", Qt::MatchExactly).value(0);
    std::unique_ptr<QMimeData> data(ed.List()->model()->mimeData({ed.List()->indexFromItem(item)}));
    QDragEnterEvent enter(CellCentre(5, 5), Qt::CopyAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(ed.View(), &enter);
    QVERIFY(ed.ViewState().floating);
    QDragLeaveEvent leave;
    QApplication::sendEvent(ed.View(), &leave);
    QVERIFY(!ed.ViewState().floating);
  }

  void starterPiecesRenamedDeletedOrderedAndDoubleClicked() {
    PiecesEditor ed;
    QVERIFY(ed.Show());
    ed.Action("piecesAction")->trigger();
    QCOMPARE(ed.Items(), (QStringList{"Ledge", "Spring launch", "Gremlin pit", "Extra life on a shelf"}));
    ed.Choose("Gremlin pit");
    ed.Click("pieceUpButton");
    ed.Click("pieceUpButton");
    ed.Click("pieceUpButton");  // already first
    ed.Choose("Ledge");
    ed.Click("pieceDownButton");
    QCOMPARE(ed.Items(), (QStringList{"Gremlin pit", "Spring launch", "Ledge", "Extra life on a shelf"}));
    const std::shared_ptr<SeenInput> asked = AnswerInput("Low ledge");
    ed.Click("renamePieceButton");
    QVERIFY(asked->seen);
    QCOMPARE(ed.Items(), (QStringList{"Gremlin pit", "Spring launch", "Low ledge", "Extra life on a shelf"}));
    ed.Choose("Spring launch");
    const std::shared_ptr<SeenMessage> confirmed = AnswerMessageBox(QMessageBox::Yes, "Delete Piece");
    ed.Click("deletePieceButton");
    QVERIFY(confirmed->seen);
    QCOMPARE(ed.Items(), (QStringList{"Gremlin pit", "Low ledge", "Extra life on a shelf"}));
    QVERIFY(!QFile::exists(ed.Library() + "/Spring launch.lxt"));
    // The order is the library's, on disk for any other editor.
    QCOMPARE(editor::PieceFolder(ed.Library()).Read().pieces.size(), std::size_t{3});
    QCOMPARE(editor::PieceFolder(ed.Library()).Read().pieces[1].name, QString("Low ledge"));

    QListWidgetItem* pit = ed.List()->item(0);
    emit ed.List()->itemDoubleClicked(pit);
    QVERIFY(ed.ViewState().floating);
    QCOMPARE(ed.ViewState().floating->piece, editor::StarterPieces()[2].piece);
  }

  void aBrokenFileIsListedWithItsReasonAndAChangeOnDiskIsRead() {
    QTemporaryDir data;
    QVERIFY(QDir().mkpath(data.filePath("Pieces")));
    WriteAll(data.filePath("Pieces/broken.lxt"), "not a level\r\n");
    const editor::PieceFolder library(data.filePath("Pieces"));
    QVERIFY(library.Add("Good", editor::StarterPieces()[0].piece).ok());
    PiecesEditor ed;  // its own data folder; the library is the test's
    TestEditor shared({}, {}, [&](editor::EditorEnvironment& env) { env.piecesFolder = data.filePath("Pieces"); });
    QVERIFY(shared.Show());
    shared.Action("piecesAction")->trigger();
    auto* list = shared.Find<QListWidget>("piecesList");
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->item(0)->text(), QString("Good"));
    QVERIFY2(list->item(1)->text().startsWith("broken.lxt (skipped: not a level string"), qPrintable(list->item(1)->text()));
    QCOMPARE(list->item(1)->flags(), Qt::NoItemFlags);
    // Another editor adds a piece: this one reads the folder again.
    QVERIFY(library.Add("Added elsewhere", editor::StarterPieces()[1].piece).ok());
    QTRY_COMPARE_WITH_TIMEOUT(list->count(), 3, kCheckCeilingMs);
    QCOMPARE(list->item(0)->text(), QString("Added elsewhere"));
  }

  // The same level twice: a start, a spring launch, a gremlin pit, a
  // hydrant and an extra life on a shelf, on a floor with grass on top.
  // Pieces and Auto Grass take far fewer actions, and both levels are
  // finishable by Check Level.
  void piecesAndAutoGrassBuildALevelInFewerActions() {
    int plainActions = 0;
    {
      PiecesEditor ed(LevelString(119, 19));
      QVERIFY(ed.Show());
      Builder b{ed};
      for (int i = 0; i < 3; ++i) b.Key(Qt::Key_Minus, Qt::ControlModifier);
      QCOMPARE(ed.ViewState().zoom, 25);
      b.Key(Qt::Key_5);  // ground
      b.Drag({0, kFloorTop + 1}, {119, kFloorTop + 2}, Qt::ShiftModifier);
      b.Key(Qt::Key_4);  // grass
      b.Drag({0, kFloorTop}, {119, kFloorTop}, Qt::ShiftModifier);
      b.Key(Qt::Key_3);  // the spring launch: a spring in the floor, crates high above
      b.Click(21, kFloorTop);
      b.Key(Qt::Key_2);
      b.Drag({24, kFloorTop - 5}, {27, kFloorTop - 5});
      b.Key(Qt::Key_X);  // the gremlin pit: three cells wide, two deep, a dumb gremlin in it
      b.Drag({42, kFloorTop}, {44, kFloorTop + 1}, Qt::ShiftModifier);
      b.Button("spritePics4");
      b.Click(43, kFloorTop + 1);
      b.Button("spritePics1");  // a hydrant
      b.Click(70, kFloorTop - 1);
      b.Key(Qt::Key_2);  // crates as a shelf, an extra life on it
      b.Drag({90, kFloorTop - 3}, {92, kFloorTop - 3});
      b.Button("spritePics5");
      b.Click(91, kFloorTop - 4);
      QVERIFY(b.Finishable());
      plainActions = b.actions;
    }
    PiecesEditor ed(LevelString(119, 19));
    QVERIFY(ed.Show());
    Builder b{ed};
    for (int i = 0; i < 3; ++i) b.Key(Qt::Key_Minus, Qt::ControlModifier);
    b.Trigger("autoGrassAction");
    b.Key(Qt::Key_5);
    b.Drag({0, kFloorTop}, {119, kFloorTop + 2}, Qt::ShiftModifier);
    QCOMPARE(ed.Doc().Cell(60, kFloorTop), std::uint8_t(3));  // the grass came by itself
    b.Trigger("piecesAction");
    for (const auto& [name, col] : {std::pair{QString("Spring launch"), 20}, std::pair{QString("Gremlin pit"), 41},
                                    std::pair{QString("Extra life on a shelf"), 89}}) {
      b.Piece(name, col, 20 - StarterHeight(name));  // its floor on the floor
    }
    b.Button("spritePics1");
    b.Click(70, kFloorTop - 1);
    QCOMPARE(Sprites(ed.Doc(), 4), 1);
    QCOMPARE(Sprites(ed.Doc(), 5), 1);
    QCOMPARE(Sprites(ed.Doc(), 1), 1);
    QVERIFY(b.Finishable());
    qInfo("Editor actions: %d with the plain tools, %d with pieces and Auto Grass", plainActions, b.actions);
    QVERIFY2(b.actions * 10 <= plainActions * 7, "at least 30 % fewer");
  }
};

QTEST_MAIN(PiecesTest)
#include "tst_editor_pieces.moc"
