// lxt run --png: the headless platform with the game's own drawing, writing
// each frame's view as DIR/frame-NNNNN.png when the drawing step has
// composed it (after movement, before the checks).
#pragma once

#include <QDir>

#include "game/core/headless.h"
#include "game/view/render.h"

namespace lxt {

class FramePictures : public game::HeadlessPlatform {
 public:
  // folder must exist.
  FramePictures(double clock, double step, game::KeyScript script, const QDir& folder);

  void DrawFrame(const game::State& state) override;
  void ClearPane() override;
  void DrawGameOver() override;
  void DrawVictory() override;

  // The first picture that could not be written, or empty.
  const QString& failure() const { return failure_; }

 private:
  game::Screen screen_;
  QDir folder_;
  QString failure_;
};

}  // namespace lxt
