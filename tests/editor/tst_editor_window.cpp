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

QByteArray LevelString(int maxCol, int maxRow, const std::function<void(editor::Document&)>& fill = {}) {
  editor::Document doc;
  editor::MakeEmptyLevel(doc, maxCol, maxRow);
  if (fill) fill(doc);
  return QByteArray::fromStdString(editor::MakeString(doc).value());
}

bool SameColour(QRgb a, QRgb b) { return (a & 0xFFFFFF) == (b & 0xFFFFFF); }

const QRgb kBlack = qRgb(0, 0, 0);

QImage Sky() {
  QImage cell(20, 20, QImage::Format_RGB32);
  cell.fill(pictures::kSkyColour);
  return cell;
}

// An empty cell as the view shows it: sky with the tick along its top edge.
QImage EmptyCell() {
  QImage cell = Sky();
  for (int x = 0; x < 5; ++x) cell.setPixel(x, 0, kBlack);
  return cell;
}

// Every pixel of the 20 x 20 cell at corner is the picture's own, or what lies
// under it where the picture has the colour key.
void ExpectCell(const QImage& view, QPoint corner, const QImage& picture, const QImage& under) {
  QCOMPARE(picture.size(), QSize(20, 20));
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) {
      const QRgb own = picture.pixel(x, y);
      const QRgb expected = SameColour(own, pictures::kColourKey) ? under.pixel(x, y) : own;
      if (!SameColour(view.pixel(corner + QPoint(x, y)), expected))
        QFAIL(qPrintable(QString("pixel %1, %2 of the cell at %3, %4").arg(x).arg(y).arg(corner.x()).arg(corner.y())));
    }
}

int SpritesOn(const editor::Document& doc, int col, int row) {
  int count = 0;
  for (const auto& s : doc.Sprites) count += s.alive && s.x == float(col) && s.y == float(row);
  return count;
}

}  // namespace

class EditorWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void windowHasItsControlsInPlace() {
    TestEditor ed;
    QVERIFY(ed.Show());
    QCOMPARE(ed.window->windowTitle(), QString("Level Editor"));
    QCOMPARE(ed.window->centralWidget()->size(), QSize(944, 718));
    QCOMPARE(ed.window->minimumSize(), ed.window->maximumSize());
    QVERIFY(!(ed.window->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));

    struct Place { const char* name; QRect geometry; const char* caption; };
    const Place places[] = {
        {"TextScrollBox", {0, 0, 852, 604}, nullptr},   {"HScroll1", {4, 604, 849, 17}, nullptr},
        {"VScroll1", {852, 0, 17, 605}, nullptr},       {"tiles0", {880, 24, 20, 20}, nullptr},
        {"tiles5", {904, 72, 20, 20}, nullptr},         {"cmdSelnothing", {880, 96, 21, 21}, "X"},
        {"spritePics1", {876, 160, 20, 20}, nullptr},   {"spritePics4", {900, 184, 20, 20}, nullptr},
        {"spritePics0", {876, 212, 20, 20}, nullptr},   {"Command1", {900, 212, 21, 21}, "X"},
        {"lblCamera", {880, 288, 49, 21}, nullptr},     {"cmdResize", {84, 624, 145, 25}, "New Level"},
        {"cmdExport", {256, 624, 173, 25}, "Export String"}, {"cmdImport", {436, 624, 173, 25}, "Import String"},
        {"txtWidth", {36, 624, 45, 21}, nullptr},       {"txtHeight", {36, 648, 45, 21}, nullptr},
        {"txtMap", {96, 656, 845, 61}, nullptr},        {"cmdCopyToClipboard", {32, 688, 57, 25}, "Copy ->"},
    };
    for (const Place& p : places) {
      auto* control = ed.Find<QWidget>(p.name);
      QVERIFY2(control, p.name);
      QCOMPARE(control->geometry(), p.geometry);
      if (p.caption) QCOMPARE(qobject_cast<QAbstractButton*>(control)->text(), QString(p.caption));
    }
    QCOMPARE(ed.View()->contentsRect().size(), QSize(848, 600));
    QCOMPARE(ed.Find<QWidget>("spritePics1")->toolTip(), QString("Hydrant"));
    QCOMPARE(ed.Find<QWidget>("spritePics3")->toolTip(), QString("Smart gremlin"));
    QCOMPARE(ed.Find<QWidget>("spritePics4")->toolTip(), QString("Dumb gremlin"));
    QCOMPARE(ed.Find<QWidget>("spritePics5")->toolTip(), QString());
    QCOMPARE(ed.Find<QLabel>("lblCamera")->text(), QString("0, 0"));
    for (const char* bar : {"HScroll1", "VScroll1"}) {
      auto* b = ed.Find<QScrollBar>(bar);
      QCOMPARE(b->minimum(), 0);
      QCOMPARE(b->maximum(), 1000);
      QCOMPARE(b->pageStep(), 1);
    }

    auto* menu = ed.window->menuBar()->findChild<QMenu*>("mFile");
    QCOMPARE(menu->title(), QString("&File"));
    const QList<QAction*> items = menu->actions();
    const QStringList captions{"&New", "Save &As", "&Save", "&Open"};
    const QList<QKeySequence> keys{QKeySequence("Ctrl+N"), {}, QKeySequence("Ctrl+S"), QKeySequence("Ctrl+O")};
    QCOMPARE(items.size(), 4);
    for (int i = 0; i < 4; ++i) {
      QCOMPARE(items[i]->text(), captions[i]);
      QCOMPARE(items[i]->shortcut(), keys[i]);
    }
  }

  void paletteChoosesTheTool() {
    TestEditor ed;
    QCOMPARE(ed.window->tool().placingSprites, false);
    QCOMPARE(ed.window->tool().selection, 0);
    struct Choice { const char* control; bool placingSprites; int selection; };
    const Choice choices[] = {{"tiles4", false, 4}, {"Command1", true, 255}, {"spritePics3", true, 3},
                              {"cmdSelnothing", false, 255}, {"spritePics0", true, 0}, {"tiles1", false, 1}};
    for (const Choice& c : choices) {
      QTest::mouseClick(ed.Find<QWidget>(c.control), Qt::LeftButton);
      QCOMPARE(ed.window->tool().placingSprites, c.placingSprites);
      QCOMPARE(ed.window->tool().selection, c.selection);
    }
  }

  void pressEditsTheCellUnderThePointer_data() {
    QTest::addColumn<QPoint>("scroll");
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("cell");
    QTest::addColumn<QString>("label");
    QTest::newRow("19, 39 at 0, 0") << QPoint(0, 0) << QPoint(19, 39) << QPoint(0, 1) << "0, 0";
    QTest::newRow("20, 40 at 0, 0") << QPoint(0, 0) << QPoint(20, 40) << QPoint(1, 2) << "0, 0";
    QTest::newRow("0, 0 at 5, 2") << QPoint(5, 2) << QPoint(0, 0) << QPoint(5, 2) << "5, 2";
    QTest::newRow("847, 599 at 5, 2") << QPoint(5, 2) << QPoint(847, 599) << QPoint(47, 31)
                                      << "5, 2";
  }
  void pressEditsTheCellUnderThePointer() {
    QFETCH(QPoint, scroll);
    QFETCH(QPoint, press);
    QFETCH(QPoint, cell);
    QFETCH(QString, label);
    TestEditor ed(LevelString(60, 40));
    QVERIFY(ed.Show());
    ed.Find<QScrollBar>("HScroll1")->setValue(scroll.x());
    ed.Find<QScrollBar>("VScroll1")->setValue(scroll.y());
    QCOMPARE(ed.Find<QLabel>("lblCamera")->text(), label);
    QTest::mouseClick(ed.Find<QWidget>("tiles2"), Qt::LeftButton);

    Mouse{ed.window.get(), ed.View()}.Click(press);
    const editor::Document& doc = ed.window->document();
    QCOMPARE(doc.Cell(cell.x(), cell.y()), 2);
    QCOMPARE(std::count(doc.MapCells.begin(), doc.MapCells.end(), 2), 1);
  }

  void dragPilesUpSpritesAndTheEraserTakesThePile() {
    TestEditor ed(LevelString(20, 10));
    QVERIFY(ed.Show());
    Mouse mouse{ed.window.get(), ed.View()};
    QTest::mouseClick(ed.Find<QWidget>("spritePics3"), Qt::LeftButton);
    mouse.Press({45, 45});
    for (int x = 46; x < 55; ++x) mouse.Move({x, 45});
    mouse.Release({54, 45});
    QCOMPARE(SpritesOn(ed.window->document(), 2, 2), 10);

    mouse.Move({70, 70});  // no button held: nothing
    QCOMPARE(ed.window->document().lastSprite(), 10);

    QTest::mouseClick(ed.Find<QWidget>("Command1"), Qt::LeftButton);
    mouse.Click({50, 50});
    QCOMPARE(SpritesOn(ed.window->document(), 2, 2), 0);
    QVERIFY(ed.window->document().Sprites[0].alive);
    QCOMPARE(ed.Level(), LevelString(20, 10).toStdString());
  }

  void tileEraserEmptiesCellsAndTheirTicksShow() {
    TestEditor ed(LevelString(20, 10, [](editor::Document& d) { d.Cell(1, 1) = 4; }));
    QVERIFY(ed.Show());
    QTest::mouseClick(ed.Find<QWidget>("cmdSelnothing"), Qt::LeftButton);
    Mouse{ed.window.get(), ed.View()}.Click({30, 30});
    QCOMPARE(ed.window->document().Cell(1, 1), editor::kEmptyCell);
    ExpectCell(ed.View()->image(), {20, 20}, EmptyCell(), EmptyCell());
  }

  void pressesOutsideTheGridChangeNothing() {
    TestEditor none;
    QVERIFY(none.Show());
    QTest::mouseClick(none.Find<QWidget>("spritePics1"), Qt::LeftButton);
    Mouse{none.window.get(), none.View()}.Click({30, 30});
    QVERIFY(!none.window->document().HasGrid());
    QCOMPARE(none.window->document().lastSprite(), -1);

    TestEditor ed(LevelString(4, 4));
    QVERIFY(ed.Show());
    Mouse mouse{ed.window.get(), ed.View()};
    for (bool sprites : {false, true}) {
      QTest::mouseClick(ed.Find<QWidget>(sprites ? "spritePics1" : "tiles1"), Qt::LeftButton);
      for (QPoint outside : {QPoint(100, 10), QPoint(10, 100), QPoint(847, 599)}) mouse.Click(outside);
    }
    QCOMPARE(ed.Level(), std::string("005005Y8 "));
    QCOMPARE(ed.window->document().lastSprite(), 0);
  }

  void capturedDragLeftOfTheViewKeepsToColumnZero() {
    TestEditor ed(LevelString(20, 10));
    QVERIFY(ed.Show());
    Mouse mouse{ed.window.get(), ed.View()};
    QTest::mouseClick(ed.Find<QWidget>("spritePics1"), Qt::LeftButton);
    mouse.Press({5, 25});
    mouse.Move({-19, 25});
    mouse.Move({-20, 25});
    mouse.Move({-60, 25});
    QCOMPARE(SpritesOn(ed.window->document(), 0, 1), 2);
    mouse.Release({-60, 25});
    mouse.Move({5, 25});
    QCOMPARE(ed.window->document().lastSprite(), 2);
  }

  void scrollingShowsColumnsUpToTheLevelsEnd() {
    // 51 columns; one sprite stands beyond the grid.
    TestEditor ed(LevelString(50, 20, [](editor::Document& d) { editor::CreateSprite(d, 5, 52, 0); }));
    auto* bar = ed.Find<QScrollBar>("HScroll1");
    const QImage& view = ed.View()->image();
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    QCOMPARE(ed.Find<QLabel>("lblCamera")->text(), QString("1, 0"));
    bar->setValue(50);
    QCOMPARE(ed.Find<QLabel>("lblCamera")->text(), QString("50, 0"));
    QCOMPARE(view.pixel(4, 0), kBlack);   // column 50's tick
    QCOMPARE(view.pixel(24, 0), qRgb(185, 220, 255));  // no column 51
    bar->setValue(51);
    QCOMPARE(view.pixel(4, 0), qRgb(185, 220, 255));   // no cells at all
    ExpectCell(view, {20, 0}, pictures::LoadEditorPictures(false).spritePics[5], Sky());
  }

  void drawShowsTilesThroughTheColourKey() {
    TestEditor ed(LevelString(9, 3, [](editor::Document& d) {
      for (int v = 0; v < 8; ++v) d.Cell(v, 0) = std::uint8_t(v);
    }));
    const auto raw = pictures::LoadEditorPictures(false);
    const QImage& view = ed.View()->image();
    for (int v = 0; v < 8; ++v) ExpectCell(view, {v * 20, 0}, raw.tiles[v < 6 ? v : 0], EmptyCell());
    ExpectCell(view, {160, 0}, EmptyCell(), EmptyCell());
  }

  void drawPutsSpritesOnTheirCellsAndPlaceholdersForTypesWithoutPicture() {
    TestEditor ed(QByteArray("010005Z8X8  0020011 0040012 0060019"));
    const auto raw = pictures::LoadEditorPictures(false);
    const QImage& view = ed.View()->image();
    ExpectCell(view, {40, 20}, raw.spritePics[1], EmptyCell());
    ExpectCell(view, {60, 60}, raw.spritePics[0], EmptyCell());  // the marker at 3, 3
    for (QPoint corner : {QPoint(80, 20), QPoint(120, 20)}) {
      QCOMPARE(view.pixel(corner), kBlack);
      QCOMPARE(view.pixel(corner + QPoint(19, 19)), kBlack);
      QCOMPARE(view.pixel(corner + QPoint(1, 1)), qRgb(255, 255, 255));
    }
    QVERIFY(view.copy(80, 20, 20, 20) != view.copy(120, 20, 20, 20));  // type 2 and type 9 differ
  }

  void fixedLinesStayWhateverTheScroll() {
    TestEditor ed;
    const QImage& view = ed.View()->image();
    for (int scroll : {0, 7}) {
      ed.Find<QScrollBar>("VScroll1")->setValue(scroll);
      for (int i = 0; i <= 120; ++i) QCOMPARE(view.pixel(200, i), kBlack);
      for (int i = 0; i <= 200; ++i) QCOMPARE(view.pixel(i, 120), kBlack);
      for (QPoint sky : {QPoint(201, 60), QPoint(200, 121), QPoint(60, 121), QPoint(4, 0)})
        QCOMPARE(view.pixel(sky), qRgb(185, 220, 255));
    }
  }
};

QTEST_MAIN(EditorWindowTest)
#include "tst_editor_window.moc"
