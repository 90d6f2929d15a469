/*
 * Loads and saves the timer server's settings and keeps one TCP connection to it, sending one text
 * command per line. Use takes a server and connects at once. A socket error reaches Lost, which
 * reports once and starts the retry timer; the timer's firing calls Connect again. Run events go
 * through Send, which writes only while connected and drops lines while the unsent backlog exceeds
 * kMostUnsentBytes, so the game never waits on the server.
 */
#include "game/app/timer_link.h"

#include <QCoreApplication>
#include <QTcpSocket>

#include "game/app/game_settings.h"

namespace game {

namespace {

struct Words {
  Q_DECLARE_TR_FUNCTIONS(TimerLink)
};

}  // namespace

TimerServer LoadTimerServer(const QString& settingsFile) {
  const appkit::SettingsFile s = OpenGameSettings(settingsFile);
  TimerServer server;
  // Only the stored text "true" turns the link on; anything else, a missing key included, leaves
  // it off.
  server.on = s.value(QStringLiteral("timerServer/on")).toString() == QLatin1String("true");
  const QString host = s.value(QStringLiteral("timerServer/host")).toString();
  // An empty or over-long host, or a port that is not a number or lies outside 1 to 65535, keeps
  // TimerServer's default.
  if (!host.isEmpty() && host.size() <= 255) server.host = host;
  bool ok = false;
  const int port = s.value(QStringLiteral("timerServer/port")).toInt(&ok);
  if (ok && port >= 1 && port <= 65535) server.port = static_cast<quint16>(port);
  return server;
}

void SaveTimerServer(const QString& settingsFile, const TimerServer& server) {
  OpenGameSettings(settingsFile)
      .setValues({{QStringLiteral("timerServer/on"), server.on},
                  {QStringLiteral("timerServer/host"), server.host},
                  {QStringLiteral("timerServer/port"), int(server.port)}});
}

QByteArray GameTimeText(std::int64_t ms) {
  // Hours are not wrapped: 3723456 ms gives 1:02:03.456.
  return QStringLiteral("%1:%2:%3.%4")
      .arg(ms / 3'600'000)
      .arg(ms / 60'000 % 60, 2, 10, QLatin1Char('0'))
      .arg(ms / 1000 % 60, 2, 10, QLatin1Char('0'))
      .arg(ms % 1000, 3, 10, QLatin1Char('0'))
      .toLatin1();
}

TimerLink::TimerLink(const MakeTimer& makeTimer, std::function<void(const QString&)> say)
    : retry_(makeTimer([this] { Connect(); })), say_(std::move(say)), socket_(std::make_unique<QTcpSocket>()) {
  // The read buffer is capped, and each arrival is drained into a stack buffer and dropped, so
  // replies never pile up.
  socket_->setReadBufferSize(kReplyBufferBytes);
  QObject::connect(socket_.get(), &QTcpSocket::readyRead, [this] {
    char sink[kReplyBufferBytes];
    while (socket_->read(sink, sizeof sink) > 0) {
    }
  });
  // A new connection clears said_, so a later loss is reported again.
  QObject::connect(socket_.get(), &QTcpSocket::connected, [this] { said_ = false; });
  QObject::connect(socket_.get(), &QTcpSocket::errorOccurred, [this](QAbstractSocket::SocketError) { Lost(); });
}

TimerLink::~TimerLink() {
  // Signals are cut first so that nothing the abort emits reaches the handlers of a link being
  // destroyed.
  socket_->disconnect();
  socket_->abort();
}

void TimerLink::Use(const TimerServer& server) {
  server_ = server;
  // A pending retry and any open connection are dropped before the new server is used. The report
  // flag is reset so a failure of the new server is said.
  retry_->Stop();
  socket_->abort();
  said_ = false;
  if (server_.on) Connect();
}

void TimerLink::Connect() {
  // Skipped when the link is off or a connection is already under way or up, so the retry timer
  // and Use never start a second attempt.
  if (!server_.on || socket_->state() != QAbstractSocket::UnconnectedState) return;
  socket_->connectToHost(server_.host, server_.port);
}

// Said once, tried again later; the game goes on meanwhile.
void TimerLink::Lost() {
  if (!server_.on) return;
  if (!said_) say_(Words::tr("No timer server at %1:%2").arg(server_.host).arg(server_.port));
  said_ = true;
  socket_->abort();
  // The next attempt comes from the timer's callback, 10 s later.
  retry_->Start(kTimerRetryMs);
}

void TimerLink::Send(const char* command, const QByteArray& argument) {
  // The link stays quiet while not connected, and a line is dropped while more than
  // kMostUnsentBytes are already queued.
  if (socket_->state() != QAbstractSocket::ConnectedState || socket_->bytesToWrite() > kMostUnsentBytes) return;
  QByteArray line(command);
  if (!argument.isEmpty()) line += ' ' + argument;
  socket_->write(line + "\r\n");
}

void TimerLink::RunStarted() {
  // The reset comes before starttimer, so the timer starts from zero. paused_ is cleared so that
  // the run's first pause is sent.
  Send("reset");
  Send("starttimer");
  paused_ = false;
}

void TimerLink::LevelFinished(std::int64_t runMs) {
  Send("setgametime", GameTimeText(runMs));
  Send("split");
}

void TimerLink::SetPaused(bool paused) {
  // A repeat of the current state sends nothing.
  if (paused == paused_) return;
  paused_ = paused;
  Send(paused ? "pausegametime" : "unpausegametime");
}

void TimerLink::RunGivenUp() { Send("reset"); }

}  // namespace game
