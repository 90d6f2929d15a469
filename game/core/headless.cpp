#include "game/core/headless.h"

#include <utility>

#include "game/core/game.h"
#include "game/core/numbers.h"

namespace game {

HeadlessPlatform::HeadlessPlatform(double clock, double step, KeyScript script)
    : t_(clock), step_(step), script_(std::move(script)) {
  if (!script_.runs.empty()) runEnd_ = script_.runs.front().frames;
}

float HeadlessPlatform::Clock() { return Single(t_); }

Keys HeadlessPlatform::PollKeys() {
  while (run_ < script_.runs.size() && frame_ >= runEnd_) {
    ++run_;
    if (run_ < script_.runs.size()) runEnd_ += script_.runs[run_].frames;
  }
  return run_ < script_.runs.size() ? script_.runs[run_].keys : Keys{};
}

void HeadlessPlatform::ProcessEvents(State& state) {
  for (; nextMenu_ < script_.menu.size() && script_.menu[nextMenu_].frame <= frame_; ++nextMenu_) {
    const MenuCommand& command = script_.menu[nextMenu_];
    if (command.kind == MenuCommand::kInfiniteLives) {
      InfiniteLivesCommand(state);
      continue;
    }
    const level::Result<> loaded = LoadLevelCommand(state, command.path);
    if (!loaded.ok() && onLoadFailure) onLoadFailure(loaded.reason());
  }
}

void HeadlessPlatform::Pause(int) {
  t_ += step_;
  ++frame_;
}

}  // namespace game
