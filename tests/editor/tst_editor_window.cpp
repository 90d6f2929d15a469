// The editor window: its controls, the palettes, mouse editing over the view,
// scrolling and what Draw puts on the view.
#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>

#include "assets/pictures.h"
#include "editor/document/document.h"
#include "editor_test_support.h"

using namespace editor_test;

namespace {

// Each test slot builds its own TestEditor, finds controls by object name, and drives them with
// synthetic clicks, drags and scroll bar values. It then checks either the Document (cells, live
// sprites, the exported level string) or the pixels of the image the view draws. The helpers
// before the class supply the reference 20 x 20 cells and the pixel comparison used by the drawing
// tests. SameColour compares only the low 24 bits, so an alpha byte never decides a match. Each
// data-driven slot pairs with a _data function whose rows QFETCH reads back.
bool SameColour(QRgb a, QRgb b) { return (a & 0xFFFFFF) == (b & 0xFFFFFF); }

// Black marks the cell ticks, the fixed lines and the corners of placeholder cells checked below.
const QRgb kBlack = qRgb(0, 0, 0);

QImage Sky() {
  // An opaque 20 x 20 cell, the size at which every view cell is checked.
  QImage cell(20, 20, QImage::Format_RGB32);
  cell.fill(pictures::kSkyColour);
  return cell;
}

// An empty cell as the view shows it: sky with the tick along its top edge.
QImage EmptyCell() {
  QImage cell = Sky();
  // The tick is the first five pixels of row 0, x 0 to 4; the rest of the cell stays sky.
  for (int x = 0; x < 5; ++x) cell.setPixel(x, 0, kBlack);
  return cell;
}

// Every pixel of the 20 x 20 cell at corner is the picture's own, or what lies
// under it where the picture has the colour key.
void ExpectCell(const QImage& view, QPoint corner, const QImage& picture, const QImage& under) {
  // A failed QCOMPARE or QFAIL returns from this helper only; the calling slot goes on, but QtTest
  // has already marked the test failed.
  QCOMPARE(picture.size(), QSize(20, 20));
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) {
      const QRgb own = picture.pixel(x, y);
      // Pixels in the colour key are transparent: the expected colour comes from under at the same
      // offset, so a keyed pixel at 3, 7 must show under's pixel 3, 7.
      const QRgb expected = SameColour(own, pictures::kColourKey) ? under.pixel(x, y) : own;
      // Only the first mismatching pixel is reported, because QFAIL leaves the helper.
      if (!SameColour(view.pixel(corner + QPoint(x, y)), expected))
        QFAIL(qPrintable(QString("pixel %1, %2 of the cell at %3, %4").arg(x).arg(y).arg(corner.x()).arg(corner.y())));
    }
}

int SpritesOn(const editor::Document& doc, int col, int row) {
  int count = 0;
  // A bool adds as 0 or 1. Dead sprites are skipped, and positions must equal the cell exactly, so
  // a sprite counted here sits on whole cell coordinates.
  for (const auto& s : doc.sprites) count += s.alive && s.x == float(col) && s.y == float(row);
  return count;
}

}  // namespace

class EditorWindowTest : public QObject {
  Q_OBJECT

 private slots:
  // The view's 852 x 604 frame leaves an 848 x 600 contents area: 42 whole columns of 20 pixels
  // with 8 to spare, and exactly 30 rows. Later tests rely on these sizes.
  void windowHasItsControlsInPlace() {
    TestEditor ed;
    QVERIFY(ed.Show());
    QCOMPARE(ed.window->windowTitle(), QString("Untitled[*] - Level Editor"));
    QCOMPARE(ed.window->centralWidget()->size(), QSize(944, 718));
    QCOMPARE(ed.window->centralWidget()->minimumSize(), QSize(800, 718));

    struct Place { const char* name; QRect geometry; const char* caption; };
    const Place places[] = {
        {"levelView", {0, 0, 852, 604}, nullptr},   {"horizontalScroll", {4, 604, 849, 17}, nullptr},
        {"verticalScroll", {852, 0, 17, 605}, nullptr},       {"tiles0", {880, 24, 20, 20}, nullptr},
        {"tiles5", {904, 72, 20, 20}, nullptr},         {"eraseTilesButton", {880, 96, 21, 21}, "X"},
        {"spritePics1", {876, 160, 20, 20}, nullptr},   {"spritePics4", {900, 184, 20, 20}, nullptr},
        {"spritePics0", {876, 212, 20, 20}, nullptr},   {"eraseSpritesButton", {900, 212, 21, 21}, "X"},
        {"cameraText", {880, 288, 49, 21}, nullptr},     {"newLevelButton", {84, 624, 145, 25}, "New Level"},
        {"exportButton", {256, 624, 173, 25}, "Export String"}, {"importButton", {436, 624, 173, 25}, "Import String"},
        {"widthBox", {36, 624, 45, 21}, nullptr},       {"heightBox", {36, 648, 45, 21}, nullptr},
        {"levelText", {96, 656, 845, 61}, nullptr},        {"copyButton", {32, 688, 57, 25}, "Copy ->"},
    };
    for (const Place& p : places) {
      auto* control = ed.Find<QWidget>(p.name);
      QVERIFY2(control, p.name);
      QCOMPARE(control->geometry(), p.geometry);
      if (p.caption) QCOMPARE(qobject_cast<QAbstractButton*>(control)->text(), QString(p.caption));
    }
    QCOMPARE(ed.View()->contentsRect().size(), QSize(848, 600));
    struct Tip { const char* control; const char* text; };
    const Tip tips[] = {{"tiles0", "Sky (key 1): the player passes through it"}, {"tiles3", "Grass (key 4)"},
                        {"tiles5", "Earth (key 6): the player passes through it"}, {"eraseTilesButton", "Erase tiles (X)"},
                        {"spritePics1", "Hydrant"},       {"spritePics3", "Smart gremlin"},
                        {"spritePics4", "Dumb gremlin"},  {"spritePics5", "Extra life"},
                        {"spritePics0", "Player"},        {"eraseSpritesButton", "Erase sprites (X)"}};
    for (const Tip& t : tips) QCOMPARE(ed.Find<QWidget>(t.control)->toolTip(), QString(t.text));
    QCOMPARE(ed.Find<QLabel>("cameraText")->text(), QString("0, 0"));
    for (const char* bar : {"horizontalScroll", "verticalScroll"}) QCOMPARE(ed.Find<QScrollBar>(bar)->maximum(), 0);  // no level

    auto* menu = ed.window->menuBar()->findChild<QMenu*>("fileMenu");
    QCOMPARE(menu->title(), QString("&File"));
    QList<QAction*> items = menu->actions();
    // Separators are dropped so that item i lines up with captions[i] and keys[i].
    items.removeIf([](QAction* a) { return a->isSeparator(); });
    // Items that open a dialog say so with an ellipsis.
    const QStringList captions{"&New\u2026",  "Save &As\u2026",   "&Save", "Re&vert\u2026",
                               "&Open\u2026", "Open S&et\u2026", "New Level &in Set\u2026", "&Recent Files", "&Quit"};
    // {} is the empty key sequence: those items must have no shortcut.
    const QList<QKeySequence> keys{QKeySequence("Ctrl+N"), QKeySequence("Ctrl+Shift+S"), QKeySequence("Ctrl+S"), {},
                                   QKeySequence("Ctrl+O"), {}, {}, {}, QKeySequence("Ctrl+Q")};
    // Checked first so the loop below never indexes past either list.
    QCOMPARE(items.size(), captions.size());
    for (int i = 0; i < captions.size(); ++i) {
      QCOMPARE(items[i]->text(), captions[i]);
      QCOMPARE(items[i]->shortcut(), keys[i]);
    }
  }

  void paletteChoosesTheTool() {
    TestEditor ed;
    // A fresh editor places tiles, with tile 0 chosen.
    QCOMPARE(ed.Tool().placingSprites, false);
    QCOMPARE(ed.Tool().selection, 0);
    struct Choice { const char* control; bool placingSprites; int selection; };
    // Both erasers report selection 255 and are told apart only by placingSprites. Each row
    // follows the last, so every switch between tile and sprite mode is crossed.
    const Choice choices[] = {{"tiles4", false, 4}, {"eraseSpritesButton", true, 255}, {"spritePics3", true, 3},
                              {"eraseTilesButton", false, 255}, {"spritePics0", true, 0}, {"tiles1", false, 1}};
    for (const Choice& c : choices) {
      QTest::mouseClick(ed.Find<QWidget>(c.control), Qt::LeftButton);
      QCOMPARE(ed.Tool().placingSprites, c.placingSprites);
      QCOMPARE(ed.Tool().selection, c.selection);
    }
  }

  void pressEditsTheCellUnderThePointer_data() {
    QTest::addColumn<QPoint>("scroll");
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("cell");
    QTest::addColumn<QString>("label");
    // The cell is the press divided by 20, plus the scroll: 19, 39 gives 0, 1, while 20, 40
    // crosses into 1, 2, so a boundary pixel belongs to the next cell.
    QTest::newRow("19, 39 at 0, 0") << QPoint(0, 0) << QPoint(19, 39) << QPoint(0, 1) << "0, 0";
    QTest::newRow("20, 40 at 0, 0") << QPoint(0, 0) << QPoint(20, 40) << QPoint(1, 2) << "0, 0";
    QTest::newRow("0, 0 at 5, 2") << QPoint(5, 2) << QPoint(0, 0) << QPoint(5, 2) << "5, 2";
    // The view's last contents pixel: 847 / 20 = 42 and 599 / 20 = 29, plus the scroll 5, 2, gives
    // 47, 31, still inside the level.
    QTest::newRow("847, 599 at 5, 2") << QPoint(5, 2) << QPoint(847, 599) << QPoint(47, 31)
                                      << "5, 2";
  }
  void pressEditsTheCellUnderThePointer() {
    QFETCH(QPoint, scroll);
    QFETCH(QPoint, press);
    QFETCH(QPoint, cell);
    QFETCH(QString, label);
    // The level is larger than the view, so both scroll bars have room to take the row's values.
    TestEditor ed(LevelString(60, 40));
    QVERIFY(ed.Show());
    ed.Find<QScrollBar>("horizontalScroll")->setValue(scroll.x());
    ed.Find<QScrollBar>("verticalScroll")->setValue(scroll.y());
    QCOMPARE(ed.Find<QLabel>("cameraText")->text(), label);
    QTest::mouseClick(ed.Find<QWidget>("tiles2"), Qt::LeftButton);

    Mouse{ed.window.get(), ed.View()}.Click(press);
    const editor::Document& doc = ed.Doc();
    QCOMPARE(doc.Cell(cell.x(), cell.y()), 2);
    // Exactly one cell holds tile 2, so the press edited only the cell under the pointer.
    QCOMPARE(std::count(doc.mapCells.begin(), doc.mapCells.end(), 2), 1);
  }

  // A drag inside a cell places one sprite; each new click piles another.
  void clicksPileUpSpritesAndTheEraserTakesThePile() {
    TestEditor ed(LevelString(20, 10));
    QVERIFY(ed.Show());
    Mouse mouse{ed.window.get(), ed.View()};
    QTest::mouseClick(ed.Find<QWidget>("spritePics3"), Qt::LeftButton);
    // 45, 45 is cell 2, 2, and every move up to x = 54 stays in it, so the whole drag adds one
    // sprite.
    mouse.Press({45, 45});
    for (int x = 46; x < 55; ++x) mouse.Move({x, 45});
    mouse.Release({54, 45});
    QCOMPARE(SpritesOn(ed.Doc(), 2, 2), 1);
    // Nine separate clicks at 50, 50 add nine more sprites to the same cell.
    for (int click = 0; click < 9; ++click) mouse.Click({50, 50});
    QCOMPARE(SpritesOn(ed.Doc(), 2, 2), 10);

    mouse.Move({70, 70});  // no button held: nothing
    // Sprite 0 was there before; the ten placed are 1 to 10, and the hover added none.
    QCOMPARE(ed.Doc().lastSprite(), 10);

    QTest::mouseClick(ed.Find<QWidget>("eraseSpritesButton"), Qt::LeftButton);
    mouse.Click({50, 50});
    QCOMPARE(SpritesOn(ed.Doc(), 2, 2), 0);
    // Erasing takes every sprite on 2, 2 but leaves sprite 0, which stands on another cell.
    QVERIFY(ed.Doc().sprites[0].alive);
    // The exported string matches a fresh level, so erased sprites leave nothing behind in it.
    QCOMPARE(ed.Level(), LevelString(20, 10).toStdString());
  }

  void tileEraserEmptiesCellsAndTheirTicksShow() {
    TestEditor ed(LevelString(20, 10, [](editor::Document& d) { d.Cell(1, 1) = 4; }));
    QVERIFY(ed.Show());
    QTest::mouseClick(ed.Find<QWidget>("eraseTilesButton"), Qt::LeftButton);
    // 30, 30 falls in cell 1, 1, drawn at 20, 20.
    Mouse{ed.window.get(), ed.View()}.Click({30, 30});
    QCOMPARE(ed.Doc().Cell(1, 1), editor::kEmptyCell);
    ExpectCell(ed.View()->Image(), {20, 20}, EmptyCell(), EmptyCell());
  }

  void pressesOutsideTheGridChangeNothing() {
    TestEditor none;
    QVERIFY(none.Show());
    QTest::mouseClick(none.Find<QWidget>("spritePics1"), Qt::LeftButton);
    // Without a level there is no grid, so the click places no sprite and lastSprite stays -1.
    Mouse{none.window.get(), none.View()}.Click({30, 30});
    QVERIFY(!none.Doc().HasGrid());
    QCOMPARE(none.Doc().lastSprite(), -1);

    TestEditor ed(LevelString(4, 4));
    QVERIFY(ed.Show());
    Mouse mouse{ed.window.get(), ed.View()};
    for (bool sprites : {false, true}) {
      QTest::mouseClick(ed.Find<QWidget>(sprites ? "spritePics1" : "tiles1"), Qt::LeftButton);
      // The presses lie past the grid's right edge, past its bottom edge and at the view's far
      // corner; in tile and sprite mode alike, none of them changes the level string or adds a
      // sprite.
      for (QPoint outside : {QPoint(100, 10), QPoint(10, 100), QPoint(847, 599)}) mouse.Click(outside);
    }
    QCOMPARE(ed.Level(), std::string("005005Y8 "));
    QCOMPARE(ed.Doc().lastSprite(), 0);
  }

  void capturedDragLeftOfTheViewKeepsToColumnZero() {
    TestEditor ed(LevelString(20, 10));
    QVERIFY(ed.Show());
    Mouse mouse{ed.window.get(), ed.View()};
    QTest::mouseClick(ed.Find<QWidget>("spritePics1"), Qt::LeftButton);
    // 25, 25 is cell 1, 1 and places the first sprite of the drag.
    mouse.Press({25, 25});
    // Every pointer position left of the view counts as column 0, so x = -19, -20 and -60 all fall
    // in one cell and the drag places a single sprite there.
    mouse.Move({-19, 25});
    mouse.Move({-20, 25});
    mouse.Move({-60, 25});
    QCOMPARE(SpritesOn(ed.Doc(), 1, 1), 1);
    QCOMPARE(SpritesOn(ed.Doc(), 0, 1), 1);
    mouse.Release({-60, 25});
    // After release, a hover back into the grid places nothing: sprites 0, 1 and 2 are all there
    // is.
    mouse.Move({5, 25});
    QCOMPARE(ed.Doc().lastSprite(), 2);
  }

  void scrollBarsSpanTheLevelAndItsBorderShows() {
    // 51 x 41 cells; one sprite stands beyond the grid.
    TestEditor ed(LevelString(50, 40, [](editor::Document& d) { editor::CreateSprite(d, 5, 52, 0); }));
    auto* h = ed.Find<QScrollBar>("horizontalScroll");
    auto* v = ed.Find<QScrollBar>("verticalScroll");
    QCOMPARE(h->maximum(), 51 - 42);  // the last column at the view's right edge
    QCOMPARE(v->maximum(), 41 - 29);  // 30 rows fill the view exactly: one less leaves the border in
    QCOMPARE(h->pageStep(), 42);
    // view is read again after each scroll, so the reference must follow the view's redraws.
    const QImage& view = ed.View()->Image();
    h->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(ed.Find<QLabel>("cameraText")->text(), QString("1, 0"));
    // 60 is beyond the maximum, and the scroll bar clamps it to 9.
    h->setValue(60);
    QCOMPARE(ed.Find<QLabel>("cameraText")->text(), QString("9, 0"));
    // At scroll 9, column 50 is drawn at (50 - 9) * 20 = 820, and its tick ends at 820 + 4.
    QCOMPARE(view.pixel(41 * 20 + 4, 0), kBlack);  // column 50's tick
    // x = 840 is the first pixel right of the last column, where the border is; 842 lies beyond
    // it.
    const QRgb border = view.pixel(42 * 20, 10);
    const QRgb outside = view.pixel(42 * 20 + 2, 10);
    QVERIFY(!SameColour(border, pictures::kSkyColour) && !SameColour(outside, pictures::kSkyColour));
    QVERIFY(!SameColour(border, outside));
    v->setValue(12);  // the bottom edge
    // At scroll 12, row 40 is drawn at (40 - 12) * 20 = 560, so the border starts at 580 = 29 *
    // 20, and the pixel above it is still the row's sky.
    QCOMPARE(view.pixel(10, 29 * 20), border);
    QCOMPARE(view.pixel(10, 29 * 20 - 1), pictures::kSkyColour);
  }

  void drawShowsTilesThroughTheColourKey() {
    TestEditor ed(LevelString(9, 3, [](editor::Document& d) {
      // Row 0 gets values 0 to 7; column 8 and every other row keep the empty cell.
      for (int v = 0; v < 8; ++v) d.Cell(v, 0) = std::uint8_t(v);
    }));
    const auto raw = pictures::LoadEditorPictures(false);
    const QImage& view = ed.View()->Image();
    // Values 0 to 5 show their own tile, while 6 and 7 must look like tile 0. Keyed pixels must
    // show the empty cell beneath, tick included.
    for (int v = 0; v < 8; ++v) ExpectCell(view, {v * 20, 0}, raw.tiles[v < 6 ? v : 0], EmptyCell());
    // Column 8, at x = 160, shows the empty cell.
    ExpectCell(view, {160, 0}, EmptyCell(), EmptyCell());
  }

  void drawPutsSpritesOnTheirCellsAndPlaceholdersForTypesWithoutPicture() {
    TestEditor ed(QByteArray("010005Z8X8  0020011 0040012 0060019"));
    const auto raw = pictures::LoadEditorPictures(false);
    const QImage& view = ed.View()->Image();
    // Cell 2, 1, drawn at 40, 20, shows sprite picture 1 over the empty cell.
    ExpectCell(view, {40, 20}, raw.spritePics[1], EmptyCell());
    ExpectCell(view, {60, 60}, raw.spritePics[0], EmptyCell());  // the marker at 3, 3
    // Cells 4, 1 and 6, 1 hold types without a picture; each is drawn as a placeholder with black
    // corners and white just inside.
    for (QPoint corner : {QPoint(80, 20), QPoint(120, 20)}) {
      QCOMPARE(view.pixel(corner), kBlack);
      QCOMPARE(view.pixel(corner + QPoint(19, 19)), kBlack);
      QCOMPARE(view.pixel(corner + QPoint(1, 1)), qRgb(255, 255, 255));
    }
    QVERIFY(view.copy(80, 20, 20, 20) != view.copy(120, 20, 20, 20));  // type 2 and type 9 differ
  }

  void fixedLinesStayWhateverTheScroll() {
    // No level is loaded, so only the fixed lines and sky are drawn.
    TestEditor ed;
    const QImage& view = ed.View()->Image();
    for (int scroll : {0, 7}) {
      ed.Find<QScrollBar>("verticalScroll")->setValue(scroll);
      // A vertical black line at x = 200 runs from y 0 to 120, and a horizontal one at y = 120
      // runs from x 0 to 200.
      for (int i = 0; i <= 120; ++i) QCOMPARE(view.pixel(200, i), kBlack);
      for (int i = 0; i <= 200; ++i) QCOMPARE(view.pixel(i, 120), kBlack);
      // Pixels just beside those lines, and 4, 0, where a cell's tick would be, must be sky.
      for (QPoint sky : {QPoint(201, 60), QPoint(200, 121), QPoint(60, 121), QPoint(4, 0)})
        QCOMPARE(view.pixel(sky), qRgb(185, 220, 255));
    }
  }
};

QTEST_MAIN(EditorWindowTest)
#include "tst_editor_window.moc"
