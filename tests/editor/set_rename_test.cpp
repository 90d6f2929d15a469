// Renaming a set's files on disk: a reorder lands whole, and a step that
// fails anywhere puts every file back, none lost or overwritten.
#include "editor/app/set_rename.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "support/temp_folder.h"

namespace editor {
namespace {

using Files = std::map<std::string, std::string>;  // name: content

void Write(const testsupport::TempFolder& folder, const Files& files) {
  for (const auto& [name, content] : files) std::ofstream(folder.File(name), std::ios::binary) << content;
}

Files Read(const testsupport::TempFolder& folder) {
  Files files;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    std::ostringstream content;
    content << std::ifstream(entry.path(), std::ios::binary).rdbuf();
    files[entry.path().filename().string()] = content.str();
  }
  return files;
}

// Three levels, each holding its first name, and a file beside them.
const Files kSet{{"01 a.lxt", "a"}, {"02 b.lxt", "b"}, {"c.lxt", "c"}, {"notes.txt", "n"}};
const std::vector<std::string> kNames{"01 a.lxt", "02 b.lxt", "c.lxt"};
const std::vector<std::string> kNewOrder{"c.lxt", "01 a.lxt", "02 b.lxt"};

std::vector<SetRename> Plan() {
  level::Result<std::vector<SetRename>> plan = PlanReorder(kNames, kNewOrder);
  EXPECT_TRUE(plan.ok());
  return plan.value();
}

TEST(ApplyRenamesTest, ReorderLandsWholeAndLeavesNoTemporaryName) {
  testsupport::TempFolder folder;
  Write(folder, kSet);
  const level::Result<> applied = ApplyRenames(folder.path().string(), Plan());
  ASSERT_TRUE(applied.ok()) << applied.reason();
  EXPECT_EQ(Read(folder), (Files{{"01 c.lxt", "c"}, {"02 a.lxt", "a"}, {"03 b.lxt", "b"}, {"notes.txt", "n"}}));

  const level::Result<> undone = ApplyRenames(folder.path().string(), Reversed(Plan()));
  ASSERT_TRUE(undone.ok()) << undone.reason();
  EXPECT_EQ(Read(folder), kSet);
}

// Each step in turn fails: the first phase's, the second's, the last.
class FailingStepTest : public testing::TestWithParam<int> {};

TEST_P(FailingStepTest, EverythingRenamedIsPutBack) {
  testsupport::TempFolder folder;
  Write(folder, kSet);
  int calls = 0;
  int failedAt = -1;
  const RenameFile failing = [&](const std::string& from, const std::string& to) -> level::Result<> {
    if (calls++ == GetParam()) {
      failedAt = calls - 1;
      return level::Fail("injected");
    }
    return RenameNoReplace(from, to);
  };
  const level::Result<> applied = ApplyRenames(folder.path().string(), Plan(), failing);
  ASSERT_EQ(failedAt, GetParam());
  ASSERT_FALSE(applied.ok());
  EXPECT_NE(applied.reason().find("injected"), std::string::npos) << applied.reason();
  EXPECT_EQ(applied.reason().find("not put back"), std::string::npos) << applied.reason();
  EXPECT_EQ(Read(folder), kSet);
}

// The plan renames all three levels: three moves to temporary names, three to the new ones.
INSTANTIATE_TEST_SUITE_P(Steps, FailingStepTest, testing::Range(0, 6));

TEST(ApplyRenamesTest, NameTakenIsNeverOverwritten) {
  testsupport::TempFolder folder;
  Write(folder, kSet);
  // A rename to a name another file holds, after one that succeeds.
  const std::vector<SetRename> renames{{"01 a.lxt", "01 x.lxt"}, {"02 b.lxt", "notes.txt"}};
  const level::Result<> applied = ApplyRenames(folder.path().string(), renames);
  ASSERT_FALSE(applied.ok());
  EXPECT_NE(applied.reason().find("notes.txt"), std::string::npos) << applied.reason();
  EXPECT_EQ(Read(folder), kSet);
}

TEST(ApplyRenamesTest, FileThatCannotBePutBackIsNamed) {
  testsupport::TempFolder folder;
  Write(folder, kSet);
  int calls = 0;
  // The third move fails, and so does every move after it: the two files
  // already at temporary names stay there, and the reason says so.
  const RenameFile failing = [&](const std::string& from, const std::string& to) -> level::Result<> {
    if (calls++ >= 2) return level::Fail("disk gone");
    return RenameNoReplace(from, to);
  };
  const level::Result<> applied = ApplyRenames(folder.path().string(), Plan(), failing);
  ASSERT_FALSE(applied.ok());
  EXPECT_NE(applied.reason().find("not put back, still named " + folder.File(".reordering-1.tmp")), std::string::npos)
      << applied.reason();
  EXPECT_NE(applied.reason().find(".reordering-2.tmp"), std::string::npos) << applied.reason();
  EXPECT_EQ(Read(folder).size(), kSet.size()) << "no file lost";
}

}  // namespace
}  // namespace editor
