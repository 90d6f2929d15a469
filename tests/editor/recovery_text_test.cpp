// The recovery file's text: any file name and level come back exactly, and
// anything else is refused with a reason, never half read.
#include "editor/document/recovery_text.h"

#include <gtest/gtest.h>

namespace editor {
namespace {

// This level string must survive the round trip byte for byte.
constexpr const char* kLevel = "026011D80V81D8181D81C81C80E8F18F10Z8Z8K8J32O3Z4Z4Z4Z4Z4  0030013 0100014 0170001";

TEST(RecoveryText, GivesBackTheFileNameAndTheLevelExactly) {
  // The names cover an empty name, a path with slashes, a lone non-UTF-8 byte beside a literal
  // "%0A", and raw line breaks with doubled percent signs. Between them they show that escaping
  // keeps a name on one line and tells real percent signs from escapes.
  for (const std::string& name : {std::string(), std::string("/levels/one.lxt"), std::string("caf\xe9 %0A.lxt"),
                                 std::string("a\nb\rc%%.lxt")}) {
    const level::Result<RecoveredLevel> read = ReadRecoveryText(MakeRecoveryText(name, kLevel));
    ASSERT_TRUE(read.ok()) << read.reason();
    EXPECT_EQ(read.value().fileName, name);
    EXPECT_EQ(read.value().levelString, kLevel);
  }
}

struct Damaged {
  const char* name;
  std::string text;
  const char* reason;
};

class RecoveryTextDamaged : public testing::TestWithParam<Damaged> {};

TEST_P(RecoveryTextDamaged, IsRefusedWithAReason) {
  const level::Result<RecoveredLevel> read = ReadRecoveryText(GetParam().text);
  ASSERT_FALSE(read.ok());
  // Only a fragment of the reason is checked, so the wording around it may change.
  EXPECT_NE(read.reason().find(GetParam().reason), std::string::npos) << read.reason();
}

// A whole recovery text, which the damaged cases cut short or extend.
const std::string kWhole = MakeRecoveryText("a.lxt", kLevel);

// Each case breaks one thing: no text at all, a wrong first line, text ending without its last
// line break, no file line, an escape the reader refuses, trailing bytes, or a level that will not
// decode.
INSTANTIATE_TEST_SUITE_P(
    All, RecoveryTextDamaged,
    testing::Values(Damaged{"empty", "", "empty"},
                    Damaged{"another file", "005005Y8 \n", "does not start"},
                    Damaged{"cut after the first line", "Gridwright recovery 1\nfile a.lxt", "middle of a line"},
                    Damaged{"cut in the level", kWhole.substr(0, kWhole.size() - 5), "middle of a line"},
                    Damaged{"no name line", "Gridwright recovery 1\n005005Y8 \n", "names no file"},
                    Damaged{"bad escape", "Gridwright recovery 1\nfile %41\n005005Y8 \n", "escape"},
                    Damaged{"more after the level", kWhole + "x", "goes on"},
                    Damaged{"level that does not decode", "Gridwright recovery 1\nfile \n002002D1\n", "decode"}),
    [](const testing::TestParamInfo<Damaged>& param) {
      // Test names may hold only letters, digits and underscores, so every other character becomes
      // an underscore. The cast keeps negative char values away from isalnum.
      std::string name = param.param.name;
      for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return name;
    });

}  // namespace
}  // namespace editor
