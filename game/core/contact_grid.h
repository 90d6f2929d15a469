// The sprites that can be touched, filed each frame by the cell of the level
// they are in, so that a sprite is tested only against those near it. The
// grid yields exactly the touching sprites the test against every sprite
// yields, in ascending slot order, so contacts happen in the same order.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "game/core/numbers.h"
#include "game/core/world.h"

namespace game {

// A far edge as the contact test compares it: rounded to single precision,
// so rectangles that share an edge overlap.
inline float FarEdge(float near, float size) { return Single(double(near) + double(size)); }

struct Box {
  float x, farX, y, farY;
};

inline Box BoxOf(const Sprite& s) { return {s.x, FarEdge(s.x, s.width), s.y, FarEdge(s.y, s.height)}; }

// Where landing puts a sprite: its bottom on the grid line above it. The only
// move a sprite makes during physics.
inline float LandedY(const Sprite& s) { return Single(Int(double(s.y) + double(s.height)) - double(s.height)); }

// A sprite's middle, which decides the side a blocking sprite touches it on.
struct Centre {
  float x, y;
};

inline Centre CentreOf(const Sprite& s) {
  return {Single(double(s.x) + double(s.width) / 2), Single(double(s.y) + double(s.height) / 2)};
}

inline bool Overlaps(const Box& a, const Box& b) {
  return !(b.x > a.farX || a.x > b.farX || b.y > a.farY || a.y > b.farY);
}

// Whether a sprite can be touched at all this frame.
inline bool Touchable(const Rules& r, const Sprite& o) {
  return o.deathStage == kNormal && r.DefOf(o).touchFlags != 0 && o.alive;
}

// Scratch derived from the sprites at the start of a frame's physics and
// reused frame after frame: buffers only grow, so a frame allocates nothing
// once they have reached the size of the world. Not part of any state.
// Filing costs a pass over the sprites, never one over the cells: a cell
// holds a chain of its sprites, and only the cells filled last time are
// emptied.
struct ContactGrid {
  int cols = 0;    // a column per level column, one more beyond each edge
  int rows = 0;
  int reachX = 0;  // the most columns a filed sprite spans right of the one it is filed in
  int reachY = 0;  // the most rows it spans below its row, where it is or where it would land
  struct Filed {
    Box box;  // both kept equal to the sprite's own
    Centre centre;
    int slot;
    int next = -1;          // the next slot filed in the same cell, -1 after the last
    int afterRepeats = -1;  // next, or the first after a run of repeats of this one
    int tail = -1;          // the last slot of its run of repeats, which keeps the run's members below
    bool landed = false;    // moved by landing since filing
    int firstLanded = -1;   // at a run's tail: its lowest landed slot, and its lowest other
    int firstUnlanded = -1;
  };
  // A repeat is a sprite of the same kind at the same place as the one before
  // it in its cell, where touching it again changes nothing: a stack of them
  // counts once. Landing moves a repeat, but all of a run to one place, as
  // the landed place follows from the filed one: a run is then two places,
  // met through its lowest landed slot and its lowest other.
  bool skipRepeats = false;
  std::vector<int> first;    // per cell: its lowest filed slot, -1 when empty
  std::vector<int> filled;   // the cells that hold a sprite, to empty them again
  std::vector<Filed> filed;  // per slot, meaningful where the slot is filed
  // Per slot, where its rectangle was filed last: most sprites stay put from
  // one frame to the next, and then box, centre and cell are kept as they are.
  struct Place {
    float x, y, width, height;
    int cell;
    int spanX, spanY;  // the columns and rows it reaches beyond its cell
    bool known;        // false until filed, and after landing moved its box
  };
  std::vector<Place> places;
  std::vector<int> cellOf;   // per slot: the cell it is filed in, -1 when not filed
  std::vector<int> near;     // one query's answer, as slots
  std::vector<int> merged;   // two halves to merge its ascending runs in
  std::vector<int> runs;     // where each of those runs after the first starts in `near`, then its end
};

// The grid of this thread, shared by every state it runs: scratch, never copied.
ContactGrid& ThreadContactGrid();

// Whether filing by the level's cells pays: the grid's memory grows with
// them, and a few sprites are quicker to test pair by pair.
bool WorthFiling(const World& w);

// Files every touchable sprite of g by its cell, or all in one cell when
// filing by cell does not pay.
void FileSprites(const World& w, const Rules& r, ContactGrid& grid);

// The cells around one sprite that hold every sprite it can overlap.
struct NearbyQuery {
  Box box;  // of the sprite asking
  int self;
  int col0, col1, row0, row1;
};

NearbyQuery QueryNearby(const World& w, const ContactGrid& grid, int self);

// Calls f(filed) for each filed sprite in the query's cells, other than the
// asker, that overlaps it: cell by cell, row by row.
// The lowest member of the run ending at `tail`, from slot `from` on, other
// than `self`, landed or not as asked; -1 when none.
int RunMember(const ContactGrid& grid, int tail, int from, int self, bool landed);

// Calls f(filed) for each filed sprite in the query's cells, other than the
// asker, that overlaps it: cell by cell, row by row.
template <class F>
void ForEachOverlapping(const ContactGrid& grid, const NearbyQuery& q, F&& f) {
  const auto meet = [&](int slot) {
    if (slot < 0) return;
    const ContactGrid::Filed& o = grid.filed[static_cast<std::size_t>(slot)];
    if (Overlaps(q.box, o.box)) f(o);
  };
  for (int row = q.row0; row <= q.row1; ++row) {
    for (int c = row * grid.cols + q.col0; c <= row * grid.cols + q.col1; ++c) {
      for (int k = grid.first[static_cast<std::size_t>(c)]; k >= 0;) {
        const ContactGrid::Filed& o = grid.filed[static_cast<std::size_t>(k)];
        if (!grid.skipRepeats || o.afterRepeats == o.next) {
          if (o.slot != q.self) meet(k);
          k = o.next;
          continue;
        }
        const ContactGrid::Filed& tail = grid.filed[static_cast<std::size_t>(o.tail)];
        int landed = tail.firstLanded;
        int unlanded = tail.firstUnlanded;
        if (landed == q.self) landed = RunMember(grid, o.tail, landed, q.self, true);
        if (unlanded == q.self) unlanded = RunMember(grid, o.tail, unlanded, q.self, false);
        meet(landed >= 0 && (unlanded < 0 || landed < unlanded) ? landed : unlanded);
        if (landed >= 0 && unlanded >= 0) meet(landed < unlanded ? unlanded : landed);
        k = o.afterRepeats;
      }
    }
  }
}

// The slots of the sprites ForEachOverlapping gives, in ascending order.
// Cells are chained in ascending slots, so they come as a few ascending runs,
// mostly one, merged in turn.
std::span<const int> SortedOverlapping(ContactGrid& grid, const NearbyQuery& q);

// Calls touch(filed) for each touchable sprite other than `self` that
// overlaps it now, in ascending slots.
template <class Touch>
void ForEachNearby(const World& w, ContactGrid& grid, int self, Touch&& touch) {
  for (const int slot : SortedOverlapping(grid, QueryNearby(w, grid, self)))
    touch(grid.filed[static_cast<std::size_t>(slot)]);
}

// Called when a sprite has landed since filing: its filed rectangle follows.
// It stays in its cell, filed for both places. Sprites land in ascending
// slots, so the members of its run above it have not landed yet.
void NoteLanded(ContactGrid& grid, const Sprite& s, int slot);

}  // namespace game
