// The minimap over the view: View > Minimap (M) shows it and the view gives
// it room; a click and a drag on it move the view there, and on a level
// wider than the strip it follows the view; edits, sprites and the check's
// route show on it in their colours.
#include <QAction>
#include <QScrollBar>

#include "appkit/language.h"
#include "editor/app/check_overlay.h"
#include "editor/app/minimap.h"
#include "editor_test_support.h"

using namespace editor_test;

namespace {

// The widest level there is, 32 rows high: a floor along row 30.
QByteArray LongLevel() {
  return LevelString(998, 31, [](editor::Document& d) {
    for (int col = 0; col <= 998; ++col) d.Cell(col, 30) = 4;
  });
}

// An editor whose check runs only when asked.
struct MinimapEditor : TestEditor {
  explicit MinimapEditor(const QByteArray& level)
      : TestEditor(level, {}, [](editor::EditorEnvironment& env) { env.afterQuiet = [](std::function<void()>) {}; }) {}
  editor::Minimap* Strip() const { return Find<editor::Minimap>("minimap"); }
  // The mouse on the strip, sent to the window as the platform sends it.
  QPoint OnStrip(QPoint at) const { return Strip()->mapTo(window.get(), at); }
  void Press(QPoint at) { QTest::mousePress(window->windowHandle(), Qt::LeftButton, {}, OnStrip(at)); }
  void Move(QPoint at) { QTest::mouseMove(window->windowHandle(), OnStrip(at)); }
  void Release(QPoint at) { QTest::mouseRelease(window->windowHandle(), Qt::LeftButton, {}, OnStrip(at)); }
  int ScrollX() const { return Find<QScrollBar>("horizontalScroll")->value(); }
  int ScrollY() const { return Find<QScrollBar>("verticalScroll")->value(); }
  QRgb StripPixel(int x, int y) const { return Strip()->Strip().pixel(x, y); }
};

constexpr int kViewCols = editor::kViewWidth / kCell;  // 42 whole cells across at 100%

}  // namespace

class MinimapTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { appkit::InstallLanguage(QStringLiteral("gridwright"), QStringLiteral("en")); }

  void clickAndDragMoveTheView() {
    MinimapEditor ed(LongLevel());
    QVERIFY(ed.Show());
    QVERIFY(ed.Strip()->isHidden());  // off at first
    const int viewTop = ed.View()->y();
    QTest::keyClick(ed.window.get(), Qt::Key_M);
    QVERIFY(ed.Action("minimapAction")->isChecked());
    QVERIFY(ed.Strip()->isVisible());
    // One pixel per cell: the level is wider than the strip.
    QCOMPARE(ed.Strip()->Layout().cellPixels, 1);
    QCOMPARE(ed.Strip()->height(), 32);
    QCOMPARE(ed.Strip()->width(), ed.View()->width());
    QVERIFY(ed.View()->y() >= viewTop + 32);

    ed.Press({400, 16});
    ed.Release({400, 16});
    QCOMPARE(ed.ScrollX(), 400 - kViewCols / 2);
    QVERIFY(ed.ScrollY() > 0);  // the view is shorter than the level now
    // A drag: the strip holds still under the pointer, the view follows it.
    ed.Press({100, 5});
    QCOMPARE(ed.ScrollX(), 100 - kViewCols / 2);
    QCOMPARE(ed.ScrollY(), 0);
    ed.Move({500, 5});
    QCOMPARE(ed.ScrollX(), 500 - kViewCols / 2);
    QCOMPARE(ed.Strip()->Layout().originX, 0);
    ed.Move({560, 5});
    ed.Release({560, 5});
    QCOMPARE(ed.ScrollX(), 560 - kViewCols / 2);
    // Let go, the strip slides to put the view's part in its middle.
    const editor::MinimapLayout& layout = ed.Strip()->Layout();
    const int middle = layout.originX + layout.width / 2;
    QVERIFY2(std::abs(middle - (ed.ScrollX() + kViewCols / 2)) <= 1, qPrintable(QString::number(middle)));
    // The End key takes the view to the level's end, and the strip with it.
    QTest::keyClick(ed.window.get(), Qt::Key_End);
    QCOMPARE(ed.Strip()->Layout().originX, 999 - layout.width);
    // Clicking the strip's last pixel reaches the last column.
    ed.Press({layout.width - 1, 31});
    ed.Release({layout.width - 1, 31});
    QCOMPARE(ed.ScrollX(), ed.Find<QScrollBar>("horizontalScroll")->maximum());
  }

  void editsSpritesAndTheRouteShowInTheirColours() {
    MinimapEditor ed(LevelString(59, 11, [](editor::Document& d) {
      for (int col = 0; col <= 59; ++col) d.Cell(col, 10) = 4;
    }));
    QVERIFY(ed.Show());
    QTest::keyClick(ed.window.get(), Qt::Key_M);
    const int s = ed.Strip()->Layout().cellPixels;
    QCOMPARE(s, 8);  // 96 pixels for 12 rows
    const editor::MinimapColours colours =
        editor::AverageColours(editor::MakeViewPictures(editor::EditorArt()));
    QCOMPARE(ed.StripPixel(5 * s + 1, 10 * s + 1), colours.tiles[4]);
    QTest::keyClick(ed.window.get(), Qt::Key_2);  // crate
    Mouse mouse{ed.window.get(), ed.View()};
    mouse.Click(CellCentre(5, 9));
    QCOMPARE(ed.StripPixel(5 * s + 1, 9 * s + 1), colours.tiles[1]);
    QVERIFY(colours.tiles[1] != colours.tiles[4]);
    ed.Find<QAbstractButton>("spritePics4")->click();  // a dumb gremlin
    mouse.Click(CellCentre(20, 9));
    QCOMPARE(ed.StripPixel(20 * s + s / 2, 9 * s + s / 2), colours.sprites[4]);

    // The route shows only with the overlay, as a line along the floor.
    const auto routePixels = [&] {
      int n = 0;
      for (int x = 0; x < ed.Strip()->Strip().width(); ++x)
        for (int y = 0; y < ed.Strip()->Strip().height(); ++y) n += ed.StripPixel(x, y) == editor::kRouteColour.rgb();
      return n;
    };
    ed.Action("checkLevelAction")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(ed.Check().phase() == editor::LevelCheck::Phase::kDone, kCheckCeilingMs);
    QVERIFY(ed.Check().result()->report.hasRoute);
    ed.Action("checkOverlayAction")->setChecked(false);
    QCOMPARE(routePixels(), 0);
    QTest::keyClick(ed.window.get(), Qt::Key_C);
    QVERIFY(ed.Action("checkOverlayAction")->isChecked());
    QVERIFY2(routePixels() > 40 * s, qPrintable(QString::number(routePixels())));
  }

  void keptForTheNextStart() {
    QTemporaryDir settingsFolder;
    const auto useSettings = [&](editor::EditorEnvironment& env) { env.settingsFile = settingsFolder.filePath("s.ini"); };
    {
      TestEditor ed(LongLevel(), {}, useSettings);
      QVERIFY(ed.Show());
      ed.Action("minimapAction")->trigger();
      QVERIFY(ed.window->close());
    }
    TestEditor ed(LongLevel(), {}, useSettings);
    QVERIFY(ed.Show());
    QVERIFY(ed.Action("minimapAction")->isChecked());
    QVERIFY(ed.Find<editor::Minimap>("minimap")->isVisible());
  }
};

QTEST_MAIN(MinimapTest)
#include "tst_editor_minimap.moc"
