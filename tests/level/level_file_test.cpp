#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#include "level/level_file.h"
#include "support/crowded_level.h"
#include "support/temp_folder.h"

namespace {

TEST(LevelFile, JoinsLinesAsTheProgramsReadThem) {
  struct Case {
    const char* bytes;
    const char* text;
  };
  const Case cases[] = {
      {"026011\r\nD80V8 \r\n", "026011D80V8 "},  // CR LF ends a line
      {"ab\rcd", "abcd"},                          // a lone CR ends a line too
      {"ab\ncd\n", "abcd"},                        // a lone LF ends a line too
      {"ab\r\r\ncd", "abcd"},
      {"ab\n\rcd", "abcd"},                        // LF CR: two line ends
      {"\n\n\r\n", ""},
      {"a b\n", "a b"},                            // spaces stay
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(level::JoinLines(c.bytes), c.text) << c.bytes;
}

TEST(LevelFile, ReadsARegularFileWithItsLinesJoined) {
  const testsupport::TempFolder folder;
  const std::string good = folder.File("good.lxt");
  std::ofstream(good, std::ios::binary) << "005005\r\nY8 \r\n";
  const level::Result<std::string> read = level::ReadLevelFile(good);
  ASSERT_TRUE(read.ok()) << read.reason();
  EXPECT_EQ(read.value(), "005005Y8 ");
  const level::Result<std::string> bytes = level::ReadFileBytes(good);
  ASSERT_TRUE(bytes.ok());
  EXPECT_EQ(bytes.value(), "005005\r\nY8 \r\n");
}

// A level wrapped at any width with LF, CR LF or a mix reads as the line it
// was: what a text editor or `fold` makes of a long level string.
TEST(LevelFile, AWrappedLevelReadsAsItsOneLine) {
  const std::string line = testsupport::CrowdedLevel({{1, 40}, {4, 30}, {9, 3}});
  const testsupport::TempFolder folder;
  const std::string path = folder.File("wrapped.lxt");
  for (const std::size_t width : {1u, 7u, 100u}) {
    for (const char* lineEnd : {"\n", "\r\n", "\r"}) {
      std::string wrapped;
      for (std::size_t at = 0; at < line.size(); at += width) wrapped += line.substr(at, width) + lineEnd;
      std::ofstream(path, std::ios::binary | std::ios::trunc) << wrapped;
      const level::Result<std::string> read = level::ReadLevelFile(path);
      ASSERT_TRUE(read.ok()) << read.reason();
      EXPECT_EQ(read.value(), line) << "width " << width;
    }
  }
}

// What cannot be a level file is refused before a byte is read: a pipe or a
// device would block or never end.
TEST(LevelFile, RefusesWhatIsNotARegularFileOfAtMost16MiB) {
  const testsupport::TempFolder folder;
  const std::string big = folder.File("big.lxt");
  { std::ofstream create(big); }
  std::filesystem::resize_file(big, level::kMaxFileBytes + 1);
  const std::string pipe = folder.File("pipe.lxt");
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);

  const struct {
    std::string path;
    const char* says;
    level::Problem problem;
  } kCases[] = {
      {big, "larger than 16 MiB", level::Problem::kFileTooLarge},
      {folder.File("missing.lxt"), "missing.lxt", level::Problem::kCannotOpen},
      {folder.path().string(), "is a folder", level::Problem::kFolder},
      {pipe, "not a regular file", level::Problem::kNotRegularFile},
      {"/dev/zero", "not a regular file", level::Problem::kNotRegularFile},
  };
  for (const auto& c : kCases) {
    const level::Result<std::string> read = level::ReadLevelFile(c.path);
    EXPECT_FALSE(read.ok()) << c.path;
    EXPECT_NE(read.reason().find(c.says), std::string::npos) << read.reason();
    EXPECT_EQ(read.problem(), c.problem) << read.reason();
  }
}

TEST(LevelFile, AStreamIsReadUpTo16MiB) {
  const testsupport::TempFolder folder;
  const std::string path = folder.File("stream");
  for (const std::size_t size : {level::kMaxFileBytes, level::kMaxFileBytes + 1}) {
    { std::ofstream create(path, std::ios::trunc); }
    std::filesystem::resize_file(path, size);
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> stream(std::fopen(path.c_str(), "rb"), std::fclose);
    ASSERT_TRUE(stream);
    const level::Result<std::string> read = level::ReadStreamBytes(stream.get(), "standard input");
    EXPECT_EQ(read.ok(), size == level::kMaxFileBytes) << size;
    if (read.ok()) EXPECT_EQ(read.value().size(), size);
    else EXPECT_EQ(read.reason(), "standard input is larger than 16 MiB and is not read");
  }
  EXPECT_FALSE(level::ReadStreamBytes(nullptr, "a stream that did not open").ok());
}

}  // namespace
