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
#include "game/search/link_proof.h"
#include "game/search/report.h"
#include "level/play_link.h"
#include "support/scenario.h"
#include "tests/support/stored_route.h"

namespace game::testing {
namespace {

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

  // The same route cut short of the exit, or on another level, proves nothing.
  const std::string cut = script.substr(0, script.rfind(','));
  EXPECT_FALSE(CheckProof(BuiltinLevel(GetParam()), cut).holds);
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

}  // namespace
}  // namespace game::testing
