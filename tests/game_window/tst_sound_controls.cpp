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

#include "game/game_window.h"
#include "game_window_probe.h"
#include "game/window_platform.h"
#include "level/level_string.h"

using game::Form1;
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

QAction* CheckedVolume(Form1& form) {
  for (QAction* a : GameWindowProbe(form).soundItems().volume->actions())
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
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settingsDir.path()));
  }
  void init() { game::OpenGameSettings().clear(); }

  void itemsStartOnAtTheDefaultVolume() {
    Form1 form("");
    QAction* sound = GameWindowProbe(form).soundItems().sound;
    QCOMPARE(sound->text(), QString("&Sound"));
    QVERIFY(sound->isCheckable());
    QVERIFY(sound->isChecked());
    QCOMPARE(sound->shortcut(), QKeySequence(Qt::Key_M));
    QCOMPARE(GameWindowProbe(form).soundItems().volume->title(), QString("&Volume"));
    QCOMPARE(GameWindowProbe(form).soundItems().volume->actions().size(), 4);
    QVERIFY(CheckedVolume(form));
    QCOMPARE(CheckedVolume(form)->text(), QString("&75%"));
  }

  void mTurnsTheSoundOffAndTheChoicesAreKept() {
    {
      Form1 form("");
      QVERIFY(ShowActive(&form));
      QTest::keyClick(&form, Qt::Key_M);
      QVERIFY(!GameWindowProbe(form).soundItems().sound->isChecked());
      GameWindowProbe(form).soundItems().volume->actions()[1]->trigger();  // 50%
      QCOMPARE(CheckedVolume(form)->text(), QString("&50%"));
    }
    Form1 again("");
    QVERIFY(!GameWindowProbe(again).soundItems().sound->isChecked());
    QCOMPARE(CheckedVolume(again)->text(), QString("&50%"));
    QVERIFY(ShowActive(&again));
    QTest::keyClick(&again, Qt::Key_M);
    QVERIFY(GameWindowProbe(again).soundItems().sound->isChecked());
    QCOMPARE(game::OpenGameSettings().value("sound/on").toString(), QString("true"));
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
      game::OpenGameSettings().setValues({{"sound/on", on}, {"sound/volume", volume}});
    }
    Form1 form("");
    QVERIFY(GameWindowProbe(form).soundItems().sound->isChecked());
    QCOMPARE(CheckedVolume(form)->text(), QString("&75%"));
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
    auto form = std::make_unique<Form1>(level.fileName().toStdString());
    qunsetenv("SDL_AUDIODRIVER");
    qunsetenv("SDL_DISKAUDIOFILE");
    QVERIFY(ShowActive(form.get()));
    GameWindowProbe(*form).RunFrames(5);  // on the ground
    QTest::qWait(100);
    QVERIFY2(!Audible(OutputFrom(out, 0)), "sound before any event");

    const qint64 before = QFileInfo(out).size() / qint64(sizeof(float));
    QTest::keyPress(form.get(), Qt::Key_Up);
    GameWindowProbe(*form).RunFrames(2);
    QTest::keyRelease(form.get(), Qt::Key_Up);
    QVERIFY(GameWindowProbe(*form).state().Sprites[0].vy < 0);  // jumped
    QTRY_VERIFY(Audible(OutputFrom(out, before)));

    QTest::keyClick(form.get(), Qt::Key_M);
    QVERIFY(!GameWindowProbe(*form).soundItems().sound->isChecked());
    QTest::qWait(100);  // what was mixed before M has reached the file
    const qint64 off = QFileInfo(out).size() / qint64(sizeof(float));
    for (int i = 0; i < 1000 && !(GameWindowProbe(*form).state().Sprites[0].contacts & game::kContactBelow); ++i) GameWindowProbe(*form).RunFrames(1);
    QTest::keyPress(form.get(), Qt::Key_Up);  // landed: a second jump, unheard
    GameWindowProbe(*form).RunFrames(2);
    QTest::keyRelease(form.get(), Qt::Key_Up);
    QVERIFY(GameWindowProbe(*form).state().Sprites[0].vy < 0);
    QTest::qWait(200);
    QVERIFY(OutputFrom(out, off).size() > 4000);
    QVERIFY2(!Audible(OutputFrom(out, off)), "sound after Sound off");
  }

  // ALSA with an empty configuration has no device at all, and prints lines
  // of its own when asked for one.
  void withoutADeviceTheGameRunsAndSaysSoOnce() {
    QTemporaryDir dir;
    QFile config(dir.filePath("asound.conf"));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.close();
    QProcess game;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("SDL_AUDIODRIVER", "alsa");
    env.insert("ALSA_CONFIG_PATH", config.fileName());
    env.insert("XDG_CONFIG_HOME", dir.path());
    game.setProcessEnvironment(env);
    game.start(BRINDLEMARK_PATH, QStringList());  // offscreen through QT_QPA_PLATFORM
    QVERIFY(game.waitForStarted());
    QTest::qWait(1500);  // past the start delay: frames are running
    QCOMPARE(game.state(), QProcess::Running);
    game.kill();
    game.waitForFinished();
    const QStringList lines = QString::fromLocal8Bit(game.readAllStandardError()).split('\n');
    QCOMPARE(lines.filter("no audio device").size(), 1);
    QVERIFY(lines.filter("brindlemark: no audio device").size() == 1);
    QCOMPARE(lines.filter("ALSA").size(), 1);  // only in our line's reason
  }

  // The pads through SDL's virtual joystick, with the window's own platform.
  void padKeysJoinTheKeyboardAndStartAndBackReachTheWindow() {
    game::State g;
    game::ArrowKeys keys;
    game::WindowPlatform platform(g, keys);
    game::pad::Gamepads pads("test");
    platform.pads = &pads;
    int starts = 0;
    int backs = 0;
    platform.onPadStart = [&] { ++starts; };
    platform.onPadBack = [&] { ++backs; };

    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    QVERIFY2(index >= 0, SDL_GetError());
    SDL_Joystick* stick = SDL_JoystickOpen(index);
    QVERIFY(stick);
    platform.PollKeys();  // the pad arrives
    QCOMPARE(pads.Connected(), 1);

    keys.Press(Qt::Key_Left);
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_START, SDL_PRESSED);
    SDL_JoystickUpdate();
    const game::Keys both = platform.PollKeys();
    QVERIFY(both.left && both.up && !both.right);
    QCOMPARE(starts, 0);  // acted on in the pending-events step
    platform.ProcessEvents(g);
    QCOMPARE(starts, 1);
    QCOMPARE(backs, 0);
    platform.ProcessEvents(g);
    QCOMPARE(starts, 1);  // once per press

    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_BACK, SDL_PRESSED);
    SDL_JoystickUpdate();
    platform.PollKeys();
    platform.ProcessEvents(g);
    QCOMPARE(backs, 1);
    QCOMPARE(starts, 1);  // still held: not pressed again

    SDL_JoystickClose(stick);
    SDL_JoystickDetachVirtual(index);
  }

 private:
  QTemporaryDir settingsDir;
};

QTEST_MAIN(TestSoundControls)
#include "tst_sound_controls.moc"
