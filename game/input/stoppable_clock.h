// The game's clock in the window: the seconds a source reports, less the time
// spent stopped. While stopped it reads the moment it stopped, so time stamps
// (invulnerability, shots, deaths) carry on where they were after a pause.
#pragma once

#include <functional>

namespace game {

class StoppableClock {
 public:
  // source: seconds from any fixed origin, never going back.
  explicit StoppableClock(std::function<double()> source);

  double Seconds() const;
  // The source's seconds since the start, stops ignored: for what moves while
  // the game is held.
  double Unstopped() const { return source_() - start_; }
  // Reads `seconds` now and goes on from there: a game handed over from a
  // virtual clock keeps its time stamps.
  void GoOnFrom(double seconds);
  void Stop();
  void Start();
  // From now on the clock runs at `rate` times its source's pace (1: its own;
  // 0.6 for a game at 60 %), going on from its reading.
  void SetRate(double rate);
  double Rate() const { return rate_; }
  bool Stopped() const { return stopped_; }

 private:
  std::function<double()> source_;
  double start_;          // the source's first reading
  double origin_;         // the source's reading when the clock read base_
  double base_ = 0;
  double rate_ = 1;
  double stoppedAt_ = 0;  // the reading while stopped
  bool stopped_ = false;
};

}  // namespace game
