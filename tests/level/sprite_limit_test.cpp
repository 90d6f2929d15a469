// The game's limit of 32767 sprites (the player, one per record, one drop per
// hydrant), the same on every way a level reaches the game: the command line
// Load Level, and a fresh world.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "game/core/game.h"
#include "game/files/level_files.h"
#include "support/crowded_level.h"
#include "support/temp_folder.h"

namespace {

struct LimitCase {
  const char* name;
  std::string map;
  std::size_t sprites;  // what the level makes
};

std::ostream& operator<<(std::ostream& out, const LimitCase& c) { return out << c.name; }

class SpriteLimit : public testing::TestWithParam<LimitCase> {
 protected:
  // A count equal to kMaxSprites still fits.
  bool Fits() const { return GetParam().sprites <= game::kMaxSprites; }

  // Either loaded, or refused with the count in the reason.
  template <typename T>
  void ExpectAnswer(const level::Result<T>& loaded) const {
    // The reason is streamed only to explain a failed check, whichever way the load went.
    EXPECT_EQ(loaded.ok(), Fits()) << loaded.reason();
    if (!Fits()) {
      EXPECT_NE(loaded.reason().find("makes " + std::to_string(GetParam().sprites) + " sprites"), std::string::npos)
          << loaded.reason();
      EXPECT_EQ(loaded.problem(), level::Problem::kTooManyThings);
    }
  }

  std::string WriteLevel() const {
    const std::string path = folder_.File("level.lxt");
    // A CR LF ends the file's one line, and the file reader drops it when it joins lines.
    std::ofstream(path, std::ios::binary) << GetParam().map << "\r\n";
    return path;
  }

 private:
  testsupport::TempFolder folder_;
};

TEST_P(SpriteLimit, CountedBeforeAnyDefinitionExists) {
  const level::Result<level::Decoded> decoded = level::Decode(GetParam().map, level::Reader::Game);
  ASSERT_TRUE(decoded.ok());
  // The count comes from the decoded records alone, before any rules are made.
  EXPECT_EQ(game::CountSprites(decoded.value().records), GetParam().sprites);
}

TEST_P(SpriteLimit, CommandLinePathAgrees) {
  game::Rules rules = game::MakeRules();
  const level::Result<int> added = game::AddLevelFile(rules, WriteLevel());
  ExpectAnswer(added);
  // When the file is refused, no custom level is passed, and the world starts at level 0 rather
  // than at the added level 1.
  const game::World w = game::NewWorld(rules, 0, added.ok() ? added.value() : game::kNoCustomLevel);
  EXPECT_EQ(w.currentLevel, Fits() ? 1 : 0);
  if (Fits()) {
    // lastSprite is an index, so one more gives the count.
    EXPECT_EQ(static_cast<std::size_t>(w.lastSprite) + 1, GetParam().sprites);
  }
}

TEST_P(SpriteLimit, LoadLevelAgrees) {
  game::Rules rules = game::MakeRules();
  game::World w = game::NewWorld(rules, 0);
  const level::Result<std::optional<game::MenuCommand>> command = game::LoadLevelAnswer(rules, WriteLevel());
  ExpectAnswer(command);
  if (Fits()) {
    ASSERT_TRUE(command.value().has_value());
    game::LoadLevelCommand(w, rules, command.value()->level);
    EXPECT_EQ(static_cast<std::size_t>(w.lastSprite) + 1, GetParam().sprites);
  }
}

TEST_P(SpriteLimit, FreshWorldAgrees) {
  game::Rules rules;
  game::World w;
  // Default-made rules and an empty world give the same answer, which shows it rests on the map
  // alone.
  ExpectAnswer(game::BuildWorld(w, rules, GetParam().map));
}

using testsupport::CrowdedLevel;

// Each level makes one sprite for the player, one per record, and one more per hydrant. 16384
// hydrants give 1 + 16384 + 16384 = 32769, two past the limit, while 32766 gremlins give 1 + 32766
// = 32767, just inside.
INSTANTIATE_TEST_SUITE_P(
    Levels, SpriteLimit,
    testing::Values(LimitCase{"hydrants16384", CrowdedLevel({{1, 16384}}), 32769},
                    LimitCase{"hydrants16383", CrowdedLevel({{1, 16383}}), 32767},
                    LimitCase{"gremlins32766", CrowdedLevel({{4, 32766}}), 32767},
                    LimitCase{"gremlins32767", CrowdedLevel({{4, 32767}}), 32768},
                    // records of types the game does not define make nothing
                    LimitCase{"undefinedTypesFree", CrowdedLevel({{4, 32766}, {9, 500}}), 32767},
                    LimitCase{"oneHydrantAmongForty", CrowdedLevel({{4, 40004}, {1, 1}}), 40007}),
    [](const testing::TestParamInfo<LimitCase>& c) { return std::string(c.param.name); });

}  // namespace
