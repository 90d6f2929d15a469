// A set's new order as renames to two-digit prefixes: which names change and
// to what, and what is refused.
#include "editor/document/set_order.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace editor {
namespace {

using Names = std::vector<std::string>;

// One reorder case: the names as they stand, the order wanted, and the exact renames expected,
// listed in the wanted order.
struct PlanCase {
  const char* name;
  Names names;  // play order now
  Names order;  // the order wanted
  std::vector<SetRename> renames;
};

class PlanReorderTest : public testing::TestWithParam<PlanCase> {};

TEST_P(PlanReorderTest, RenamesOnlyWhatMustChange) {
  const PlanCase& c = GetParam();
  const level::Result<std::vector<SetRename>> plan = PlanReorder(c.names, c.order);
  ASSERT_TRUE(plan.ok()) << plan.reason();
  // Renames are compared whole and in sequence, so both which names change and the order of the
  // list are fixed.
  EXPECT_EQ(plan.value(), c.renames);
}

// A prefix is replaced by the name's new position. In MixedPrefixes, "y.lxt" moves first and gains
// "01 ", and "05 x.lxt" becomes "02 x.lxt". In the swap and the three-cycle, each target is a name
// another level holds now. Names already right, such as 01 a and 04 d in UnmovedLevels, get no
// rename.
INSTANTIATE_TEST_SUITE_P(
    Orders, PlanReorderTest,
    testing::Values(
        PlanCase{"AlreadyInOrder", {"01 a.lxt", "02 b.lxt"}, {"01 a.lxt", "02 b.lxt"}, {}},
        PlanCase{"PrefixesAdded", {"a.lxt", "b.lxt"}, {"a.lxt", "b.lxt"},
                 {{"a.lxt", "01 a.lxt"}, {"b.lxt", "02 b.lxt"}}},
        PlanCase{"SwapIsACycle", {"01 a.lxt", "02 b.lxt"}, {"02 b.lxt", "01 a.lxt"},
                 {{"02 b.lxt", "01 b.lxt"}, {"01 a.lxt", "02 a.lxt"}}},
        PlanCase{"ThreeCycleTakesEachOthersNames", {"01 a.lxt", "02 a.lxt", "03 a.lxt"},
                 {"03 a.lxt", "01 a.lxt", "02 a.lxt"},
                 {{"03 a.lxt", "01 a.lxt"}, {"01 a.lxt", "02 a.lxt"}, {"02 a.lxt", "03 a.lxt"}}},
        PlanCase{"UnmovedLevelsKeepTheirNames", {"01 a.lxt", "02 b.lxt", "03 c.lxt", "04 d.lxt"},
                 {"01 a.lxt", "03 c.lxt", "02 b.lxt", "04 d.lxt"},
                 {{"03 c.lxt", "02 c.lxt"}, {"02 b.lxt", "03 b.lxt"}}},
        PlanCase{"MixedPrefixes", {"05 x.lxt", "y.lxt"}, {"y.lxt", "05 x.lxt"},
                 {{"y.lxt", "01 y.lxt"}, {"05 x.lxt", "02 x.lxt"}}},
        // Only two digits and a space make a prefix; the rest of a name stays whole.
        PlanCase{"NotPrefixes", {"1 a.lxt", "01a.lxt", "001 b.LXT", "07 .lxt"},
                 {"1 a.lxt", "01a.lxt", "001 b.LXT", "07 .lxt"},
                 {{"1 a.lxt", "01 1 a.lxt"}, {"01a.lxt", "02 01a.lxt"}, {"001 b.LXT", "03 001 b.LXT"},
                  {"07 .lxt", "04 .lxt"}}}),
    [](const testing::TestParamInfo<PlanCase>& row) { return std::string(row.param.name); });

// Each case is an order that is not exactly the same levels, or one that needs more than two
// digits; either way it has no plan.
struct RefusedCase {
  const char* name;
  Names names;
  Names order;
};

class PlanRefusedTest : public testing::TestWithParam<RefusedCase> {};

TEST_P(PlanRefusedTest, IsRefusedWithAReason) {
  const level::Result<std::vector<SetRename>> plan = PlanReorder(GetParam().names, GetParam().order);
  ASSERT_FALSE(plan.ok());
  // The test checks only that some reason is given, not its wording.
  EXPECT_FALSE(plan.reason().empty());
}

// Builds names starting at "level 0.lxt", none of them prefixed, so every one needs a rename.
Names Numbered(int count) {
  Names names;
  for (int i = 0; i < count; ++i) names.push_back("level " + std::to_string(i) + ".lxt");
  return names;
}

// A hundred levels would need position 100, which has three digits.
INSTANTIATE_TEST_SUITE_P(Orders, PlanRefusedTest,
                         testing::Values(RefusedCase{"LevelLeftOut", {"a.lxt", "b.lxt"}, {"b.lxt"}},
                                         RefusedCase{"LevelTwice", {"a.lxt", "b.lxt"}, {"a.lxt", "a.lxt"}},
                                         RefusedCase{"StrangerAdded", {"a.lxt"}, {"a.lxt", "c.lxt"}},
                                         RefusedCase{"MoreThanTwoDigits", Numbered(100), Numbered(100)}),
                         [](const testing::TestParamInfo<RefusedCase>& row) { return std::string(row.param.name); });

TEST(PlanReorderTest, NinetyNineLevelsAreNumberedToTheLast) {
  // 99 is the largest two-digit position, so the 99th name, "level 98.lxt", becomes "99 level
  // 98.lxt".
  const level::Result<std::vector<SetRename>> plan = PlanReorder(Numbered(99), Numbered(99));
  ASSERT_TRUE(plan.ok()) << plan.reason();
  EXPECT_EQ(plan.value().back().to, "99 level 98.lxt");
}

TEST(PlanReorderTest, ReversedTakesTheRenamesBack) {
  const Names names{"01 a.lxt", "02 b.lxt", "c.lxt"};
  const level::Result<std::vector<SetRename>> plan = PlanReorder(names, {"c.lxt", "02 b.lxt", "01 a.lxt"});
  ASSERT_TRUE(plan.ok());
  Names now = names;
  // Each name takes the first rename that starts from it and then stops, as though all renames in
  // a plan happened at once. Without the break, a name could follow a chain of renames in one
  // pass.
  for (const auto& renames : {plan.value(), Reversed(plan.value())})
    for (std::string& name : now)
      for (const SetRename& r : renames)
        if (r.from == name) {
          name = r.to;
          break;
        }
  // After the plan and its reverse every name is back: "c.lxt" went to "01 c.lxt" and returned,
  // "01 a.lxt" went to "03 a.lxt" and returned, and "02 b.lxt" was never renamed.
  EXPECT_EQ(now, names);
}

}  // namespace
}  // namespace editor
