// The designer's tools in the window: the status bar, the palettes' marks,
// keys, wheel and zoom, picking, rectangles, flood fill, joined strokes,
// Level Size, recent files, dropped files, the start-up file argument and
// play-testing.
#include <QAction>
#include <QButtonGroup>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QUrl>
#include <QWheelEvent>

#include "appkit/language.h"
#include "assets/pictures.h"
#include "editor/document/document.h"
#include "support/answer_file_dialog.h"
#include "editor_test_support.h"
#include "support/crowded_level.h"

using namespace editor_test;

namespace {

QString Status(const TestEditor& ed) { return ed.Find<QLabel>("statusText")->text(); }
QString Zoom(const TestEditor& ed) { return ed.Find<QLabel>("zoomText")->text(); }

// Sends the wheel event straight to the view and returns once it is handled. The point is measured
// from the view's contents rectangle, so callers give positions in the drawn area, the same ones
// Mouse uses. angleDelta is in eighths of a degree: 120 is one notch, and the sign gives the
// direction.
void Wheel(const TestEditor& ed, QPoint drawable, QPoint angleDelta, Qt::KeyboardModifiers keys = {}) {
  editor::LevelView* view = ed.View();
  const QPointF at = drawable + view->contentsRect().topLeft();
  QWheelEvent wheel(at, view->mapToGlobal(at), {}, angleDelta, Qt::NoButton, keys, Qt::NoScrollPhase, false);
  QApplication::sendEvent(view, &wheel);
}

// Counts the cells in the whole grid that hold the value, whatever their row or column.
int Count(const editor::Document& doc, std::uint8_t value) {
  return int(std::count(doc.mapCells.begin(), doc.mapCells.end(), value));
}

// Freed sprite slots stay in the vector, so its size is not the count. Adding each bool gives 0 or
// 1 per slot.
int SpritesAlive(const editor::Document& doc) {
  int alive = 0;
  for (const auto& s : doc.sprites) alive += s.alive;
  return alive;
}

// The names of the palette controls that show as marked.
QStringList Marked(const TestEditor& ed) {
  // Collects the checked tile and sprite buttons, then the two erasers, in that order. The tests
  // expect a one-element list, so it also proves that only one control is marked.
  QStringList names;
  for (const char* group : {"tiles", "spritePics"})
    for (QAbstractButton* b : ed.Find<QButtonGroup>(group)->buttons())
      if (b->isChecked()) names << b->objectName();
  for (const char* eraser : {"eraseTilesButton", "eraseSpritesButton"})
    if (ed.Find<QPushButton>(eraser)->isChecked()) names << eraser;
  return names;
}

// Everything undo must give back: the grid, every sprite slot (free ones
// too) and the file name.
QString State(const TestEditor& ed) {
  // Formats the last column, last row, file name, the grid as hex, then every slot with its alive
  // flag, position and def. Two states compare equal only when slot reuse and file name match too,
  // not just the visible level.
  const editor::Document& d = ed.Doc();
  QString text = QString("%1 x %2 [%3] ").arg(d.mapMaxCol).arg(d.mapMaxRow).arg(ed.FileName());
  text += QByteArray(reinterpret_cast<const char*>(d.mapCells.data()), qsizetype(d.mapCells.size())).toHex();
  for (const auto& sprite : d.sprites)
    text += QString(" %1:%2,%3,%4").arg(sprite.alive).arg(sprite.x).arg(sprite.y).arg(sprite.def);
  return text;
}

// Sends the enter event first and the drop only if the enter was accepted, as a real drag would. A
// refused file therefore returns false without the window ever seeing a drop.
bool DropOn(const TestEditor& ed, const QString& path) {
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(path)});
  const QPoint at = ed.window->rect().center();
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
  QApplication::sendEvent(ed.window.get(), &enter);
  if (!enter.isAccepted()) return false;
  QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
  QApplication::sendEvent(ed.window.get(), &drop);
  return drop.isAccepted();
}

}  // namespace

// Each slot builds its own TestEditor on a fresh level, so no slot depends on another's state.
class EditorToolsTest : public QObject {
  Q_OBJECT

 private slots:
  // English as the editor speaks it from its start, with its plural forms.
  void initTestCase() { appkit::InstallLanguage(QStringLiteral("gridwright"), QStringLiteral("en")); }

  // Cells are 20 pixels at 100%. (45, 25) is cell 2, 1. With the view scrolled 3 columns, (0, 99)
  // is cell 0 + 3, 99 / 20 = 4, where both gremlins stand. (79, 79) is cell 3, 3. LevelString(60,
  // 40) gives last column 60 and last row 40, hence "61 x 41".
  void statusBarNamesWhatIsUnderThePointer_data() {
    QTest::addColumn<int>("scroll");
    QTest::addColumn<QPoint>("pointer");
    QTest::addColumn<QString>("text");
    QTest::newRow("grass") << 0 << QPoint(45, 25) << "Cell 2, 1: Grass, 0 sprites | Level 61 x 41 | Paint Sky";
    QTest::newRow("scrolled, two gremlins")
        << 3 << QPoint(0, 99) << "Cell 3, 4: Empty, 2 sprites | Level 61 x 41 | Paint Sky";
    QTest::newRow("the marker") << 0 << QPoint(79, 79) << "Cell 3, 3: Empty, 1 sprite | Level 61 x 41 | Paint Sky";
  }
  void statusBarNamesWhatIsUnderThePointer() {
    QFETCH(int, scroll);
    QFETCH(QPoint, pointer);
    QFETCH(QString, text);
    TestEditor ed(LevelString(60, 40, [](editor::Document& d) {
      d.Cell(2, 1) = 3;
      editor::CreateSprite(d, 3, 3, 4);
      editor::CreateSprite(d, 4, 3, 4);
    }));
    QVERIFY(ed.Show());
    // The scroll value counts whole columns, which is why scroll 3 with pointer x 0 names column
    // 3.
    ed.Find<QScrollBar>("horizontalScroll")->setValue(scroll);
    Mouse{ed.window.get(), ed.View()}.Move(pointer);
    QCOMPARE(Status(ed), text);
    QCOMPARE(Zoom(ed), QString("100%"));
  }

  // With no level the view draws a hint. The test counts non-sky pixels in a 450 by 100 band of
  // the middle and needs more than 200 of them, without asserting the wording drawn.
  void startUpViewSaysHowToBegin() {
    TestEditor ed;
    QCOMPARE(Status(ed), QString("No level: File > New or File > Open to begin"));
    const QImage& view = ed.View()->Image();
    int ink = 0;  // the hint's letters in the middle of the empty view
    for (int y = 250; y < 350; ++y)
      for (int x = 200; x < 650; ++x) ink += view.pixel(x, y) != QColor::fromRgb(pictures::kSkyColour).rgb();
    QVERIFY(ink > 200);
  }

  // A digit key selects the tile one below it. Key 4 marks tiles3 and sets selection 3, as key 2
  // paints tile 1 elsewhere in these tests.
  void paletteMarksTheToolFromClicksKeysAndPicks() {
    TestEditor ed(LevelString(20, 10, [](editor::Document& d) {
      d.Cell(1, 1) = 5;
      editor::CreateSprite(d, 1, 2, 1);
    }));
    QVERIFY(ed.Show());
    Mouse mouse{ed.window.get(), ed.View()};
    QCOMPARE(Marked(ed), QStringList{"tiles0"});
    QTest::mouseClick(ed.Find<QWidget>("spritePics4"), Qt::LeftButton);
    QCOMPARE(Marked(ed), QStringList{"spritePics4"});
    QTest::keyClick(ed.window.get(), Qt::Key_4);
    QCOMPARE(Marked(ed), QStringList{"tiles3"});
    QCOMPARE(ed.Tool().selection, 3);
    QTest::mouseClick(ed.Find<QWidget>("eraseSpritesButton"), Qt::LeftButton);
    QCOMPARE(Marked(ed), QStringList{"eraseSpritesButton"});
    // The tool keys are plain letters and digits: in a text box they are text.
    for (const char* box : {"levelText", "widthBox"}) {
      // "2fg" would otherwise choose tile 1, toggle Fill and toggle the grid. The marked control
      // and the grid action must not change, and the text must land in the box.
      QWidget* edit = ed.Find<QWidget>(box);
      edit->setFocus();
      QTest::keyClicks(edit, "2fg");
      QCOMPARE(Marked(ed), QStringList{"eraseSpritesButton"});
      QVERIFY(!ed.Action("gridAction")->isChecked());
    }
    QCOMPARE(ed.Find<QPlainTextEdit>("levelText")->toPlainText(), QString("2fg"));

    // Right-click picks: the sprite over the tile, the tile, the empty cell.
    struct Pick { QPoint at; bool sprites; int selection; const char* marked; };
    // (45, 25) is cell 2, 1, where sprite def 1 stands over nothing. (25, 25) is cell 1, 1 with
    // tile 5. (105, 25) is the empty cell 5, 1, which selects 255 and marks the tile eraser. (65,
    // 65) is cell 3, 3, the marker, def 0. A sprite under the pointer wins over the tile.
    const Pick picks[] = {{{45, 25}, true, 1, "spritePics1"},
                          {{25, 25}, false, 5, "tiles5"},
                          {{105, 25}, false, 255, "eraseTilesButton"},
                          {{65, 65}, true, 0, "spritePics0"}};
    for (const Pick& p : picks) {
      mouse.Click(p.at, Qt::RightButton);
      QCOMPARE(ed.Tool().placingSprites, p.sprites);
      QCOMPARE(ed.Tool().selection, p.selection);
      QCOMPARE(Marked(ed), QStringList{p.marked});
    }
    // Rebuilding the same level and comparing the serialised text shows that right-click picks
    // change no cell or sprite.
    QCOMPARE(ed.Level(), LevelString(20, 10, [](editor::Document& d) {
                           d.Cell(1, 1) = 5;
                           editor::CreateSprite(d, 1, 2, 1);
                         }).toStdString());  // picking changes nothing
  }

  // The view is drawn without Show, so its image exists as soon as a level is loaded. At 20-pixel
  // cells, the gremlins at cells 0, 0 and 1, 0 occupy the two compared 20 by 20 blocks.
  void smartAndDumbGremlinsLookDifferent() {
    TestEditor ed(LevelString(9, 3, [](editor::Document& d) {
      editor::CreateSprite(d, 3, 0, 0);
      editor::CreateSprite(d, 4, 1, 0);
    }));
    const QImage& view = ed.View()->Image();
    QVERIFY(view.copy(0, 0, 20, 20) != view.copy(20, 0, 20, 20));
    auto picture = [&](const char* name) { return ed.Find<QWidget>(name)->grab().toImage(); };
    QVERIFY(picture("spritePics3") != picture("spritePics4"));
    // Palette pictures show no colour key.
    const QImage tile = picture("tiles0").convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < tile.height(); ++y)
      for (int x = 0; x < tile.width(); ++x) QVERIFY(tile.pixel(x, y) != pictures::kColourKey);
  }

  // One notch scrolls 3 cells: -120 gives row 3, and Shift with -240 gives column 6. A sideways
  // +120 takes column 6 back to 3. Ten notches up would be 30 rows up, so the row stops at 0.
  // cameraText is "column, row".
  void wheelScrollsAndShiftWheelScrollsSideways() {
    TestEditor ed(LevelString(200, 100));
    Wheel(ed, {100, 100}, {0, -120});
    QCOMPARE(ed.Find<QLabel>("cameraText")->text(), QString("0, 3"));
    Wheel(ed, {100, 100}, {0, -240}, Qt::ShiftModifier);
    QCOMPARE(ed.Find<QLabel>("cameraText")->text(), QString("6, 3"));
    Wheel(ed, {100, 100}, {120, 0});  // a sideways wheel
    QCOMPARE(ed.Find<QLabel>("cameraText")->text(), QString("3, 3"));
    Wheel(ed, {100, 100}, {0, 1200});
    QCOMPARE(ed.Find<QLabel>("cameraText")->text(), QString("3, 0"));
  }

  // The zoom steps seen in these tests are 25, 50, 75, 100, 150, 200 and 400 percent. Example, "in
  // thrice": scroll 10, 5 and pointer 400, 300 put cell 30, 20 under the pointer. At 400% a cell
  // is 80 pixels, 400 / 80 = 5 and 300 / 80 = 3 whole cells, so the camera becomes 25, 17 and the
  // same cell stays under the pointer.
  void zoomKeepsTheCellUnderThePointer_data() {
    QTest::addColumn<QPoint>("scroll");
    QTest::addColumn<QPoint>("pointer");
    QTest::addColumn<QList<int>>("steps");  // Ctrl+wheel notches: 1 zooms in
    QTest::addColumn<QString>("zoom");
    QTest::addColumn<QString>("camera");
    QTest::addColumn<bool>("kept");  // false: held at the level's edge
    const QList<int> in{1}, out{-1}, inThrice{1, 1, 1}, outTwice{-1, -1}, inOut{1, -1}, outIn{-1, 1};
    QTest::newRow("in thrice") << QPoint(10, 5) << QPoint(400, 300) << inThrice << "400%" << "25, 17" << true;
    QTest::newRow("in and out") << QPoint(10, 5) << QPoint(400, 300) << inOut << "100%" << "10, 5" << true;
    // At pointer 0, 0 the cell under the pointer is the camera's own corner, so zooming cannot
    // move it.
    QTest::newRow("in at the corner") << QPoint(100, 50) << QPoint(0, 0) << in << "150%" << "100, 50" << true;
    // Five notches from 100% would pass 400%, and zoom stops there. The camera still keeps cell
    // 42, 29 under the pointer: 847 / 80 = 10 and 599 / 80 = 7.
    QTest::newRow("in past the largest") << QPoint(0, 0) << QPoint(847, 599) << QList<int>(5, 1) << "400%"
                                         << "32, 22" << true;
    // Cell 110, 35 is under the pointer. At 75% a cell is 15 pixels, 200 / 15 = 13 and 100 / 15 =
    // 6, so the camera is 97, 29.
    QTest::newRow("out once") << QPoint(100, 30) << QPoint(200, 100) << out << "75%" << "97, 29" << true;
    QTest::newRow("out twice, held at the start") << QPoint(10, 5) << QPoint(400, 300) << outTwice << "50%"
                                                  << "0, 0" << false;
    // Keeping the pointer's cell here would need a camera past the last scrollable cell, so the
    // camera is clamped and "kept" is false.
    QTest::newRow("out, held at the end") << QPoint(158, 70) << QPoint(20, 20) << out << "75%" << "144, 61"
                                          << false;
    // The held step must not disturb the one after it: out then in returns to 100% and the
    // starting camera.
    QTest::newRow("out held, and back") << QPoint(100, 70) << QPoint(200, 100) << outIn << "100%" << "100, 70"
                                        << true;
  }
  void zoomKeepsTheCellUnderThePointer() {
    QFETCH(QPoint, scroll);
    QFETCH(QPoint, pointer);
    QFETCH(QList<int>, steps);
    QFETCH(QString, zoom);
    QFETCH(QString, camera);
    QFETCH(bool, kept);
    TestEditor ed(LevelString(199, 99));
    QVERIFY(ed.Show());
    ed.Find<QScrollBar>("horizontalScroll")->setValue(scroll.x());
    ed.Find<QScrollBar>("verticalScroll")->setValue(scroll.y());
    Mouse mouse{ed.window.get(), ed.View()};
    mouse.Move(pointer + QPoint(1, 1));  // a move the platform cannot drop as no move
    mouse.Move(pointer);
    // Keeps only "Cell c, r", the part before the colon. The cell's contents and the tool text do
    // not take part in the comparison.
    const QString before = Status(ed).section(':', 0, 0);
    for (int step : steps) Wheel(ed, pointer, {0, 120 * step}, Qt::ControlModifier);
    QCOMPARE(Zoom(ed), zoom);
    QCOMPARE(ed.Find<QLabel>("cameraText")->text(), camera);
    QVERIFY2((Status(ed).section(':', 0, 0) == before) == kept, qPrintable(before + " then " + Status(ed)));
  }

  // Cell sizes 5 to 80 pixels follow the seven zoom steps, 25% to 400%. The four Ctrl+Minus
  // presses go 75, 50, 25, then stay at 25%. After the last cell size the extra Ctrl+Plus leaves
  // 400%.
  void zoomKeysStepBetweenQuarterAndFourTimesAndDrawNearestNeighbour() {
    TestEditor ed(LevelString(199, 99, [](editor::Document& d) { d.Cell(0, 0) = 4; }));
    QVERIFY(ed.Show());
    const QImage ground = pictures::LoadEditorPictures(true).tiles[4];
    // Allowed colours are sky, black and each ground pixel made opaque. Any other colour in the
    // first cell means pixels were blended.
    QSet<QRgb> colours{QColor::fromRgb(pictures::kSkyColour).rgb(), qRgb(0, 0, 0)};
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 20; ++x) colours.insert(ground.pixel(x, y) | 0xFF000000);
    const QImage& view = ed.View()->Image();
    for (int i = 0; i < 4; ++i) QTest::keyClick(ed.window.get(), Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(Zoom(ed), QString("25%"));
    for (const int cell : {5, 10, 15, 20, 30, 40, 80}) {
      // Each zoom step was about the view's centre: back to the level's corner.
      for (const char* bar : {"horizontalScroll", "verticalScroll"}) ed.Find<QScrollBar>(bar)->setValue(0);
      for (int y = 0; y < cell; ++y)
        for (int x = 0; x < cell; ++x) {
          QVERIFY2(colours.contains(view.pixel(x, y)), "a colour of its own: not nearest neighbour");
          // Enlarged a whole number of times, each picture pixel becomes a square block.
          const QRgb own = ground.pixel(x * 20 / cell, y * 20 / cell);
          if (cell % 20 == 0 && qAlpha(own) == 255 && view.pixel(x, y) != own)
            QFAIL(qPrintable(QString("pixel %1, %2 at cell size %3").arg(x).arg(y).arg(cell)));
        }
      // Only cell 0, 0 holds ground, so a pixel just right of the first cell must be plain sky at
      // every zoom.
      QCOMPARE(view.pixel(cell + 2, 1), QColor::fromRgb(pictures::kSkyColour).rgb());  // the next, empty cell
      QTest::keyClick(ed.window.get(), Qt::Key_Plus, Qt::ControlModifier);
    }
    QCOMPARE(Zoom(ed), QString("400%"));
  }

  void gridToggles() {
    TestEditor ed(LevelString(20, 10));
    QVERIFY(ed.Show());
    const QImage plain = ed.View()->Image();
    QTest::keyClick(ed.window.get(), Qt::Key_G);
    QVERIFY(ed.Action("gridAction")->isChecked());
    // Pixel 30, 20 lies on the boundary between cells 1, 0 and 1, 1, and 30, 30 lies inside cell
    // 1, 1. The grid must change only the line, and toggling it off must restore the image
    // exactly.
    QVERIFY(ed.View()->Image().pixel(30, 20) != plain.pixel(30, 20));  // the line along the top of cell 1, 1
    QCOMPARE(ed.View()->Image().pixel(30, 30), plain.pixel(30, 30));
    QTest::keyClick(ed.window.get(), Qt::Key_G);
    QCOMPARE(ed.View()->Image(), plain);
  }

  // The press is at cell 0, 1. One move jumps to cell 20, 1 and the next to 20, 11. 21 cells in
  // row 1 plus 10 in column 20, rows 2 to 11, makes 31. The stroke fills the cells between events,
  // not just those under them.
  void fastTileDragsJoinUpAndSpriteDragsDoNot() {
    TestEditor ed(LevelString(40, 20));
    QVERIFY(ed.Show());
    Mouse mouse{ed.window.get(), ed.View()};
    QTest::keyClick(ed.window.get(), Qt::Key_4);  // Grass, tile 3
    mouse.Press({10, 30});
    mouse.Move({410, 30});   // one event across 20 columns
    mouse.Move({410, 230});  // and 10 rows down
    mouse.Release({410, 230});
    const editor::Document& doc = ed.Doc();
    QCOMPARE(Count(doc, 3), 21 + 10);
    for (int c = 0; c <= 20; ++c) QCOMPARE(doc.Cell(c, 1), 3);
    for (int r = 1; r <= 11; ++r) QCOMPARE(doc.Cell(20, r), 3);

    QTest::mouseClick(ed.Find<QWidget>("spritePics1"), Qt::LeftButton);
    mouse.Press({10, 310});
    mouse.Move({410, 310});
    mouse.Release({410, 310});
    // The sprite drag gets one hydrant at the press and one at the move. The release lands where
    // the move did, which with the marker totals 3 live slots and no hydrants between.
    QCOMPARE(SpritesAlive(doc), 3);  // the marker and one hydrant per event
  }

  // The Shift press is at cell 2, 1 and the move at cell 6, 4, so the rectangle is 5 wide and 4
  // high. The cells are written only on release.
  void shiftDragFillsARectangleOnRelease() {
    TestEditor ed(LevelString(40, 20));
    QVERIFY(ed.Show());
    Mouse mouse{ed.window.get(), ed.View()};
    QTest::keyClick(ed.window.get(), Qt::Key_2);
    mouse.Press({45, 25}, Qt::LeftButton, Qt::ShiftModifier);
    mouse.Move({125, 85});
    const editor::Document& doc = ed.Doc();
    QCOMPARE(Count(doc, 1), 0);  // only shown while the button is held
    QVERIFY(ed.ViewState().rectangle.has_value());
    QCOMPARE(*ed.ViewState().rectangle, QRect(2, 1, 5, 4));
    mouse.Release({125, 85}, Qt::LeftButton, Qt::ShiftModifier);
    QCOMPARE(Count(doc, 1), 5 * 4);
    QCOMPARE(doc.Cell(2, 1), 1);
    QCOMPARE(doc.Cell(6, 4), 1);
    QVERIFY(!ed.ViewState().rectangle.has_value());

    // The sprite eraser takes every sprite in the rectangle.
    QTest::mouseClick(ed.Find<QWidget>("spritePics3"), Qt::LeftButton);
    // Clicks at x 205, 225 and 245 place gremlins in cells 10, 11 and 12 of row 10.
    for (int x : {205, 225, 245}) mouse.Click({x, 205});
    QTest::mouseClick(ed.Find<QWidget>("eraseSpritesButton"), Qt::LeftButton);
    // The eraser rectangle runs from cell 11, 9 to cell 15, 10. It covers the gremlins at 11 and
    // 12 but not the one at 10, 10.
    mouse.Press({225, 195}, Qt::LeftButton, Qt::ShiftModifier);
    mouse.Release({300, 215}, Qt::LeftButton, Qt::ShiftModifier);
    QCOMPARE(SpritesAlive(doc), 2);  // the marker and the gremlin at 10, 10
  }

  void floodFillFillsTheJoinedCellsOfOneTile() {
    // A wall of crates down column 5 splits the level.
    TestEditor ed(LevelString(10, 6, [](editor::Document& d) {
      // Rows 0 to 6 are the whole height of LevelString(10, 6), so no cell joins the left part to
      // the right.
      for (int r = 0; r <= 6; ++r) d.Cell(5, r) = 1;
    }));
    QVERIFY(ed.Show());
    Mouse mouse{ed.window.get(), ed.View()};
    QTest::mouseClick(ed.Find<QWidget>("tiles4"), Qt::LeftButton);
    QTest::keyClick(ed.window.get(), Qt::Key_F);
    QVERIFY(ed.Tool().filling);
    QVERIFY(Status(ed).endsWith("Fill with Ground"));
    // (30, 30) is cell 1, 1. The fill reaches columns 0 to 4 of all 7 rows, 35 cells, and stops at
    // the crates. Column 6 stays empty.
    mouse.Click({30, 30});
    const editor::Document& doc = ed.Doc();
    QCOMPARE(Count(doc, 4), 5 * 7);
    QCOMPARE(doc.Cell(6, 0), editor::kEmptyCell);
    QCOMPARE(Count(doc, 1), 7);
    // F toggles Fill off again, so this click paints just cell 6, 1.
    QTest::keyClick(ed.window.get(), Qt::Key_F);
    mouse.Click({130, 30});
    QCOMPARE(Count(doc, 4), 5 * 7 + 1);  // painting again
  }

  void levelSizeKeepsTheTopLeftAndRemovesSpritesOutside() {
    // Tiles sit at both corners, 0, 0 and 60, 40. The hydrant at 10, 10 fits in 21 by 21, but the
    // gremlin at 50, 5 does not. Scrolling to 19 first lets the test see the camera reset
    // afterwards.
    TestEditor ed(LevelString(60, 40, [](editor::Document& d) {
      d.Cell(0, 0) = 3;
      d.Cell(60, 40) = 3;
      editor::CreateSprite(d, 1, 10, 10);
      editor::CreateSprite(d, 4, 50, 5);
    }));
    QVERIFY(ed.Show());
    ed.Find<QScrollBar>("horizontalScroll")->setValue(19);
    // Both answers are set up before the trigger. A width of 2 is refused with a message and the
    // dialog stays open. The test then expects no step and the level unchanged at 61 columns.
    auto refused = AnswerSizeDialog("2", "20");
    auto message = AnswerMessageBox();
    ed.Action("levelSizeAction")->trigger();
    QCOMPARE(refused->width, QString("60"));  // the open level's entries
    QCOMPARE(refused->height, QString("40"));
    QVERIFY(refused->stayedOpen);
    QCOMPARE(message->title, QString("Level is too small."));
    QCOMPARE(ed.Doc().mapMaxCol, 60);
    QVERIFY(!ed.Action("undoAction")->isEnabled());  // refused, then cancelled: no step

    auto smaller = AnswerSizeDialog("20", "20");
    ed.Action("levelSizeAction")->trigger();
    QVERIFY(!smaller->stayedOpen);
    const editor::Document& doc = ed.Doc();
    QCOMPARE(doc.mapMaxCol, 20);
    QCOMPARE(doc.mapMaxRow, 20);
    QCOMPARE(doc.Cell(0, 0), 3);
    QCOMPARE(Count(doc, 3), 1);
    // Slots are 0 for the marker, 1 for the hydrant and 2 for the gremlin. Resizing frees slot 2
    // rather than shifting the others.
    QCOMPARE(SpritesAlive(doc), 2);  // the marker and the hydrant
    QCOMPARE(ed.Find<QScrollBar>("horizontalScroll")->maximum(), 0);
    QCOMPARE(ed.Find<QLabel>("cameraText")->text(), QString("0, 0"));
    QVERIFY(Status(ed).contains("Level 21 x 21"));

    // Undone, the gremlin outside is back in its slot; redone, its slot is
    // the first free one again.
    QVERIFY(ed.Show());  // the dialog took the focus
    QTest::keyClick(ed.window.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(doc.mapMaxCol, 60);
    QCOMPARE(Count(doc, 3), 2);
    QVERIFY(doc.sprites[2].alive);
    QCOMPARE(doc.sprites[2].x, 50.0f);
    QVERIFY(ed.Find<QScrollBar>("horizontalScroll")->maximum() > 0);
    QTest::keyClick(ed.window.get(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(doc.mapMaxCol, 20);
    QVERIFY(!doc.sprites[2].alive);
    // Redo has freed slot 2 again. The next sprite placed, def 5 at cell 1, 1, reuses that slot,
    // and the vector stays at 3 slots.
    QTest::mouseClick(ed.Find<QWidget>("spritePics5"), Qt::LeftButton);
    Mouse{ed.window.get(), ed.View()}.Click({25, 25});
    QVERIFY(doc.sprites[2].alive);
    QCOMPARE(doc.sprites[2].def, 5);
    QCOMPARE(doc.sprites.size(), size_t(3));
  }

  void everyToolIsOneStepThatUndoesExactly_data() {
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QString>("step");  // empty: the tool changes nothing
    QTest::newRow("tile stroke") << "tile stroke" << "Paint";
    QTest::newRow("sprite stroke") << "sprite stroke" << "Place Sprites";
    QTest::newRow("flood fill") << "fill" << "Fill";
    QTest::newRow("rectangle") << "rectangle" << "Rectangle";
    QTest::newRow("level size") << "level size" << "Level Size";
    QTest::newRow("recent file") << "recent" << "Open";
    QTest::newRow("dropped file") << "drop" << "Open";
    QTest::newRow("pick") << "pick" << "";
  }
  void everyToolIsOneStepThatUndoesExactly() {
    QFETCH(QString, tool);
    QFETCH(QString, step);
    // The level is 41 by 21 cells, so "level size" to 20 by 20 cuts columns and removes the
    // hydrant at 30, 10. This gives Level Size both cells and a sprite to undo.
    TestEditor ed(LevelString(40, 20, [](editor::Document& d) {
      d.Cell(0, 0) = 3;
      editor::CreateSprite(d, 1, 30, 10);  // outside once the level is 21 x 21
      editor::CreateSprite(d, 4, 5, 5);
    }));
    QVERIFY(ed.Show());
    const QString other = ed.folder.filePath("other.lxt");
    // other.lxt is a different small level with its own gremlin. It is added to the settings
    // file's recent list, so the "recent" row's first menu entry and the "drop" row both open it.
    WriteAll(other, LevelString(6, 9, [](editor::Document& d) { editor::CreateSprite(d, 3, 1, 1); }));
    editor::RecentFiles(ed.folder.filePath("settings.ini")).Add(other);
    QAction* undo = ed.Action("undoAction");
    QAction* redo = ed.Action("redoAction");
    QVERIFY(!undo->isEnabled());
    const QString before = State(ed);

    Mouse mouse{ed.window.get(), ed.View()};
    // Holds whichever dialog answerer the row sets up until the test ends, so the answer is still
    // waiting when the dialog opens.
    std::shared_ptr<void> answer;
    if (tool == "tile stroke" || tool == "sprite stroke") {
      if (tool == "tile stroke")
        QTest::keyClick(ed.window.get(), Qt::Key_4);
      else
        QTest::mouseClick(ed.Find<QWidget>("spritePics1"), Qt::LeftButton);
      mouse.Press({10, 30});
      mouse.Move({410, 30});
      mouse.Move({410, 230});
      mouse.Release({410, 230});
    } else if (tool == "fill") {
      QTest::mouseClick(ed.Find<QWidget>("tiles4"), Qt::LeftButton);
      QTest::keyClick(ed.window.get(), Qt::Key_F);
      mouse.Click({30, 30});
    } else if (tool == "rectangle") {
      QTest::keyClick(ed.window.get(), Qt::Key_2);
      mouse.Press({45, 25}, Qt::LeftButton, Qt::ShiftModifier);
      mouse.Move({125, 85});
      mouse.Release({125, 85}, Qt::LeftButton, Qt::ShiftModifier);
    } else if (tool == "level size") {
      answer = AnswerSizeDialog("20", "20");
      ed.Action("levelSizeAction")->trigger();
    } else if (tool == "recent") {
      QMenu* recent = ed.window->findChild<QMenu*>("recentMenu");
      // Emitting aboutToShow by hand fills the menu without showing it, and the first action is
      // the newest file.
      emit recent->aboutToShow();
      recent->actions().first()->trigger();
    } else if (tool == "drop") {
      QVERIFY(DropOn(ed, other));
    } else {
      // (105, 105) is cell 5, 5, where the def 4 gremlin stands. The pick switches to sprites and
      // must record no step.
      mouse.Click({105, 105}, Qt::RightButton);  // the gremlin at 5, 5
      QVERIFY(ed.Tool().placingSprites);
    }
    const QString after = State(ed);

    if (step.isEmpty()) {
      QCOMPARE(after, before);
      QVERIFY(!undo->isEnabled());
      return;
    }
    QVERIFY(after != before);
    QCOMPARE(undo->text(), "&Undo " + step);
    // Opening counts as an edit that can be undone. The title and file name follow the new file,
    // and the window shows it unmodified.
    if (step == "Open") {
      QCOMPARE(ed.FileName(), other);
      QCOMPARE(ed.window->windowTitle(), QString("other.lxt[*] - Level Editor"));
      QVERIFY(!ed.window->isWindowModified());
    }
    // State includes the file name, so undoing an Open must also restore the old name and the old
    // slots.
    undo->trigger();
    QCOMPARE(State(ed), before);
    // One undo empties the history, so each tool's whole effect was a single step.
    QVERIFY(!undo->isEnabled());  // the whole tool was one step
    QCOMPARE(redo->text(), "&Redo " + step);
    redo->trigger();
    QCOMPARE(State(ed), after);
    QVERIFY(!redo->isEnabled());
  }

  // level0 to level9 have last columns 4 to 13. All ten are opened, and the menu keeps the eight
  // newest, level9 first and level2 last.
  void recentFilesKeepTheLastEightAndDropMissingOnes() {
    QTemporaryDir levels;
    QStringList paths;
    for (int i = 0; i < 10; ++i) {
      paths << levels.filePath(QString("level%1.lxt").arg(i));
      WriteAll(paths.last(), LevelString(4 + i, 4));
    }
    TestEditor ed;
    for (const QString& path : paths) QVERIFY(ed.window->OpenPath(path));
    QMenu* recent = ed.window->findChild<QMenu*>("recentMenu");
    emit recent->aboutToShow();
    QList<QAction*> items = recent->actions();
    QCOMPARE(items.size(), 8);
    QVERIFY(items.first()->text().endsWith("level9.lxt"));
    QVERIFY(items.last()->text().endsWith("level2.lxt"));
    // Saving under a new name puts that name first.
    QVERIFY(ed.Show());
    // Ctrl+Shift+S saves under "saved". The test expects saved.lxt first, which pushes level2 off
    // and leaves level3 last.
    auto chooser = dialogs::AnswerFileDialog(levels.filePath("saved"));
    QTest::keyClick(ed.window.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(chooser->answered);
    emit recent->aboutToShow();
    QVERIFY(recent->actions().first()->text().endsWith("saved.lxt"));
    QVERIFY(recent->actions().last()->text().endsWith("level3.lxt"));

    // Kept for the next editor; a file gone since says so and leaves the list.
    TestEditor next(QByteArray(), {}, [&](editor::EditorEnvironment& env) {
      env.settingsFile = ed.folder.filePath("settings.ini");
    });
    QFile::remove(paths[8]);
    QMenu* nextRecent = next.window->findChild<QMenu*>("recentMenu");
    emit nextRecent->aboutToShow();
    auto message = AnswerMessageBox();
    // The order is saved, level9, level8, so index 2 is the file just removed. It gives a message
    // naming it and opens nothing.
    nextRecent->actions()[2]->trigger();  // saved, level 9, level 8
    QVERIFY(message->text.contains("level8.lxt"));
    QVERIFY(!next.Doc().HasGrid());
    emit nextRecent->aboutToShow();
    QCOMPARE(nextRecent->actions().size(), 7);
    // The missing entry has left the list, so index 2 is now level7, whose last column is 4 + 7 =
    // 11.
    nextRecent->actions()[2]->trigger();  // now level 7
    QCOMPARE(next.Doc().mapMaxCol, 11);
    QCOMPARE(next.FileName(), paths[7]);
  }

  void droppedLevelFileOpensAsOpenWould() {
    QTemporaryDir levels;
    const QString good = levels.filePath("dropped.lxt");
    WriteAll(good, LevelString(7, 5));
    const QString bad = levels.filePath("broken.lxt");
    WriteAll(bad, "005005Y8");
    const QString other = levels.filePath("notes.txt");
    WriteAll(other, LevelString(9, 9));
    TestEditor ed;
    // The .txt file is turned away at drag enter although it holds a valid level, so nothing
    // opens.
    QVERIFY(!DropOn(ed, other));
    QVERIFY(!ed.Doc().HasGrid());
    QVERIFY(DropOn(ed, good));
    QCOMPARE(ed.Doc().mapMaxCol, 7);
    QCOMPARE(ed.FileName(), good);
    auto message = AnswerMessageBox();
    // The broken .lxt is still accepted as a drop, but opening it fails with a message. The file
    // name stays that of the last good file.
    QVERIFY(DropOn(ed, bad));
    QCOMPARE(message->title, QString("Level not opened"));
    QCOMPARE(ed.FileName(), good);
  }

  void fileGivenAtStartUpOpensInPlaceOfTheStartupFile() {
    QTemporaryDir levels;
    const QString path = levels.filePath("given.lxt");
    WriteAll(path, LevelString(9, 7));
    // The start-up level is replaced by the given file. It is recorded as an ordinary Open, with
    // the title and unmodified state to match.
    TestEditor ed(LevelString(4, 4), {}, [&](editor::EditorEnvironment& env) { env.openAtStart = QFile::encodeName(path); });
    QCOMPARE(ed.Doc().mapMaxCol, 9);
    QCOMPARE(ed.FileName(), path);
    QCOMPARE(ed.window->windowTitle(), QString("given.lxt[*] - Level Editor"));
    QVERIFY(!ed.window->isWindowModified());
    QCOMPARE(ed.Action("undoAction")->text(), QString("&Undo Open"));  // as any other opening

    auto message = AnswerMessageBox();
    // A given path that does not exist leaves the editor with no grid after the message.
    TestEditor missing(LevelString(4, 4), {}, [&](editor::EditorEnvironment& env) {
      env.openAtStart = QFile::encodeName(levels.filePath("nowhere.lxt"));
    });
    QVERIFY(message->seen);
    QCOMPARE(message->title, QString("Level not opened"));
    QVERIFY(!missing.Doc().HasGrid());
  }

  void playWritesTheLevelAndStartsTheGameBesideTheEditor() {
    struct Launch { QString program; QStringList arguments; QByteArray level; };
    auto launches = std::make_shared<QList<Launch>>();
    // The launch hook records each call and reads the level file named by the last argument at
    // that moment. Later writes to that file cannot change what was recorded. Returning true
    // reports the launch as started.
    TestEditor ed(LevelString(9, 5, [](editor::Document& d) { d.Cell(1, 1) = 2; }), {},
                  [=](editor::EditorEnvironment& env) {
                    env.launch = [=](const QString& program, const QStringList& arguments) {
                      launches->append({program, arguments, ReadAll(arguments.last())});
                      return true;
                    };
                  });
    QVERIFY(ed.Show());
    auto missing = AnswerMessageBox();
    // No game executable exists in the editor's folder yet, so F5 only shows a "not found"
    // message.
    QTest::keyClick(ed.window.get(), Qt::Key_F5);
    QVERIFY(missing->text.contains("not found"));
    QVERIFY(launches->isEmpty());

    // A minimal script with owner execute permission is enough for the editor to find and start
    // the game.
    const QString game = ed.folder.filePath("brindlemark");
    WriteAll(game, "#!/bin/sh\n");
    QFile::setPermissions(game, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ed.Action("playAction")->trigger();
    QTest::mouseClick(ed.Find<QWidget>("tiles5"), Qt::LeftButton);
    // Cell 3, 1 becomes tile 5 between the two launches, so the second level file must differ from
    // the first.
    Mouse{ed.window.get(), ed.View()}.Click({65, 25});  // still editing while the game runs
    QVERIFY(ed.Show());  // the message box took the focus
    QTest::keyClick(ed.window.get(), Qt::Key_F5);
    QCOMPARE(launches->size(), 2);
    QCOMPARE((*launches)[0].program, game);
    QCOMPARE((*launches)[0].arguments.first(), "--play-test");  // the game keeps no records of it
    // The written level is the text form followed by CRLF.
    QCOMPARE((*launches)[0].level, LevelString(9, 5, [](editor::Document& d) { d.Cell(1, 1) = 2; }) + "\r\n");
    QCOMPARE((*launches)[1].level, QByteArray::fromStdString(ed.Level()) + "\r\n");
    // The test checks only that the two argument lists differ, not how.
    QVERIFY((*launches)[0].arguments != (*launches)[1].arguments);
    // The game shows the level's own file name.
    QCOMPARE(QFileInfo((*launches)[1].arguments.last()).fileName(), QString("Untitled.lxt"));
    const QString named = ed.folder.filePath("Castle Keep.lxt");
    WriteAll(named, LevelString(9, 5) + "\r\n");
    // The level was edited, so opening another file asks first. The answer discards the changes.
    auto discard = AnswerClosing({"Close Without Saving"});
    QVERIFY(ed.window->OpenPath(named));
    ed.Action("playAction")->trigger();
    QCOMPARE(launches->size(), 3);
    QCOMPARE(QFileInfo(launches->last().arguments.last()).fileName(), QString("Castle Keep.lxt"));
    QCOMPARE(launches->last().level, LevelString(9, 5) + "\r\n");

    // More sprites than the game's counter holds: the game's reason, no game.
    ed.Find<QPlainTextEdit>("levelText")->setPlainText(QString::fromStdString(testsupport::CrowdedLevel({{1, 40'000}})));
    auto sure = AnswerMessageBox(QMessageBox::Yes, "Load?");
    ed.Find<QPushButton>("importButton")->click();
    QVERIFY(sure->seen);
    auto refused = AnswerMessageBox(QMessageBox::Ok, "Play");
    ed.Action("playAction")->trigger();
    QVERIFY(refused->seen);
    QVERIFY2(refused->text.startsWith("This level cannot be played: ") && refused->text.contains("32767"),
             qPrintable(refused->text));
    QCOMPARE(launches->size(), 3);
  }
};

QTEST_MAIN(EditorToolsTest)
#include "tst_editor_tools.moc"
