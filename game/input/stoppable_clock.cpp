#include "game/input/stoppable_clock.h"

#include <utility>

namespace game {

StoppableClock::StoppableClock(std::function<double()> source) : source_(std::move(source)), start_(source_()), origin_(start_) {}

double StoppableClock::Seconds() const { return stopped_ ? stoppedAt_ : source_() - origin_; }

void StoppableClock::GoOnFrom(double seconds) {
  origin_ = source_() - seconds;
  stoppedAt_ = seconds;
}

void StoppableClock::Stop() {
  if (stopped_) return;
  stoppedAt_ = Seconds();
  stopped_ = true;
}

void StoppableClock::Start() {
  if (!stopped_) return;
  origin_ = source_() - stoppedAt_;
  stopped_ = false;
}

}  // namespace game
