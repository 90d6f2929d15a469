// Play links: levels and scripts through the link and back, the escapes a
// level string needs, every one-byte change to a proof caught, and the
// older links read as they always were.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "game/core/levels.h"
#include "level/play_link.h"
#include "support/crowded_level.h"
#include "support/scenario.h"

namespace level {
namespace {

// The page the links are built on.
const std::string kPage = "https://example.org/play/index.html";
const std::string kScript = "R*52,-*4,RU*4,R*60,U*4,R*36,L*4,LU*4,D,R*40";

// Every tile value, and a sprite of every type the writer writes.
std::string EveryKind() {
  std::vector<game::testing::Placed> sprites;
  for (int def = 1; def <= 9; ++def) sprites.push_back({def, def, 1});
  return game::testing::Map({"..........", "01234567..", "0000000000"}, sprites);
}

struct Case {
  const char* name;
  std::string level;
  std::string script;
};

std::vector<Case> Cases() {
  std::vector<Case> cases;
  for (int n = 0; n <= 3; ++n) cases.push_back({"builtin", game::BuiltinLevel(n), kScript});
  cases.push_back({"every kind", EveryKind(), kScript});
  // Near the limit: 700 records of nine characters each.
  cases.push_back({"crowded", testsupport::CrowdedLevel({{2, 400}, {3, 300}}), kScript});
  // The count 24 reaches past the 23 visible bytes, taking the literal's terminating null in as a
  // level byte too. The '#' in this level keeps the case to the full-address read.
  cases.push_back({"marks and bytes", std::string("A_B~C%D.E#F+G&H?I/ \x01\x7f\x80\xff", 24), "U"});
  // An empty script makes a link with no proof, which reads back as LinkProof::kNone.
  cases.push_back({"no proof", game::BuiltinLevel(2), ""});
  return cases;
}

class PlayLinkCases : public ::testing::TestWithParam<Case> {};

TEST_P(PlayLinkCases, RoundTripKeepsLevelAndScript) {
  const Case& c = GetParam();
  // The "#old" fragment on the page must be replaced, since the read level has to equal the one
  // given.
  const Result<std::string> link = MakePlayLink(kPage + "#old", c.level, c.script);
  ASSERT_TRUE(link.ok()) << link.reason();
  EXPECT_EQ(link.value().rfind(kPage + "#", 0), 0u);
  // The part after the '#' alone reads the same unless the level holds a '#'.
  std::vector<std::string> texts = {link.value()};
  if (c.level.find('#') == std::string::npos) texts.push_back(link.value().substr(link.value().find('#') + 1));
  for (const std::string& text : texts) {
    const Result<ReadLink> read = ReadPlayLink(text);
    ASSERT_TRUE(read.ok()) << read.reason();
    EXPECT_EQ(read.value().level, c.level);
    EXPECT_EQ(read.value().proof, c.script.empty() ? LinkProof::kNone : LinkProof::kIntact);
    EXPECT_EQ(read.value().script, c.script);
  }
  // No space, one `~`, nothing outside printable ASCII: mail and chat keep it whole.
  const std::string fragment = link.value().substr(kPage.size() + 1);
  EXPECT_EQ(fragment.find(' '), std::string::npos);
  // The first and last '~' coincide only when there is at most one.
  EXPECT_EQ(fragment.find('~'), fragment.rfind('~'));
  for (const char ch : fragment) EXPECT_TRUE(ch > 0x20 && ch < 0x7f) << int(ch);
}

TEST_P(PlayLinkCases, EveryOneByteChangeIsCaught) {
  const Case& c = GetParam();
  const std::string link = MakePlayLink(kPage, c.level, c.script).value();
  for (std::size_t i = kPage.size() + 1; i < link.size(); ++i)
    for (const char by : {char(link[i] ^ 1), '_', '~', '%', '.', '0', 'R', ','}) {
      if (by == link[i]) continue;
      std::string changed = link;
      changed[i] = by;
      const Result<ReadLink> read = ReadPlayLink(changed);
      EXPECT_TRUE(!read.ok() || read.value().proof != LinkProof::kIntact)
          << "character " << i << " made '" << by << "' still passes";
    }
}

// Test names may hold only letters, digits and underscores, and the index keeps the four builtin
// cases apart.
INSTANTIATE_TEST_SUITE_P(Links, PlayLinkCases, ::testing::ValuesIn(Cases()), [](const auto& row) {
  std::string name = std::to_string(row.index) + "_" + row.param.name;
  for (char& ch : name)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return name;
});

TEST(PlayLink, EscapesWhatTheAddressWouldMisread) {
  // A space is written as '_', so a real '_' and '~' are escaped, as are '%', control bytes and
  // bytes above 127, in upper-case hex. '#', '?', '&', '+', '/' and '.' pass as they are, and a
  // '~' closes the level even with no script.
  const std::vector<std::pair<std::string, std::string>> rows = {
      {"030012Z8 ", "030012Z8_~"},
      {"a_b", "a%5Fb~"},
      {"a~b", "a%7Eb~"},
      {"100%", "100%25~"},
      {std::string("\t\xe9", 2), "%09%E9~"},
      {"#?&+/.", "#?&+/.~"},
  };
  for (const auto& [level, fragment] : rows)
    EXPECT_EQ(MakePlayLink("index.html", level, "").value(), "index.html#" + fragment);
}

TEST(PlayLink, ChecksumIsCrc32OfLevelMarkAndScript) {
  EXPECT_EQ(LinkChecksum("12345678", ""), "234ced15");  // CRC-32 of "12345678~"
  // The '~' between level and script goes into the sum, so moving a character across the split
  // changes it.
  EXPECT_NE(LinkChecksum("ab", "c"), LinkChecksum("a", "bc"));
}

TEST(PlayLink, OlderLinksReadAsBefore) {
  // Links with no '~' keep '_' as itself and turn "%20" into a space; none of them carries a
  // proof.
  const std::vector<std::pair<std::string, std::string>> rows = {
      {"http://h/index.html#030012Z8Z8%20", "030012Z8Z8 "},
      {"#a_b%2Bc", "a_b+c"},  // no `~`: an underscore is itself
      {"030012Z8%20%20X", "030012Z8  X"},
      {"http://h/#", ""},
  };
  for (const auto& [address, level] : rows) {
    const Result<ReadLink> read = ReadPlayLink(address);
    ASSERT_TRUE(read.ok()) << address << ": " << read.reason();
    EXPECT_EQ(read.value().level, level);
    EXPECT_EQ(read.value().proof, LinkProof::kNone);
  }
}

TEST(PlayLink, DamagedProofStillGivesTheLevel) {
  const std::string sum = LinkChecksum("030012Z8 ", "R*40");
  // The proof after the '~' is the script, a '.', then the sum. These leave the sum out, give
  // letters that are no sum, change the script, shorten or lengthen the sum, or give other hex
  // digits. The level still comes back each time.
  for (const std::string& proof : std::vector<std::string>{"R*40", "R*40.zzzzzzzz", "R*41." + sum, "R*40." + sum.substr(1),
                                   "R*40." + sum + "0", "R*40.ABCDEF12"}) {
    const Result<ReadLink> read = ReadPlayLink("#030012Z8_~" + proof);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.value().level, "030012Z8 ");
    EXPECT_EQ(read.value().proof, LinkProof::kDamaged) << proof;
  }
  EXPECT_EQ(ReadPlayLink("#030012Z8_~R*40." + sum).value().proof, LinkProof::kIntact);
}

TEST(PlayLink, BrokenEscapesAreRefusedWithTheirPlace) {
  // A cut escape, a digit that is not hex, a '%' at the very end, and two letters that are not
  // hex.
  for (const std::string address : {"#ab%4", "#ab%G1~", "x#%", "#a%zz"}) {
    const Result<ReadLink> read = ReadPlayLink(address);
    ASSERT_FALSE(read.ok()) << address;
    EXPECT_NE(read.reason().find("at character"), std::string::npos) << read.reason();
  }
}

TEST(PlayLink, LinksPastTheLimitAreRefusedWithTheLength) {
  // The level is as long as it can be while "p", '#', the level and '~' together come to
  // kMostLinkChars; one more 'A' makes 8001 characters.
  std::string level(kMostLinkChars - std::string("p#~").size(), 'A');
  EXPECT_TRUE(MakePlayLink("p", level, "").ok());
  level += 'A';
  const Result<std::string> over = MakePlayLink("p", level, "");
  ASSERT_FALSE(over.ok());
  EXPECT_NE(over.reason().find("8001 characters"), std::string::npos) << over.reason();
  // An escape counts as the three characters it takes.
  EXPECT_FALSE(MakePlayLink("p", std::string(kMostLinkChars / 3, '%'), "").ok());
}

}  // namespace
}  // namespace level
