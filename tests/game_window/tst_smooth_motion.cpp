// View > Smooth Motion: on where the display is faster than the game, kept
// once chosen; while the player walks, the pictures between two frames come
// a refresh apart, each one further from the previous frame's places, and
// the last is the frame itself; off, or on a display at the game's own rate,
// each picture is the frame and none is drawn between frames; the frames are
// the same with it or without it.
#include <QAction>
#include <QFile>
#include <QTest>
#include <memory>

#include "appkit/settings_file.h"
#include "game/app/game_settings.h"
#include "game/view/frame_image.h"
#include "game_under_test.h"
#include "played.h"

using game::GameWindow;
using game::GameWindowProbe;

namespace {

QImage FrameOf(const game::World& w, const game::Rules& r) {
  const auto frame = std::make_unique<game::Frame>();
  game::DrawFrame(*frame, w, r);
  return game::FrameImage(*frame).copy();
}

// A window on a level whose frames and pictures run when the test says, on
// the test's clock, with Right held.
struct Walk {
  Walk(const std::string& level, double refreshHz)
      : window(game_test::Place().Make(level, {}, false, refreshHz)), probe(*window) {
    probe.menu().pauseWhenInactive->trigger();
    probe.UseClockSource([this] { return seconds; });
    QTest::keyPress(window.get(), Qt::Key_Right);
  }
  // One frame, then the clock on to when the timer calls the next, `late`
  // seconds after the pause the frame asked for.
  void Frame(double late = 0) {
    probe.RunFrames(1);
    seconds += probe.TimerInterval() / 1000.0 + late;
  }
  // Frames until the game's pace settles near 35 ms a frame, as in a window:
  // the player walks nearly 3 pixels a frame.
  void Settle() {
    Frame();  // after the start's longer wait
    for (int i = 0; i < 2000 && probe.TimerInterval() < 33; ++i) Frame();
  }
  double seconds = 0;
  std::unique_ptr<GameWindow> window;
  GameWindowProbe probe;
};

}  // namespace

class SmoothMotionTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(folder_.isValid());
    level_ = folder_.filePath("field.lxt").toStdString();
    QFile file(QString::fromStdString(level_));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(game_test::Field(true, 400, true) + "\r\n");  // a minute and more to walk
  }
  void init() { QFile::remove(game_test::Place().SettingsFile()); }

  void choice_data() {
    QTest::addColumn<double>("refreshHz");
    QTest::addColumn<QString>("kept");  // the settings' value; empty: none
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("blended");  // pictures drawn between frames
    QTest::newRow("60 Hz, not chosen") << 60.0 << "" << true << true;
    QTest::newRow("144 Hz, not chosen") << 144.0 << "" << true << true;
    QTest::newRow("the game's own rate") << 30.0 << "" << false << false;
    QTest::newRow("a slow display") << 24.0 << "" << false << false;
    QTest::newRow("60 Hz, chosen off") << 60.0 << "false" << false << false;
    QTest::newRow("the game's rate, chosen on") << 30.0 << "true" << true << false;
    QTest::newRow("60 Hz, a damaged value") << 60.0 << "sometimes" << true << true;
  }
  void choice() {
    QFETCH(double, refreshHz);
    QFETCH(QString, kept);
    QFETCH(bool, checked);
    QFETCH(bool, blended);
    if (!kept.isEmpty())
      appkit::SettingsFile(game_test::Place().SettingsFile()).setValue(QStringLiteral("view/smoothMotion"), kept);
    Walk walk(level_, refreshHz);
    QCOMPARE(walk.probe.viewMenu().smoothMotion->isChecked(), checked);
    for (int i = 0; i < 10; ++i) walk.Frame();
    QCOMPARE(walk.probe.PictureDue(), blended);
    QCOMPARE(walk.probe.view() == FrameOf(walk.probe.world(), walk.probe.rules()), !blended);
  }

  // Between two frames of the walk the picture halfway differs from the one
  // before and from the frame; the picture due with the next frame is the
  // frame. Frames that come late stretch the blend to their pace, so that
  // its last picture is not shown early and then again.
  void picturesBetweenFrames_data() {
    QTest::addColumn<double>("late");  // seconds each frame comes after its pause
    QTest::newRow("on time") << 0.0;
    QTest::newRow("late") << 0.02;
  }
  void picturesBetweenFrames() {
    QFETCH(double, late);
    Walk walk(level_, 60);
    walk.Settle();
    walk.Frame(late);
    for (int i = 0; i < 10; ++i) {
      const double frameAt = walk.seconds;
      walk.probe.RunFrames(1);
      const double asked = walk.probe.TimerInterval() / 1000.0;
      const double length = asked + late;
      const QImage frame = FrameOf(walk.probe.world(), walk.probe.rules());
      QVERIFY(walk.probe.PictureDue());
      walk.seconds = frameAt;
      walk.probe.PictureTick();
      const QImage before = walk.probe.view().copy();
      QVERIFY(before != frame);  // the previous frame's places
      walk.seconds = frameAt + length / 2;
      walk.probe.PictureTick();
      QVERIFY(walk.probe.view() != before);
      QVERIFY(walk.probe.view() != frame);
      walk.seconds = frameAt + asked;
      walk.probe.PictureTick();
      QCOMPARE(walk.probe.view() == frame, late == 0);
      walk.seconds = frameAt + length;
      walk.probe.PictureTick();
      QCOMPARE(walk.probe.view(), frame);
    }
  }

  // Each picture when it is due: a second of 60 Hz is 60 pictures, each
  // wait a whole millisecond near a sixtieth of a second.
  void paceOfTheDisplay_data() {
    QTest::addColumn<double>("refreshHz");
    QTest::newRow("60 Hz") << 60.0;
    QTest::newRow("144 Hz") << 144.0;
    QTest::newRow("75 Hz") << 75.0;
  }
  void paceOfTheDisplay() {
    QFETCH(double, refreshHz);
    Walk walk(level_, refreshHz);
    const int shortest = static_cast<int>(1000 / refreshHz);
    int waited = 0;
    for (int i = 0; i < static_cast<int>(refreshHz); ++i) {
      QVERIFY(walk.probe.PictureDue());
      const int wait = walk.probe.PictureWait();
      QVERIFY2(wait == shortest || wait == shortest + 1, qPrintable(QString::number(wait)));
      waited += wait;
      walk.seconds += wait / 1000.0;
      walk.probe.PictureTick();
    }
    QVERIFY2(std::abs(waited - 1000) <= 1, qPrintable(QString::number(waited)));
  }

  // The pictures between frames change nothing the frames do.
  void framesAreTheSame() {
    Walk smooth(level_, 60);
    Walk plain(level_, 30);
    for (int i = 0; i < 60; ++i) {
      const double frameAt = smooth.seconds;
      smooth.Frame();
      plain.Frame();
      smooth.seconds = frameAt + 0.01;
      smooth.probe.PictureTick();
      smooth.seconds = frameAt + 0.02;
      smooth.probe.PictureTick();
      smooth.seconds = frameAt + smooth.probe.TimerInterval() / 1000.0;
    }
    const game::World& a = smooth.probe.world();
    const game::World& b = plain.probe.world();
    QCOMPARE(a.loop.frame, b.loop.frame);
    QCOMPARE(a.Player().x, b.Player().x);
    QCOMPARE(a.cameraX, b.cameraX);
    QVERIFY(a.Player().x > game::kStartCol + 2);
  }

  // Turned off, the pictures between frames stop and each picture is the
  // frame; the choice is kept; turned on they start again; a pause holds them.
  void turnedOffAndOn() {
    {
      Walk walk(level_, 60);
      walk.Frame();
      QVERIFY(walk.probe.PictureDue());
      walk.probe.viewMenu().smoothMotion->trigger();
      QVERIFY(!walk.probe.PictureDue());
      walk.Frame();
      QCOMPARE(walk.probe.view(), FrameOf(walk.probe.world(), walk.probe.rules()));
      QVERIFY(!walk.probe.PictureDue());
    }
    {
      Walk walk(level_, 60);
      QVERIFY(!walk.probe.viewMenu().smoothMotion->isChecked());
      walk.probe.viewMenu().smoothMotion->trigger();
      QVERIFY(walk.probe.PictureDue());
      walk.window->SetPaused(true);
      QVERIFY(!walk.probe.PictureDue());
      walk.window->SetPaused(false);
      QVERIFY(walk.probe.PictureDue());
    }
    Walk again(level_, 60);
    QVERIFY(again.probe.viewMenu().smoothMotion->isChecked());
  }

 private:
  QTemporaryDir folder_;
  std::string level_;
};

QTEST_MAIN(SmoothMotionTest)
#include "tst_smooth_motion.moc"
