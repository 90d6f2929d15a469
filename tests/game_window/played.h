// A game window played frame by frame on the test's own clock, and the small
// level most of its tests walk.
#pragma once

#include <QByteArray>
#include <memory>
#include <string>
#include <vector>

#include "game/app/game_menu.h"
#include "level/level_string.h"
#include "game_under_test.h"

namespace game_test {

// A floor across 30 columns: held right, the player walks out in about 3 s
// of frames. Without the floor, he falls out. Longer, and with a block every
// third column in the top row, it shows the camera move.
inline QByteArray Field(bool floor = true, std::size_t columns = 30, bool blocks = false) {
  std::vector<std::uint8_t> cells(columns * 5, level::kEmptyCell);
  for (std::size_t col = 0; col < columns; ++col) {
    if (floor) cells[4 * columns + col] = 3;
    if (blocks && col % 3 == 0) cells[col] = 1;
  }
  const std::vector<level::EditorSprite> sprites = {{true, game::kStartCol, game::kStartRow, game::kPlayer}};
  const level::Result<std::string> text = level::MakeString({int(columns) - 1, 4, cells, sprites});
  return text.ok() ? QByteArray::fromStdString(text.value()) : QByteArray();
}

inline constexpr double kStep = 1.0 / 32;

// A window on `commandLine` whose frames the test runs on its own clock, one
// step of kStep a frame.
struct Played {
  explicit Played(const std::string& commandLine) : window(Place().Make(commandLine)), probe(*window) {
    probe.menu().pauseWhenInactive->trigger();
    probe.UseClockSource([this] { return seconds; });
    probe.RunFrames(0);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      probe.RunFrames(1);
      seconds += kStep;
    }
  }
  // Frames until the level changes or the limit.
  void UntilLevelChanges(int limit = 2000) {
    const int level = probe.world().currentLevel;
    for (int i = 0; i < limit && probe.world().currentLevel == level; ++i) Frames(1);
  }
  double seconds = 0;
  std::unique_ptr<game::GameWindow> window;
  game::GameWindowProbe probe;
};

}  // namespace game_test
