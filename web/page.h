// What the shipped page and the test page share: the game, its frames and
// the picture handed to the canvas. Each page brings its own Begin: the
// shipped one runs the frames on the page's clock and keys (live.cpp), the
// test page those of a key script on a virtual clock.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/core/game.h"
#include "game/view/render.h"

namespace web {

struct Page {
  game::Rules rules = game::MakeRules();
  game::World world;
  game::Frame frame;
  std::array<std::uint8_t, sizeof(game::Frame::pixels)> rgba;  // what the canvas takes
  std::vector<game::MenuCommand> menu;                          // given since the last frame
  bool soundOn = true;
};

Page& ThePage();
// The text the page handed over last (web_text).
std::string& HandedText();

// One frame of the game as the desktop window runs it: the movement, the
// picture, then the checks.
game::FrameResult RunOne(float reading, game::Keys keys);
// The frame on the canvas.
void Present();
// The frames begin: the game is ready on the built-in levels or the level given.
void Begin();

}  // namespace web
