// What a screen reader is told as the game goes: the level's name on
// arrival, a life lost and the lives left, the pause, a finished level's
// time, Game Over and victory. Each is said through Qt's accessibility
// events on the game view: its name becomes "Game view: <what happened>"
// (a name change, which readers speak) and an alert follows.
#pragma once

#include <QString>

class QWidget;

namespace game {

struct World;
struct FrameTold;

class Announcer {
 public:
  explicit Announcer(QWidget& view) : view_(view) {}

  void Say(const QString& text);
  // After a frame: a life lost, Game Over, victory with its tally line.
  void AfterFrame(const FrameTold& told, const World& w, const QString& victoryLine);
  // A finished level's line. The level that wins the game finishes in the
  // victory's frame, after it: the victory is said last, as the news.
  void Finished(const QString& line);
  // The view shows the game paused, or no longer.
  void PauseShown(bool paused);

 private:
  void SayVictory();

  QWidget& view_;
  bool paused_ = false;
  QString victory_;  // said after the finish line of its frame, or with the next frame
};

}  // namespace game
