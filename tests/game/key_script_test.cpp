// Key scripts and the player that gives each frame its keys, and the virtual clock.
#include <gtest/gtest.h>

#include "game/core/headless.h"

namespace game::testing {
namespace {

// Letters are written in a fixed order, L, U, R, D, whatever order the script used, and "-" stands
// for no keys.
std::string KeysOf(const Keys& k) {
  std::string s;
  if (k.left) s += 'L';
  if (k.up) s += 'U';
  if (k.right) s += 'R';
  if (k.down) s += 'D';
  return s.empty() ? "-" : s;
}

// Menu commands take no frame of their own; each goes to the frame of the key entry after it. R*3
// and UL fill frames 0 to 3, so !load lands on 4. After -*2 and DRLU*1 the last !lives lands on 7.
// Past the script's seven frames, the keys are empty.
TEST(KeyScript, FramesGetTheirKeysAndMenuCommandsTheirFrame) {
  const level::Result<KeyScript> parsed =
      ParseKeyScript("!lives,R*3,UL,!load=a b.lxt,-*2,DRLU*1,!lives", ScriptSource::CommandLine);
  ASSERT_TRUE(parsed.ok()) << parsed.reason();
  const KeyScript& script = parsed.value();
  ScriptPlayer player(script);
  const char* kWanted[] = {"R", "R", "R", "LU", "-", "-", "LURD", "-", "-"};
  for (std::int64_t frame = 0; frame < 9; ++frame) EXPECT_EQ(KeysOf(player.KeysAt(frame)), kWanted[frame]) << frame;
  // Asked again from an earlier frame, as a search going back asks.
  EXPECT_EQ(KeysOf(player.KeysAt(3)), "LU");
  // A held key pattern replaces what the script would give for any later frame asked.
  player.Hold(Keys{true, false, false, false});
  EXPECT_EQ(KeysOf(player.KeysAt(20)), "L");
  ASSERT_EQ(script.menu.size(), 3u);
  EXPECT_EQ(script.menu[0].frame, 0);
  EXPECT_EQ(script.menu[1].frame, 4);
  EXPECT_EQ(script.menu[1].path, "a b.lxt");
  EXPECT_EQ(script.menu[2].frame, 7);
  for (const std::int64_t frame : {0, 4, 7}) {
    ASSERT_EQ(player.MenuAt(frame).size(), 1u) << frame;
    EXPECT_EQ(player.MenuAt(frame).front().frame, frame);
  }
  EXPECT_TRUE(player.MenuAt(5).empty());
  VirtualClock clock{0, 0.5};
  // Nine pauses of 0.5 each give 4.5.
  for (int pause = 0; pause < 9; ++pause) clock.Pause();
  EXPECT_EQ(clock.Reading(), 4.5f);  // grows by the step in each pause only
}

TEST(KeyScript, FilesSeparateEntriesByLinesAndSpacesToo) {
  // In a file, spaces, blank lines and CRLF endings all separate entries. R*40, RU*2 and -*10 take
  // 52 frames, so !lives lands on frame 52.
  const level::Result<KeyScript> parsed = ParseKeyScript("R*40 RU*2\r\n-*10\n\n!lives L*5\n", ScriptSource::File);
  ASSERT_TRUE(parsed.ok()) << parsed.reason();
  const KeyScript& script = parsed.value();
  ASSERT_EQ(script.runs.size(), 4u);
  EXPECT_EQ(script.runs[3].frames, 5);
  ASSERT_EQ(script.menu.size(), 1u);
  EXPECT_EQ(script.menu[0].frame, 52);
}

TEST(KeyScript, EmptyOrMalformedEntriesAreRefused) {
  // A space between entries is refused on the command line, though a file accepts it. Zero,
  // negative and overflowing counts are refused too, and so are lowercase letters.
  for (const char* text : {"", "R,,L", "R,", "X", "r", "R*", "R*0", "R*-1", "R*2x", "*3", "-R", "!life", "!lives*2",
                           "R*99999999999999999999", "R L"}) {
    const level::Result<KeyScript> parsed = ParseKeyScript(text, ScriptSource::CommandLine);
    EXPECT_FALSE(parsed.ok()) << text;
    EXPECT_FALSE(parsed.reason().empty()) << text;
  }
}

}  // namespace
}  // namespace game::testing
