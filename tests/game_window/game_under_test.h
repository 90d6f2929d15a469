// The tests' games: a game window made with surroundings of the test's own
// (a settings file and data folder in a temporary folder, a clock the test
// sets, timers that fire when the test says, the controllers' poll), and a
// probe that reads the window through its public face.
#pragma once

#include <QObject>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/app/game_window.h"
#include "game/core/game.h"

namespace game {

// A single-shot timer that fires only when the test says.
class TestTimer final : public GameTimer {
 public:
  explicit TestTimer(std::function<void()> fire) : fire_(std::move(fire)) {}
  void Start(int ms) override {
    active_ = true;
    interval_ = ms;
  }
  void Stop() override { active_ = false; }
  void Fire() {
    active_ = false;
    fire_();
  }
  bool active() const { return active_; }
  int interval() const { return interval_; }

 private:
  std::function<void()> fire_;
  bool active_ = false;
  int interval_ = 0;
};

// What a window made for a test takes from it. A child of the window, so
// that a probe finds it.
class TestSurroundings : public QObject {
 public:
  static constexpr const char* kName = "testSurroundings";
  std::function<double()> clock = [] { return 0.0; };  // the clock's seconds
  // The frame timer, the death beat's, the smooth motion's, then the timer
  // server link's retry; the window owns them.
  std::vector<TestTimer*> timers;
  std::vector<pad::PadPoll> padPolls;    // what the next polls find, first first; then nothing
};

// Where a test's windows keep their settings and best runs: a temporary
// folder of the test's own, never the user's.
class TestPlace {
 public:
  QString SettingsFile() const { return folder_.filePath("settings.ini"); }
  QString DataFolder() const { return folder_.filePath("data"); }

  // A window that starts with `levelPath` (a level file or folder, or none)
  // and `launch`; with `gameControllers` it polls the controllers through
  // SDL as the program does. Its display refreshes `refreshHz` times a
  // second: at first as fast as the game runs, so each picture is the frame.
  std::unique_ptr<GameWindow> Make(const std::string& levelPath = {}, const Launch& launch = {},
                                   bool gameControllers = false, double refreshHz = kMostFramesPerSecond) const {
    auto* around = new TestSurroundings;  // the window owns it once made
    GameEnvironment env;
    env.levelPath = levelPath;
    env.launch = launch;
    env.settingsFile = SettingsFile();
    env.dataFolder = DataFolder();
    env.refreshHz = refreshHz;
    env.clock = [around] { return around->clock(); };
    env.timer = [around](std::function<void()> fire) {
      auto timer = std::make_unique<TestTimer>(std::move(fire));
      around->timers.push_back(timer.get());
      return timer;
    };
    if (!gameControllers) env.pads = [around] {
      if (around->padPolls.empty()) return pad::PadPoll{};
      const pad::PadPoll poll = around->padPolls.front();
      around->padPolls.erase(around->padPolls.begin());
      return poll;
    };
    auto window = std::make_unique<GameWindow>(env);
    around->setObjectName(TestSurroundings::kName);
    around->setParent(window.get());
    return window;
  }

 private:
  QTemporaryDir folder_;
};

// A window made by TestPlace, read through its public face and its
// surroundings: frames run when the test says, on the clock it sets.
class GameWindowProbe {
 public:
  explicit GameWindowProbe(GameWindow& window)
      : window_(window),
        around_(*static_cast<TestSurroundings*>(
            window.findChild<QObject*>(TestSurroundings::kName, Qt::FindDirectChildrenOnly))) {}

  // n ticks of the frame timer, each running a frame.
  void RunFrames(int n) {
    for (int i = 0; i < n; ++i) Tick();
  }
  void Tick() { around_.timers.at(0)->Fire(); }
  // Whether a frame is due: the timer runs; and the pause it was armed with.
  bool FrameDue() const { return around_.timers.at(0)->active(); }
  int TimerInterval() const { return around_.timers.at(0)->interval(); }
  // The timer server link's retry timer, made after the window's own.
  TestTimer* RetryTimer() { return around_.timers.at(3); }
  // A tick of the death beat's timer.
  void BeatTick() { around_.timers.at(1)->Fire(); }
  // The smooth motion's timer: whether it runs, the wait it was armed with, a tick.
  bool PictureDue() const { return around_.timers.at(2)->active(); }
  int PictureWait() const { return around_.timers.at(2)->interval(); }
  void PictureTick() { around_.timers.at(2)->Fire(); }
  // From now on the game's clock goes on as `seconds` goes, from where it is.
  void UseClockSource(std::function<double()> seconds) {
    const double base = around_.clock();
    const double from = seconds();
    around_.clock = [base, from, seconds = std::move(seconds)] { return base + seconds() - from; };
  }
  // What the next frame's poll of the controllers finds.
  void PollPads(const pad::PadPoll& poll) { around_.padPolls.push_back(poll); }

  const World& world() const { return window_.world(); }
  const Rules& rules() const { return window_.rules(); }
  const QImage& view() const { return window_.viewImage(); }
  FrameView& frameView() { return *static_cast<FrameView*>(window_.centralWidget()); }
  const GameMenu& menu() const { return window_.menus().game; }
  const ViewMenu& viewMenu() const { return window_.menus().view; }
  const HelpMenu& helpMenu() const { return window_.menus().help; }
  const SoundMenu& soundItems() const { return window_.menus().sound; }
  const ReplayMenu& replayMenu() const { return window_.menus().replay; }
  bool Watching() const { return window_.Watching(); }
  const QImage& Ghost() { return frameView().ghost(); }
  QPointF GhostAt() { return frameView().ghostAt(); }
  QTimer& PointerTimer() { return *frameView().findChild<QTimer*>("pointerTimer"); }
  const QImage& Note() { return frameView().note(); }
  const QImage& VictoryLine() { return frameView().victoryLine(); }
  const QString& TimerText() { return frameView().timerText(); }
  const QImage& ContinueHint() { return frameView().continueHint(); }
  const QImage& FinishLine() { return frameView().finishLine(); }
  const QString& FinishLineText() { return frameView().finishLineText(); }
  bool InDeathBeat() const { return window_.InDeathBeat(); }
  const QImage& Falling() { return frameView().falling(); }
  QPointF FallingAt() { return frameView().fallingAt(); }
  bool ShowsPaused() { return frameView().paused(); }
  // The game's clock as the frames read it.
  float Clock() const { return static_cast<float>(window_.GameClock()); }

 private:
  GameWindow& window_;
  TestSurroundings& around_;
};

}  // namespace game

namespace game_test {

// The test program's place.
inline game::TestPlace& Place() {
  static game::TestPlace place;
  return place;
}

}  // namespace game_test
