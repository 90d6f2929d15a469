// `--version` is taken only as the one and only argument; anything else,
// a level file named ./--version included, is left to the program.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "version/version.h"
#include "version/version_option.h"

namespace {

struct Case {
  std::vector<std::string> args;  // after the program's name
  bool asked;
};

class VersionOption : public testing::TestWithParam<Case> {};

TEST_P(VersionOption, PrintsOnlyForTheExactSingleArgument) {
  std::vector<std::string> words = {"brindlemark"};
  words.insert(words.end(), GetParam().args.begin(), GetParam().args.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  testing::internal::CaptureStdout();
  const bool asked = version::PrintIfAsked(int(words.size()), argv.data(), "brindlemark");
  const std::string printed = testing::internal::GetCapturedStdout();
  EXPECT_EQ(asked, GetParam().asked);
  EXPECT_EQ(printed, asked ? "brindlemark " + std::string(version::kVersion) + "\n" : "");
}

INSTANTIATE_TEST_SUITE_P(CommandLines, VersionOption,
                         testing::Values(Case{{"--version"}, true}, Case{{}, false}, Case{{"./--version"}, false},
                                         Case{{"--version", "level.lxt"}, false}, Case{{"my", "--version"}, false},
                                         Case{{"--versions"}, false}, Case{{"-version"}, false},
                                         Case{{"--Version"}, false}));

}  // namespace
