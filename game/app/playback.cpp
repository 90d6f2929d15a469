/*
 * Stands between the window and the recorder for each frame. Input gives the frame's input, from a
 * replay being watched or from the player. Record records it and notes a finished level, so that
 * the attempt can be kept as a best run on the next call. Watch, WatchedPause and TakeOver play a
 * replay and then hand it to the player. readingOffset_ shifts the window's clock so the recording
 * goes on from the replay's clock. FollowGhost places the current level's best run, reloading it
 * each time a new level is placed.
 */
#include "game/app/playback.h"

#include <cstdint>
#include <utility>

#include "assets/pictures.h"
#include "game/app/progress.h"
#include "game/app/replay_menu.h"
#include "game/view/frame_image.h"
#include "game/view/prepared.h"
#include "game/view/render.h"

namespace game {

namespace {

// A custom level's string, which names its best run; null for a built-in level.
const std::string* CustomText(const Rules& rules, int custom) {
  return custom == kNoCustomLevel ? nullptr : &rules.customTexts[static_cast<std::size_t>(custom)];
}

}  // namespace

LevelPlayed PlayedNow(const World& w) {
  return {w.currentLevel, w.customLevel, w.levelsFinished, w.Source(), w.loop.levelsPlaced, w.assists.Any()};
}

Playback::Playback(const Rules& rules, const World& world, const LevelSources& sources, QString dataFolder,
                   bool playTest)
    : rules_(rules), world_(world), sources_(sources), dataFolder_(std::move(dataFolder)), playTest_(playTest) {}

FrameInput Playback::Input(double seconds, const Keys& held, std::span<const MenuCommand> commands) {
  // While watching, the held keys and menu commands are ignored.
  if (watching_) return ReplayInput(watching_->replay, watching_->next, watchedCommands_);
  return FrameInput{static_cast<float>(seconds + readingOffset_), held, commands};
}

bool Playback::Record(const FrameInput& input, const LevelPlayed& before) {
  // The attempt after the finish has no frame yet.
  const bool kept = finishedLevel_ && KeepBestRun(input.clock);
  recorder_.Record(input, world_);
  // A finish is seen when the finished count rose across this frame; a menu command starting
  // afresh does not raise it.
  if (world_.levelsFinished > before.finished) finishedLevel_ = before;  // a menu command starting afresh is no finish
  return kept;
}

// An attempt begun in a replay watched and taken over is not the player's own.
bool Playback::KeepBestRun(float next) {
  // finishedLevel_ must be set; it is cleared here, so that each finish is judged only once.
  const LevelPlayed level = *std::exchange(finishedLevel_, std::nullopt);
  // The attempt counts as taken over when its placement count is the one recorded at the takeover.
  const AttemptOrigin origin{playTest_, takenOverPlaced_ == level.placed};
  return KeepIfBest(BestRunOf(level.level, level.source, level.custom, level.assisted),
                    recorder_.LastAttempt(rules_, next), origin,
                    BestRunLevel{level.level, CustomText(rules_, level.custom), level.assisted});
}

QString Playback::BestRunOf(int level, LevelSource source, int custom, bool assisted) const {
  const std::string& key = SourceKey(sources_, source);
  // Assisted runs are kept under a key of their own, apart from the source's plain runs.
  return BestRunPath(dataFolder_, level, assisted ? AssistedSource(key) : key, CustomText(rules_, custom));
}

Replay Playback::ToSave(bool wholeRun, double seconds) const {
  const float reading = static_cast<float>(seconds + readingOffset_);
  // While watching, the watched replay itself is saved, whatever wholeRun says.
  return watching_ ? watching_->replay
         : wholeRun ? recorder_.WholeRun(rules_, reading)
                    : recorder_.LastAttempt(rules_, reading);
}

void Playback::Watch(Replay replay) {
  watching_ = Watched{std::move(replay), 0};
  // Clears any pending finish, so none is judged against the watched replay.
  finishedLevel_.reset();
}

// At the end the player takes over.
std::optional<int> Playback::WatchedPause(int speed, double seconds) {
  const Replay& replay = watching_->replay;
  // k is the frame just played. With 3 frames, the calls give k 0 and 1 a pause, and the third
  // call hands over.
  const std::size_t k = watching_->next++;
  if (watching_->next == replay.frames.size()) {
    TakeOver(seconds);
    return std::nullopt;
  }
  return WatchedPauseMs(replay, k, speed);
}

void Playback::TakeOver(double seconds) {
  const Watched& w = *watching_;
  takenOverPlaced_ = world_.loop.levelsPlaced;
  recorder_.Adopt(w.replay, w.next, world_);
  // The clock of the first frame not played, or the replay's end once all have been played.
  const float next = w.next < w.replay.frames.size() ? w.replay.frames[w.next].clock : w.replay.end;
  // For example, with the next frame at 12.5 s and the window at 40 s, the offset is -27.5, and
  // the window's 40 s reads as 12.5.
  readingOffset_ = double(next) - seconds;
  watching_.reset();
}

GhostPlace Playback::FollowGhost(float reading) {
  // A change in levelsPlaced starts a new attempt: the ghost is reloaded and timed from this
  // reading.
  if (world_.loop.levelsPlaced != ghostPlaced_) {
    ghostPlaced_ = world_.loop.levelsPlaced;
    attemptBegan_ = reading;
    LoadGhost(ghostShown_);
  }
  // The ghost is looked up by the time since this attempt began.
  const GhostFrame* at = GhostAt(ghost_, double(reading) - double(attemptBegan_));
  if (!at || !at->alive) return {};
  // Cells are turned into view pixels relative to the camera.
  return {ghostLooks_[at->facingRight ? 1 : 0], QPointF((double(at->x) - double(world_.cameraX)) * kCellPixels,
                                                         (double(at->y) - double(world_.cameraY)) * kCellPixels)};
}

void Playback::LoadGhost(bool shown) {
  ghostShown_ = shown;
  ghost_.clear();
  if (!shown) return;
  const BestRunLevel level{world_.currentLevel, CustomText(rules_, world_.customLevel)};
  const QString path = BestRunOf(level.level, world_.Source(), world_.customLevel);
  // With no best run saved, the ghost stays empty.
  if (const std::optional<Replay> best = LoadBestRun(path, level)) ghost_ = GhostOf(*best);
  const SpriteDef& def = rules_.spriteDefs[kPlayer];
  // The player's two still pictures, indexed as left (0) and right (1) by facingRight.
  ghostLooks_ = {pictures::Keyed(PictureImage(prepared::kSprites[def.picLeftStill])),
                 pictures::Keyed(PictureImage(prepared::kSprites[def.picRightStill]))};
}

}  // namespace game
