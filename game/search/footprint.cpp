#include "game/search/footprint.h"

#include <algorithm>
#include <bit>

#include "game/core/numbers.h"

namespace game::search {

namespace {

constexpr int kWordBits = 64;

int Pinned(int v, int count) { return std::clamp(v, 0, count - 1); }

// The whole cell below v, pinned far outside any level so that it fits;
// std::floor is a library call on the processors we build for.
int CellBelow(double v) {
  constexpr double kFar = 1e6;
  if (!(v > -kFar)) return -static_cast<int>(kFar);
  if (!(v < kFar)) return static_cast<int>(kFar);
  return WholeBelow(v);
}

}  // namespace

Footprint::Footprint(int cols, int rows)
    : cols_(cols), rows_(rows),
      words_(std::make_unique<std::atomic<std::uint64_t>[]>(
          (static_cast<std::size_t>(cols) * static_cast<std::size_t>(rows) + kWordBits - 1) / kWordBits)) {}

void Footprint::Mark(int col0, int row0, int col1, int row1) {
  if (cols_ <= 0 || rows_ <= 0) return;
  col0 = Pinned(col0, cols_);
  col1 = Pinned(col1, cols_);
  row0 = Pinned(row0, rows_);
  row1 = Pinned(row1, rows_);
  for (int row = row0; row <= row1; ++row)
    for (int col = col0; col <= col1; ++col) {
      const auto at = static_cast<std::size_t>(row) * static_cast<std::size_t>(cols_) + static_cast<std::size_t>(col);
      const std::uint64_t bit = std::uint64_t{1} << (at % kWordBits);
      std::atomic<std::uint64_t>& word = words_[at / kWordBits];
      // Most cells are noted already: a read is all they cost.
      if ((word.load(std::memory_order_relaxed) & bit) == 0) word.fetch_or(bit, std::memory_order_relaxed);
    }
}

bool Footprint::Has(int col, int row) const {
  if (col < 0 || row < 0 || col >= cols_ || row >= rows_) return false;
  const auto at = static_cast<std::size_t>(row) * static_cast<std::size_t>(cols_) + static_cast<std::size_t>(col);
  return (words_[at / kWordBits].load(std::memory_order_relaxed) >> (at % kWordBits) & 1) != 0;
}

std::int64_t Footprint::Count() const {
  const std::size_t words = (static_cast<std::size_t>(cols_) * static_cast<std::size_t>(rows_) + kWordBits - 1) / kWordBits;
  std::int64_t count = 0;
  for (std::size_t i = 0; i < words; ++i) count += std::popcount(words_[i].load(std::memory_order_relaxed));
  return count;
}

// A frame reads the map only in physics, through the four probes of each
// sprite whose kind collides: columns Int(x), Int(x + width) and Round(x),
// rows Int(y), Int(y + height) and Round(y). Between the frame's start and
// physics only the keys and the behaviours run, and of these only a
// patroller stepping back off a ledge moves a sprite, by a quarter cell at
// most; a hydrant's drop never probes. So a sprite's rectangle from
// Int(x) - 1 to max(Int(x + width), Int(x) + 1) + 1, and the same in rows,
// holds every cell its probes can read; it also holds the cells the exit
// distance is read at for the player (Round and the four neighbours).
void FootprintRecorder::Note(const World& g, const Rules& rules) {
  if (into_ == nullptr || g.mapMaxCol + 1 != into_->cols() || g.mapMaxRow + 1 != into_->rows()) return;
  const int last = g.lastSprite;
  if (last_.size() < static_cast<std::size_t>(last + 1)) last_.resize(static_cast<std::size_t>(last + 1));
  for (int i = 0; i <= last; ++i) {
    const Sprite& s = g.sprites[static_cast<std::size_t>(i)];
    if (!s.alive || rules.DefOf(s).collides == 0) continue;
    Noted& was = last_[static_cast<std::size_t>(i)];
    if (s.x == was.x && s.y == was.y && s.width == was.width && s.height == was.height) continue;
    was.x = s.x;
    was.y = s.y;
    was.width = s.width;
    was.height = s.height;
    const int col = CellBelow(double(s.x));
    const int row = CellBelow(double(s.y));
    const Rect rect{col - 1, row - 1, std::max(CellBelow(double(s.x) + double(s.width)), col + 1) + 1,
                    std::max(CellBelow(double(s.y) + double(s.height)), row + 1) + 1};
    if (rect == was.rect) continue;
    was.rect = rect;
    into_->Mark(rect.col0, rect.row0, rect.col1, rect.row1);
  }
}

}  // namespace game::search
