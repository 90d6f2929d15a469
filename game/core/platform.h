// What the core needs from the program around it. The window implements it
// with the real clock, keys, event pump, pause and drawing; lxt and the tests
// with a virtual clock, scripted keys and no drawing.
#pragma once

namespace game {

struct State;

// The arrow keys as one poll reports them: pressed when held now or gone
// down since the previous poll.
struct Keys {
  bool left = false;
  bool up = false;
  bool right = false;
  bool down = false;
};

class Platform {
 public:
  virtual ~Platform() = default;

  // Seconds since the program started, single precision; never goes back.
  virtual float Clock() = 0;
  // One poll of Left, Up, Right and Down.
  virtual Keys PollKeys() = 0;
  // Runs the pending window events; menu commands change the state here.
  virtual void ProcessEvents(State& state) = 0;
  virtual void Pause(int ms) = 0;

  // Composes the frame into the view (camera, tiles, sprites, lives row, pane).
  virtual void DrawFrame(const State& state) = 0;
  // Shows the view composed by DrawFrame on the screen.
  virtual void ShowFrame() = 0;
  // The message pane: cleared, or given the Game Over or the victory text.
  virtual void ClearPane() = 0;
  virtual void DrawGameOver() = 0;
  virtual void DrawVictory() = 0;
};

}  // namespace game
