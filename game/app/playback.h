// Replays in the running game: each frame the player plays recorded, a
// finish kept when it is the level's best run; a replay watched until the
// player takes over; and the level's best run raced as a ghost.
#pragma once

#include <QImage>
#include <QPointF>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "game/app/level_sources.h"
#include "game/core/ghost.h"
#include "game/core/replay_recorder.h"
#include "game/core/replay_start.h"

namespace game {

// The level a frame began on: a finish in the frame is kept under it.
struct LevelPlayed {
  int level = 0;
  int custom = kNoCustomLevel;
  int finished = 0;  // levelsFinished
  LevelSource source{};
  std::uint32_t placed = 0;  // levelsPlaced: the attempt
  bool assisted = false;     // played with assists: its best run is kept apart
};
LevelPlayed PlayedNow(const World& w);

// Where the ghost is drawn: its look and its top left in view pixels; a
// null look: none.
struct GhostPlace {
  QImage look;
  QPointF at;
};

class Playback {
 public:
  // The game's rules, world and level names, which a watched replay
  // replaces; best runs are kept in dataFolder, none in a play-test.
  Playback(const Rules& rules, const World& world, const LevelSources& sources, QString dataFolder, bool playTest);

  bool Watching() const { return watching_.has_value(); }
  // A run recorded from the world as it stands before its next frame.
  void BeginRun() { recorder_.Begin(world_); }
  // The next frame's input: the watched frame's, or the player's keys and
  // commands at `seconds` of the game's clock.
  FrameInput Input(double seconds, const Keys& held, std::span<const MenuCommand> commands);
  // After a frame the player played: the frame recorded. Says whether a
  // finish was kept as its level's best run.
  bool Record(const FrameInput& input, const LevelPlayed& before);
  // What Save Replay saves at `seconds` of the game's clock: the replay
  // watched, the whole run since New Game or the attempt in progress.
  Replay ToSave(bool wholeRun, double seconds) const;
  // The replay is watched from its first frame; its game already replaced the one played.
  void Watch(Replay replay);
  // The time to the next watched frame, shortened by `speed`; none once the
  // replay's last frame ran and the player took over.
  std::optional<int> WatchedPause(int speed, double seconds);
  // The frames watched so far become the run recorded, and the readings go
  // on from the replay's time at `seconds` of the game's clock.
  void TakeOver(double seconds);

  // The ghost at `reading`: a new attempt begins with this frame when a
  // level was placed since the last.
  GhostPlace FollowGhost(float reading);
  // The best run of the level played, raced when `shown`.
  void LoadGhost(bool shown);

 private:
  // A finish is kept as the level's best run when it is one and beats the
  // one kept, once the next frame's reading `next` ends it.
  bool KeepBestRun(float next);
  QString BestRunOf(int level, LevelSource source, int custom, bool assisted = false) const;

  const Rules& rules_;
  const World& world_;
  const LevelSources& sources_;
  QString dataFolder_;
  bool playTest_;
  ReplayRecorder recorder_;
  struct Watched {
    Replay replay;
    std::size_t next = 0;  // the frame to play next
  };
  std::optional<Watched> watching_;
  std::vector<MenuCommand> watchedCommands_;  // the watched frame's commands
  std::optional<LevelPlayed> finishedLevel_;  // finished in the last frame: kept once the next frame reads
  double readingOffset_ = 0;  // the world's readings less the clock's: a replay taken over goes on from its time
  std::optional<std::uint32_t> takenOverPlaced_;  // the attempt a replay watched was taken over in
  bool ghostShown_ = false;
  std::vector<GhostFrame> ghost_;
  std::uint32_t ghostPlaced_ = 0;      // the level placement the ghost races
  float attemptBegan_ = 0;             // the reading of the attempt's first frame
  std::array<QImage, 2> ghostLooks_;  // facing left, right
};

}  // namespace game
