#include "game/search/repair_candidates.h"

#include <algorithm>
#include <cstdlib>

#include "game/core/game.h"
#include "game/search/explore.h"
#include "game/search/level_edit.h"

namespace game::search {

namespace {

// The cells looked at around the site, columns and rows from it: ahead of
// a player who is stopped, both ways for one who is stuck.
struct Window {
  int left = 0;
  int right = 0;
  int up = 0;
  int down = 0;
};
constexpr Window kStoppedWindow{1, 4, 3, 1};
constexpr Window kStuckWindow{3, 3, 2, 1};
// A cell behind a stopped player counts as this many cells further.
constexpr int kBehindCost = 2;
// A second cell costs this much on top of its distance.
constexpr int kSecondCellCost = 1;
// No way to the exit counts as this many cells.
constexpr double kNoWayCells = 10000;

struct Candidate {
  std::vector<CellChange> cells;
  int cost = 0;
};

class Lister {
 public:
  Lister(const level::Decoded& level, const Rules& rules, const RepairSite& site)
      : level_(level), rules_(rules), site_(site), window_(site.trap ? kStuckWindow : kStoppedWindow) {}

  std::vector<Candidate> List() {
    for (int row = site_.row - window_.up; row <= site_.row + window_.down; ++row)
      for (int col = site_.col - window_.left; col <= site_.col + window_.right; ++col) AddAt(col, row);
    for (const auto& [col, row] : site_.blocking) AddAt(col, row);
    AddBlockingPairs();
    AddSpriteRemovals();
    return std::move(found_);
  }

 private:
  bool Inside(int col, int row) const { return level_.Cell(col, row).has_value(); }
  bool Solid(int col, int row) const {
    const std::optional<std::uint8_t> cell = level_.Cell(col, row);
    return cell && *cell < kTileValues && (rules_.tileDefs[*cell].flags & kSolid) != 0;
  }
  // A step is something to stand on: room above it, and not where he is.
  bool StepFits(int col, int row) const {
    return Inside(col, row) && !Solid(col, row) && !Solid(col, row - 1) && !(col == site_.col && row == site_.row);
  }
  static CellChange Removal(int col, int row) { return {col, row, level::kEmptyCell, false}; }
  static CellChange Step(int col, int row) { return {col, row, kStepTile, false}; }

  int Distance(const CellChange& c) const {
    const int dc = c.col - site_.col;
    const int behind = !site_.trap && dc < 0 ? kBehindCost : 0;
    return std::abs(dc) + std::abs(c.row - site_.row) + behind;
  }

  void Add(std::vector<CellChange> cells) {
    Candidate candidate{std::move(cells), 0};
    for (const CellChange& c : candidate.cells) candidate.cost += Distance(c);
    candidate.cost += kSecondCellCost * static_cast<int>(candidate.cells.size() - 1);
    found_.push_back(std::move(candidate));
  }

  // The cell taken away (with the solid cell over, under or beyond it), or a step
  // put there (with the step beside it: a bridge).
  void AddAt(int col, int row) {
    if (Solid(col, row)) {
      Add({Removal(col, row)});
      if (Solid(col, row - 1)) Add({Removal(col, row), Removal(col, row - 1)});
      if (Solid(col, row + 1) && row + 1 <= site_.row) Add({Removal(col, row), Removal(col, row + 1)});
      if (Solid(col + 1, row)) Add({Removal(col, row), Removal(col + 1, row)});  // through a wall two thick
    } else if (StepFits(col, row)) {
      Add({Step(col, row)});
      if (StepFits(col + 1, row)) Add({Step(col, row), Step(col + 1, row)});
    }
  }

  // The missing floor of a gap, in twos.
  void AddBlockingPairs() {
    for (std::size_t i = 0; i + 1 < site_.blocking.size(); ++i) {
      const auto [col, row] = site_.blocking[i];
      const auto [nextCol, nextRow] = site_.blocking[i + 1];
      if (nextRow == row && nextCol == col + 1 && StepFits(col, row) && StepFits(nextCol, row))
        Add({Step(col, row), Step(nextCol, row)});
    }
  }

  void AddSpriteRemovals() {
    std::vector<std::pair<int, int>> seen;
    for (const level::Record& r : level_.records) {
      if (r.x < site_.col - window_.left || r.x > site_.col + window_.right || r.y < site_.row - window_.up ||
          r.y > site_.row + window_.down)
        continue;
      const CellChange removal{r.x, r.y, level::kEmptyCell, true};
      if (std::find(seen.begin(), seen.end(), std::pair<int, int>(r.x, r.y)) != seen.end()) {
        Add({removal, removal});  // two sprites on one cell
        continue;
      }
      seen.emplace_back(r.x, r.y);
      Add({removal});
    }
  }

  const level::Decoded& level_;
  const Rules& rules_;
  const RepairSite& site_;
  Window window_;
  std::vector<Candidate> found_;
};

// The cells from the site to the exit, by the searches' own measure.
double ExitCells(const level::Decoded& level, const Rules& rules, const RepairSite& site) {
  World g;
  PlaceLevel(g, rules, level);
  return std::min(ExitDistance(g, rules).AtCell(site.col, site.row), kNoWayCells);
}

// A removal that opens a shorter way to the exit (a hole through a wall)
// comes before the nearer ones that open none: it costs a cell less for
// each cell of the way it saves.
void CountWaysOpened(const level::Decoded& level, const Rules& rules, const RepairSite& site,
                     std::vector<Candidate>& listed) {
  const double before = ExitCells(level, rules, site);
  for (Candidate& c : listed) {
    const bool removes = std::all_of(c.cells.begin(), c.cells.end(), [](const CellChange& change) {
      return !change.removesSprite && change.value == level::kEmptyCell;
    });
    if (!removes) continue;
    const level::Result<level::Decoded> changed = ChangedLevel(level, c.cells);
    if (changed.ok()) c.cost -= static_cast<int>(before - ExitCells(changed.value(), rules, site));
  }
}

}  // namespace

std::vector<std::vector<CellChange>> RepairCandidates(const level::Decoded& level, const Rules& rules,
                                                      const RepairSite& site, std::size_t count) {
  std::vector<Candidate> listed = Lister(level, rules, site).List();
  CountWaysOpened(level, rules, site, listed);
  std::stable_sort(listed.begin(), listed.end(), [](const Candidate& a, const Candidate& b) { return a.cost < b.cost; });
  std::vector<std::vector<CellChange>> best;
  for (Candidate& c : listed) {
    if (best.size() == count) break;
    if (std::find(best.begin(), best.end(), c.cells) == best.end()) best.push_back(std::move(c.cells));
  }
  return best;
}

}  // namespace game::search
