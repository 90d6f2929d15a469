/*
 * Plays a level from the search's start and steps it one choice at a time, then gives the search
 * what it needs to weigh and merge states. A StartedGame first replays the `after` prefix, and
 * `Advance` then holds a choice's keys frame by frame, noting how the frame ended. Snapshots save
 * only the world and the clock, so any thread's game can be put back to any state. `ExitDistance`
 * runs a breadth-first search backwards from the exit columns to measure progress. The keys hash
 * the player, and the nearby hazards, into values that states are merged by. Paths of choices
 * become key scripts, and `Stop` keeps the first limit reached.
 */
#include "game/search/explore.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "game/core/game.h"
#include "game/core/numbers.h"

namespace game {

namespace {

// Appends the runs of `then` after those of `first` without merging them at the seam, so one
// script drives the prefix and then the searched keys.
KeyScript Joined(const KeyScript& first, const KeyScript& then) {
  KeyScript joined = first;
  joined.runs.insert(joined.runs.end(), then.runs.begin(), then.runs.end());
  return joined;
}

// The total of the runs' frames; an empty script gives 0.
std::int64_t FramesIn(const KeyScript& script) {
  std::int64_t frames = 0;
  for (const KeyRun& run : script.runs) frames += run.frames;
  return frames;
}

}  // namespace

// If `stop` fires during the prefix, `ready` is false and the constructor returns before
// `finishedBefore` is taken, so callers must check `ready` first.
StartedGame::StartedGame(const SearchStart& start, KeyScript then, const std::function<bool()>& stop)
    : rules(MakeRules()), clock{start.clock, start.step}, script(Joined(start.after, then)),
      footprint(start.footprint) {
  // A custom level that cannot be added falls back to kNoCustomLevel instead of failing the start.
  const level::Result<int> custom =
      start.customLevel.empty() ? level::Result<int>(kNoCustomLevel) : AddCustomLevel(rules, start.customLevel);
  g = NewWorld(rules, start.builtin, custom.ok() ? custom.value() : kNoCustomLevel);
  g.assists = start.assists;
  footprint.Note(g, rules);
  for (std::int64_t frame = FramesIn(start.after); frame > 0; --frame) {
    if (stop && stop()) {
      ready = false;
      return;
    }
    Step();
  }
  // Taken after the prefix, so a finish during the search shows as one more than this.
  finishedBefore = g.levelsFinished;
}

// Noted after each frame: every state a game is put back to was left so
// by a frame of a game noting into the same footprint, or is where one started.
void StartedGame::Step() {
  // The frame's result is dropped: callers read every outcome from `g` after the step.
  static_cast<void>(RunScriptedFrame(g, rules, clock, script));
  footprint.Note(g, rules);
}

// Only the world and the clock's time are saved, while the script, the rules and the footprint
// stay with the game. This is why PutBack can load a snapshot into another game built from the
// same start.
void SaveSnapshot(const StartedGame& game, Snapshot& out) {
  out.world = game.g;
  out.clock = game.clock.t;
}

void RestoreSnapshot(const Snapshot& s, StartedGame& game) {
  game.g = s.world;
  game.clock.t = s.clock;
}

// Plays the prefix, then `script`. `lifeLost` stays set once any frame loses a life or leaves the
// player's normal death stage. On a stop, the partial replay comes back with `finished` false.
Replay ReplayScript(const SearchStart& start, const KeyScript& script, const std::function<bool()>& stop) {
  Replay replay;
  replay.frames = FramesIn(script);
  StartedGame game(start, script, stop);
  if (!game.ready) return replay;
  for (std::int64_t frame = 0; frame < replay.frames; ++frame) {
    if (stop && stop()) return replay;
    const std::int16_t lives = game.g.lives;
    game.Step();
    if (game.g.lives < lives || game.g.Player().deathStage != kNormal) replay.lifeLost = true;
  }
  replay.finished = game.g.levelsFinished == game.finishedBefore + 1;
  return replay;
}

namespace search {

namespace {

constexpr double kChoiceSeconds = 0.16;
constexpr int kMostFramesPerChoice = 64;
constexpr double kNearX = 6;  // tiles around the player whose hazards count in a state
constexpr double kNearY = 4;
constexpr int kJumpLift = 3;     // rows above a floor that a jump reaches
constexpr int kSpringLift = 10;  // and a spring

}  // namespace

// For example, a step of 0.02 gives 0.16 / 0.02 = 8 frames, and a step of 0.001 gives 160, which
// is clamped to 64. A step of zero or less gives 64.
int FramesPerChoice(double step) {
  if (step <= 0) return kMostFramesPerChoice;
  return static_cast<int>(std::clamp(std::nearbyint(kChoiceSeconds / step), 1.0, double(kMostFramesPerChoice)));
}

// `ran` counts from 1. A halt before frame k leaves k - 1 frames played. A run that nothing ends
// exits the loop with `ran` at frames + 1, which the min below pins back to `frames` (8 frames
// leave 9, then 8).
Advanced Advance(StartedGame& game, Keys keys, int frames, const Stop& stop) {
  const World& g = game.g;
  const int finished = g.levelsFinished;
  const float clockBefore = game.clock.Reading();
  game.Hold(keys);
  Advanced result;
  for (result.ran = 1; result.ran <= frames; ++result.ran) {
    if (stop.Halted()) {
      result.outcome = Outcome::kHalted;
      --result.ran;
      break;
    }
    const std::int16_t lives = g.lives;
    const bool alive = g.Player().deathStage == kNormal;
    // With forgiveness Up counts in the air too: it may jump, or wait for the floor.
    if (!g.frozen && ((g.Player().contacts & kContactBelow) != 0 || g.assists.forgiveness != 0)) result.upRead = true;
    game.Step();
    // Finishing is checked before game over and a lost life, so a frame that does both counts as a
    // finish.
    if (g.levelsFinished > finished) result.outcome = Outcome::kFinished;
    else if (g.lives <= 0 && g.Player().deathStage != kNormal) result.outcome = Outcome::kGameOver;
    else if (g.lives < lives || (alive && g.Player().deathStage != kNormal)) result.outcome = Outcome::kLifeLost;
    if (result.outcome != Outcome::kGoing) break;
  }
  result.ran = std::min(result.ran, frames);
  // An exact float comparison: any change of the clock's reading counts as movement.
  result.stalled = game.clock.Reading() == clockBefore;
  return result;
}

// The two tables are inverses on the pairs (0,1), (3,4) and (2,5), with -1 where a choice has no
// partner. `choice` must lie in 0..5, because the index is unchecked.
int WithUp(int choice) {
  constexpr std::array<int, kChoices.size()> kWithUp = {1, -1, 5, 4, -1, -1};
  return kWithUp[static_cast<std::size_t>(choice)];
}

int WithoutUp(int choice) {
  constexpr std::array<int, kChoices.size()> kWithoutUp = {-1, 0, -1, -1, 3, 2};
  return kWithoutUp[static_cast<std::size_t>(choice)];
}

void PutBack(const Snapshot& s, StartedGame& game) { RestoreSnapshot(s, game); }

ExitDistance::ExitDistance(const World& g, const Rules& rules, int firstCol)
    : cols_(g.mapMaxCol + 1), rows_(g.mapMaxRow + 1) {
  cells_.assign(static_cast<std::size_t>(cols_) * static_cast<std::size_t>(rows_), -1);
  // Cells outside the map, and cell values at or above kTileValues, get no flags and so are not
  // solid. The search below bounds-checks before it asks.
  const auto flags = [&](int col, int row) -> std::uint8_t {
    if (col < 0 || row < 0 || col >= cols_ || row >= rows_) return 0;
    const std::uint8_t cell = g.Cell(col, row);
    return cell >= kTileValues ? 0 : rules.tileDefs[cell].flags;
  };
  const auto open = [&](int col, int row) { return (flags(col, row) & kSolid) == 0; };
  // A cell can be risen into when a floor to jump from (or a spring) lies
  // close enough below it, in its column or the next; walls give no lift.
  const auto lifted = [&](int col, int row) {
    // A floor is a solid cell with an open cell above it. One at most 3 rows below (row +
    // kJumpLift) lifts, and one up to 10 rows below lifts only if it is springy.
    for (int c = col - 1; c <= col + 1; ++c)
      for (int r = row + 1; r <= row + kSpringLift; ++r) {
        const std::uint8_t f = flags(c, r);
        if ((f & kSolid) == 0 || !open(c, r - 1)) continue;
        if (r <= row + kJumpLift || (f & kSpringy) != 0) return true;
      }
    return false;
  };
  std::deque<int> queue;
  // With the default, the last kExitMargin columns are targets, pinned at column 0. ExitInReach
  // passes the last column alone.
  const int exitCol = firstCol >= 0 ? firstCol : std::max(0, cols_ - kExitMargin);
  for (int row = 0; row < rows_; ++row)
    for (int col = exitCol; col < cols_; ++col)
      if (open(col, row)) {
        cells_[row * cols_ + col] = 0;
        queue.push_back(row * cols_ + col);
      }
  // Backwards from the exit: the player moves from the neighbour to here.
  while (!queue.empty()) {
    const int at = queue.front();
    queue.pop_front();
    const int col = at % cols_;
    const int row = at / cols_;
    for (auto [dc, dr] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
      const int c = col + dc;
      const int r = row + dr;
      if (c < 0 || r < 0 || c >= cols_ || r >= rows_ || cells_[r * cols_ + c] >= 0 || !open(c, r)) continue;
      // The neighbour lies below, so reaching here means rising. Sideways moves and falls are
      // always allowed, since gravity is ignored.
      if (dr == 1 && !lifted(col, row)) continue;  // rising from below needs a lift
      cells_[r * cols_ + c] = cells_[at] + 1;
      queue.push_back(r * cols_ + c);
    }
  }
}

double ExitDistance::AtCell(int col, int row) const {
  if (col < 0 || row < 0 || col >= cols_ || row >= rows_) return kNoWay;
  const int here = cells_[row * cols_ + col];
  return here >= 0 ? here : kNoWay;
}

// The place is rounded to the nearest cell and clamped into the map, so a player off the map reads
// an edge cell.
double ExitDistance::At(const Sprite& player) const {
  const int col = std::clamp(static_cast<int>(Int(double(player.x) + 0.5)), 0, cols_ - 1);
  const int row = std::clamp(static_cast<int>(Int(double(player.y) + 0.5)), 0, rows_ - 1);
  const int here = cells_[row * cols_ + col];
  if (here >= 0) return here;
  // Inside a solid cell's rounding: the best neighbour, one further.
  int best = -1;
  for (auto [dc, dr] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
    const int c = col + dc;
    const int r = row + dr;
    if (c < 0 || r < 0 || c >= cols_ || r >= rows_) continue;
    const int d = cells_[r * cols_ + c];
    if (d >= 0 && (best < 0 || d < best)) best = d;
  }
  // For example, open neighbours at 5 and 7 give 6.
  return best >= 0 ? best + 1 : kNoWay;
}

bool ExitInReach(const World& g, const Rules& rules) {
  return ExitDistance(g, rules, g.mapMaxCol).At(g.Player()) != ExitDistance::kNoWay;
}

std::uint64_t Mix(std::uint64_t h, std::int64_t v) {
  // Each call folds `v` in and scrambles the bits, so the order of the calls is part of the key.
  h ^= static_cast<std::uint64_t>(v) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
  h ^= h >> 31;
  h *= 0xbf58476d1ce4e5b9ULL;
  return h ^ (h >> 29);
}

namespace {

// For example, x = 3.3 with perUnit 4 becomes Int(13.2), a quarter-cell bucket.
std::int64_t Quantise(float v, double perUnit) { return static_cast<std::int64_t>(Int(double(v) * perUnit)); }

}  // namespace

std::uint64_t PlayerKey(const World& g) {
  const Sprite& p = g.sprites[0];
  std::uint64_t h = Mix(0, Quantise(p.x, 4));
  h = Mix(h, Quantise(p.y, 4));
  h = Mix(h, Quantise(p.vy, 2));
  h = Mix(h, (p.contacts & kContactBelow) != 0);
  h = Mix(h, p.deathStage);
  h = Mix(h, g.lives);
  h = Mix(h, g.frozen);
  h = Mix(h, p.health);
  // Whether the player is still hurt at the loop's last reading, not for how long.
  return Mix(h, p.hurtUntil >= g.loop.lastReading);
}

std::uint64_t KeyWithHazards(const World& g, const Rules& r) {
  std::uint64_t h = PlayerKey(g);
  const Sprite& p = g.sprites[0];
  // Hazards are taken in slot order with their slot mixed in, so two hazards that swap places give
  // different keys. Only live, unhurt, moving sprites within kNearX columns and kNearY rows count.
  for (int i = 1; i <= g.lastSprite; ++i) {
    const Sprite& s = g.sprites[i];
    if (!s.alive || s.deathStage != kNormal || r.DefOf(s).speed == 0) continue;
    if (std::fabs(double(s.x) - double(p.x)) > kNearX || std::fabs(double(s.y) - double(p.y)) > kNearY) continue;
    h = Mix(Mix(Mix(Mix(h, i), Quantise(s.x, 2)), Quantise(s.y, 2)), s.vx > 0);
  }
  return h;
}

std::string ChoiceText(std::uint8_t choice, std::int64_t frames) {
  const Keys& k = kChoices[choice];
  std::string text;
  if (k.right) text += 'R';
  if (k.left) text += 'L';
  if (k.up) text += 'U';
  if (text.empty()) text += '-';
  // For example, kNoKey held 8 frames gives "-*8". A single frame carries no count.
  if (frames > 1) text += '*' + std::to_string(frames);
  return text;
}

std::string ScriptOf(const std::vector<PathStep>& steps, std::int32_t node, const PathStep* then) {
  std::vector<Held> held;  // from the end backwards
  if (then != nullptr) held.push_back({then->choice, then->frames});
  // The root, whose parent is negative, adds no step. The path is collected from its end, so
  // `then` goes in first and the whole list is reversed afterwards.
  for (std::int32_t at = node; at >= 0 && steps[at].parent >= 0; at = steps[at].parent)
    held.push_back({steps[at].choice, steps[at].frames});
  std::reverse(held.begin(), held.end());
  return ScriptOf(held);
}

std::string ScriptOf(const std::vector<Held>& held) {
  std::vector<Held> runs;
  for (const Held& h : held) {
    // Neighbouring runs of the same choice are merged. For example, kNoKey for 8 frames twice
    // gives "-*16".
    if (!runs.empty() && runs.back().choice == h.choice)
      runs.back().frames += h.frames;
    else
      runs.push_back(h);
  }
  std::string text;
  for (const Held& run : runs) {
    if (!text.empty()) text += ',';
    text += ChoiceText(run.choice, run.frames);
  }
  return text;
}

Stop::Stop(const SearchLimits& limits) : limits_(limits), start_(std::chrono::steady_clock::now()) {}

double Stop::Spent() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

// Only reads, and sets no reason, so threads may ask it between frames through the relaxed atomic
// load.
bool Stop::Halted() const {
  return (limits_.cancel != nullptr && limits_.cancel->load(std::memory_order_relaxed)) || Spent() >= limits_.seconds;
}

// The reason is kept once set, and every later call returns true at once. The checks go cancel,
// then states, then time, and a state limit of 0 means no limit.
bool Stop::Now(std::int64_t states) {
  if (reason_ != StopReason::kNone) return true;
  if (limits_.cancel != nullptr && limits_.cancel->load(std::memory_order_relaxed)) reason_ = StopReason::kCancelled;
  else if (limits_.states > 0 && states >= limits_.states) reason_ = StopReason::kStates;
  else if (Spent() >= limits_.seconds) reason_ = StopReason::kTime;
  return reason_ != StopReason::kNone;
}

// Returns true on every call over the bound, but names memory as the reason only if no other limit
// came first.
bool Stop::Over(std::size_t bytes) {
  if (bytes <= limits_.memoryBytes) return false;
  if (reason_ == StopReason::kNone) reason_ = StopReason::kMemory;
  return true;
}

std::size_t SnapshotBytes(const Snapshot& s) {
  // Counts a stored snapshot by the capacity of its containers. The overload below estimates a
  // live world by the size of its containers before it is copied.
  return sizeof(Snapshot) + s.world.mapCells.capacity() + s.world.sprites.capacity() * sizeof(Sprite);
}

std::size_t SnapshotBytes(const World& g) {
  return sizeof(Snapshot) + g.mapCells.size() + sizeof(Sprite) * g.sprites.size();
}

}  // namespace search
}  // namespace game
