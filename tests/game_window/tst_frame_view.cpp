// Showing the view: every game pixel an exact square of zoom x zoom device
// pixels, also when a logical pixel is several device pixels; black around
// the view; the label over it, never in it.
#include <QBackingStore>
#include <QPaintEngine>
#include <QPainter>
#include <QTest>

#include "game/app/frame_view.h"
#include "game/core/game.h"

namespace {

// Every pixel a colour of its own.
QImage Pattern() {
  QImage view(320, 200, QImage::Format_RGB32);
  for (int y = 0; y < view.height(); ++y)
    for (int x = 0; x < view.width(); ++x) view.setPixel(x, y, qRgb(x % 256, y, (x / 256) * 100 + 50));
  return view;
}

// The first pattern with some rows of every pixel changed.
QImage Changed(const QImage& view) {
  QImage changed = view.copy();
  for (int row : {0, 57, 58, 100, 199})
    for (int x = 0; x < changed.width(); ++x) changed.setPixel(x, row, ~changed.pixel(x, row) | 0xff000000);
  return changed;
}

}  // namespace

class ShowViewTest : public QObject {
  Q_OBJECT

 private slots:
  void wholeSquaresCentredOnBlack_data() {
    QTest::addColumn<QSize>("area");  // device pixels
    QTest::addColumn<double>("dpr");
    QTest::addColumn<int>("zoom");  // 0: the largest that fits
    QTest::addColumn<QRect>("placed");
    QTest::newRow("window at 3x") << QSize(960, 600) << 1.0 << 3 << QRect(0, 0, 960, 600);
    QTest::newRow("full screen 1920 x 1080") << QSize(1920, 1080) << 1.0 << 0 << QRect(160, 40, 1600, 1000);
    QTest::newRow("window at 4x on a screen of twice the pixels")
        << QSize(1280, 800) << 2.0 << 4 << QRect(0, 0, 1280, 800);
    QTest::newRow("window at 3x, 1.5 device pixels per logical one")
        << QSize(960, 600) << 1.5 << 3 << QRect(0, 0, 960, 600);
    QTest::newRow("full screen, twice the pixels") << QSize(1000, 700) << 2.0 << 0 << QRect(20, 50, 960, 600);
    QTest::newRow("full screen at 17x, a zoom widened by the plain loop")
        << QSize(5460, 3420) << 1.0 << 0 << QRect(10, 10, 5440, 3400);
  }
  void wholeSquaresCentredOnBlack() {
    QFETCH(QSize, area);
    QFETCH(double, dpr);
    QFETCH(int, zoom);
    QFETCH(QRect, placed);
    const QImage view = Pattern();
    QImage device(area, QImage::Format_RGB32);
    device.fill(qRgb(1, 2, 3));  // whatever was there before
    device.setDevicePixelRatio(dpr);
    {
      QPainter p(&device);
      p.scale(1 / dpr, 1 / dpr);  // as the view widget paints: in device pixels
      game::ShowView(p, {area.width(), area.height()}, view, zoom, nullptr, 0);
    }
    const int z = placed.width() / 320;
    for (int y = 0; y < area.height(); ++y)
      for (int x = 0; x < area.width(); ++x) {
        const QRgb expected = placed.contains(x, y)
                                  ? view.pixel((x - placed.x()) / z, (y - placed.y()) / z)
                                  : qRgb(0, 0, 0);
        if (device.pixel(x, y) != expected)
          QFAIL(qPrintable(QString("device pixel %1,%2").arg(x).arg(y)));
      }
  }

  // A window repaints only the parts it was asked to: nothing outside them
  // changes, and inside them the squares sit where a whole repaint puts them.
  void onlyThePartsToRepaint() {
    const QImage view = Pattern();
    QImage whole(1000, 700, QImage::Format_RGB32);
    {
      QPainter p(&whole);
      game::ShowView(p, {1000, 700}, view, 0, nullptr, 0);
    }
    QImage parts(1000, 700, QImage::Format_RGB32);
    parts.fill(qRgb(1, 2, 3));
    const QRegion region = QRegion(13, 7, 301, 99) + QRegion(500, 333, 77, 300);
    {
      parts.paintEngine()->setSystemClip(region);  // as a window's paint event has it
      QPainter p(&parts);
      game::ShowView(p, {1000, 700}, view, 0, nullptr, 0);
    }
    for (int y = 0; y < 700; ++y)
      for (int x = 0; x < 1000; ++x)
        if (parts.pixel(x, y) != (region.contains(QPoint(x, y)) ? whole.pixel(x, y) : qRgb(1, 2, 3)))
          QFAIL(qPrintable(QString("pixel %1,%2").arg(x).arg(y)));
  }

  // A new frame repaints only the rows that changed; whatever came between,
  // the screen then holds the frame, every pixel a square of the zoom.
  void newFrameOnTheScreen_data() {
    QTest::addColumn<QString>("steps");
    // A, B: the frame becomes one or the other; show: a new frame is shown;
    // part: something else repaints part of two changed rows; grab: the view
    // is painted into a picture; zoom: the view is shown at 3x.
    QTest::newRow("rows changed") << "A show B show";
    QTest::newRow("rows changed back") << "A show B show A show";
    QTest::newRow("nothing changed") << "B show show";
    QTest::newRow("rows repainted in part while the frame was another")
        << "A show B part A show";
    QTest::newRow("a grab between") << "A show B grab show";
    QTest::newRow("another zoom") << "A show zoom B show";
  }
  void newFrameOnTheScreen() {
    QFETCH(QString, steps);
    const QImage first = Pattern();
    const QImage second = Changed(first);
    QImage image = first;
    const game::Rules rules = game::MakeRules();
    const game::World world = game::NewWorld(rules, 1);
    game::FrameView view(nullptr, image, world);
    view.SetZoom(2);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    for (const QString& step : steps.split(' ')) {
      if (step == "A" || step == "B") image = step == "A" ? first : second;
      if (step == "show") view.ShowNewFrame();
      if (step == "part") view.update(7, 57 * 2 + 1, 50, 2);
      if (step == "grab") QVERIFY(!view.grab().isNull());
      if (step == "zoom") view.SetZoom(3);
      QCoreApplication::sendPostedEvents();
      QCoreApplication::processEvents();
    }
    const int zoom = view.width() / 320;
    const QImage& screen = *static_cast<QImage*>(view.backingStore()->paintDevice());
    for (int y = 0; y < 200 * zoom; ++y)
      for (int x = 0; x < 320 * zoom; ++x)
        if (screen.pixel(x, y) != image.pixel(x / zoom, y / zoom))
          QFAIL(qPrintable(QString("device pixel %1,%2").arg(x).arg(y)));
  }

  void labelGoesOverTheViewAtItsRow() {
    const QImage view = Pattern();
    const game::ViewLabels labels = game::MakeViewLabels(game::DefaultControls());
    QVERIFY(labels.paused.width() > 20 && labels.paused.width() < 320);
    QVERIFY(labels.paused.width() > labels.newGameHint.width());  // "Paused · P to go on" is the longer
    QImage device(640, 400, QImage::Format_RGB32);
    const QImage before = view.copy();
    {
      QPainter p(&device);
      game::ShowView(p, {640, 400}, view, 2, &labels.paused, 100);
    }
    QCOMPARE(view, before);
    const QRect label(2 * ((320 - labels.paused.width()) / 2), 2 * (100 - labels.paused.height() / 2),
                      2 * labels.paused.width(), 2 * labels.paused.height());
    QCOMPARE(device.copy(label),
             labels.paused.scaled(label.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation)
                 .convertToFormat(QImage::Format_RGB32));
    const QImage plain = view.scaled(640, 400, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QCOMPARE(device.copy(0, 0, 640, label.top()), plain.copy(0, 0, 640, label.top()));
  }

  // The labels name the keys bound: the first key, else the pad button; a
  // New Game with nothing bound shows no hint.
  void labelsNameTheKeysBound_data() {
    QTest::addColumn<int>("action");
    QTest::addColumn<QList<int>>("bound");  // the action's keys and pad button
    QTest::addColumn<QString>("paused");
    QTest::addColumn<QString>("newGame");  // empty: no hint
    QTest::newRow("defaults") << int(game::kPauseAction) << QList<int>{Qt::Key_P, game::kUnbound, 6}
                              << "Paused · P to go on" << "F2: new game";
    QTest::newRow("pause on Q") << int(game::kPauseAction) << QList<int>{game::kUnbound, Qt::Key_Q, 6}
                                << "Paused · Q to go on" << "F2: new game";
    QTest::newRow("pause on the pad") << int(game::kPauseAction) << QList<int>{game::kUnbound, game::kUnbound, 0}
                                      << "Paused · A to go on" << "F2: new game";
    QTest::newRow("no pause") << int(game::kPauseAction) << QList<int>{game::kUnbound, game::kUnbound, game::kUnbound}
                              << "Paused" << "F2: new game";
    QTest::newRow("new game on F5") << int(game::kNewGameAction) << QList<int>{Qt::Key_F5, game::kUnbound, 4}
                                    << "Paused · P to go on" << "F5: new game";
    QTest::newRow("no new game") << int(game::kNewGameAction)
                                 << QList<int>{game::kUnbound, game::kUnbound, game::kUnbound} << "Paused · P to go on"
                                 << "";
  }

  void labelsNameTheKeysBound() {
    QFETCH(int, action);
    QFETCH(QList<int>, bound);
    QFETCH(QString, paused);
    QFETCH(QString, newGame);
    game::Controls controls = game::DefaultControls();
    for (int slot = 0; slot < game::kSlots; ++slot)
      controls.cells[std::size_t(action)][std::size_t(slot)] = bound[slot];
    const game::ViewLabels labels = game::MakeViewLabels(controls);
    QCOMPARE(labels.paused, game::MakeLabel(paused));
    QCOMPARE(labels.newGameHint, newGame.isEmpty() ? QImage() : game::MakeLabel(newGame));
  }
};

QTEST_MAIN(ShowViewTest)
#include "tst_frame_view.moc"
