// The view's rows as the screen holds them, so that a new frame is shown
// again only where it differs. A plain sky, or a wall the camera slides
// along, leaves many rows as they were, and each row left alone spares the
// window zoom x zoom times its pixels to widen and copy to the screen.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <span>

#include "game/view/frame.h"

namespace game {

class ShownRows {
 public:
  ShownRows();

  // `view`: the frame's pixels, row after row. Calls `run(top, count)` for
  // each run of rows that differ from those shown, or are not known.
  template <class Run>
  void ForChanged(std::span<const Pixel> view, Run&& run) const {
    int top = -1;
    for (int row = 0; row <= kViewHeight; ++row) {
      const bool changed = row < kViewHeight && Changed(view, row);
      if (changed && top < 0) top = row;
      if (!changed && top >= 0) {
        run(top, row - top);
        top = -1;
      }
    }
  }
  // Row `row` of `view` is now on the screen whole.
  void Shown(std::span<const Pixel> view, int row);
  // Row `row` was repainted in part: what the screen holds there is not known.
  void Forget(int row) { known_[static_cast<std::size_t>(row)] = false; }
  void ForgetAll() { known_.fill(false); }

 private:
  bool Changed(std::span<const Pixel> view, int row) const;
  std::unique_ptr<Frame> rows_;  // valid where known_ says so
  std::array<bool, kViewHeight> known_{};
};

}  // namespace game
