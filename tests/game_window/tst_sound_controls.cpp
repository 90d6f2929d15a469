// The window's sound and pad controls: the Sound item (M) and the volume,
// kept across runs in the settings file; damaged settings; the pads' keys joined
// with the keyboard's and Start and Back handed to the window; the game
// without an audio device.
#include <SDL.h>

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "game/app/game_window.h"
#include "game_under_test.h"
#include "level/level_string.h"

using game::GameWindow;
using game::GameWindowProbe;

namespace {

bool ShowActive(QWidget* w) {
  w->show();
  if (!QTest::qWaitForWindowExposed(w)) return false;
  w->activateWindow();
  return QTest::qWaitForWindowActive(w);
}

// 30 by 5 cells with grass along the bottom row and nothing else: the
// player stands on it at once, and nothing makes a sound unasked.
QByteArray FloorLevel() {
  std::vector<std::uint8_t> cells(30 * 5, 255);
  for (int col = 0; col < 30; ++col) cells[4 * 30 + col] = 3;
  const std::vector<level::EditorSprite> sprites = {{true, 3, 3, 0}};
  return QByteArray::fromStdString(level::MakeString({29, 4, cells, sprites}).value());
}

// Samples of the disk driver's output file from sample `from` on.
std::vector<float> OutputFrom(const QString& path, qint64 from) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  file.seek(from * qint64(sizeof(float)));
  const QByteArray bytes = file.readAll();
  std::vector<float> s(static_cast<std::size_t>(bytes.size()) / sizeof(float));
  std::memcpy(s.data(), bytes.constData(), s.size() * sizeof(float));
  return s;
}

bool Audible(const std::vector<float>& s) {
  for (const float v : s)
    if (std::fabs(v) > 1e-3f) return true;
  return false;
}

QAction* CheckedVolume(GameWindow& game) {
  for (QAction* a : GameWindowProbe(game).soundItems().volume->actions())
    if (a->isChecked()) return a;
  return nullptr;
}

}  // namespace

class TestSoundControls : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(settingsDir.isValid());
    QCoreApplication::setOrganizationName(QStringLiteral("BrindlemarkTest"));
    QCoreApplication::setApplicationName(QStringLiteral("Brindlemark"));
  }
  void init() { game::OpenGameSettings(game_test::Place().SettingsFile()).clear(); }

  void itemsStartOnAtTheDefaultVolume() {
    auto game = game_test::Place().Make();
    QAction* sound = GameWindowProbe(*game).soundItems().sound;
    QCOMPARE(sound->text(), QString("&Sound"));
    QVERIFY(sound->isCheckable());
    QVERIFY(sound->isChecked());
    QCOMPARE(sound->shortcut(), QKeySequence(Qt::Key_M));
    QCOMPARE(GameWindowProbe(*game).soundItems().volume->title(), QString("&Volume"));
    QCOMPARE(GameWindowProbe(*game).soundItems().volume->actions().size(), 4);
    QVERIFY(CheckedVolume(*game));
    QCOMPARE(CheckedVolume(*game)->text(), QString("&75%"));
  }

  void mTurnsTheSoundOffAndTheChoicesAreKept() {
    {
      auto game = game_test::Place().Make();
      QVERIFY(ShowActive(game.get()));
      QTest::keyClick(game.get(), Qt::Key_M);
      QVERIFY(!GameWindowProbe(*game).soundItems().sound->isChecked());
      GameWindowProbe(*game).soundItems().volume->actions()[1]->trigger();  // 50%
      QCOMPARE(CheckedVolume(*game)->text(), QString("&50%"));
    }
    auto again = game_test::Place().Make();
    QVERIFY(!GameWindowProbe(*again).soundItems().sound->isChecked());
    QCOMPARE(CheckedVolume(*again)->text(), QString("&50%"));
    QVERIFY(ShowActive(again.get()));
    QTest::keyClick(again.get(), Qt::Key_M);
    QVERIFY(GameWindowProbe(*again).soundItems().sound->isChecked());
    QCOMPARE(game::OpenGameSettings(game_test::Place().SettingsFile()).value("sound/on").toString(), QString("true"));
  }

  void damagedSettingsFallBackToTheDefaults_data() {
    QTest::addColumn<QVariant>("on");
    QTest::addColumn<QVariant>("volume");
    QTest::newRow("words") << QVariant("banana") << QVariant("loud");
    QTest::newRow("volume not offered") << QVariant(1) << QVariant(30);
    QTest::newRow("volume too high") << QVariant("") << QVariant(1000);
  }
  void damagedSettingsFallBackToTheDefaults() {
    QFETCH(QVariant, on);
    QFETCH(QVariant, volume);
    {
      game::OpenGameSettings(game_test::Place().SettingsFile()).setValues({{"sound/on", on}, {"sound/volume", volume}});
    }
    auto game = game_test::Place().Make();
    QVERIFY(GameWindowProbe(*game).soundItems().sound->isChecked());
    QCOMPARE(CheckedVolume(*game)->text(), QString("&75%"));
  }

  // The whole way on SDL's disk driver: Up pressed in the window, the jump
  // heard; after M, silence.
  void aJumpInTheWindowIsHeardAndMSilencesIt() {
    QTemporaryDir dir;
    const QString out = dir.filePath("out.raw");
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", out.toLocal8Bit());
    QFile level(dir.filePath("floor.lxt"));
    QVERIFY(level.open(QIODevice::WriteOnly));
    level.write(FloorLevel());
    level.close();
    auto game = game_test::Place().Make(level.fileName().toStdString());
    qunsetenv("SDL_AUDIODRIVER");
    qunsetenv("SDL_DISKAUDIOFILE");
    QVERIFY(ShowActive(game.get()));
    GameWindowProbe(*game).RunFrames(5);  // on the ground
    QTRY_VERIFY(OutputFrom(out, 0).size() > 4000);  // the device is writing
    QVERIFY2(!Audible(OutputFrom(out, 0)), "sound before any event");

    const qint64 before = QFileInfo(out).size() / qint64(sizeof(float));
    QTest::keyPress(game.get(), Qt::Key_Up);
    GameWindowProbe(*game).RunFrames(2);
    QTest::keyRelease(game.get(), Qt::Key_Up);
    QVERIFY(GameWindowProbe(*game).world().sprites[0].vy < 0);  // jumped
    QTRY_VERIFY(Audible(OutputFrom(out, before)));

    QTest::keyClick(game.get(), Qt::Key_M);
    QVERIFY(!GameWindowProbe(*game).soundItems().sound->isChecked());
    // What was mixed before M reaches the file within a few buffers.
    const qint64 atM = QFileInfo(out).size() / qint64(sizeof(float));
    QTRY_VERIFY(OutputFrom(out, atM).size() > 4000);
    const qint64 off = QFileInfo(out).size() / qint64(sizeof(float));
    for (int i = 0; i < 1000 && !(GameWindowProbe(*game).world().sprites[0].contacts & game::kContactBelow); ++i) GameWindowProbe(*game).RunFrames(1);
    QTest::keyPress(game.get(), Qt::Key_Up);  // landed: a second jump, unheard
    GameWindowProbe(*game).RunFrames(2);
    QTest::keyRelease(game.get(), Qt::Key_Up);
    QVERIFY(GameWindowProbe(*game).world().sprites[0].vy < 0);
    QTRY_VERIFY(OutputFrom(out, off).size() > 4000);
    QVERIFY2(!Audible(OutputFrom(out, off)), "sound after Sound off");
  }

  // ALSA with an empty configuration has no device at all, and prints lines
  // of its own when asked for one.
  void withoutADeviceTheGameRunsAndSaysSoOnce() {
    QTemporaryDir dir;
    QFile config(dir.filePath("asound.conf"));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.close();
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("SDL_AUDIODRIVER", "alsa");
    env.insert("ALSA_CONFIG_PATH", config.fileName());
    env.insert("XDG_CONFIG_HOME", dir.path());
    program.setProcessEnvironment(env);
    program.start(BRINDLEMARK_PATH, QStringList());  // offscreen through QT_QPA_PLATFORM
    QVERIFY(program.waitForStarted());
    QByteArray err;
    QTRY_VERIFY_WITH_TIMEOUT((err += program.readAllStandardError()).contains("playing silently"), 10000);
    QCOMPARE(program.state(), QProcess::Running);  // and goes on without sound
    program.kill();
    program.waitForFinished();
    const QStringList lines = QString::fromLocal8Bit(err + program.readAllStandardError()).split('\n');
    QCOMPARE(lines.filter("no audio device").size(), 1);
    QVERIFY(lines.filter("brindlemark: no audio device").size() == 1);
    QCOMPARE(lines.filter("ALSA").size(), 1);  // only in our line's reason
  }

  // The pads through SDL's virtual joystick, polled by the window's frames.
  void padKeysJoinTheKeyboardAndStartAndBackReachTheWindow() {
    auto game = game_test::Place().Make({}, {}, true);
    GameWindowProbe probe(*game);
    double now = 0;
    probe.UseClockSource([&] { return now; });
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    QVERIFY2(index >= 0, SDL_GetError());
    SDL_Joystick* stick = SDL_JoystickOpen(index);
    QVERIFY(stick);
    now += 0.04;
    probe.RunFrames(1);  // the pad arrives

    QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    QApplication::sendEvent(game.get(), &left);
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_START, SDL_PRESSED);
    SDL_JoystickUpdate();
    now += 0.04;
    probe.RunFrames(1);
    QCOMPARE(probe.world().sprites[0].vx, -4.0f);  // the keyboard's Left, with the pad's keys
    QVERIFY(game->IsPaused());                      // Start, after the frame
    now += 0.04;
    probe.RunFrames(1);
    QVERIFY(game->IsPaused());  // still held: once per press

    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_BACK, SDL_PRESSED);
    SDL_JoystickUpdate();
    now += 0.04;
    probe.RunFrames(1);
    QVERIFY(!game->IsPaused());  // a new game goes on at once
    QVERIFY(probe.world().sprites[0].x < 3);
    now += 0.04;
    probe.RunFrames(1);  // it starts at the end of the next frame
    QCOMPARE(probe.world().sprites[0].x, game::kStartCol);

    SDL_JoystickClose(stick);
    SDL_JoystickDetachVirtual(index);
  }

 private:
  QTemporaryDir settingsDir;
};

QTEST_MAIN(TestSoundControls)
#include "tst_sound_controls.moc"
