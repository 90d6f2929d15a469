// The game's limit of 32767 sprites (the player, one per record, one drop per
// hydrant), the same on every way a level reaches the game: the command line
// (loaded before the definitions are set up), Load Level, and a fresh world.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "game/core/game.h"
#include "game/core/headless.h"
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
  bool Fits() const { return GetParam().sprites <= game::kMaxSprites; }

  // Either loaded, or refused with the count in the reason.
  void ExpectAnswer(const level::Result<>& loaded) const {
    EXPECT_EQ(loaded.ok(), Fits()) << loaded.reason();
    if (!Fits()) {
      EXPECT_NE(loaded.reason().find("makes " + std::to_string(GetParam().sprites) + " sprites"), std::string::npos)
          << loaded.reason();
    }
  }

  std::string WriteLevel() const {
    const std::string path = folder_.File("level.lxt");
    std::ofstream(path, std::ios::binary) << GetParam().map << "\r\n";
    return path;
  }

 private:
  testsupport::TempFolder folder_;
};

TEST_P(SpriteLimit, CountedBeforeAnyDefinitionExists) {
  const level::Result<level::Decoded> decoded = level::Decode(GetParam().map, level::Reader::Game);
  ASSERT_TRUE(decoded.ok());
  EXPECT_EQ(game::CountSprites(decoded.value().records), GetParam().sprites);
}

TEST_P(SpriteLimit, CommandLinePathAgrees) {
  game::HeadlessPlatform platform(1000, 0.04, {});
  game::State g;  // the window loads the named file before the game is initialised
  g.platform = &platform;
  ExpectAnswer(game::LoadLevelFile(g, WriteLevel()));
  game::Initialise(g);
  EXPECT_EQ(g.currentLevel, Fits() ? 1 : 0);
  if (Fits()) {
    EXPECT_EQ(static_cast<std::size_t>(g.lastSprite) + 1, GetParam().sprites);
  }
}

TEST_P(SpriteLimit, LoadLevelAgrees) {
  game::HeadlessPlatform platform(1000, 0.04, {});
  game::State g;
  g.platform = &platform;
  game::Initialise(g);
  ExpectAnswer(game::LoadLevelCommand(g, WriteLevel()));
  if (Fits()) {
    EXPECT_EQ(static_cast<std::size_t>(g.lastSprite) + 1, GetParam().sprites);
  }
}

TEST_P(SpriteLimit, FreshWorldAgrees) {
  game::State g;
  ExpectAnswer(game::BuildWorld(g, GetParam().map));
}

using testsupport::CrowdedLevel;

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
