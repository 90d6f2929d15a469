// Contacts with cells and sprites, gravity, the fall cap and blocking. There
// is no resolution of overlaps beyond setting a landing sprite on the grid line.
#include <array>
#include <cstdint>

#include "game/core/contact_grid.h"
#include "game/core/game.h"
#include "game/core/numbers.h"
#include "level/level_string.h"

namespace game {

namespace {

bool Has(std::uint8_t flags, std::uint8_t bit) { return (flags & bit) != 0; }

// Whether touching cell (col, row) stops s, and how; a spring launches it.
// Always inlined: four probes of every colliding sprite run it each frame.
[[gnu::always_inline]] inline void TouchCell(World& w, const Rules& r, Sprite& s, int col, int row) {
  if (col < 0 || row < 0) return;
  if (col > w.mapMaxCol || row > w.mapMaxRow) return;
  const std::uint8_t cell = w.Cell(col, row);
  if (cell == level::kEmptyCell) return;
  const std::uint8_t flags = r.tileDefs[cell].flags;
  if (!Has(flags, kSolid)) return;
  const double dy = row - double(s.y);
  const double dx = col - double(s.x);
  if (Single(std::fabs(dy)) > Single(std::fabs(dx))) {
    s.contacts |= Single(dy) > 0 ? kContactBelow : kContactAbove;
    if (Has(flags, kSpringy)) {
      // A launch touches the spring for a few frames more; rising faster
      // than a jump means it is the same launch.
      if (double(s.vy) > -double(kJumpSpeed)) w.loop.events.Add(Event::kSpring);
      // Met from above or from below alike; clearing "above" lets the sprite rise.
      s.vy = Single(-2.0 * double(kJumpSpeed));
      s.contacts &= static_cast<std::uint8_t>(~kContactAbove);
    }
  } else {
    s.contacts |= Single(dx) > 0 ? kContactRight : kContactLeft;
  }
}

// The four cell probes of a sprite, when its type collides at all.
bool CheckTileProbes(World& w, const Rules& r, Sprite& s) {
  if (r.DefOf(s).collides == 0) return false;
  const double x = s.x;
  const double y = s.y;
  const std::int16_t row = ProbeRound(y);
  const std::int16_t col = ProbeRound(x);
  TouchCell(w, r, s, ProbeInt(x + double(s.width)), row);   // right
  TouchCell(w, r, s, ProbeInt(x), row);                      // left
  TouchCell(w, r, s, col, ProbeInt(y + double(s.height)));  // bottom
  TouchCell(w, r, s, col, ProbeInt(y));                      // top
  return true;
}

// What touching o does to s; sc and oc are their middles, and the side o
// blocks s on goes into `contacts`, s's own or one gathered for them. Always
// inlined: in a crowd a call per contact costs a fifth of the frame.
[[gnu::always_inline]] inline void TouchSprite(World& w, const Rules& r, Sprite& s, std::uint8_t& contacts, Centre sc,
                                               Sprite& o, Centre oc) {
  const SpriteDef& od = r.DefOf(o);
  if (Has(od.touchFlags, kTouchBlocks)) {
    if (std::fabs(Single(double(sc.y) - double(oc.y))) > std::fabs(Single(double(sc.x) - double(oc.x))))
      contacts |= sc.y > oc.y ? kContactAbove : kContactBelow;
    else
      contacts |= sc.x > oc.x ? kContactLeft : kContactRight;
  }
  if (Has(od.touchFlags, kTouchHurtsAny)) HurtSprite(w, s);
  if (Has(od.touchFlags, kTouchHurtsPlayer) && s.def == kPlayer) HurtSprite(w, s);
  if (od.behaviour == kExtraLife && s.def == kPlayer) {
    w.lives = static_cast<std::int16_t>(w.lives + 1);
    o.alive = false;
    w.loop.events.Add(Event::kExtraLife);
  }
}

// FindSpriteCollisions with only the sprites filed near this one.
void FindNearbyCollisions(World& w, const Rules& r, ContactGrid& grid, int spriteID) {
  Sprite& s = w.sprites[spriteID];
  if (!CheckTileProbes(w, r, s)) return;
  // The grid answers with touchable sprites that overlap s. Of their fields
  // only `alive` can change during physics: an extra life taken by a sprite
  // before this one.
  // Its contacts are gathered apart: touches write other sprites, and s's own
  // field would be read back after each.
  const Centre sc = CentreOf(s);
  std::uint8_t contacts = s.contacts;
  ForEachNearby(w, grid, spriteID, [&](const ContactGrid::Filed& near) {
    Sprite& o = w.sprites[near.slot];
    if (o.alive) TouchSprite(w, r, s, contacts, sc, o, near.centre);
  });
  s.contacts = contacts;
}

// Contacts, gravity, the fall cap and blocking for sprite i, with the grid's
// sprites or every other; whether it landed and so moved in the grid.
bool Settle(World& w, const Rules& r, ContactGrid* grid, int i, float factor) {
  w.sprites[i].contacts = 0;
  if (grid != nullptr) {
    FindNearbyCollisions(w, r, *grid, i);
  } else {
    FindSpriteCollisions(w, r, i);
  }
  Sprite& s = w.sprites[i];
  if (s.gravity == 1) s.vy = Single(double(s.vy) + kGravity * double(factor));
  const float fallCap = r.DefOf(s).speed;
  if (s.vy > fallCap) s.vy = fallCap;
  if (s.collides == 0) return false;
  bool landed = false;
  if (s.vy > 0 && Has(s.contacts, kContactBelow)) {
    s.vy = 0;
    const float before = s.y;
    s.y = LandedY(s);
    if (grid != nullptr && s.y != before) {
      NoteLanded(*grid, s, i);
      landed = true;
    }
  }
  if (s.vy < 0 && Has(s.contacts, kContactAbove)) s.vy = 0;
  if (s.vx > 0 && Has(s.contacts, kContactRight)) s.vx = 0;
  if (s.vx < 0 && Has(s.contacts, kContactLeft)) s.vx = 0;
  return landed;
}

// A sprite as it started its physics, its slot, where it keeps what they
// left, and the count of changes it settled under: -1 when none is kept.
struct Settled {
  Sprite before;
  int slot = 0;
  int changes = -1;
};

// Whether a and b, bit for bit, are in the same state for physics: every
// field but the child, which only shooting reads.
bool SettlesAlike(const Sprite& a, const Sprite& b) {
  return a.collides == b.collides && a.gravity == b.gravity && a.alive == b.alive && SameBits(a.x, b.x) &&
         SameBits(a.y, b.y) && SameBits(a.width, b.width) && SameBits(a.height, b.height) &&
         SameBits(a.vx, b.vx) && SameBits(a.vy, b.vy) && SameBits(a.hurtUntil, b.hurtUntil) &&
         SameBits(a.deathTime, b.deathTime) && a.deathStage == b.deathStage && a.def == b.def &&
         a.facingRight == b.facingRight && a.health == b.health && a.contacts == b.contacts &&
         SameBits(a.nextShot, b.nextShot);
}

// What physics writes of a sprite, taken from one that settled alike.
void TakeSettling(Sprite& s, const Sprite& from) {
  s.y = from.y;
  s.vx = from.vx;
  s.vy = from.vy;
  s.hurtUntil = from.hurtUntil;
  s.health = from.health;
  s.contacts = from.contacts;
}

}  // namespace

void DoPhysics(World& w, const Rules& r, float factor) {
  DoPhysics(w, r, factor, SpritePairs::kNearby);
}

void DoPhysics(World& w, const Rules& r, float factor, SpritePairs pairs) {
  ContactGrid* grid = nullptr;
  if (pairs == SpritePairs::kNearby) {
    grid = &ThreadContactGrid();
    FileSprites(w, r, *grid);
  }
  // Stacks of sprites in one state, common in levels, settle alike: a sprite
  // in the state the last one of its kind was in copies where that one
  // settled, while nothing either could meet has changed since, that is
  // while no sprite has landed or taken an extra life. Each then meets the
  // other in place of itself, so both meet the same, and whatever the copy
  // would note is noted already. Until then nothing writes the first one.
  std::array<Settled, kSpriteTypes> settled;
  int changes = 0;
  const int last = w.lastSprite;
  for (int i = 0; i <= last; ++i) {
    Sprite& s = w.sprites[i];
    if (!s.alive) continue;
    if (grid == nullptr) {
      Settle(w, r, nullptr, i, factor);
      continue;
    }
    Settled& same = settled[s.def];
    if (same.changes == changes && SettlesAlike(same.before, s)) {
      TakeSettling(s, w.sprites[same.slot]);
      continue;
    }
    same.before = s;
    const std::int16_t lives = w.lives;
    const bool landed = Settle(w, r, grid, i, factor);
    if (landed || w.lives != lives) {
      ++changes;
      same.changes = -1;
    } else {
      same.slot = i;
      same.changes = changes;
    }
  }
}

void FindSpriteCollisions(World& w, const Rules& r, int spriteID) {
  Sprite& s = w.sprites[spriteID];
  if (!CheckTileProbes(w, r, s)) return;
  const int last = w.lastSprite;
  for (int i = 0; i <= last; ++i)
    if (i != spriteID) CheckSpriteContact(w, r, s, w.sprites[i]);
}

void CheckTileContact(World& w, const Rules& r, Sprite& s, int col, int row) { TouchCell(w, r, s, col, row); }

void CheckSpriteContact(World& w, const Rules& r, Sprite& s, Sprite& o) {
  if (Touchable(r, o) && Overlaps(BoxOf(s), BoxOf(o))) TouchSprite(w, r, s, s.contacts, CentreOf(s), o, CentreOf(o));
}

void HurtSprite(World& w, Sprite& s) {
  if (!(s.hurtUntil < w.loop.now)) return;
  if (w.assists.noHurt && &s == &w.Player()) return;
  if (s.health != kUnhurtable && s.health != 0) {
    --s.health;
    s.hurtUntil = Single(double(w.loop.now) + kHurtProtection);
    w.loop.events.Add(Event::kHurt);
  }
}

}  // namespace game
