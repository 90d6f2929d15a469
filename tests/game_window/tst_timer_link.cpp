// Game > Timer Server: a fake timer server on a loopback port receives a
// whole run's commands in order (New Game, a level's game time and split,
// a pause, Game Over); when it goes away the game says so once and plays
// on, tries again on its retry timer, and talks to it again once it is back.
#include <QAction>
#include <QCoreApplication>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <functional>

#include "game/app/game_window.h"
#include "game/app/timer_link.h"
#include "game/core/headless.h"
#include "game/core/key_script.h"
#include "game_under_test.h"
#include "level/level_file.h"
#include "played.h"

using game_test::Played;

namespace {

// Runs the event loop until `done`; the test's own timeout is ctest's.
void Until(const std::function<bool()>& done) {
  while (!done()) QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

// The lines a server's one client sent, as they come.
struct FakeServer {
  QTcpServer server;
  QTcpSocket* client = nullptr;
  QByteArray received;

  bool Listen(quint16 port = 0) { return server.listen(QHostAddress::LocalHost, port); }
  void Accept() {
    Until([this] { return server.hasPendingConnections(); });
    client = server.nextPendingConnection();
    QObject::connect(client, &QTcpSocket::readyRead, [this] { received += client->readAll(); });
  }
  // Waits for `lines` more lines and gives them.
  QList<QByteArray> Lines(int lines) {
    Until([&] { return received.count('\n') >= lines; });
    QList<QByteArray> got = received.split('\n').mid(0, lines);
    received = received.split('\n').mid(lines).join('\n');
    for (QByteArray& line : got) line = line.trimmed();
    return got;
  }
};

}  // namespace

class TimerLinkTest : public QObject {
  Q_OBJECT

 private slots:
  void gameTimeText_data() {
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("zero") << qint64(0) << QByteArray("0:00:00.000");
    QTest::newRow("seconds") << qint64(24280) << QByteArray("0:00:24.280");
    QTest::newRow("minutes") << qint64(156880) << QByteArray("0:02:36.880");
    QTest::newRow("hours") << qint64(3723004) << QByteArray("1:02:03.004");
  }
  void gameTimeText() {
    QFETCH(qint64, ms);
    QFETCH(QByteArray, text);
    QCOMPARE(game::GameTimeText(ms), text);
  }

  void aWholeRunIsSentInOrderAndTheGameOutlivesTheServer() {
    FakeServer fake;
    QVERIFY(fake.Listen());
    const quint16 port = fake.server.serverPort();
    game::SaveTimerServer(game_test::Place().SettingsFile(), {true, QStringLiteral("127.0.0.1"), port});
    const level::Result<std::string> script = level::ReadFileBytes(LEVELS_DIR "/all-levels.keys");
    QVERIFY(script.ok());
    game::ScriptPlayer keys(game::ParseKeyScript(script.value(), game::ScriptSource::File).value());

    Played game("");
    fake.Accept();
    game.probe.menu().newGame->trigger();
    game.Frames(1);  // the command runs in the next frame
    QCOMPARE(fake.Lines(2), (QList<QByteArray>{"reset", "starttimer"}));
    // Level 0 is walked, level 1 played to its end on the stored script.
    bool held[2] = {false, false};
    for (int frame = 0; frame < 4000 && game.probe.world().currentLevel < 2; ++frame) {
      const game::Keys k = keys.KeysAt(frame);
      const bool want[2] = {k.right, k.up};
      const Qt::Key key[2] = {Qt::Key_Right, Qt::Key_Up};
      for (int i = 0; i < 2; ++i) {
        if (want[i] == held[i]) continue;
        want[i] ? QTest::keyPress(game.window.get(), key[i]) : QTest::keyRelease(game.window.get(), key[i]);
        held[i] = want[i];
      }
      game.probe.RunFrames(1);
      game.seconds += 0.04001;  // as the run-times test plays the script in the window
    }
    QCOMPARE(game.probe.world().currentLevel, std::int16_t(2));
    QTest::keyRelease(game.window.get(), Qt::Key_Right);
    const QList<QByteArray> split = fake.Lines(2);
    QVERIFY2(split[0].startsWith("setgametime 0:00:"), split[0].constData());
    QCOMPARE(split[1], QByteArray("split"));
    game.window->SetPaused(true);
    game.window->SetPaused(false);
    QCOMPARE(fake.Lines(2), (QList<QByteArray>{"pausegametime", "unpausegametime"}));
    // Restart Level costs a life; the last one is Game Over.
    for (int i = 0; i < 10 && !game.probe.world().gameOverShown; ++i) {
      game.probe.menu().restartLevel->trigger();
      game.Frames(1);
    }
    QVERIFY(game.probe.world().gameOverShown);
    // Each restart holds the game for a moment, as a death does: its game
    // time stands still, paused and unpaused; then Game Over resets.
    QList<QByteArray> ending;
    do ending += fake.Lines(1);
    while (ending.back() != "reset" && ending.size() < 100);
    QCOMPARE(ending.back(), QByteArray("reset"));
    for (int i = 0; i + 1 < ending.size(); ++i)
      QCOMPARE(ending[i], QByteArray(i % 2 == 0 ? "pausegametime" : "unpausegametime"));

    // The server goes away: said once, the frames go on.
    fake.client->abort();
    fake.server.close();
    const QString said = QStringLiteral("No timer server at 127.0.0.1:%1").arg(port);
    Until([&] { return game.probe.frameView().noteText() == said; });
    const auto frameBefore = game.probe.world().loop.frame;
    for (int i = 0; i < 100; ++i) {  // the note has had its time
      if (game.probe.InDeathBeat()) game.probe.BeatTick();
      game.Frames(1);
    }
    QVERIFY(game.probe.world().loop.frame > frameBefore + 50);
    QVERIFY(game.probe.frameView().noteText() != said);
    game::TestTimer* retry = game.probe.RetryTimer();
    QVERIFY(retry->active());
    QCOMPARE(retry->interval(), game::kTimerRetryMs);
    retry->Fire();  // still gone: tried, not said again
    Until([&] { return retry->active(); });
    game.Frames(1);
    QVERIFY(game.probe.frameView().noteText() != said);

    // Back on the same port: the next try finds it.
    FakeServer back;
    QVERIFY(back.Listen(port));
    retry->Fire();
    back.Accept();
    game.probe.menu().newGame->trigger();
    game.Frames(1);
    QCOMPARE(back.Lines(2), (QList<QByteArray>{"reset", "starttimer"}));
  }

  // Whatever the server sends is read and thrown away; the game plays on.
  void aFloodingServerIsIgnored() {
    FakeServer fake;
    QVERIFY(fake.Listen());
    game::SaveTimerServer(game_test::Place().SettingsFile(), {true, QStringLiteral("127.0.0.1"), fake.server.serverPort()});
    Played game("");
    fake.Accept();
    const QByteArray garbage(256 * 1024, '\xff');
    fake.client->write(garbage);
    Until([&] { return fake.client->bytesToWrite() == 0; });
    game.Frames(5);
    game.probe.menu().newGame->trigger();
    game.Frames(1);
    QCOMPARE(fake.Lines(2), (QList<QByteArray>{"reset", "starttimer"}));
  }

  void offByDefault() {
    QFile::remove(game_test::Place().SettingsFile());
    QVERIFY(!game::LoadTimerServer(game_test::Place().SettingsFile()).on);
    QCOMPARE(game::LoadTimerServer(game_test::Place().SettingsFile()).port, game::kTimerPort);
  }
};

QTEST_MAIN(TimerLinkTest)
#include "tst_timer_link.moc"
