// lxt run --png: each frame's view, drawn by the game's own drawing when the
// frame has moved (after movement, before the checks), written as
// DIR/frame-NNNNN.png.
#pragma once

#include <QDir>
#include <QImage>
#include <cstdint>
#include <memory>

#include "base/result.h"
#include "game/core/world.h"
#include "game/view/frame_image.h"
#include "game/view/render.h"

namespace lxt {

class FramePictures {
 public:
  // folder must exist.
  explicit FramePictures(const QDir& folder);

  // Draws frame `frame` of w and writes it, or says why it could not.
  level::Result<> Save(const game::World& w, const game::Rules& r, std::int64_t frame);

 private:
  std::unique_ptr<game::Frame> frame_;
  QImage image_;  // over frame_

  QDir folder_;
};

}  // namespace lxt
