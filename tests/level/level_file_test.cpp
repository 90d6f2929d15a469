#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "level/level_file.h"

namespace {

TEST(LevelFile, JoinsLinesAsTheProgramsReadThem) {
  struct Case {
    const char* bytes;
    const char* text;
  };
  const Case cases[] = {
      {"026011\r\nD80V8 \r\n", "026011D80V8 "},  // CR LF ends a line
      {"ab\rcd", "abcd"},                          // a lone CR ends a line too
      {"ab\ncd\n", "ab\ncd\n"},                    // a lone LF stays in the line
      {"ab\r\r\ncd", "abcd"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(level::JoinLines(c.bytes), c.text) << c.bytes;
}

TEST(LevelFile, ReadsFilesAndRefusesWhatCannotBeALevel) {
  const auto dir = std::filesystem::temp_directory_path() / "level_file_test";
  std::filesystem::create_directories(dir);
  const auto good = (dir / "good.lxt").string();
  std::ofstream(good, std::ios::binary) << "005005\r\nY8 \r\n";
  const level::FileText read = level::ReadLevelFile(good);
  EXPECT_TRUE(read.ok);
  EXPECT_EQ(read.text, "005005Y8 ");

  const auto big = (dir / "big.lxt").string();
  { std::ofstream create(big); }
  std::filesystem::resize_file(big, level::kMaxFileBytes + 1);
  EXPECT_FALSE(level::ReadLevelFile(big).ok);

  const level::FileText missing = level::ReadLevelFile((dir / "missing.lxt").string());
  EXPECT_FALSE(missing.ok);
  EXPECT_NE(missing.error.find("missing.lxt"), std::string::npos);
  EXPECT_FALSE(level::ReadLevelFile(dir.string()).ok);  // a folder
  std::filesystem::remove_all(dir);
}

}  // namespace
