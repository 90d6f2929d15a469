// Every argument after the program's name is part of the one level path,
// whatever it looks like: the toolkit's own options are not options here.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "appkit/command_line.h"

namespace {

struct Case {
  std::vector<const char*> args;  // after the program's name
  const char* path;
};

class LevelPath : public testing::TestWithParam<Case> {};

TEST_P(LevelPath, JoinsEveryArgumentWithSingleSpaces) {
  std::vector<const char*> argv = {"brindlemark"};
  argv.insert(argv.end(), GetParam().args.begin(), GetParam().args.end());
  EXPECT_EQ(appkit::LevelPath(static_cast<int>(argv.size()), argv.data()), GetParam().path);
}

INSTANTIATE_TEST_SUITE_P(
    CommandLines, LevelPath,
    testing::Values(Case{{}, ""}, Case{{"level.lxt"}, "level.lxt"}, Case{{"my", "level.lxt"}, "my level.lxt"},
                    Case{{"-reverse"}, "-reverse"}, Case{{"-platform", "offscreen"}, "-platform offscreen"},
                    Case{{"-style=fusion", "x"}, "-style=fusion x"}, Case{{"--", "-qwindowgeometry"}, "-- -qwindowgeometry"},
                    Case{{"two  spaces"}, "two  spaces"}, Case{{"", "x"}, " x"}));

}  // namespace
