#include "game/core/headless.h"

#include <utility>

#include "game/core/game.h"
#include "game/core/numbers.h"

namespace game {

HeadlessPlatform::HeadlessPlatform(double clock, double step, KeyScript script)
    : step_(step), script_(std::move(script)) {
  at_.t = clock;
  if (!script_.runs.empty()) at_.runEnd = script_.runs.front().frames;
}

float HeadlessPlatform::Clock() { return Single(at_.t); }

Keys HeadlessPlatform::PollKeys() {
  while (at_.run < script_.runs.size() && at_.frame >= at_.runEnd) {
    ++at_.run;
    if (at_.run < script_.runs.size()) at_.runEnd += script_.runs[at_.run].frames;
  }
  return at_.run < script_.runs.size() ? script_.runs[at_.run].keys : at_.held;
}

void HeadlessPlatform::ProcessEvents(State& state) {
  for (; at_.nextMenu < script_.menu.size() && script_.menu[at_.nextMenu].frame <= at_.frame; ++at_.nextMenu) {
    const MenuCommand& command = script_.menu[at_.nextMenu];
    if (command.kind == MenuCommand::kInfiniteLives) {
      InfiniteLivesCommand(state);
      continue;
    }
    const level::Result<> loaded = LoadLevelCommand(state, command.path);
    if (!loaded.ok() && onLoadFailure) onLoadFailure(loaded.reason());
  }
}

void HeadlessPlatform::Pause(int) {
  at_.t += step_;
  ++at_.frame;
}

}  // namespace game
