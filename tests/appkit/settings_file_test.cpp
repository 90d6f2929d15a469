// The settings file as a hostile or unlucky user leaves it: only a regular
// file of at most 1 MiB is read, anything else gives the defaults and one
// line on standard error; a change replaces the name whole, never writing
// through a link or into a pipe.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QFile>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "appkit/settings_file.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteAll(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

int Lines(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

const std::string kKept = "[view]\nzoom=3\n";

// An INI file of exactly `size` bytes that keeps zoom=3.
std::string KeptOfSize(std::size_t size) { return kKept + std::string(size - kKept.size() - 1, ';') + "\n"; }

struct ReadCase {
  const char* name;
  std::function<void(const testsupport::TempFolder&, const fs::path&)> make;  // leaves something at the path
  bool kept;         // zoom=3 is read
  const char* says;  // what the one line on standard error says; empty: no line
};

class SettingsRead : public testing::TestWithParam<ReadCase> {};

TEST_P(SettingsRead, ReadsOnlyASmallRegularFile) {
  const testsupport::TempFolder folder;
  const fs::path path = folder.path() / "settings.ini";
  GetParam().make(folder, path);

  testing::internal::CaptureStderr();
  const appkit::SettingsFile first(QFile::decodeName(path.c_str()));
  const appkit::SettingsFile again(QFile::decodeName(path.c_str()));  // said once for both
  const std::string said = testing::internal::GetCapturedStderr();

  EXPECT_EQ(first.value("view/zoom").toString(), GetParam().kept ? "3" : "");
  EXPECT_EQ(again.value("view/zoom").toString(), first.value("view/zoom").toString());
  if (*GetParam().says == '\0') {
    EXPECT_EQ(said, "");
  } else {
    EXPECT_EQ(Lines(said), 1) << said;
    EXPECT_NE(said.find(GetParam().says), std::string::npos) << said;
    EXPECT_NE(said.find(path.string()), std::string::npos) << said;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Files, SettingsRead,
    testing::Values(
        ReadCase{"missing", [](auto&, auto&) {}, false, ""},
        ReadCase{"regular", [](auto&, const fs::path& p) { WriteAll(p, kKept); }, true, ""},
        ReadCase{"exactly1MiB", [](auto&, const fs::path& p) { WriteAll(p, KeptOfSize(appkit::kMaxSettingsBytes)); },
                 true, ""},
        ReadCase{"over1MiB",
                 [](auto&, const fs::path& p) { WriteAll(p, KeptOfSize(appkit::kMaxSettingsBytes + 1)); }, false,
                 "larger than 1 MiB"},
        ReadCase{"sparse2GB",
                 [](auto&, const fs::path& p) {
                   WriteAll(p, kKept);
                   fs::resize_file(p, std::uintmax_t{2} << 30);
                 },
                 false, "larger than 1 MiB"},
        ReadCase{"fifo", [](auto&, const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }, false,
                 "not a regular file"},
        ReadCase{"folder", [](auto&, const fs::path& p) { fs::create_directory(p); }, false, "not a regular file"},
        ReadCase{"linkToRegular",
                 [](const testsupport::TempFolder& f, const fs::path& p) {
                   WriteAll(f.path() / "elsewhere.ini", kKept);
                   fs::create_symlink(f.path() / "elsewhere.ini", p);
                 },
                 true, ""},
        ReadCase{"linkToFifo",
                 [](const testsupport::TempFolder& f, const fs::path& p) {
                   ASSERT_EQ(mkfifo((f.path() / "pipe").c_str(), 0600), 0);
                   fs::create_symlink(f.path() / "pipe", p);
                 },
                 false, "not a regular file"},
        ReadCase{"linkToDevice", [](auto&, const fs::path& p) { fs::create_symlink("/dev/zero", p); }, false,
                 "not a regular file"},
        ReadCase{"brokenLastLine", [](auto&, const fs::path& p) { WriteAll(p, kKept + "[broken\n"); }, true,
                 "is damaged"},
        ReadCase{"brokenFirstLine", [](auto&, const fs::path& p) { WriteAll(p, "[broken\n" + kKept); }, true,
                 "is damaged"},
        // The INI reader passes over what it cannot read: no key, nothing to say.
        ReadCase{"garbled",
                 [](auto&, const fs::path& p) { WriteAll(p, std::string("\x00\xff[view\nzoom=3\n\x01=\n", 16)); },
                 false, ""}),
    [](const testing::TestParamInfo<ReadCase>& c) { return std::string(c.param.name); });

struct WriteCase {
  const char* name;
  std::function<void(const testsupport::TempFolder&, const fs::path&)> make;
  bool written;  // the name then holds a regular file with the new value
};

class SettingsWrite : public testing::TestWithParam<WriteCase> {};

// Whatever stood at the name, a link's target and a pipe are never written to.
TEST_P(SettingsWrite, ReplacesTheNameWhole) {
  const testsupport::TempFolder folder;
  const fs::path path = folder.path() / "kept" / "settings.ini";
  fs::create_directory(path.parent_path());
  const fs::path target = folder.path() / "target";
  WriteAll(target, "[view]\nzoom=1\n");
  GetParam().make(folder, path);

  testing::internal::CaptureStderr();
  appkit::SettingsFile(QFile::decodeName(path.c_str())).setValue("view/zoom", 2);
  const std::string said = testing::internal::GetCapturedStderr();

  EXPECT_EQ(ReadAll(target), "[view]\nzoom=1\n");
  if (GetParam().written) {
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path)));
    EXPECT_EQ(appkit::SettingsFile(QFile::decodeName(path.c_str())).value("view/zoom").toString(), "2");
  } else {
    EXPECT_TRUE(fs::is_directory(fs::symlink_status(path)));
    EXPECT_NE(said.find("not saved"), std::string::npos) << said;
  }
  // Nothing is left beside it: the new file was renamed or removed.
  int entries = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(path.parent_path())) ++entries;
  EXPECT_EQ(entries, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Files, SettingsWrite,
    testing::Values(
        WriteCase{"missing", [](auto&, auto&) {}, true},
        WriteCase{"missingFolder", [](auto&, const fs::path& p) { fs::remove(p.parent_path()); }, true},
        WriteCase{"regular", [](auto&, const fs::path& p) { WriteAll(p, "[view]\nzoom=3\nfullScreen=true\n"); }, true},
        WriteCase{"linkToRegular",
                  [](const testsupport::TempFolder& f, const fs::path& p) { fs::create_symlink(f.path() / "target", p); },
                  true},
        WriteCase{"danglingLink", [](auto&, const fs::path& p) { fs::create_symlink("/nonexistent/settings", p); },
                  true},
        WriteCase{"fifo", [](auto&, const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }, true},
        WriteCase{"folder", [](auto&, const fs::path& p) { fs::create_directory(p); }, false}),
    [](const testing::TestParamInfo<WriteCase>& c) { return std::string(c.param.name); });

TEST(SettingsFile, KeepsEveryKeyAcrossAWrite) {
  const testsupport::TempFolder folder;
  const QString path = QFile::decodeName(folder.File("settings.ini").c_str());
  appkit::SettingsFile(path).setValues(
      {{"view/zoom", 3}, {"recentFiles", QStringList{"/a b/c,d.lxt", "/\xc3\xa9.lxt"}}, {"sound/on", false}});
  appkit::SettingsFile settings(path);
  settings.setValue("view/zoom", 4);
  const appkit::SettingsFile read(path);
  EXPECT_EQ(read.value("view/zoom").toInt(), 4);
  EXPECT_EQ(read.value("recentFiles").toStringList(), (QStringList{"/a b/c,d.lxt", "/\xc3\xa9.lxt"}));
  EXPECT_EQ(read.value("sound/on").toString(), "false");
  settings.clear();
  EXPECT_FALSE(appkit::SettingsFile(path).value("view/zoom").isValid());
}

// A player's file as the game leaves it, and one bad line at its end.
const std::string kPlayersFile =
    "[General]\nlanguage=de\n"
    "[controls]\n1\\keys=Left none\n2\\keys=D none\n"
    "[progress]\n1\\best=1=41.3 2=38.9\n1\\furthest=3\n1\\source=builtin\n"
    "[view]\nzoom=3\n";

// Every key that can be read survives the next write; the file as it was is
// kept beside it, and standard error says where.
TEST(SettingsFile, ADamagedFileKeepsWhatCanBeReadAndIsSetAside) {
  const testsupport::TempFolder folder;
  const fs::path path = folder.path() / "brindlemark.ini";
  const fs::path damaged = folder.path() / "brindlemark.ini.damaged";
  WriteAll(damaged, "an older damaged file\n");
  WriteAll(path, kPlayersFile + "[broken\n");
  const QString name = QFile::decodeName(path.c_str());

  testing::internal::CaptureStderr();
  appkit::SettingsFile(name).setValue("sound/on", false);  // M
  const std::string said = testing::internal::GetCapturedStderr();

  const appkit::SettingsFile read(name);
  EXPECT_EQ(read.value("language").toString(), "de");
  EXPECT_EQ(read.value("controls/1/keys").toString(), "Left none");
  EXPECT_EQ(read.value("controls/2/keys").toString(), "D none");
  EXPECT_EQ(read.value("progress/1/source").toString(), "builtin");
  EXPECT_EQ(read.value("progress/1/furthest").toString(), "3");
  EXPECT_EQ(read.value("progress/1/best").toString(), "1=41.3 2=38.9");
  EXPECT_EQ(read.value("view/zoom").toString(), "3");
  EXPECT_EQ(read.value("sound/on").toString(), "false");
  EXPECT_EQ(ReadAll(damaged), kPlayersFile + "[broken\n");  // the newest damaged file
  EXPECT_EQ(Lines(said), 2) << said;  // damaged when read; where it is kept when replaced
  EXPECT_NE(said.find("is damaged"), std::string::npos) << said;
  EXPECT_NE(said.find("kept as " + damaged.string()), std::string::npos) << said;

  // The file is whole again: the next write sets nothing aside.
  appkit::SettingsFile(name).setValue("view/zoom", 2);
  EXPECT_EQ(ReadAll(damaged), kPlayersFile + "[broken\n");
}

// Two readers of one damaged file: the second writer finds it replaced
// already and must not put the good file over the damaged copy.
TEST(SettingsFile, OnlyTheDamagedFileItselfIsSetAside) {
  const testsupport::TempFolder folder;
  const fs::path path = folder.path() / "settings.ini";
  WriteAll(path, kKept + "[broken\n");
  const QString name = QFile::decodeName(path.c_str());
  testing::internal::CaptureStderr();
  appkit::SettingsFile first(name);
  appkit::SettingsFile second(name);
  first.setValue("sound/on", false);
  second.setValue("view/zoom", 4);
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(ReadAll(folder.path() / "settings.ini.damaged"), kKept + "[broken\n");
  EXPECT_EQ(appkit::SettingsFile(name).value("view/zoom").toString(), "4");
}

// A file too large to read is the user's all the same: kept, not lost.
TEST(SettingsFile, AFileTooLargeToReadIsSetAsideWhole) {
  const testsupport::TempFolder folder;
  const fs::path path = folder.path() / "settings.ini";
  const std::string large = KeptOfSize(appkit::kMaxSettingsBytes + 1);
  WriteAll(path, large);
  testing::internal::CaptureStderr();
  appkit::SettingsFile(QFile::decodeName(path.c_str())).setValue("view/zoom", 2);
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(ReadAll(folder.path() / "settings.ini.damaged"), large);
  EXPECT_EQ(appkit::SettingsFile(QFile::decodeName(path.c_str())).value("view/zoom").toString(), "2");
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);  // the program's name for its lines on standard error
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
