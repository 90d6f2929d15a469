// Game > Timer Server...: whether the game drives a timer server, and where.
#pragma once

#include <optional>

#include "game/app/timer_link.h"

class QWidget;

namespace game {

// The server as the player set it; none when cancelled.
std::optional<TimerServer> AskTimerServer(QWidget* owner, const TimerServer& now);

}  // namespace game
