#include "game/search/route_player.h"

#include <algorithm>

#include "game/core/game.h"

namespace game::search {

namespace {

// A route off the exploration's states for this many hops in a row is given
// up: those that still finish come back to them within a few dozen hops.
constexpr int kMostHopsAstray = 64;

}  // namespace

bool PlayFrame(StartedGame& game, Keys keys, std::int64_t f, RoutePlay& route) {
  const std::int16_t lives = game.g.lives;
  game.Hold(keys);
  game.Step();
  if (game.g.loop.events.Has(Event::kJump)) route.takeoffs.push_back(f);
  route.path.push_back({game.g.Player().x, game.g.Player().y});
  return game.g.lives < lives || game.g.Player().deathStage != kNormal;
}

RoutePlayer::RoutePlayer(const Exploration& explored, const SearchStart& start, std::size_t bytes, const Stop& stop)
    : explored_(explored), stop_(stop), game_(start, {}, [&stop] { return stop.Halted(); }), bytes_(bytes) {
  SaveSnapshot(game_, first_);
  finishedBefore_ = game_.g.levelsFinished;
  play_.first = {game_.g.Player().x, game_.g.Player().y};
}

const RoutePlay& RoutePlayer::Play(const std::vector<Hop>& hops) {
  // The hops this route shares with the one before, as far as they were played.
  std::size_t same = 0;
  while (same < std::min(hops.size(), played_) && hops[same] == hops_[same]) ++same;
  std::size_t from = same;
  while (from > 0 && !after_[from - 1].kept) --from;
  std::int64_t frame = 0;
  for (std::size_t i = 0; i < from; ++i) frame += hops[i].frames;
  hops_ = hops;
  played_ = from;
  if (after_.size() < hops.size()) after_.resize(hops.size());
  play_.finished = false;
  play_.lifeLost = from > 0 && after_[from - 1].lifeLost;
  play_.keys.clear();
  for (const Hop& hop : hops)
    play_.keys.insert(play_.keys.end(), static_cast<std::size_t>(hop.frames), kChoices[hop.choice]);
  play_.path.resize(static_cast<std::size_t>(frame));
  play_.takeoffs.resize(from > 0 ? after_[from - 1].takeoffs : 0);
  if (!game_.ready) return play_;
  PutBack(from > 0 ? after_[from - 1].snapshot : first_, game_);
  // Every state after a hop is kept when they fit, else every stride-th.
  const std::size_t stride = 1 + hops.size() * SnapshotBytes(game_.g) / std::max<std::size_t>(bytes_, 1);
  int astray = 0;  // hops in a row off the recorded states, from before `from` too
  for (std::size_t i = from; i > 0 && !after_[i - 1].recorded; --i) ++astray;
  for (std::size_t i = from; i < hops.size(); ++i) {
    After& after = after_[i];
    after.going = true;
    const int finished = game_.g.levelsFinished;
    for (std::int64_t f = 0; f < hops[i].frames; ++f, ++frame) {
      if (stop_.Halted()) return play_;
      if (PlayFrame(game_, play_.keys[static_cast<std::size_t>(frame)], frame, play_)) {
        play_.lifeLost = true;
        after.going = false;
      }
      if (game_.g.levelsFinished > finished) after.going = false;
    }
    after.lifeLost = play_.lifeLost;
    after.takeoffs = play_.takeoffs.size();
    after.recorded = hops[i].to < 0 || PlayerKey(game_.g) == explored_.KeyOf(hops[i].to);
    after.kept = (i + 1) % stride == 0;
    if (after.kept) SaveSnapshot(game_, after.snapshot);
    played_ = i + 1;
    astray = after.recorded ? 0 : astray + 1;
    // A route that lost a life is left out whatever follows: its first
    // differing hop is this one or one before.
    if (play_.lifeLost || astray == kMostHopsAstray) return play_;
  }
  play_.finished = game_.g.levelsFinished == finishedBefore_ + 1;
  return play_;
}

std::size_t RoutePlayer::FirstDiffering() const {
  for (std::size_t i = 0; i < played_ && i + 1 < hops_.size(); ++i)
    if (!after_[i].going || !after_[i].recorded) return i;
  return hops_.empty() ? 0 : hops_.size() - 1;
}

}  // namespace game::search
