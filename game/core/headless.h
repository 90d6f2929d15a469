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
  std::int64_t Frame() const { return frame_; }
  // Told why a scripted Load Level changed nothing.
  std::function<void(const std::string&)> onLoadFailure;

 private:
  double t_;
  double step_;
  KeyScript script_;
  std::int64_t frame_ = 0;
  std::size_t run_ = 0;        // the key run of the current frame, or past the end
  std::int64_t runEnd_ = 0;    // first frame after that run
  std::size_t nextMenu_ = 0;   // first menu command not yet run
};

}  // namespace game
