// A link's proof: the stored routes of the built-in levels hold, played as
// a link's level is; scripts that stop short, lose a life or are no route
// do not; the link is made only of a level the check proved.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/core/levels.h"
#include "game/search/explore.h"
#include "game/search/link_proof.h"
#include "game/search/report.h"
#include "level/play_link.h"
#include "support/scenario.h"
#include "tests/support/stored_route.h"

namespace game::testing {
namespace {

std::string FileText(const std::string& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

class StoredRoutes : public ::testing::TestWithParam<int> {};

TEST_P(StoredRoutes, HoldAsALinksLevelWithTheirFramesAndJumps) {
  const std::string script = StoredRoute(GetParam());
  ASSERT_FALSE(script.empty());
  const ProofCheck check = CheckProof(BuiltinLevel(GetParam()), script);
  EXPECT_TRUE(check.holds);
  EXPECT_EQ(check.frames, ScriptFrames(Script(script)));
  EXPECT_DOUBLE_EQ(check.parSeconds, double(check.frames) * 0.04);
  ASSERT_TRUE(check.hasJumps);
  EXPECT_GE(check.tightestJump, 1);

  // In steps, as a page checks it: the verdict and par before any jump is measured.
  const ProofInSteps steps(BuiltinLevel(GetParam()), script);
  EXPECT_TRUE(steps.check().holds);
  EXPECT_EQ(steps.check().parSeconds, check.parSeconds);
  EXPECT_FALSE(steps.Done());
  EXPECT_FALSE(steps.check().hasJumps);

  // The same route cut short of the exit, or on another level, proves nothing.
  const std::string cut = script.substr(0, script.rfind(','));
  EXPECT_FALSE(CheckProof(BuiltinLevel(GetParam()), cut).holds);
  EXPECT_TRUE(ProofInSteps(BuiltinLevel(GetParam()), cut).Done());
  EXPECT_FALSE(CheckProof(BuiltinLevel(GetParam() == 1 ? 2 : 1), script).holds);
}

INSTANTIATE_TEST_SUITE_P(Builtin, StoredRoutes, ::testing::Values(1, 2, 3));

// Ground with a pit two cells wide at columns 10 and 11: walking into it
// costs a life, jumping it reaches the right-hand edge.
const std::string kPit = Map({std::string(30, '.'), std::string(30, '.'), std::string(30, '.'),
                              std::string(30, '.'), std::string(10, '3') + ".." + std::string(18, '3')});

const std::string kOverThePit = "R*40,RU*4,R*72,-*49";

TEST(LinkProof, HoldsOnlyForAScriptThatFinishesKeepingEveryLife) {
  struct Row {
    const char* what;
    std::string level;
    std::string script;
    bool holds;
  };
  const std::vector<Row> rows = {
      {"jumps the pit", kPit, kOverThePit, true},
      {"falls in, then jumps it", kPit, "R*54,-*20," + kOverThePit, false},
      {"finishes, then falls on the next level", kPit, kOverThePit + ",R*300", false},
      {"stops before the edge", kPit, "R*40,RU*4,R*40", false},
      {"a menu entry is no route", kPit, "!lives," + kOverThePit, false},
      {"not a script", kPit, "R*40,X", false},
      {"runs past any route", kPit, kOverThePit + ",R*1000000", false},
      {"a level that does not decode", "0300", kOverThePit, false},
  };
  for (const Row& row : rows) EXPECT_EQ(CheckProof(row.level, row.script).holds, row.holds) << row.what;
}

TEST(LinkProof, IsMadeOnlyOfALevelTheCheckProved) {
  LevelReport report;
  report.finishable = Finishable::kNo;
  const level::Result<std::string> no = ProvedLink("index.html", kPit, report);
  ASSERT_FALSE(no.ok());
  EXPECT_NE(no.reason().find("cannot be finished"), std::string::npos) << no.reason();
  report.finishable = Finishable::kUndecided;
  const level::Result<std::string> undecided = ProvedLink("index.html", kPit, report);
  ASSERT_FALSE(undecided.ok());
  EXPECT_NE(undecided.reason().find("stopped"), std::string::npos) << undecided.reason();

  report.finishable = Finishable::kYes;
  report.hasRoute = true;
  report.routeScript = kOverThePit;
  const level::Result<std::string> proved = ProvedLink("index.html", kPit, report);
  ASSERT_TRUE(proved.ok()) << proved.reason();
  const level::ReadLink read = level::ReadPlayLink(proved.value()).value();
  EXPECT_EQ(read.proof, level::LinkProof::kIntact);
  EXPECT_TRUE(CheckProof(read.level, read.script).holds);
}

// The route lxt link finds for caverns.lvl: one of its jumps has a window
// of a single frame.
const char* const kCavernsRoute =
    "R*56,RU*4,R*40,-*4,L*4,LU*4,R*48,RU*4,R*72,RU*4,R*52,L*4,R*44,-*4,LU*4,-*4,R*16,-*24,R*40,L*8,RU*4,R*48,-*4,RU*4,R*28,-*4,L*4,R*8,RU*4,R*24,RU*4,R*44,-*8,LU*4,L*4,R*4,-*32,R*4,L*4,-*8,L*8,R*8,L*12,-*4,L*4,LU*4,-*4,L*12,-*12,L*4,-*12,LU*4,-*4,L*4,RU*4,L*24,RU*4,R*4,L*24,LU*4,L*16,U*4,-*4,R*4,RU*4,R*16,-*4,L*8,R*8,RU*4,R*40,RU*4,R*40,-*8,U*4,-*4,R*16,L*16,RU*4,R*20,-*4,R*36,-*50";

// The narrowest window, measured only as far as it takes, is the narrowest of
// every window measured whole: on routes whose tightest jump comes first,
// last, or is one frame wide.
TEST(TightestJump, IsTheNarrowestOfAllTheRoutesWindows) {
  struct Row {
    const char* what;
    std::string level;
    std::string script;
  };
  std::string cavernsPath = SEARCH_FIXTURES;
  cavernsPath += "/caverns.lvl";  // appended: GCC 12 takes a sum of temporaries for a copy out of bounds
  std::string caverns = FileText(cavernsPath);
  while (!caverns.empty() && (caverns.back() == '\n' || caverns.back() == '\r')) caverns.pop_back();
  std::vector<Row> rows = {{"over the pit", kPit, kOverThePit}, {"caverns", caverns, kCavernsRoute}};
  for (int n = 1; n <= 3; ++n) rows.push_back({"built-in level", BuiltinLevel(n), StoredRoute(n)});
  for (const Row& row : rows) {
    SearchStart start;
    start.customLevel = row.level;
    const search::RoutePlay route = search::PlayRoute(start, Script(row.script));
    ASSERT_TRUE(route.finished && !route.lifeLost) << row.what;
    search::Stop stop{SearchLimits{}};
    std::int64_t states = 0;
    const std::vector<JumpWindow> windows = search::JumpWindows(start, route, stop, states);
    ASSERT_FALSE(windows.empty()) << row.what;
    int narrowest = windows.front().window();
    for (const JumpWindow& w : windows) narrowest = std::min(narrowest, w.window());
    EXPECT_EQ(search::TightestJump(start, route, stop), narrowest) << row.what;
    EXPECT_EQ(CheckProof(row.level, row.script).tightestJump, narrowest) << row.what;
  }
}

}  // namespace
}  // namespace game::testing
