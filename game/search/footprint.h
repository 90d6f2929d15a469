// The cells of a level that a report's frames came near: a change to any
// other cell cannot change what those frames did. Every game a report plays
// notes into one footprint, from whichever thread steps it.
#pragma once

#include <atomic>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "game/core/world.h"

namespace game::search {

class Footprint {
 public:
  Footprint(int cols, int rows);
  int cols() const { return cols_; }
  int rows() const { return rows_; }
  // Notes the cells of a rectangle, its corners included; the parts outside
  // the level are pinned to its edge.
  void Mark(int col0, int row0, int col1, int row1);
  bool Has(int col, int row) const;
  // Cells noted.
  std::int64_t Count() const;

 private:
  int cols_ = 0;
  int rows_ = 0;
  std::unique_ptr<std::atomic<std::uint64_t>[]> words_;
};

// What one game notes: each sprite's cell as last noted, so that a frame
// notes only the sprites that moved to other cells.
class FootprintRecorder {
 public:
  explicit FootprintRecorder(Footprint* into = nullptr) : into_(into) {}
  // The cells the next frame can read around the sprites of `g`: noted
  // where a game starts and after each frame it plays.
  void Note(const World& g, const Rules& rules);
  // Cells read outside frames.
  void Mark(int col0, int row0, int col1, int row1) {
    if (into_ != nullptr) into_->Mark(col0, row0, col1, row1);
  }

 private:
  // The cell a sprite was in when last noted (none at first: NaN), and its
  // slot, -1 for a kind that never probes.
  struct Noted {
    float col = std::numeric_limits<float>::quiet_NaN();
    float row = std::numeric_limits<float>::quiet_NaN();
    int slot = -1;
  };
  // Starts afresh with the sprites of `g`.
  void Watch(const World& g, const Rules& rules);

  Footprint* into_ = nullptr;
  std::vector<Noted> last_;  // one a slot
};

}  // namespace game::search
