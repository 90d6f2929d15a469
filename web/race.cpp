// Attempts at the levels, told to the page: the level arrived at, a life
// lost, a level finished and in how long; and a proved link's route raced as
// a faint ghost over its level. An attempt begins when a level is placed, as
// on the desktop; times are the game's clock, which stands still while paused.
#include "web/race.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <limits>

#include "assets/colours.h"
#include "game/core/numbers.h"
#include "game/view/prepared.h"
#include "web/page.h"

namespace web {
namespace {

EM_JS(void, SayFinished, (double seconds, bool linkLevel), { Brindlemark.finished(seconds, linkLevel); });
EM_JS(void, SayArrived, (int level, bool custom), { Brindlemark.arrived(level, custom); });
EM_JS(void, SayLifeLost, (int livesLeft), { Brindlemark.lifeLost(livesLeft); });

// How much of the ghost shows over the game: a quarter.
constexpr unsigned kGhostWeight = 64;

struct Race {
  int link = game::kNoCustomLevel;  // the link's level, in the page's rules
  std::vector<GhostPose> ghost;  // shown when not empty
  double step = 0;
  std::uint32_t placed = std::numeric_limits<std::uint32_t>::max();  // the placement raced
  float began = 0;                                                   // its first frame's reading
  float reading = 0;                                                 // the last frame's
  bool racing = false;  // the last frame left the player on the link's level
  // The level arrived at last and the lives then, for the page to say what changed.
  int level = -1;
  int custom = game::kNoCustomLevel;
  int lives = 0;
};

Race race;

bool OnLinkLevel(const game::World& w) {
  return race.link != game::kNoCustomLevel && w.customLevel == race.link && w.folder == game::kNoFolder &&
         w.currentLevel == 1;
}

void Blend(std::uint8_t* to, game::Pixel from) {
  const unsigned rgb[3] = {(from >> 16) & 0xffu, (from >> 8) & 0xffu, from & 0xffu};
  for (int c = 0; c < 3; ++c) to[c] = std::uint8_t((to[c] * (256 - kGhostWeight) + rgb[c] * kGhostWeight) >> 8);
}

}  // namespace

void RaceLink(int customLevel) {
  race.link = customLevel;
  race.racing = false;
  race.ghost.clear();
}

void FollowRace(float reading, int finishedBefore) {
  const game::World& w = ThePage().world;
  race.reading = reading;
  if (w.levelsFinished > finishedBefore) SayFinished(double(reading) - double(race.began), race.racing);
  if (w.lives < race.lives && !w.infiniteLives) SayLifeLost(w.lives);
  race.lives = w.lives;
  if (w.loop.levelsPlaced != race.placed) {
    race.placed = w.loop.levelsPlaced;
    race.began = reading;
    if (w.currentLevel != race.level || w.customLevel != race.custom)
      SayArrived(w.currentLevel, w.customLevel != game::kNoCustomLevel);
    race.level = w.currentLevel;
    race.custom = w.customLevel;
  }
  race.racing = OnLinkLevel(w);
}

void ShowGhost(std::vector<GhostPose> poses, double step) {
  race.ghost = std::move(poses);
  race.step = step;
}

void DrawGhost(std::uint8_t* rgba) {
  const Page& page = ThePage();
  const game::World& w = page.world;
  if (race.ghost.empty() || !race.racing) return;
  const double frame = game::Int((double(race.reading) - double(race.began)) / race.step);
  if (frame < 0 || frame >= double(race.ghost.size())) return;  // before its first frame, or finished
  const GhostPose* at = &race.ghost[static_cast<std::size_t>(frame)];
  const game::SpriteDef& def = page.rules.spriteDefs[game::kPlayer];
  const game::Picture& look = game::prepared::kSprites[at->facingRight ? def.picRightStill : def.picLeftStill];
  const int left = static_cast<int>(game::Round((double(at->x) - double(w.cameraX)) * game::kCellPixels));
  const int top = static_cast<int>(game::Round((double(at->y) - double(w.cameraY)) * game::kCellPixels));
  for (int row = std::max(0, top); row < std::min(game::kViewHeight, top + look.height); ++row)
    for (int col = std::max(0, left); col < std::min(game::kViewWidth, left + look.width); ++col)
      if (const game::Pixel pixel = look.pixels[(row - top) * look.width + (col - left)];
          pixel != pictures::kColourKey)
        Blend(rgba + 4 * (row * game::kViewWidth + col), pixel);
}

}  // namespace web
