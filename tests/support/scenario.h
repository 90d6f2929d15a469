// Scenario helpers: the game's own frames on a virtual clock, started on a
// small level drawn as text, keys scripted frame by frame.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "game/core/game.h"
#include "game/core/headless.h"
#include "game/files/level_files.h"

namespace game::testing {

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
  explicit Game(std::string_view keys = "", double start = kClock, double step = kStep);

  // Starts with `level` as the custom level, as the command line does. The
  // world's routines, called alone, read the clock's first reading.
  void StartCustom(const std::string& level);
  // Starts on built-in level n (4: the victory level).
  void StartBuiltin(int n);
  // Runs frames with the script's keys and menu entries; `menu` joins the
  // first frame's commands.
  void Run(int frames, std::vector<MenuCommand> menu = {});

  // The clock's pause alone, for routines called without a frame: they
  // read the clock as the frame's reading in the world's loop.
  void Tick() {
    clock.Pause();
    g.loop.now = clock.Reading();
  }

  // Keys for the frames after the script.
  void Hold(Keys keys) { script.Hold(keys); }

  Sprite& At(int slot) { return g.sprites[slot]; }
  Sprite& Player() { return g.sprites[0]; }

  Rules rules;
  World g;
  VirtualClock clock;
  ScriptPlayer script;
  FrameEvents events;  // the last frame's
  int pauseMs = 0;     // the pause the last frame asked for
  std::vector<std::string> loadFailures;  // why a script's !load changed nothing
  // How often the frames changed the pane to each content.
  int paneClears = 0;
  int gameOverTexts = 0;
  int victoryTexts = 0;
};

}  // namespace game::testing
