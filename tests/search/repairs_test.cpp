// Repairs on broken copies of the built-in levels: a gap wider than a jump,
// crate walls across the way, a ledge raised under a low ceiling, pits dug
// too deep to climb out of. Every repair the report offers is applied here,
// by this test's own hand, and the changed level searched again; at least
// nine in ten broken levels must get one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "game/core/levels.h"
#include "game/search/level_edit.h"
#include "game/search/report.h"
#include "game/search/search.h"
#include "level/level_string.h"

namespace game::testing {
namespace {

constexpr std::uint8_t kEmpty = level::kEmptyCell;
constexpr std::uint8_t kCrate = 1;
constexpr std::int64_t kStates = 4000000;
constexpr int kTrapNear = 2;

struct Rect {
  int col0, col1, row0, row1;
  std::uint8_t value;
};

struct BrokenLevel {
  const char* name;
  int builtin;
  std::vector<Rect> edits;
  bool trap;  // finishable, with a pit to be stuck in
};

// The cells are read off the levels as lxt decode prints them.
const std::vector<BrokenLevel> kBroken = {
    {"level 1, the gap at columns 45-47 widened to 7, one more than a jump clears", 1, {{41, 47, 11, 15, kEmpty}}, false},
    {"level 1, a crate wall 3 high at column 50", 1, {{50, 50, 8, 10, kCrate}}, false},
    {"level 1, a crate wall 3 high at column 30", 1, {{30, 30, 8, 10, kCrate}}, false},
    {"level 2, the block on the ledge at row 25 raised a row under the ceiling", 2, {{14, 14, 24, 24, kCrate}}, false},
    {"level 2, a crate wall 3 high at column 12 on the first floor", 2, {{12, 12, 3, 5, kCrate}}, false},
    {"level 3, a crate wall 4 high at column 17 on the stairs", 3, {{17, 17, 4, 7, kCrate}}, false},
    {"level 1, a pit dug 3 deep at columns 10-12", 1, {{10, 12, 11, 13, kEmpty}}, true},
    {"level 1, a pit dug 3 deep at columns 52-54", 1, {{52, 54, 11, 13, kEmpty}}, true},
    {"level 2, a pit dug 3 deep into the bottom floor", 2, {{8, 10, 96, 98, kEmpty}}, true},
    {"level 3, a pit dug 3 deep on the way out", 3, {{92, 94, 12, 14, kEmpty}}, true},
};

// The level as the editor writes it, from the decoded cells and records.
std::string Written(const level::Decoded& d) {
  std::vector<level::EditorSprite> sprites{{true, 3, 3, kPlayer}};
  for (const level::Record& r : d.records) sprites.push_back({true, float(r.x), float(r.y), r.def});
  const level::Result<std::string> text = level::MakeString({d.width - 1, d.height - 1, d.cells, sprites});
  EXPECT_TRUE(text.ok()) << text.reason();
  return text.ok() ? text.value() : std::string();
}

level::Decoded Decoded(const std::string& text) {
  level::Result<level::Decoded> decoded = level::Decode(text, level::Reader::Game);
  EXPECT_TRUE(decoded.ok()) << decoded.reason();
  return decoded.ok() ? decoded.value() : level::Decoded{};
}

std::uint8_t& CellOf(level::Decoded& d, int col, int row) {
  return d.cells[static_cast<std::size_t>(row) * static_cast<std::size_t>(d.width) + static_cast<std::size_t>(col)];
}

std::string Broken(const BrokenLevel& broken) {
  level::Decoded d = Decoded(BuiltinLevel(broken.builtin));
  for (const Rect& r : broken.edits)
    for (int row = r.row0; row <= r.row1; ++row)
      for (int col = r.col0; col <= r.col1; ++col) CellOf(d, col, row) = r.value;
  return Written(d);
}

std::string Applied(const std::string& text, const Repair& repair) {
  level::Decoded d = Decoded(text);
  for (const CellChange& c : repair.cells) {
    if (!c.removesSprite) {
      CellOf(d, c.col, c.row) = c.value;
      continue;
    }
    const auto on = std::find_if(d.records.begin(), d.records.end(),
                                 [&](const level::Record& r) { return r.x == c.col && r.y == c.row; });
    EXPECT_NE(on, d.records.end()) << "no sprite at " << c.col << "," << c.row;
    if (on != d.records.end()) d.records.erase(on);
  }
  return Written(d);
}

SearchLimits Bounded() {
  SearchLimits limits;
  limits.seconds = std::numeric_limits<double>::infinity();
  limits.states = kStates;
  return limits;
}

bool Finishes(const std::string& text) {
  SearchStart start;
  start.customLevel = text;
  return Solve(start, Bounded(), true).found;
}

bool NoTrapNear(const std::string& text, const Trap& trap) {
  SearchStart start;
  start.customLevel = text;
  const TrapsResult found = FindTraps(start, Bounded(), kTrapHorizon);
  return found.covered && std::none_of(found.traps.begin(), found.traps.end(), [&](const Trap& t) {
           return std::abs(t.col - trap.col) <= kTrapNear && std::abs(t.row - trap.row) <= kTrapNear;
         });
}

// Under the sanitizers a frame costs many times more: the three cases where
// the player is stopped early on level 1 stand for the rest there.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr std::size_t kCasesRun = 3;
#else
constexpr std::size_t kCasesRun = 10;
#endif

TEST(Repairs, BrokenBuiltinLevelsGetConfirmedRepairs) {
  ASSERT_LE(kCasesRun, kBroken.size());
  const std::span<const BrokenLevel> cases(kBroken.data(), kCasesRun);
  int repaired = 0;
  for (const BrokenLevel& broken : cases) {
    SCOPED_TRACE(broken.name);
    SearchStart start;
    start.customLevel = Broken(broken);
    const LevelReport report = MakeReport(start, Bounded(), kTrapHorizon);
    // The case is broken as it says: stopped short of the exit, or a trap.
    EXPECT_TRUE(report.covered);
    EXPECT_EQ(report.finishable, broken.trap ? Finishable::kYes : Finishable::kNo);
    if (broken.trap && report.traps.empty()) {
      ADD_FAILURE() << "no trap found";
      continue;
    }
    EXPECT_LE(report.repairs.size(), kMaxRepairs);
    for (const Repair& repair : report.repairs) {
      EXPECT_GE(repair.cells.size(), 1u);
      EXPECT_LE(repair.cells.size(), kMaxRepairCells);
      const std::string changed = Applied(start.customLevel, repair);
      EXPECT_TRUE(Finishes(changed));
      EXPECT_EQ(repair.fixes, broken.trap ? RepairFixes::kTrap : RepairFixes::kFinishable);
      if (broken.trap) {
        EXPECT_TRUE(NoTrapNear(changed, report.traps.front()));
      }
    }
    repaired += report.repairs.empty() ? 0 : 1;
    std::printf("%-80s %zu repairs, %lld states\n", broken.name, report.repairs.size(),
                static_cast<long long>(report.states));
  }
  std::printf("repaired %d of %zu broken levels\n", repaired, cases.size());
  EXPECT_GE(repaired * 10, static_cast<int>(cases.size()) * 9);
}

// A level the search cannot decide gets no repair: none is ever offered
// without a search that confirms it.
TEST(Repairs, NoneWhenTheVerdictIsOpen) {
  SearchStart start;
  start.customLevel = Broken(kBroken[1]);
  SearchLimits limits = Bounded();
  limits.states = 2000;
  const LevelReport report = MakeReport(start, limits, kTrapHorizon);
  EXPECT_EQ(report.finishable, Finishable::kUndecided);
  EXPECT_TRUE(report.repairs.empty());
}

// A repair's change made on a level string: a tile set, the first sprite
// listed on a cell taken away; a cell outside the level or with no sprite
// to take is refused, so a repair is never confirmed on another change.
TEST(Repairs, ChangedLevelSetsTilesAndTakesTheFirstSpriteListed) {
  level::Decoded d = Decoded(BuiltinLevel(1));
  const std::vector<level::Record> before = d.records;
  const auto on = std::find_if(before.begin(), before.end(), [](const level::Record& r) { return r.def == kDumbGremlin; });
  ASSERT_NE(on, before.end());
  const std::vector<CellChange> changes = {{on->x, on->y, kEmpty, true}, {5, 10, kCrate, false}};
  const level::Result<std::string> changed = ChangedLevel(BuiltinLevel(1), changes);
  ASSERT_TRUE(changed.ok()) << changed.reason();
  const level::Decoded after = Decoded(changed.value());
  std::vector<level::Record> expected = before;
  expected.erase(expected.begin() + (on - before.begin()));
  EXPECT_EQ(after.records, expected);
  EXPECT_EQ(after.Cell(5, 10), kCrate);
  EXPECT_EQ(after.cells.size(), d.cells.size());
  CellOf(d, 5, 10) = kCrate;
  EXPECT_EQ(after.cells, d.cells);

  EXPECT_FALSE(ChangedLevel(BuiltinLevel(1), {{0, 0, kEmpty, true}}).ok());  // no sprite there
  EXPECT_FALSE(ChangedLevel(BuiltinLevel(1), {{d.width, 0, kCrate, false}}).ok());
}

}  // namespace
}  // namespace game::testing
