/*
 * Reads base plus the source's time since origin, scaled by the rate, or a frozen value while
 * stopped; Start and SetRate rebase so the reading never jumps.
 */
#include "game/input/stoppable_clock.h"

#include <utility>

namespace game {

StoppableClock::StoppableClock(std::function<double()> source) : source_(std::move(source)), start_(source_()), origin_(start_) {}

double StoppableClock::Seconds() const { return stopped_ ? stoppedAt_ : base_ + (source_() - origin_) * rate_; }

void StoppableClock::GoOnFrom(double seconds) {
  origin_ = source_();
  base_ = seconds;
  stoppedAt_ = seconds;
}

void StoppableClock::Stop() {
  if (stopped_) return;
  stoppedAt_ = Seconds();
  stopped_ = true;
}

void StoppableClock::Start() {
  if (!stopped_) return;
  GoOnFrom(stoppedAt_);
  stopped_ = false;
}

// Rebasing first keeps the time already run at the old rate: reading 10 at rate 1, then
// SetRate(0.5), two source seconds later reads 11.
void StoppableClock::SetRate(double rate) {
  GoOnFrom(Seconds());
  rate_ = rate;
}

}  // namespace game
