// Contacts with cells and sprites, gravity, the fall cap and blocking. There
// is no resolution of overlaps beyond setting a landing sprite on the grid line.
#include "game/core/contact_grid.h"
#include "game/core/game.h"
#include "game/core/numbers.h"
#include "level/level_string.h"

namespace game {

namespace {

constexpr double kGravity = 6;          // tiles per second per second
constexpr double kHurtProtection = 2.5;  // seconds a hit sprite cannot be hurt again

bool Has(std::uint8_t flags, std::uint8_t bit) { return (flags & bit) != 0; }

// The four cell probes of a sprite, when its type collides at all.
bool CheckTileProbes(State& g, Sprite& s) {
  if (g.DefOf(s).collides == 0) return false;
  const double x = s.x;
  const double y = s.y;
  const std::int16_t row = Probe(Round(y));
  const std::int16_t col = Probe(Round(x));
  CheckTileContact(g, s, Probe(Int(x + double(s.width))), row);   // right
  CheckTileContact(g, s, Probe(Int(x)), row);                      // left
  CheckTileContact(g, s, col, Probe(Int(y + double(s.height))));  // bottom
  CheckTileContact(g, s, col, Probe(Int(y)));                      // top
  return true;
}

// What touching o does to s; sc and oc are their middles. Always inlined: in
// a crowd a call per contact costs a fifth of the frame.
[[gnu::always_inline]] inline void TouchSprite(State& g, Sprite& s, Centre sc, Sprite& o, Centre oc) {
  const SpriteDef& od = g.DefOf(o);
  if (Has(od.touchFlags, kTouchBlocks)) {
    if (std::fabs(Single(double(sc.y) - double(oc.y))) > std::fabs(Single(double(sc.x) - double(oc.x))))
      s.contacts |= sc.y > oc.y ? kContactAbove : kContactBelow;
    else
      s.contacts |= sc.x > oc.x ? kContactLeft : kContactRight;
  }
  if (Has(od.touchFlags, kTouchHurtsAny)) HurtSprite(g, s);
  if (Has(od.touchFlags, kTouchHurtsPlayer) && s.def == kPlayer) HurtSprite(g, s);
  if (od.behaviour == kExtraLife && s.def == kPlayer) {
    g.lives = static_cast<std::int16_t>(g.lives + 1);
    o.alive = false;
    g.events.Add(Event::kExtraLife);
  }
}

// FindSpriteCollisions with only the sprites filed near this one.
void FindNearbyCollisions(State& g, ContactGrid& grid, int spriteID) {
  Sprite& s = g.Sprites[spriteID];
  if (!CheckTileProbes(g, s)) return;
  // The grid answers with touchable sprites that overlap s. Of their fields
  // only `alive` can change during physics: an extra life taken by a sprite
  // before this one.
  const Centre sc = CentreOf(s);
  ForEachNearby(g, grid, spriteID, [&](const ContactGrid::Filed& near) {
    Sprite& o = g.Sprites[near.slot];
    if (o.alive) TouchSprite(g, s, sc, o, near.centre);
  });
}

}  // namespace

void DoPhysics(State& g, float factor) {
  DoPhysics(g, factor, WorthFiling(g) ? SpritePairs::kNearby : SpritePairs::kEvery);
}

void DoPhysics(State& g, float factor, SpritePairs pairs) {
  ContactGrid* grid = nullptr;
  if (pairs == SpritePairs::kNearby) {
    grid = &ThreadContactGrid();
    FileSprites(g, *grid);
  }
  const int last = g.lastSprite;
  for (int i = 0; i <= last; ++i) {
    if (!g.Sprites[i].alive) continue;
    g.Sprites[i].contacts = 0;
    if (grid != nullptr) {
      FindNearbyCollisions(g, *grid, i);
    } else {
      FindSpriteCollisions(g, i);
    }
    Sprite& s = g.Sprites[i];
    if (s.gravity == 1) s.vy = Single(double(s.vy) + kGravity * double(factor));
    const float fallCap = g.DefOf(s).speed;
    if (s.vy > fallCap) s.vy = fallCap;
    if (s.collides == 0) continue;
    if (s.vy > 0 && Has(s.contacts, kContactBelow)) {
      s.vy = 0;
      const float before = s.y;
      s.y = LandedY(s);
      if (grid != nullptr && s.y != before) NoteLanded(*grid, s, i);
    }
    if (s.vy < 0 && Has(s.contacts, kContactAbove)) s.vy = 0;
    if (s.vx > 0 && Has(s.contacts, kContactRight)) s.vx = 0;
    if (s.vx < 0 && Has(s.contacts, kContactLeft)) s.vx = 0;
  }
}

void FindSpriteCollisions(State& g, int spriteID) {
  Sprite& s = g.Sprites[spriteID];
  if (!CheckTileProbes(g, s)) return;
  const int last = g.lastSprite;
  for (int i = 0; i <= last; ++i)
    if (i != spriteID) CheckSpriteContact(g, s, g.Sprites[i]);
}

void CheckTileContact(State& g, Sprite& s, int col, int row) {
  if (col < 0 || row < 0) return;
  if (col > g.mapMaxCol || row > g.mapMaxRow) return;
  const std::uint8_t cell = g.Cell(col, row);
  if (cell == level::kEmptyCell) return;
  const std::uint8_t flags = g.TileDefs[cell].flags;
  if (!Has(flags, kSolid)) return;
  const double dy = row - double(s.y);
  const double dx = col - double(s.x);
  if (Single(std::fabs(dy)) > Single(std::fabs(dx))) {
    s.contacts |= Single(dy) > 0 ? kContactBelow : kContactAbove;
    if (Has(flags, kSpringy)) {
      // A launch touches the spring for a few frames more; rising faster
      // than a jump means it is the same launch.
      if (double(s.vy) > -double(kJumpSpeed)) g.events.Add(Event::kSpring);
      // Met from above or from below alike; clearing "above" lets the sprite rise.
      s.vy = Single(-2.0 * double(kJumpSpeed));
      s.contacts &= static_cast<std::uint8_t>(~kContactAbove);
    }
  } else {
    s.contacts |= Single(dx) > 0 ? kContactRight : kContactLeft;
  }
}

void CheckSpriteContact(State& g, Sprite& s, Sprite& o) {
  if (Touchable(g, o) && Overlaps(BoxOf(s), BoxOf(o))) TouchSprite(g, s, CentreOf(s), o, CentreOf(o));
}

void HurtSprite(State& g, Sprite& s) {
  if (!(s.hurtUntil < g.platform->Clock())) return;
  if (s.health != kUnhurtable && s.health != 0) {
    --s.health;
    s.hurtUntil = Single(double(g.platform->Clock()) + kHurtProtection);
    g.events.Add(Event::kHurt);
  }
}

}  // namespace game
