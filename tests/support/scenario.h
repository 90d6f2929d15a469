// Scenario helpers: the game's own loop on the headless platform, started on
// a small level drawn as text, keys scripted frame by frame.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "game/core/game.h"
#include "game/core/headless.h"

namespace game::testing {

// The headless platform with the message pane's texts counted.
class CountingPlatform : public HeadlessPlatform {
 public:
  using HeadlessPlatform::HeadlessPlatform;
  void ClearPane() override { ++paneClears; }
  void DrawGameOver() override { ++gameOverTexts; }
  void DrawVictory() override { ++victoryTexts; }

  int paneClears = 0;
  int gameOverTexts = 0;
  int victoryTexts = 0;
};

struct Placed {
  int def;
  int x;
  int y;
};

// A level string from rows of cells ('.' empty, '0' to '7' tile values) and
// sprite records, written by the editor's writer. The player starts at (3, 3).
std::string Map(const std::vector<std::string>& rows, const std::vector<Placed>& sprites = {});

// Rows of one cell character each, top to bottom: {number of rows, cell}.
std::vector<std::string> Bands(int width, std::initializer_list<std::pair<int, char>> bands);

KeyScript Script(std::string_view text);

// A clock of 1024 s and a step of 1/32 s keep the sums exact unless a test
// asks for other values.
inline constexpr double kClock = 1024;
inline constexpr double kStep = 1.0 / 32;

struct Game {
  explicit Game(std::string_view keys = "", double clock = kClock, double step = kStep);
  Game(const Game&) = delete;  // the state points at the platform
  Game& operator=(const Game&) = delete;

  // Starts the loop with `level` as the custom level, as the command line does.
  void StartCustom(const std::string& level);
  // Starts the loop on built-in level n (4: the victory level).
  void StartBuiltin(int n);
  void Run(int frames);

  Sprite& At(int slot) { return g.Sprites[slot]; }
  Sprite& Player() { return g.Sprites[0]; }

  State g;
  CountingPlatform platform;
};

}  // namespace game::testing
