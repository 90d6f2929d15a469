// The link to a runners' timer program through its TCP text server: the
// game tells it when a run starts, each level's split with the game time of
// the run so far, the pauses, and a reset at New Game and Game Over. The
// socket never blocks a frame: a missing server is said once and tried
// again every 10 s, and whatever the server sends is read and thrown away.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class QTcpSocket;

#include "game/app/game_environment.h"

namespace game {

inline constexpr int kTimerRetryMs = 10'000;
inline constexpr quint16 kTimerPort = 16834;
// Lines the server has not taken yet beyond this are dropped, not queued.
inline constexpr qint64 kMostUnsentBytes = 64 * 1024;
inline constexpr qint64 kReplyBufferBytes = 4096;

struct TimerServer {
  bool on = false;
  QString host = QStringLiteral("localhost");
  quint16 port = kTimerPort;
};
TimerServer LoadTimerServer(const QString& settingsFile);
void SaveTimerServer(const QString& settingsFile, const TimerServer& server);

// "1:02:03.456": the game time as the server takes it.
QByteArray GameTimeText(std::int64_t ms);

class TimerLink {
 public:
  using MakeTimer = std::function<std::unique_ptr<GameTimer>(std::function<void()> fire)>;
  // `say` puts a line in the status note.
  TimerLink(const MakeTimer& makeTimer, std::function<void(const QString&)> say);
  ~TimerLink();
  TimerLink(const TimerLink&) = delete;
  TimerLink& operator=(const TimerLink&) = delete;

  // Connects to the server, or leaves it when it is off.
  void Use(const TimerServer& server);

  void RunStarted();                            // reset, starttimer
  void LevelFinished(std::int64_t runMs);       // setgametime, split
  void SetPaused(bool paused);                  // pausegametime or unpausegametime
  void RunGivenUp();                            // reset

 private:
  void Connect();
  void Send(const char* command, const QByteArray& argument = {});
  void Lost();

  std::unique_ptr<GameTimer> retry_;
  std::function<void(const QString&)> say_;
  TimerServer server_;
  std::unique_ptr<QTcpSocket> socket_;  // Qt's network module stays inside this unit
  bool said_ = false;  // the server's absence was said, until it answers again
  bool paused_ = false;
};

}  // namespace game
