// The route played frame by frame, and the window of each takeoff: the press
// moved earlier or later, everything after it moved along, until the jump no
// longer lands the player alive on the floor the route lands on.
#include <algorithm>
#include <array>
#include <functional>
#include <memory>

#include "game/core/game.h"
#include "game/core/numbers.h"
#include "game/search/crew.h"
#include "game/search/explore.h"
#include "game/search/report.h"
#include "game/search/route_player.h"

namespace game::search {

namespace {

// Takeoffs shared between the threads between two looks at the limits (all
// of most routes); the same whatever the threads, so that a bound on states
// cuts the list alike.
constexpr std::size_t kWindowsBetweenChecks = 16;

bool Solid(const World& g, const Rules& r, int col, int row) {
  if (col < 0 || row < 0 || col > g.mapMaxCol || row > g.mapMaxRow) return false;
  const std::uint8_t cell = g.Cell(col, row);
  return cell < kTileValues && (r.tileDefs[cell].flags & kSolid) != 0;
}

bool FloorCell(const World& g, const Rules& r, int col, int row) {
  return Solid(g, r, col, row) && !Solid(g, r, col, row - 1);
}

// A floor: its row and its leftmost cell, -1 for a floor that is no run of
// tiles (a sprite stood on).
struct Floor {
  int row = 0;
  int left = -1;
  bool operator==(const Floor&) const = default;
};

// Where the player's feet are, by the cell the game's own bottom probe tests.
// The cells looked at go into the game's footprint: the run of floor can
// reach beyond any frame's cells.
Floor FloorUnder(StartedGame& game) {
  const World& g = game.g;
  const Rules& r = game.rules;
  const Sprite& p = g.sprites[0];
  Floor floor;
  floor.row = static_cast<int>(Int(double(p.y) + double(p.height)));
  const int start = static_cast<int>(Round(double(p.x)));
  int col = start;
  if (FloorCell(g, r, col, floor.row)) {
    while (FloorCell(g, r, col - 1, floor.row)) --col;
    floor.left = col;
    --col;
  }
  game.footprint.Mark(col, floor.row - 1, start, floor.row);
  return floor;
}

bool OnFloor(const World& g) { return (g.sprites[0].contacts & kContactBelow) != 0; }

enum class Ending { kLanded, kFinished, kLost, kNone };

struct Landing {
  Ending ending = Ending::kNone;
  Floor floor;
  std::int64_t frames = 0;  // from the press to the landing
};

// Runs one frame holding `keys`: whether a life was lost in it.
bool Step(StartedGame& game, Keys keys) {
  const std::int16_t lives = game.g.lives;
  game.Hold(keys);
  game.Step();
  return game.g.lives < lives || game.g.Player().deathStage != kNormal;
}

// From the press on, the route's keys from frame `press`, until the player
// is back on a floor after leaving it, at most `most` frames.
Landing PlayToLanding(StartedGame& game, const RoutePlay& route, std::int64_t press, std::int64_t most,
                      const Stop& stop) {
  const int finished = game.g.levelsFinished;
  bool left = false;
  for (std::int64_t f = 0; f < most; ++f) {
    if (stop.Halted()) return {};
    const std::size_t at = static_cast<std::size_t>(press + f);
    if (Step(game, at < route.keys.size() ? route.keys[at] : Keys{})) return {Ending::kLost, {}, f + 1};
    if (game.g.levelsFinished > finished) return {Ending::kFinished, {}, f + 1};
    if (!OnFloor(game.g)) left = true;
    else if (left) return {Ending::kLanded, FloorUnder(game), f + 1};
  }
  return {};
}

bool SameEnd(const Landing& a, const Landing& b) {
  if (a.ending != b.ending) return false;
  return a.ending == Ending::kFinished || (a.ending == Ending::kLanded && a.floor == b.floor);
}

// Where a takeoff's shifts start from: as early as the window reaches.
std::int64_t BaseOf(std::int64_t press) { return std::max<std::int64_t>(0, press - kWindowReach); }

// The route's states from a takeoff's base to its press, each frame's kept,
// and the state after each frame waited before the press: every shift
// starts from one of them instead of playing its way there again.
struct ShiftStarts {
  std::vector<Snapshot> route;  // [f - base]: the state before route frame f, up to the press
  std::int64_t lostAt = -1;     // the route frame that lost a life, when before the press
  Snapshot waited;              // the state after the shifts waited so far
  int waitedFrames = 0;
  bool waitLost = false;
};

// The route from the base state in `from` to the press, each state kept.
void WalkToPress(StartedGame& game, const Snapshot& from, std::int64_t base, const RoutePlay& route,
                 std::int64_t press, ShiftStarts& starts, const Stop& stop) {
  PutBack(from, game);
  starts.route.resize(static_cast<std::size_t>(press - base + 1));
  starts.lostAt = -1;
  starts.waitedFrames = 0;
  starts.waitLost = false;
  for (std::int64_t f = base;; ++f) {
    SaveSnapshot(game, starts.route[static_cast<std::size_t>(f - base)]);
    if (f == press || stop.Halted()) break;
    if (Step(game, route.keys[static_cast<std::size_t>(f)])) {
      starts.lostAt = f;
      break;
    }
  }
}

// The press at `press` moved by `shift` frames: earlier, from the route's
// state that many frames before it; later, from the state after waiting
// one frame more than the shift before (shifts later come in turn).
// A window cut short by the stop ends with kNone, and is dropped.
Landing Shifted(StartedGame& game, ShiftStarts& starts, std::int64_t base, const RoutePlay& route,
                std::int64_t press, int shift, std::int64_t most, const Stop& stop) {
  if (stop.Halted()) return {};
  const std::int64_t until = std::min(press, press + shift);
  if (starts.lostAt >= 0 && starts.lostAt < until) return {Ending::kLost, {}, 0};
  if (shift <= 0) {
    PutBack(starts.route[static_cast<std::size_t>(until - base)], game);
    return PlayToLanding(game, route, press, most, stop);
  }
  if (starts.waitLost) return {Ending::kLost, {}, 0};
  Keys waiting = press > 0 ? route.keys[static_cast<std::size_t>(press - 1)] : Keys{};
  waiting.up = false;
  PutBack(starts.waitedFrames == 0 ? starts.route.back() : starts.waited, game);
  for (; starts.waitedFrames < shift; ++starts.waitedFrames) {
    if (Step(game, waiting)) {
      starts.waitLost = true;
      return {Ending::kLost, {}, 0};
    }
  }
  SaveSnapshot(game, starts.waited);
  return PlayToLanding(game, route, press, most, stop);
}

// A takeoff's window as measuring begins: the press where the route has it,
// and where its jump lands from there.
struct Begun {
  JumpWindow window;
  std::int64_t base = 0;
  Landing landing;
  std::int64_t most = 0;  // frames a shifted jump may take to land
};

// From the route's state at the takeoff's base in `from`.
Begun Begin(StartedGame& trial, ShiftStarts& starts, const Snapshot& from, const RoutePlay& route,
            std::int64_t press, const Stop& stop) {
  Begun b;
  b.base = BaseOf(press);
  WalkToPress(trial, from, b.base, route, press, starts, stop);
  const auto length = static_cast<std::int64_t>(route.keys.size());
  b.landing = Shifted(trial, starts, b.base, route, press, 0, length - press + kWindowReach, stop);
  b.most = b.landing.frames + kWindowReach;
  b.window.frame = press;
  const RoutePoint before = press > 0 ? route.path[static_cast<std::size_t>(press - 1)] : route.first;
  b.window.col = static_cast<int>(Int(before.x));
  b.window.row = static_cast<int>(Int(before.y));
  return b;
}

// Moves the press earlier while it lands alike, until the window is `bound` wide.
void WidenEarlier(StartedGame& trial, ShiftStarts& starts, const RoutePlay& route, Begun& b, const Stop& stop,
                  int bound) {
  JumpWindow& w = b.window;
  while (w.window() < bound && w.earliest > -kWindowReach && w.frame + w.earliest - 1 >= b.base &&
         SameEnd(Shifted(trial, starts, b.base, route, w.frame, w.earliest - 1, b.most, stop), b.landing))
    --w.earliest;
}

// Later, the same: shifts later follow one another.
void WidenLater(StartedGame& trial, ShiftStarts& starts, const RoutePlay& route, Begun& b, const Stop& stop,
                int bound) {
  JumpWindow& w = b.window;
  while (w.window() < bound && w.latest < kWindowReach &&
         SameEnd(Shifted(trial, starts, b.base, route, w.frame, w.latest + 1, b.most, stop), b.landing))
    ++w.latest;
}

// The window of the takeoff at `press`, from the route's state at its base,
// measured until it is `bound` frames wide at most.
JumpWindow WindowOf(StartedGame& trial, ShiftStarts& starts, const Snapshot& from, const RoutePlay& route,
                    std::int64_t press, const Stop& stop, int bound) {
  Begun b = Begin(trial, starts, from, route, press, stop);
  WidenEarlier(trial, starts, route, b, stop, bound);
  WidenLater(trial, starts, route, b, stop, bound);
  return b.window;
}

}  // namespace

RoutePlay PlayRoute(const SearchStart& start, const KeyScript& script, const std::function<bool()>& stop) {
  RoutePlay route;
  for (const KeyRun& run : script.runs) route.keys.insert(route.keys.end(), static_cast<std::size_t>(run.frames), run.keys);
  StartedGame game(start, {}, stop);
  if (!game.ready) return route;
  route.first = {game.g.Player().x, game.g.Player().y};
  const int finished = game.g.levelsFinished;
  for (std::size_t f = 0; f < route.keys.size(); ++f) {
    if (stop && stop()) return route;
    if (PlayFrame(game, route.keys[f], static_cast<std::int64_t>(f), route)) route.lifeLost = true;
  }
  route.finished = game.g.levelsFinished == finished + 1;
  return route;
}

std::vector<JumpWindow> JumpWindows(const SearchStart& start, const RoutePlay& route, Stop& stop,
                                    std::int64_t& states) {
  return JumpWindows(start, route, route.takeoffs, stop, states);
}

std::vector<JumpWindow> JumpWindows(const SearchStart& start, const RoutePlay& route,
                                    const std::vector<std::int64_t>& presses, Stop& stop, std::int64_t& states) {
  if (stop.Now(states)) return {};
  const int threads = std::max(1, stop.limits().threads);
  std::vector<std::unique_ptr<StartedGame>> trials;
  for (int t = 0; t < threads; ++t) trials.push_back(std::make_unique<StartedGame>(start));
  std::vector<ShiftStarts> starts(static_cast<std::size_t>(threads));
  Crew crew(threads - 1);
  StartedGame walker(start);  // along the route, to each takeoff's earliest shift
  std::array<Snapshot, kWindowsBetweenChecks> from;
  std::int64_t walked = 0;
  std::vector<JumpWindow> windows;
  for (std::size_t first = 0; first < presses.size(); first += kWindowsBetweenChecks) {
    if (stop.Now(states)) break;
    const std::size_t count = std::min(kWindowsBetweenChecks, presses.size() - first);
    for (std::size_t i = 0; i < count; ++i) {
      for (const std::int64_t base = BaseOf(presses[first + i]); walked < base && !stop.Halted(); ++walked)
        Step(walker, route.keys[static_cast<std::size_t>(walked)]);
      SaveSnapshot(walker, from[i]);
    }
    windows.resize(first + count);
    // Each side of a window is a task of its own, so that a route's one new
    // takeoff keeps two threads busy; unbounded, neither side waits on the other.
    std::array<JumpWindow, kWindowsBetweenChecks> later;
    crew.Run(2 * count, [&](int t, std::size_t task) {
      const auto at = static_cast<std::size_t>(t);
      const std::size_t i = task / 2;
      Begun b = Begin(*trials[at], starts[at], from[i], route, presses[first + i], stop);
      if (task % 2 == 0) {
        WidenEarlier(*trials[at], starts[at], route, b, stop, kWidestWindow);
        windows[first + i] = b.window;
      } else {
        WidenLater(*trials[at], starts[at], route, b, stop, kWidestWindow);
        later[i] = b.window;
      }
    });
    for (std::size_t i = 0; i < count; ++i) windows[first + i].latest = later[i].latest;
    if (stop.Halted()) {
      static_cast<void>(stop.Now(states));  // keeps the reason
      windows.resize(first);
      break;
    }
    for (std::size_t i = first; i < windows.size(); ++i) states += windows[i].window() + 1;
  }
  return windows;
}

// A window only widens as it is measured, so a takeoff whose window has
// grown as wide as the narrowest so far cannot be narrower: its measuring
// stops there. The narrowest is the same as JumpWindows', at a fraction of
// the shifts when the route has a tight jump.
struct TightestJumpMeasure::Work {
  explicit Work(const SearchStart& start) : trial(start), walker(start) {}
  StartedGame trial;
  StartedGame walker;  // along the route, to each takeoff's earliest shift
  ShiftStarts starts;
  Snapshot from;
  std::int64_t walked = 0;
};

TightestJumpMeasure::TightestJumpMeasure(const SearchStart& start, const RoutePlay& route)
    : route_(route), work_(std::make_unique<Work>(start)) {}

TightestJumpMeasure::~TightestJumpMeasure() = default;

bool TightestJumpMeasure::Done() const {
  return halted_ || next_ == route_.takeoffs.size() || tightest_ == 1;  // none is narrower than one frame
}

void TightestJumpMeasure::MeasureNext(const Stop& stop) {
  if (Done()) return;
  Work& w = *work_;
  const std::int64_t press = route_.takeoffs[next_++];
  for (const std::int64_t base = BaseOf(press); w.walked < base && !stop.Halted(); ++w.walked)
    Step(w.walker, route_.keys[static_cast<std::size_t>(w.walked)]);
  SaveSnapshot(w.walker, w.from);
  const int bound = tightest_ == 0 ? kWidestWindow : tightest_;
  const int window = WindowOf(w.trial, w.starts, w.from, route_, press, stop, bound).window();
  halted_ = stop.Halted();
  tightest_ = tightest_ == 0 ? window : std::min(tightest_, window);
}

int TightestJumpMeasure::Tightest() const { return Done() && !halted_ ? tightest_ : 0; }

int TightestJump(const SearchStart& start, const RoutePlay& route, const Stop& stop) {
  TightestJumpMeasure measure(start, route);
  while (!measure.Done()) measure.MeasureNext(stop);
  return measure.Tightest();
}

}  // namespace game::search
