// Everything a level designer asks of a level, from one exploration with the
// game's own core: can it be finished and by which route, how much each jump
// of that route can be early or late, where a player is stuck for good, and
// which cells a player can stand on. Plain data, no I/O: lxt prints it, the
// editor runs it on a worker thread, cancels it through the limits' flag and
// hears its progress.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/search/search.h"
#include "level/level_string.h"

namespace game {

enum class Finishable : std::uint8_t { kNo, kYes, kUndecided };

// One takeoff of the route: moving its press `earliest` to `latest` frames
// (an unbroken run around 0, within kWindowReach) still lands the player
// alive on the floor the route lands on.
struct JumpWindow {
  std::int64_t frame = 0;  // of the route, counted from 0: the press while standing
  int col = 0;             // the player's cell as he takes off
  int row = 0;
  int earliest = 0;
  int latest = 0;
  int window() const { return latest - earliest + 1; }
};
inline constexpr int kWindowReach = 60;
inline constexpr int kWidestWindow = 2 * kWindowReach + 1;  // the press kWindowReach frames either way
// How far ahead a trap is looked beyond: no way out within this many frames.
inline constexpr int kTrapHorizon = 1500;

// A change of one cell that a repair makes: the cell takes a new tile value,
// or one sprite standing on it is taken away.
struct CellChange {
  int col = 0;
  int row = 0;
  std::uint8_t value = level::kEmptyCell;
  bool removesSprite = false;
  bool operator==(const CellChange&) const = default;
};
enum class RepairFixes : std::uint8_t { kFinishable, kTrap };
// A small change to the level, confirmed by a search of the changed level:
// it makes the level finishable, or takes a trap away and keeps it finishable.
struct Repair {
  std::vector<CellChange> cells;
  RepairFixes fixes = RepairFixes::kFinishable;
};
inline constexpr std::size_t kMaxRepairs = 3;
inline constexpr std::size_t kMaxRepairCells = 2;

struct RoutePoint {
  float x = 0;
  float y = 0;
};

struct LevelReport {
  int width = 0;
  int height = 0;
  Finishable finishable = Finishable::kUndecided;
  // The route is the most forgiving one found: finishing with every life,
  // its narrowest takeoff window the widest, then the fewest frames.
  bool hasRoute = false;
  std::string routeScript;  // key entries only
  std::vector<RoutePoint> path;  // the player after each frame of the route
  std::vector<JumpWindow> jumps;
  // The route of fewest frames, as found first.
  std::string fastestScript;
  std::int64_t fastestFrames = 0;
  std::vector<Trap> traps;
  std::vector<std::pair<int, int>> reach;  // cells stood on, (col, row), by row then column
  // Not finishable: the cell nearest the exit any state stood in, and the
  // cells judged to stop the player there, (col, row).
  bool hasPlace = false;
  int placeCol = 0;
  int placeRow = 0;
  std::vector<std::pair<int, int>> blocking;
  // For a level that cannot be finished, or has traps: the repairs found,
  // each confirmed; none when no small change was found to help.
  std::vector<Repair> repairs;
  bool covered = false;  // every state reached was explored, every question decided
  std::int64_t states = 0;
  double seconds = 0;
  StopReason stopped = StopReason::kNone;  // what cost the coverage
  bool stalled = false;  // the game does not advance at this clock and step
  // The cells any frame the report played came near, or read otherwise;
  // none for a level that cannot be read.
  std::shared_ptr<const search::Footprint> footprint;
};

enum class ReportStage : std::uint8_t { kExploring, kRoute, kTraps, kJumps, kRepairs };
struct ReportProgress {
  ReportStage stage = ReportStage::kExploring;
  std::int64_t states = 0;
  // How far the stage has come, where it can tell: `done` of `of`. The
  // exploration: states explored of those reached so far; the route's
  // sweep: routes tried of the most it tries.
  std::int64_t done = 0;
  std::int64_t of = 0;
};

LevelReport MakeReport(const SearchStart& start, const SearchLimits& limits, int horizon,
                       const std::function<void(const ReportProgress&)>& progress = {});
// The same report, keeping the footprint its frames leave, so that it can be
// kept across a later edit (ReportStands); the noting costs a few per cent.
LevelReport MakeKeptReport(const SearchStart& start, const SearchLimits& limits, int horizon,
                           const std::function<void(const ReportProgress&)>& progress = {});

namespace search {

class Stop;

// The route's frames: the keys held, the player after each, and the frames
// in which he took off.
struct RoutePlay {
  bool finished = false;
  bool lifeLost = false;
  std::vector<Keys> keys;
  RoutePoint first;  // the player before the first frame
  std::vector<RoutePoint> path;
  std::vector<std::int64_t> takeoffs;
};
// `stop`, asked between frames, cuts the play short: then it is not finished.
RoutePlay PlayRoute(const SearchStart& start, const KeyScript& script, const std::function<bool()>& stop = {});

// The window of each takeoff of a route that finishes the level, the
// takeoffs shared between the limits' threads; each shift tried counts as a
// state explored.
std::vector<JumpWindow> JumpWindows(const SearchStart& start, const RoutePlay& route, Stop& stop,
                                    std::int64_t& states);
// The windows of the takeoffs at `presses` alone, some of route.takeoffs in
// their order.
std::vector<JumpWindow> JumpWindows(const SearchStart& start, const RoutePlay& route,
                                    const std::vector<std::int64_t>& presses, Stop& stop, std::int64_t& states);
// The narrowest of JumpWindows' windows, measured only as far as it takes,
// a takeoff at a time: a page shares the work with its frames. The route
// must outlive it.
class TightestJumpMeasure {
 public:
  TightestJumpMeasure(const SearchStart& start, const RoutePlay& route);
  ~TightestJumpMeasure();
  bool Done() const;
  // The next takeoff's window; one cut short by `stop` ends the measure.
  void MeasureNext(const Stop& stop);
  // Once done: 0 when the route has no takeoff or `stop` halted it.
  int Tightest() const;

 private:
  struct Work;
  const RoutePlay& route_;
  std::unique_ptr<Work> work_;
  std::size_t next_ = 0;  // of route_.takeoffs
  int tightest_ = 0;
  bool halted_ = false;
};
// The same, all at once.
int TightestJump(const SearchStart& start, const RoutePlay& route, const Stop& stop);

}  // namespace search
}  // namespace game
