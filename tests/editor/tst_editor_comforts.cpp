// The window that grows and what it keeps between runs, the badge on a cell
// holding several sprites, the keys that scroll the view and pick the
// eraser, a scroll bar dragged by its thumb, and the size dialog's
// "gives ... cells".
#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

#include "appkit/settings_file.h"
#include "editor/document/document.h"
#include "editor/document/editing.h"
#include "editor_test_support.h"

using namespace editor_test;

namespace {

// The first size of the area below the menu bar.
const QSize kFirstArea(944, 718);

// A window whose area below the menu bar is area.
void ResizeArea(TestEditor& ed, QSize area) {
  // The frame is everything the window adds around its central widget, such as the menu bar and
  // borders, so adding it to area asks for a window whose central widget is exactly area. The
  // resize can take effect after the call returns, which is why the size is checked with
  // QTRY_COMPARE, which waits, rather than with QCOMPARE.
  const QSize frame = ed.window->size() - ed.window->centralWidget()->size();
  ed.window->resize(area + frame);
  QTRY_COMPARE(ed.window->centralWidget()->size(), area);
}

// Whole cells of the view at 100 %.
QSize CellsShown(const TestEditor& ed) { return ed.View()->contentsRect().size() / editor::kCellPixels; }

// Walks every pixel of area, right and bottom edges included, and returns true at the first one
// whose red, green and blue match colour. Masking with 0xFFFFFF drops the alpha byte, so the
// image's alpha never decides a match. An empty area has no pixels and gives false.
bool HasColour(const QImage& image, QRect area, QRgb colour) {
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) return true;
  return false;
}

// Pure yellow. The tests below only ask whether any pixel of a cell has this colour to tell
// whether that cell shows a count badge.
const QRgb kBadgeText = qRgb(255, 255, 0);

// Pixel rectangle of a cell in an unscrolled view. For example, with 20-pixel cells, col 5 and row
// 2 give x 100, y 40, 20 wide and 20 high. Passing another cellPixels follows a zoom, for example
// 15 after one step out.
QRect CellArea(int col, int row, int cellPixels = editor::kCellPixels) {
  return QRect(col * cellPixels, row * cellPixels, cellPixels, cellPixels);
}

}  // namespace

// QtTest runs each private slot as a test of its own, and a slot ending in _data supplies the rows
// for the slot of the same name without it. Every test builds its own TestEditor, so no state
// carries from one test to the next except through the settings files that a test sets up itself.
class EditorComfortsTest : public QObject {
  Q_OBJECT

 private slots:
  // Each control keeps its distance to the edges it follows; the view, its
  // scroll bars and the text box take the room the window gains.
  void controlsFollowTheEdgesAsTheWindowGrows() {
    // Columns 0 to 199 and rows 0 to 99 give a 200 x 100 level, larger than the view at any size
    // tried here, so both scroll bars have room to move.
    TestEditor ed(LevelString(199, 99));
    QVERIFY(ed.Show());
    // 42 x 30 whole cells means a content area of 840 x 600 pixels at 20 pixels a cell.
    QCOMPARE(ed.window->centralWidget()->size(), kFirstArea);
    QCOMPARE(CellsShown(ed), QSize(42, 30));

    const QSize grown(1920, 1020);
    ResizeArea(ed, grown);
    // dx = 1920 - 944 = 976 and dy = 1020 - 718 = 302.
    const int dx = grown.width() - kFirstArea.width();
    const int dy = grown.height() - kFirstArea.height();
    // right and bottom move the control's left or top edge by the growth, while wider and taller
    // stretch its size by the growth instead.
    struct Place { const char* name; QRect first; bool right, bottom, wider, taller; };
    const Place places[] = {
        {"levelView", {0, 0, 852, 604}, false, false, true, true},
        {"horizontalScroll", {4, 604, 849, 17}, false, true, true, false},
        {"verticalScroll", {852, 0, 17, 605}, true, false, false, true},
        {"tiles0", {880, 24, 20, 20}, true, false, false, false},
        {"spritePics0", {876, 212, 20, 20}, true, false, false, false},
        {"eraseSpritesButton", {900, 212, 21, 21}, true, false, false, false},
        {"cameraText", {880, 288, 49, 21}, true, false, false, false},
        {"newLevelButton", {84, 624, 145, 25}, false, true, false, false},
        {"heightBox", {36, 648, 45, 21}, false, true, false, false},
        {"levelText", {96, 656, 845, 61}, false, true, true, false},
        {"copyButton", {32, 688, 57, 25}, false, true, false, false},
    };
    // Example: levelText follows the bottom and grows wider, so {96, 656, 845, 61} becomes {96,
    // 958, 1821, 61}.
    for (const Place& p : places) {
      const QRect expected(p.first.x() + (p.right ? dx : 0), p.first.y() + (p.bottom ? dy : 0),
                           p.first.width() + (p.wider ? dx : 0), p.first.height() + (p.taller ? dy : 0));
      QCOMPARE(ed.Find<QWidget>(p.name)->geometry(), expected);
    }
    // A maximised window on a 1920 x 1080 screen has about this area.
    const QSize cells = CellsShown(ed);
    QVERIFY2(cells.width() >= 85 && cells.height() >= 45, qPrintable(QString("%1 x %2").arg(cells.width()).arg(cells.height())));
    // One page is the number of whole columns shown, and the largest value leaves the last page
    // ending on the level's last column. With 42 columns shown that maximum is 200 - 42 = 158.
    QCOMPARE(ed.Find<QScrollBar>("horizontalScroll")->pageStep(), cells.width());
    QCOMPARE(ed.Find<QScrollBar>("horizontalScroll")->maximum(), 200 - cells.width());
    // Drawn to the new edge: the tick of the last whole column on the right.
    const QImage& view = ed.View()->Image();
    // The image must be reallocated to the new content size. If only the old 840 x 600 area were
    // kept, the pixel checked next would lie outside what was drawn.
    QCOMPARE(view.size(), ed.View()->contentsRect().size());
    // Checks that the pixel one to the right of the left edge of the last whole column, in the top
    // row, is black.
    QCOMPARE(view.pixel((cells.width() - 1) * 20 + 1, 0) & 0xFFFFFF, 0u);

    // Shrinking back must restore the first geometry, the 42 x 30 cells and the scroll range
    // exactly, not just stop growing.
    ResizeArea(ed, kFirstArea);
    QCOMPARE(ed.Find<QWidget>("levelText")->geometry(), QRect(96, 656, 845, 61));
    QCOMPARE(CellsShown(ed), QSize(42, 30));
    QCOMPARE(ed.Find<QScrollBar>("horizontalScroll")->maximum(), 200 - 42);
  }

  // Three editors share one settings file in turn. An untouched window writes nothing, a resized
  // and zoomed one writes both its size and zoom, and a third start reads them back.
  void sizeAndZoomAreKeptForTheNextStart() {
    QTemporaryDir settingsFolder;
    const QString settings = settingsFolder.filePath("settings.ini");
    // Captures settings by reference. This works because the QTemporaryDir and the path outlive
    // every editor built with this lambda.
    const auto useSettings = [&](editor::EditorEnvironment& env) { env.settingsFile = settings; };
    QSize closedAt;
    {
      TestEditor ed(LevelString(99, 99), {}, useSettings);
      QVERIFY(ed.Show());
      QVERIFY(ed.window->close());
      // Closing a window whose size and zoom were never changed must not even create the file.
      QVERIFY2(!QFile::exists(settings), "a window used as it came writes no settings");
    }
    {
      TestEditor ed(LevelString(99, 99), {}, useSettings);
      QVERIFY(ed.Show());
      ResizeArea(ed, {1200, 900});
      ed.Find<QAction>("zoomInAction")->trigger();
      ed.Find<QAction>("zoomInAction")->trigger();
      QCOMPARE(ed.ViewState().zoom, 200);
      // Recorded before close, because closing is what stores the size.
      closedAt = ed.window->size();
      QVERIFY(ed.window->close());
    }
    TestEditor ed(LevelString(99, 99), {}, useSettings);
    // The zoom is checked before Show, so it must already be read while the editor is being built.
    QCOMPARE(ed.ViewState().zoom, 200);
    QVERIFY(ed.Show());
    QCOMPARE(ed.window->size(), closedAt);
    // At 200 % each cell takes 40 pixels, so one page is the content width divided by 40.
    QCOMPARE(ed.Find<QScrollBar>("horizontalScroll")->pageStep(), ed.View()->contentsRect().width() / 40);
  }

  // The grid, Auto Grass and the New Level boxes come back as they were
  // left; boxes that held no size leave the first size.
  void gridAutoGrassAndNewLevelBoxesAreKept() {
    QTemporaryDir settingsFolder;
    const auto useSettings = [&](editor::EditorEnvironment& env) { env.settingsFile = settingsFolder.filePath("s.ini"); };
    // Joins the two New Level boxes into one string such as "119 x 19", so that one comparison
    // covers both boxes.
    const auto boxes = [](TestEditor& ed) {
      return ed.Find<QLineEdit>("widthBox")->text() + " x " + ed.Find<QLineEdit>("heightBox")->text();
    };
    // The second pass reuses the file that the first pass wrote. Seeing 50 x 20 there also shows
    // that the earlier 119 x 19 does not come back once the boxes are closed holding "wide".
    for (const auto& [typed, shown] : {std::pair{QString("119"), QString("119 x 19")}, {QString("wide"), QString("50 x 20")}}) {
      {
        TestEditor ed({}, {}, useSettings);
        QVERIFY(ed.Show());
        ed.Find<QAction>("gridAction")->setChecked(true);
        ed.Find<QAction>("autoGrassAction")->setChecked(true);
        ed.Find<QLineEdit>("widthBox")->setText(typed);
        ed.Find<QLineEdit>("heightBox")->setText("19");
        QVERIFY(ed.window->close());
      }
      TestEditor ed({}, {}, useSettings);
      // Both the menu action and the state behind it are checked, so neither can come back without
      // the other.
      QVERIFY(ed.Find<QAction>("gridAction")->isChecked());
      QVERIFY(ed.ViewState().grid);
      QVERIFY(ed.Find<QAction>("autoGrassAction")->isChecked());
      QVERIFY(ed.Tool().autoGrass);
      QCOMPARE(boxes(ed), shown);
    }
  }

  // The tool in use comes back at the next start, whichever it was; a kept
  // tool the window has no button for gives the first tool.
  void theToolInUseIsKept_data() {
    QTest::addColumn<QString>("button");  // what the designer clicked last; empty: a damaged value kept
    QTest::addColumn<bool>("fill");
    QTest::addColumn<bool>("sprites");
    QTest::addColumn<int>("selection");
    QTest::addColumn<bool>("selecting");
    // Each row names the button clicked before closing, then the fill, sprite, selection and
    // selecting values expected after the next start.
    QTest::newRow("a tile") << "tiles3" << false << false << 3 << false;
    QTest::newRow("a tile's fill") << "tiles2" << true << false << 2 << false;
    QTest::newRow("a sprite") << "spritePics4" << false << true << 4 << false;
    // The sprite eraser is kept as the kEraser selection with sprites on, not as a separate tool.
    QTest::newRow("the sprite eraser") << "eraseSpritesButton" << false << true << int(editor::kEraser) << false;
    QTest::newRow("select") << "selectButton" << false << false << 0 << true;
    // An empty button means no editor runs first; the values are written straight into the
    // settings file instead.
    QTest::newRow("no such sprite") << "" << false << false << 0 << false;
  }
  void theToolInUseIsKept() {
    QFETCH(QString, button);
    QFETCH(bool, fill);
    QFETCH(bool, sprites);
    QFETCH(int, selection);
    QFETCH(bool, selecting);
    QTemporaryDir settingsFolder;
    const QString settings = settingsFolder.filePath("s.ini");
    const auto useSettings = [&](editor::EditorEnvironment& env) { env.settingsFile = settings; };
    // Writes tool/sprites and tool/choice directly. The row expects these to come back as the
    // first tool: tile 0, with no fill and no selecting.
    if (button.isEmpty()) {
      appkit::SettingsFile(settings).setValues({{"tool/sprites", true}, {"tool/choice", 2}});
    } else {
      TestEditor ed({}, {}, useSettings);
      QVERIFY(ed.Show());
      // Find takes an object name as a const char*, hence the Latin-1 conversion of the row's
      // QString.
      ed.Find<QAbstractButton>(button.toLatin1().constData())->click();
      // Flood fill is triggered after the tile button, on top of the chosen tile.
      if (fill) ed.Find<QAction>("floodFillAction")->trigger();
      QVERIFY(ed.window->close());
    }
    TestEditor ed({}, {}, useSettings);
    QVERIFY(ed.Show());
    const editor::ToolState tool = ed.Tool();
    QCOMPARE(tool.placingSprites, sprites);
    QCOMPARE(int(tool.selection), selection);
    QCOMPARE(tool.filling, fill);
    QCOMPARE(tool.selecting, selecting);
  }

  // Each row damages the size and zoom differently: a zoom between steps, zooms that are not
  // numbers or are 0 or negative, and sizes that are negative, not a size or too small.
  void damagedSettingsGiveTheFirstSizeAndZoom_data() {
    QTest::addColumn<QVariant>("size");
    QTest::addColumn<QVariant>("zoom");
    QTest::newRow("zoom between the steps") << QVariant(QSize(1000, 800)) << QVariant(130);
    QTest::newRow("zoom not a number") << QVariant(QSize(-5, 800)) << QVariant("large");
    QTest::newRow("size not a size") << QVariant("big") << QVariant(0);
    QTest::newRow("smaller than the smallest") << QVariant(QSize(10, 10)) << QVariant(-100);
  }
  void damagedSettingsGiveTheFirstSizeAndZoom() {
    QFETCH(QVariant, size);
    QFETCH(QVariant, zoom);
    QTemporaryDir settingsFolder;
    const QString settings = settingsFolder.filePath("settings.ini");
    // The values are stored before the editor exists, so it reads them during construction exactly
    // as it would at a real start.
    appkit::SettingsFile(settings).setValues({{"window/size", size}, {"view/zoom", zoom}});
    TestEditor ed({}, {}, [&](editor::EditorEnvironment& env) { env.settingsFile = settings; });
    QVERIFY(ed.Show());
    // Any damaged value falls back to 100 %, including 130, which lies between two steps.
    QCOMPARE(ed.ViewState().zoom, 100);
    // Never smaller than the narrowest area the controls fit.
    QVERIFY(ed.window->centralWidget()->width() >= 800);
    // The height of the first area is the lower bound here, whatever size was stored.
    QVERIFY(ed.window->centralWidget()->height() >= kFirstArea.height());
  }

  // Four gremlins piled on one cell show "×4"; a lone sprite shows none; the
  // badge follows the count and leaves with the pile.
  void aPileShowsHowManySpritesItHolds() {
    // Puts four sprites of kind 4 on column 5 row 2, one on column 7 and two on column 9, all in
    // row 2.
    TestEditor ed(LevelString(20, 10, [](editor::Document& d) {
      for (int i = 0; i < 4; ++i) editor::CreateSprite(d, 4, 5, 2);
      editor::CreateSprite(d, 4, 7, 2);
      for (int i = 0; i < 2; ++i) editor::CreateSprite(d, 4, 9, 2);
    }));
    QVERIFY(ed.Show());
    // Held by reference, so the checks after each click and zoom read the image as it is redrawn,
    // without fetching it again.
    const QImage& view = ed.View()->Image();
    QVERIFY(HasColour(view, CellArea(5, 2), kBadgeText));
    QVERIFY(HasColour(view, CellArea(9, 2), kBadgeText));
    QVERIFY(!HasColour(view, CellArea(7, 2), kBadgeText));
    // Different counts draw different badge text, so the two cells' pixels must differ.
    QVERIFY(view.copy(CellArea(5, 2)) != view.copy(CellArea(9, 2)));  // "×4" and "×2"
    // A detached copy of the lone sprite's cell, kept to compare with after a second sprite joins
    // it.
    const QImage lone = view.copy(CellArea(7, 2));

    // With the sprite eraser chosen, a click on the pile of two must leave no badge there.
    QTest::mouseClick(ed.Find<QWidget>("eraseSpritesButton"), Qt::LeftButton);
    Mouse mouse{ed.window.get(), ed.View()};
    mouse.Click(CellArea(9, 2).center());
    QVERIFY(!HasColour(view, CellArea(9, 2), kBadgeText));
    // Placing another sprite of kind 4 on the lone one makes a pile of two, which must gain a
    // badge and so look different from before.
    QTest::mouseClick(ed.Find<QWidget>("spritePics4"), Qt::LeftButton);
    mouse.Click(CellArea(7, 2).center());
    QVERIFY(HasColour(view, CellArea(7, 2), kBadgeText));
    QVERIFY(view.copy(CellArea(7, 2)) != lone);

    ed.Find<QAction>("zoomOutAction")->trigger();  // 15-pixel cells: no room for a badge
    QVERIFY(!HasColour(view, CellArea(5, 2, 15), kBadgeText));
    // Two steps in from 15-pixel cells give 30-pixel cells, which have room for the badge again.
    ed.Find<QAction>("zoomInAction")->trigger();
    ed.Find<QAction>("zoomInAction")->trigger();
    QVERIFY(HasColour(view, CellArea(5, 2, 30), kBadgeText));
  }

  // Fit Level shows the level's whole height at the largest step that can:
  // one step further in, the view scrolls again.
  void fitLevelShowsTheWholeHeight_data() {
    QTest::addColumn<int>("maxCol");
    QTest::addColumn<int>("maxRow");
    QTest::addColumn<int>("zoom");
    // 19 rows at 150 % take 19 x 30 = 570 of the 600 pixels. 20 rows at 150 % would take exactly
    // 600, and the row name says that leaves no border, so 100 % is chosen instead. 7 rows at 400
    // % take 560 pixels.
    QTest::newRow("a wide level 19 rows high") << 119 << 18 << 150;
    QTest::newRow("20 rows: 150 % leaves no border") << 119 << 19 << 100;
    QTest::newRow("100 rows") << 99 << 99 << 25;
    QTest::newRow("a small level") << 9 << 6 << 400;
  }

  void fitLevelShowsTheWholeHeight() {
    QFETCH(int, maxCol);
    QFETCH(int, maxRow);
    QFETCH(int, zoom);
    TestEditor ed(LevelString(maxCol, maxRow));
    QVERIFY(ed.Show());
    // Every row relies on the same 600-pixel content height that the first window size gives.
    QCOMPARE(ed.View()->contentsRect().height(), 600);
    auto* rows = ed.Find<QScrollBar>("verticalScroll");
    // Ctrl+0 is the Fit Level key.
    QTest::keyClick(ed.window.get(), Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(ed.ViewState().zoom, zoom);
    // A vertical maximum of 0 means the whole height is shown and there is nothing to scroll.
    QCOMPARE(rows->maximum(), 0);
    ed.Find<QAction>("zoomInAction")->trigger();
    // 400 % is the only row whose step in does not scroll, so the check is skipped there.
    if (zoom < 400) QVERIFY(rows->maximum() > 0);
    ed.Find<QAction>("zoomOutAction")->trigger();
    ed.Find<QAction>("zoomOutAction")->trigger();
    // Fitting again from two steps out must give the same zoom, so the result depends on the level
    // and not on the zoom it starts from.
    QTest::keyClick(ed.window.get(), Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(ed.ViewState().zoom, zoom);
  }

  // Show Passable tints exactly the cells the player passes through (sky and
  // earth), leaves the rest as they were, says so in the palette's tips and
  // is kept for the next start.
  void showPassableTintsThePassableCells() {
    QTemporaryDir settingsFolder;
    const auto useSettings = [&](editor::EditorEnvironment& env) { env.settingsFile = settingsFolder.filePath("s.ini"); };
    // Sky, Crate, Spring, Grass, Ground, Earth, then an empty cell.
    const auto level = LevelString(20, 10, [](editor::Document& d) {
      // Tile value v goes into column v + 1 of row 1, so columns 1 to 6 hold values 0 to 5 and
      // column 7 is emptied.
      for (int v = 0; v <= 5; ++v) d.Cell(v + 1, 1) = std::uint8_t(v);
      d.Cell(7, 1) = editor::kEmptyCell;
    });
    // Indexed by column - 1: only column 1, the sky, and column 6, the earth, are expected to
    // change.
    const bool passable[] = {true, false, false, false, false, true, false};
    {
      TestEditor ed(level, {}, useSettings);
      QVERIFY(ed.Show());
      QVERIFY(ed.Find<QWidget>("tiles5")->toolTip().contains("passes through"));
      QVERIFY(!ed.Find<QWidget>("tiles4")->toolTip().contains("passes through"));
      // copy() detaches the before image, because Image() is redrawn in place when the action is
      // triggered.
      const QImage before = ed.View()->Image().copy();
      ed.Find<QAction>("showPassableAction")->trigger();
      const QImage& after = ed.View()->Image();
      for (int col = 1; col <= 7; ++col)
        QCOMPARE(after.copy(CellArea(col, 1)) != before.copy(CellArea(col, 1)), passable[col - 1]);
      // Column 9 was never painted, and its look must stay as it was.
      QCOMPARE(after.copy(CellArea(9, 1)), before.copy(CellArea(9, 1)));  // beyond the painted row: empty
      QVERIFY(ed.window->close());
    }
    TestEditor ed(level, {}, useSettings);
    // The action is already checked from the settings before the window is shown.
    QVERIFY(ed.Find<QAction>("showPassableAction")->isChecked());
    QVERIFY(ed.Show());
    const QImage tinted = ed.View()->Image().copy();
    ed.Find<QAction>("showPassableAction")->trigger();
    // Turning the tint off changes the earth cell back and leaves the ground cell untouched.
    QVERIFY(ed.View()->Image().copy(CellArea(6, 1)) != tinted.copy(CellArea(6, 1)));
    QCOMPARE(ed.View()->Image().copy(CellArea(5, 1)), tinted.copy(CellArea(5, 1)));
  }

  // All rows run on a 200 x 100 level that shows 42 x 30 cells at first. Results are (column, row)
  // of the top-left cell shown.
  void keysScrollTheView_data() {
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QPoint>("scroll");
    const int pageRows = 30;
    QTest::newRow("right") << QList<int>{Qt::Key_Right} << QPoint(1, 0);
    QTest::newRow("right, right, left") << QList<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_Left} << QPoint(1, 0);
    QTest::newRow("left at the edge") << QList<int>{Qt::Key_Left} << QPoint(0, 0);
    QTest::newRow("down") << QList<int>{Qt::Key_Down} << QPoint(0, 1);
    QTest::newRow("down, up") << QList<int>{Qt::Key_Down, Qt::Key_Up} << QPoint(0, 0);
    // Page Down moves by the 30 rows the view shows.
    QTest::newRow("page down") << QList<int>{Qt::Key_PageDown} << QPoint(0, pageRows);
    QTest::newRow("page down twice, page up") << QList<int>{Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_PageUp}
                                               << QPoint(0, pageRows);
    // End reaches the last horizontal position, 200 - 42 = 158, and leaves the rows alone.
    QTest::newRow("end") << QList<int>{Qt::Key_End} << QPoint(200 - 42, 0);
    QTest::newRow("end, home") << QList<int>{Qt::Key_End, Qt::Key_Home} << QPoint(0, 0);
    // Four pages would reach 120 rows, but scrolling stops at 100 - 29 = 71.
    QTest::newRow("page down at the bottom") << QList<int>{Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_PageDown,
                                                          Qt::Key_PageDown}
                                             << QPoint(0, 100 - 29);
  }
  void keysScrollTheView() {
    QFETCH(QList<int>, keys);
    QFETCH(QPoint, scroll);
    TestEditor ed(LevelString(199, 99));
    QVERIFY(ed.Show());
    // Keys go to the window rather than to a focused child, which is how the view's keys are meant
    // to reach it.
    for (int key : keys) QTest::keyClick(ed.window.get(), Qt::Key(key));
    QCOMPARE(QPoint(ed.Find<QScrollBar>("horizontalScroll")->value(), ed.Find<QScrollBar>("verticalScroll")->value()), scroll);
    // The camera label must show the same column and row as the scroll bars.
    QCOMPARE(ed.Find<QLabel>("cameraText")->text(), QString("%1, %2").arg(scroll.x()).arg(scroll.y()));
  }

  // The text boxes keep their arrows for their cursors.
  void arrowsInTheTextBoxMoveItsCursor() {
    // Home, Right, Right, End, Left and Down leave the cursor at 9 in the ten-character text: End
    // goes to 10 and Left goes back to 9. Down has no next line to go to.
    TestEditor ed(LevelString(199, 99));
    QVERIFY(ed.Show());
    auto* box = ed.Find<QPlainTextEdit>("levelText");
    box->setPlainText("0123456789");
    box->setFocus();
    QTRY_VERIFY(box->hasFocus());
    for (int key : {Qt::Key_Home, Qt::Key_Right, Qt::Key_Right, Qt::Key_End, Qt::Key_Left, Qt::Key_Down})
      QTest::keyClick(box, Qt::Key(key));
    QCOMPARE(box->textCursor().position(), 9);
    // The label still reading "0, 0" shows that none of these keys also scrolled the view.
    QCOMPARE(ed.Find<QLabel>("cameraText")->text(), QString("0, 0"));
  }

  // The view follows the thumb while it is dragged, before it is let go.
  void draggingAThumbScrollsAsItMoves() {
    TestEditor ed(LevelString(199, 99));
    QVERIFY(ed.Show());
    auto* bar = ed.Find<QScrollBar>("horizontalScroll");
    // Fills a style option from the bar's own range and position, so the style reports the thumb
    // where the bar actually draws it.
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.pageStep = bar->pageStep();
    option.singleStep = bar->singleStep();
    const QRect thumb = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
    QVERIFY(thumb.isValid());
    // Press on the thumb and move 200 pixels right without releasing, so the checks below run
    // while the drag is still in progress.
    QTest::mousePress(bar, Qt::LeftButton, {}, thumb.center());
    QTest::mouseMove(bar, thumb.center() + QPoint(200, 0));
    QVERIFY(bar->isSliderDown());
    QVERIFY(bar->value() > 0);
    QCOMPARE(ed.Find<QLabel>("cameraText")->text(), QString("%1, 0").arg(bar->value()));
    // The view's scroll position, not just the bar, must already match during the drag.
    QCOMPARE(int(ed.ViewState().scrollX), bar->value());
    // The release ends the drag and gives back the mouse grab the press took.
    QTest::mouseRelease(bar, Qt::LeftButton, {}, thumb.center() + QPoint(200, 0));
  }

  // X takes the eraser of the palette in use.
  void xChoosesTheEraserOfThePaletteInUse_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<bool>("placingSprites");
    // A tile or the tile eraser leads to the tile eraser; a sprite or the sprite eraser leads to
    // the sprite eraser.
    QTest::newRow("a tile") << "tiles3" << false;
    QTest::newRow("a sprite") << "spritePics3" << true;
    QTest::newRow("the tile eraser") << "eraseTilesButton" << false;
    QTest::newRow("the sprite eraser") << "eraseSpritesButton" << true;
  }
  void xChoosesTheEraserOfThePaletteInUse() {
    QFETCH(QString, chosen);
    QFETCH(bool, placingSprites);
    TestEditor ed(LevelString(20, 10));
    QVERIFY(ed.Show());
    // qPrintable's pointer lives until the end of the full expression, which is long enough for
    // Find.
    QTest::mouseClick(ed.Find<QWidget>(qPrintable(chosen)), Qt::LeftButton);
    QTest::keyClick(ed.window.get(), Qt::Key_X);
    QCOMPARE(ed.Tool().placingSprites, placingSprites);
    QCOMPARE(ed.Tool().selection, editor::kEraser);
    // The matching eraser button must show as checked, not only the tool state.
    QVERIFY(ed.Find<QAbstractButton>(placingSprites ? "eraseSpritesButton" : "eraseTilesButton")->isChecked());
  }

  // The boxes beside New Level hold the size New starts from and keep the
  // last size made; what they hold that is no size gives the first one.
  void newStartsFromTheBoxesBesideIt() {
    TestEditor ed;
    QVERIFY(ed.Show());
    auto* width = ed.Find<QLineEdit>("widthBox");
    auto* height = ed.Find<QLineEdit>("heightBox");
    // The boxes start at 50 and 20.
    QCOMPARE(width->text(), QString("50"));
    QCOMPARE(height->text(), QString("20"));
    width->setText("80");
    auto first = AnswerSizeDialog("90", "30");
    QTest::mouseClick(ed.Find<QWidget>("newLevelButton"), Qt::LeftButton);
    QTRY_VERIFY(first->seen);
    // The dialog opens with the boxes' values, 80 and 20, and is answered with 90 and 30.
    QCOMPARE(first->width, QString("80"));
    QCOMPARE(first->height, QString("20"));
    // The width typed is the largest column, so 90 gives mapMaxCol 90.
    QCOMPARE(ed.Doc().mapMaxCol, 90);
    QCOMPARE(width->text(), QString("90"));
    QCOMPARE(height->text(), QString("30"));
    height->setText("2");
    // Empty answers close the dialog with Escape, which cancels it.
    auto second = AnswerSizeDialog("", "");
    ed.Find<QAction>("newAction")->trigger();
    QTRY_VERIFY(second->seen);
    // A height box holding "2" is no size, so the dialog starts from the first size, and its width
    // is 50 rather than the 90 in the box.
    QCOMPARE(second->width, QString("50"));
    QCOMPARE(ed.Doc().mapMaxCol, 90);  // cancelled
    // A cancelled New leaves the boxes as they are.
    QCOMPARE(height->text(), QString("2"));
  }

  // The dialog says what its numbers give as they are typed; a size it would
  // refuse gives nothing.
  void sizeDialogSaysWhatTheNumbersGive() {
    TestEditor ed;
    QVERIFY(ed.Show());
    struct Seen {
      QStringList texts;
    };
    auto seen = std::make_shared<Seen>();
    // The callback reads the cells label as each width is typed, then rejects the dialog so that
    // no level is made. It returns false while any of the three widgets cannot be found.
    WhenModal<QDialog, Seen>(seen, [](QDialog* dialog, Seen& s) {
      auto* cells = dialog->findChild<QLabel*>("cellsText");
      auto* width = dialog->findChild<QLineEdit*>("widthBox");
      auto* height = dialog->findChild<QLineEdit*>("heightBox");
      if (!cells || !width || !height) return false;
      s.texts << cells->text();
      for (const char* typed : {"80", "2", "998", "999"}) {
        width->setText(typed);
        s.texts << cells->text();
      }
      width->setText("80");
      height->setText("32");
      s.texts << cells->text();
      dialog->reject();
      return true;
    });
    ed.Find<QAction>("newAction")->trigger();
    // The texts come from 50 x 20, then 80, 2, 998, 999, and finally 80 x 32. Each cell count is
    // one more than the number typed, as in 50 giving 51. A width of 2 is too small and 999 is too
    // big, so both give an empty text.
    QCOMPARE(seen->texts, (QStringList{"gives 51 \u00D7 21 cells", "gives 81 \u00D7 21 cells", "",
                                       "gives 999 \u00D7 21 cells", "",
                                       "gives 81 \u00D7 33 cells"}));
  }
};

// QTEST_MAIN builds the application and runs the slots. The .moc include is needed because the
// Q_OBJECT class lives in this .cpp file.
QTEST_MAIN(EditorComfortsTest)
#include "tst_editor_comforts.moc"
