// Filing sprites by cell and finding those near one. Why the answer is exact:
// a cell index is a non-decreasing function of the coordinate, so two edges
// in order stay in order as cells, and a sprite filed at (column, row) spans
// at most reachX columns and reachY rows beyond it, where it stands and where
// it would land alike. The contact test lets a NaN coordinate through, so NaN
// maps to the cell that lets it through too.
#include "game/core/contact_grid.h"

#include <algorithm>
#include <cstdint>
#include <cstddef>

namespace game {

namespace {

// The cell along one axis of `count` cells holding coordinate v: cell 1 is the
// level's first column or row; the first and last cells take everything
// further out.
int CellOf(float v, int count, int ifNaN) {
  const float end = static_cast<float>(count - 2);
  if (v >= 0 && v < end) return static_cast<int>(v) + 1;  // Int(v) + 1: v is not negative here
  if (v < 0) return 0;
  if (v >= end) return count - 1;
  return ifNaN;  // NaN, which fails every comparison
}

int NearCell(float v, int count) { return CellOf(v, count, 0); }
int FarCell(float v, int count) { return CellOf(v, count, count - 1); }

std::size_t Size(int n) { return static_cast<std::size_t>(n); }

// Cells of the level a pair of sprites pays for, beyond which one cell holds them all.
constexpr std::int64_t kCellsPerPair = 8;

// Whether touching b after a changes nothing: of one kind, at one place, and
// not an extra life, which is taken once per touch. A block sets the side
// again, and a hurt cannot land twice in a frame: the first one protects.
bool Repeats(const Rules& r, const Sprite& a, const Sprite& b) {
  return a.def == b.def && r.DefOf(a).behaviour != kExtraLife && a.x == b.x && a.y == b.y && a.width == b.width &&
         a.height == b.height;
}

// The grid's columns and rows for a level: one more beyond each edge.
int GridCols(const World& w) { return w.mapMaxCol + 3; }
int GridRows(const World& w) { return w.mapMaxRow + 3; }

// Works out where sprite i is filed, into its place and its filed rectangle.
void Place(const Sprite& o, int i, ContactGrid& grid) {
  const Box box = BoxOf(o);
  const float landed = LandedY(o);
  const int col = NearCell(box.x, grid.cols);
  // A row above the higher of where it is and where it would land, so that
  // a sprite reaching another's bottom row is filed above that row.
  const int row = std::max(std::min(NearCell(box.y, grid.rows), NearCell(landed, grid.rows)) - 1, 0);
  const int lastRow = std::max(FarCell(box.farY, grid.rows), FarCell(FarEdge(landed, o.height), grid.rows));
  grid.places[Size(i)] = {o.x, o.y, o.width, o.height, row * grid.cols + col, FarCell(box.farX, grid.cols) - col,
                          lastRow - row, true};
  grid.filed[Size(i)] = {box, CentreOf(o), i};
}

// Whether the sprite's rectangle is, to the bit, the one its place was worked out from.
bool StaysPut(const ContactGrid::Place& p, const Sprite& o) {
  return p.known && SameBits(p.x, o.x) && SameBits(p.y, o.y) && SameBits(p.width, o.width) &&
         SameBits(p.height, o.height);
}

}  // namespace

ContactGrid& ThreadContactGrid() {
  thread_local ContactGrid grid;
  return grid;
}

bool WorthFiling(const World& w) {
  // Emptying only the cells filled keeps a frame's cost off the cells: what
  // is left is the grid's memory, and a query reading about nine cells where
  // one cell makes it test every sprite.
  // 64 bits: a long has 32 in the browser build.
  const std::int64_t sprites = w.lastSprite + 1;
  return sprites * sprites * kCellsPerPair >= static_cast<std::int64_t>(GridCols(w)) * GridRows(w);
}

void FileSprites(const World& w, const Rules& r, ContactGrid& grid) {
  // Where filing by cell does not pay, one cell holds every sprite: each is
  // still tested against all, from rectangles worked out once.
  const bool byCell = WorthFiling(w);
  for (const int c : grid.filled) grid.first[Size(c)] = -1;
  grid.filled.clear();
  grid.skipRepeats = true;
  const int cols = byCell ? GridCols(w) : 1;
  const int rows = byCell ? GridRows(w) : 1;
  if (cols != grid.cols || rows != grid.rows) {
    for (ContactGrid::Place& p : grid.places) p.known = false;
    grid.cols = cols;
    grid.rows = rows;
  }
  grid.reachX = grid.reachY = 0;
  const int count = w.lastSprite + 1;
  if (grid.first.size() < Size(grid.cols * grid.rows)) {
    grid.first.resize(Size(grid.cols * grid.rows), -1);
  }
  grid.filled.reserve(Size(count));
  grid.cellOf.resize(Size(count));
  grid.filed.resize(Size(count));
  grid.places.resize(Size(count), ContactGrid::Place{});
  grid.near.resize(Size(count));
  grid.merged.resize(2 * Size(count));
  grid.runs.resize(Size(count) + 1);
  int placed = -1;  // the slot placed last
  for (int i = 0; i < count; ++i) {
    const Sprite& o = w.sprites[Size(i)];
    grid.cellOf[Size(i)] = -1;
    if (!Touchable(r, o)) continue;
    if (!StaysPut(grid.places[Size(i)], o)) {
      // Sprites that move together, as a volley of drops does, are placed alike.
      if (placed >= 0 && StaysPut(grid.places[Size(placed)], o)) {
        grid.places[Size(i)] = grid.places[Size(placed)];
        grid.filed[Size(i)] = {grid.filed[Size(placed)].box, grid.filed[Size(placed)].centre, i};
      } else {
        Place(o, i, grid);
      }
      placed = i;
    }
    const ContactGrid::Place& p = grid.places[Size(i)];
    grid.reachX = std::max(grid.reachX, p.spanX);
    grid.reachY = std::max(grid.reachY, p.spanY);
    grid.cellOf[Size(i)] = p.cell;
  }
  // Chained from the last slot back, so that each chain runs in ascending slots.
  for (int i = count - 1; i >= 0; --i) {
    const int c = grid.cellOf[Size(i)];
    if (c < 0) continue;
    int& head = grid.first[Size(c)];
    ContactGrid::Filed& filed = grid.filed[Size(i)];
    if (head < 0) grid.filled.push_back(c);
    const bool repeated = head >= 0 && Repeats(r, w.sprites[Size(i)], w.sprites[Size(head)]);
    filed.next = head;
    filed.afterRepeats = repeated ? grid.filed[Size(head)].afterRepeats : head;
    filed.tail = repeated ? grid.filed[Size(head)].tail : i;
    filed.landed = false;
    filed.firstLanded = -1;
    grid.filed[Size(filed.tail)].firstUnlanded = i;
    head = i;
  }
}

NearbyQuery QueryNearby(const World& w, const ContactGrid& grid, int self) {
  NearbyQuery q;
  q.box = BoxOf(w.sprites[Size(self)]);
  q.self = self;
  q.col0 = std::max(NearCell(q.box.x, grid.cols) - grid.reachX, 0);
  q.col1 = FarCell(q.box.farX, grid.cols);
  q.row0 = std::max(NearCell(q.box.y, grid.rows) - grid.reachY, 0);
  q.row1 = std::max(FarCell(q.box.farY, grid.rows) - 1, 0);  // nothing filed in its bottom row reaches it
  return q;
}

std::span<const int> SortedOverlapping(ContactGrid& grid, const NearbyQuery& q) {
  int* const first = grid.near.data();
  int* next = first;  // every sprite is filed once, so at most all of them
  int* const runs = grid.runs.data();
  int* nextRun = runs;
  ForEachOverlapping(grid, q, [first, &next, &nextRun](const ContactGrid::Filed& o) {
    if (next != first && next[-1] > o.slot) *nextRun++ = static_cast<int>(next - first);
    *next++ = o.slot;
  });
  *nextRun = static_cast<int>(next - first);
  // Each run after the first is merged with what the runs before it gave,
  // into each half of `merged` in turn.
  const int* sorted = first;
  int* room = grid.merged.data();
  int* other = room + grid.near.size();
  for (const int* run = runs; run != nextRun; ++run) {
    std::merge(sorted, sorted + run[0], first + run[0], first + run[1], room);
    sorted = room;
    std::swap(room, other);
  }
  return {sorted, static_cast<std::size_t>(next - first)};
}

int RunMember(const ContactGrid& grid, int tail, int from, int self, bool landed) {
  for (int k = from; k >= 0 && grid.filed[Size(k)].tail == tail; k = grid.filed[Size(k)].next)
    if (k != self && grid.filed[Size(k)].landed == landed) return k;
  return -1;
}

void NoteLanded(ContactGrid& grid, const Sprite& s, int slot) {
  if (grid.cellOf[Size(slot)] < 0) return;
  grid.places[Size(slot)].known = false;
  ContactGrid::Filed& filed = grid.filed[Size(slot)];
  filed.box = BoxOf(s);
  filed.centre = CentreOf(s);
  if (filed.landed) return;
  filed.landed = true;
  ContactGrid::Filed& tail = grid.filed[Size(filed.tail)];
  if (tail.firstLanded < 0 || slot < tail.firstLanded) tail.firstLanded = slot;
  if (tail.firstUnlanded == slot) tail.firstUnlanded = RunMember(grid, filed.tail, slot, slot, false);
}

}  // namespace game
