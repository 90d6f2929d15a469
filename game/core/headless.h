// The platform without a window: a virtual clock, keys from a key script, the
// script's menu commands as the pending events, and no drawing. lxt run and
// the tests drive the game's own loop with it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game/core/key_script.h"
#include "game/core/platform.h"

namespace game {

class HeadlessPlatform : public Platform {
 public:
  // Where the platform stands: the virtual clock, the frame and the script's
  // place in it, and the keys held past the script's end. A copy of the
  // game's state carries it, so that a search can go back to any frame.
  struct Cursor {
    double t = 0;
    std::int64_t frame = 0;      // the frame now running, counted from 0
    std::size_t run = 0;         // the key run of the current frame, or past the end
    std::int64_t runEnd = 0;     // first frame after that run
    std::size_t nextMenu = 0;    // first menu command not yet run
    Keys held;                   // polled once the script has ended
  };

  // The clock starts at `clock` seconds and grows by `step` in each pause.
  HeadlessPlatform(double clock, double step, KeyScript script);

  float Clock() override;
  Keys PollKeys() override;
  void ProcessEvents(State& state) override;
  void Pause(int ms) override;
  void DrawFrame(const State&) override {}
  void ShowFrame() override {}
  void ClearPane() override {}
  void DrawGameOver() override {}
  void DrawVictory() override {}

  // The frame now running, counted from 0; a frame ends with its pause.
  std::int64_t Frame() const { return at_.frame; }
  // Keys for the frames after the script, one frame at a time: a search
  // holds its choice before each frame it runs.
  void Hold(Keys keys) { at_.held = keys; }
  const Cursor& At() const { return at_; }
  void Seek(const Cursor& at) { at_ = at; }
  // Told why a scripted Load Level changed nothing.
  std::function<void(const std::string&)> onLoadFailure;

 private:
  double step_;
  KeyScript script_;
  Cursor at_;
};

}  // namespace game
