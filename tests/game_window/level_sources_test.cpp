// What each level file and folder given to the game is called: one table of
// keys and shown names, kept in step with the rules' levels however they
// came (a file, a folder, a replay).
#include <gtest/gtest.h>

#include <QString>
#include <fstream>
#include <string>

#include "game/app/launch.h"
#include "game/app/level_sources.h"
#include "game/app/progress.h"
#include "game/core/game.h"
#include "game/files/level_files.h"
#include "support/temp_folder.h"

namespace game {
namespace {

using testsupport::TempFolder;

// A level text AddLevelFile accepts; each good file holds it, while "broken" makes a file that is
// refused.
const char* const kLevel = "020008Z8Z8Z8Z8Z8T8E4E8 ";

// Binary mode writes the text byte for byte.
void Write(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

TEST(LevelSources, TheBuiltInSetHasItsOwnKey) {
  const LevelSources sources;
  // A default LevelSource, the built-in set, is keyed by kBuiltinSource rather than by any path.
  EXPECT_EQ(SourceKey(sources, LevelSource{}), kBuiltinSource);
}

TEST(LevelSources, AFileAndAFolderAreKeyedByPathAndShownByFileName) {
  const TempFolder folder;
  Write(folder.File("one.lxt"), kLevel);
  std::filesystem::create_directory(folder.path() / "set");
  Write(folder.File("set/a.lxt"), kLevel);
  // One unreadable file among two good ones: the folder is still added, with a problem that names
  // that file.
  Write(folder.File("set/b.lxt"), "broken");
  Write(folder.File("set/c.lxt"), kLevel);
  Rules rules = MakeRules();
  LevelSources sources;
  const level::Result<int> file = AddLevelFile(rules, folder.File("one.lxt"));
  ASSERT_TRUE(file.ok());
  // Names the file's custom level, so sources.files gains one entry for each custom level the
  // rules hold, as the size check below requires.
  NameFile(sources, rules, file.value(), folder.File("one.lxt"));
  // The folder goes the way the command line and the menu both take.
  const AddedFolder added = AddFolder(rules, sources, folder.File("set"));
  ASSERT_TRUE(added.source);
  EXPECT_EQ(added.problem.kind, StartFailure::kFolderFiles);
  EXPECT_NE(added.problem.failure.reason.find("b.lxt"), std::string::npos);

  // One file plus the folder's two readable levels gives three custom levels and three names.
  ASSERT_EQ(sources.files.size(), rules.customLevels.size());
  EXPECT_EQ(SourceKey(sources, LevelSource{file.value(), kNoFolder}), folder.File("one.lxt"));
  EXPECT_EQ(ShownName(sources, file.value()), QString("one.lxt"));
  EXPECT_EQ(SourceKey(sources, *added.source), folder.File("set"));
  // The folder's list holds custom level indices in file order, and b.lxt is skipped, leaving a
  // then c.
  const std::vector<int>& levels = rules.folders[static_cast<std::size_t>(added.source->folder)];
  ASSERT_EQ(levels.size(), 2u);
  EXPECT_EQ(ShownName(sources, levels[0]), QString("a.lxt"));
  EXPECT_EQ(ShownName(sources, levels[1]), QString("c.lxt"));
}

TEST(LevelSources, AFolderWithNoLevelAddsNothing) {
  const TempFolder folder;
  Write(folder.File("b.lxt"), "broken");
  Rules rules = MakeRules();
  LevelSources sources;
  const AddedFolder added = AddFolder(rules, sources, folder.path().string());
  // With no readable level there is no source, the problem is kFolder rather than kFolderFiles,
  // and neither table gains an entry.
  EXPECT_FALSE(added.source);
  EXPECT_EQ(added.problem.kind, StartFailure::kFolder);
  EXPECT_TRUE(sources.files.empty());
  EXPECT_TRUE(sources.folders.empty());
}

TEST(LevelSources, AReplaysLevelsAreAllNamedAfterItsFile) {
  const TempFolder folder;
  Write(folder.File("one.lxt"), kLevel);
  Rules rules = MakeRules();
  ASSERT_TRUE(AddLevelFile(rules, folder.File("one.lxt")).ok());
  ASSERT_TRUE(AddLevelFile(rules, folder.File("one.lxt")).ok());
  LevelSources sources;
  // The same file added twice gives custom levels 0 and 1. Both are keyed and shown by the
  // replay's file name, not by one.lxt.
  NameAfterReplay(sources, rules, QString::fromStdString(folder.File("run.lxr")));
  ASSERT_EQ(sources.files.size(), 2u);
  for (int custom : {0, 1}) {
    EXPECT_EQ(SourceKey(sources, LevelSource{custom, kNoFolder}), folder.File("run.lxr"));
    EXPECT_EQ(ShownName(sources, custom), QString("run.lxr"));
  }
}

}  // namespace
}  // namespace game
