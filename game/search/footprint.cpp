#include "game/search/footprint.h"

#include <algorithm>
#include <bit>

#include "game/core/numbers.h"

namespace game::search {

namespace {

constexpr std::size_t kWordBits = 64;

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
  for (int row = row0; row <= row1; ++row) {
    // The row's cells, a word at a time.
    std::size_t at = static_cast<std::size_t>(row) * static_cast<std::size_t>(cols_) + static_cast<std::size_t>(col0);
    const std::size_t end = at + static_cast<std::size_t>(col1 - col0) + 1;
    while (at < end) {
      const std::size_t offset = at % kWordBits;
      const std::size_t bits = std::min<std::size_t>(end - at, kWordBits - offset);
      const std::uint64_t mask = (bits == kWordBits ? ~std::uint64_t{0} : (std::uint64_t{1} << bits) - 1) << offset;
      std::atomic<std::uint64_t>& word = words_[at / kWordBits];
      // Most cells are noted already: a read is all they cost.
      if ((word.load(std::memory_order_relaxed) & mask) != mask) word.fetch_or(mask, std::memory_order_relaxed);
      at += bits;
    }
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
// most; a hydrant's drop never probes. So the rectangle from Int(x) - 1 to
// Int(x) + Ceil(width) + 1 (at least Int(x) + 2), and the same in rows,
// holds every cell its probes can read; it also holds the cells the exit
// distance is read at for the player (Round and the four neighbours). It
// changes only as the sprite enters another cell: a slot's kind, and so
// its size, stay until the level is placed again.
void FootprintRecorder::Note(const World& g, const Rules& rules) {
  if (into_ == nullptr || g.mapMaxCol + 1 != into_->cols() || g.mapMaxRow + 1 != into_->rows()) return;
  if (g.lastSprite + 1 != static_cast<int>(last_.size())) Watch(g, rules);
  for (Noted& was : last_) {
    if (was.slot < 0) continue;
    const Sprite& s = g.sprites[static_cast<std::size_t>(was.slot)];
    // Most sprites stay in their cell from frame to frame: four comparisons.
    if (s.x >= was.col && double(s.x) < double(was.col) + 1 && s.y >= was.row && double(s.y) < double(was.row) + 1)
      continue;
    if (!s.alive) continue;
    const int col = CellBelow(double(s.x));
    const int row = CellBelow(double(s.y));
    was.col = static_cast<float>(col);
    was.row = static_cast<float>(row);
    const int wide = std::max(1, -CellBelow(-double(s.width)));
    const int high = std::max(1, -CellBelow(-double(s.height)));
    into_->Mark(col - 1, row - 1, col + wide + 1, row + high + 1);
  }
}

void FootprintRecorder::Watch(const World& g, const Rules& rules) {
  last_.assign(static_cast<std::size_t>(g.lastSprite + 1), Noted{});
  for (int i = 0; i <= g.lastSprite; ++i)
    if (rules.DefOf(g.sprites[static_cast<std::size_t>(i)]).collides != 0) last_[static_cast<std::size_t>(i)].slot = i;
}

}  // namespace game::search
