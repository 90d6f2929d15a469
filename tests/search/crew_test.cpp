// The search's helper threads: every task of every batch runs once, on a
// thread of the crew, whatever the helpers and however late they wake.
#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <vector>

#include "game/search/crew.h"

namespace game::search {
namespace {

struct Shares {
  int helpers;
  std::size_t tasks;
  int batches;  // run one after another on the same crew
};

void PrintTo(const Shares& s, std::ostream* os) {
  *os << s.helpers << " helpers, " << s.batches << " batches of " << s.tasks;
}

class CrewShares : public ::testing::TestWithParam<Shares> {};

TEST_P(CrewShares, EveryTaskRunsOnce) {
  const Shares s = GetParam();
  Crew crew(s.helpers);
  for (int batch = 0; batch < s.batches; ++batch) {
    std::vector<std::atomic<int>> runs(s.tasks);
    std::atomic<bool> strangeThread{false};
    crew.Run(s.tasks, [&](int thread, std::size_t task) {
      if (thread < 0 || thread > s.helpers) strangeThread = true;
      runs[task].fetch_add(1);
    });
    for (std::size_t t = 0; t < s.tasks; ++t) ASSERT_EQ(runs[t].load(), 1) << "batch " << batch << " task " << t;
    EXPECT_FALSE(strangeThread.load());
  }
}

INSTANTIATE_TEST_SUITE_P(Crews, CrewShares,
                         ::testing::Values(Shares{0, 5, 1}, Shares{1, 0, 3}, Shares{1, 1, 500}, Shares{1, 12, 2000},
                                           Shares{3, 7, 500}, Shares{2, 1000, 3}));

}  // namespace
}  // namespace game::search
