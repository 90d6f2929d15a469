/*
 * Builds small levels and key scripts for tests, and drives a Game through the game's own scripted
 * frames on a virtual clock. A Start method sets g and its loop time from the clock. Run then
 * plays frames on g, turns each frame's script menu entries into commands, and keeps the last
 * frame's results and counts of pane changes.
 */
#include "support/scenario.h"

#include "level/level_string.h"

namespace game::testing {

std::string Map(const std::vector<std::string>& rows, const std::vector<Placed>& sprites) {
  std::vector<std::uint8_t> cells;
  // The width comes from the first row, so every row must be as long. '.' becomes the empty cell
  // and any other character c becomes c - '0', so '7' is 7.
  for (const std::string& row : rows)
    for (char c : row) cells.push_back(c == '.' ? level::kEmptyCell : static_cast<std::uint8_t>(c - '0'));
  std::vector<level::EditorSprite> slots = {{true, kStartCol, kStartRow, kPlayer}};
  for (const Placed& p : sprites)
    slots.push_back({true, static_cast<float>(p.x), static_cast<float>(p.y), static_cast<std::uint8_t>(p.def)});
  // The writer takes the last column and row, not the sizes: three rows of five cells pass 4 and
  // 2.
  const level::Result<std::string> written = level::MakeString(
      {static_cast<int>(rows.front().size()) - 1, static_cast<int>(rows.size()) - 1, cells, slots});
  EXPECT_TRUE(written.ok()) << written.reason();
  return written.ok() ? written.value() : std::string();
}

std::vector<std::string> Bands(int width, std::initializer_list<std::pair<int, char>> bands) {
  std::vector<std::string> rows;
  // Bands(5, {{2, '.'}, {1, '1'}}) gives two rows "....." then one "11111".
  for (const auto& [count, cell] : bands) rows.insert(rows.end(), static_cast<std::size_t>(count), std::string(static_cast<std::size_t>(width), cell));
  return rows;
}

KeyScript Script(std::string_view text) {
  if (text.empty()) return {};
  level::Result<KeyScript> script = ParseKeyScript(text, ScriptSource::CommandLine);
  EXPECT_TRUE(script.ok()) << script.reason();
  return script.ok() ? script.value() : KeyScript{};
}

Game::Game(std::string_view keys, double start, double step)
    : rules(MakeRules()), clock{start, step}, script(Script(keys)) {}

void Game::StartCustom(const std::string& level) {
  const level::Result<int> added = AddCustomLevel(rules, level);
  // On failure ASSERT_TRUE returns from this method only, and g stays as it was.
  ASSERT_TRUE(added.ok()) << added.reason();
  g = NewWorld(rules, 0, added.value());
  g.loop.now = clock.Reading();
}

void Game::StartBuiltin(int n) {
  g = NewWorld(rules, n);
  g.loop.now = clock.Reading();
}

void Game::Run(int frames, std::vector<MenuCommand> menu) {
  for (int i = 0; i < frames; ++i) {
    for (const ScriptCommand& entry : script.MenuAt(g.loop.frame)) {
      if (entry.kind == ScriptCommand::kInfiniteLives) {
        menu.push_back({MenuCommand::kInfiniteLives});
        continue;
      }
      const auto command = LoadLevelAnswer(rules, entry.path);
      // A failed load is recorded and the frame still runs. A load that yields no command adds
      // nothing.
      if (!command.ok())
        loadFailures.push_back(command.reason());
      else if (command.value())
        menu.push_back(*command.value());
    }
    const FrameResult result = RunScriptedFrame(g, rules, clock, script, menu);
    menu.clear();
    // events and pauseMs keep only the last frame's values, while the pane counters add up over
    // every Run.
    events = result.events;
    pauseMs = result.pauseMs;
    if (result.pane == Pane::kCleared) ++paneClears;
    if (result.pane == Pane::kGameOver) ++gameOverTexts;
    if (result.pane == Pane::kVictory) ++victoryTexts;
  }
}

}  // namespace game::testing
