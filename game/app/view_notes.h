// What the window tells over the view as the frames go: the level's name on
// arrival, a short note, the level's time, a finished level's time and the
// victory line, each gone once its time on the game's clock is up. The
// level's time stands still once the last life is lost: the try is over.
// A screen reader is told the same, and the lives lost and the pause.
#pragma once

#include <QString>
#include <cstdint>

#include "game/app/announcer.h"
#include "game/app/frame_view.h"
#include "game/app/level_sources.h"
#include "game/app/run_tally.h"
#include "game/core/frame.h"

namespace game {

inline constexpr double kLevelNameSeconds = 2;
inline constexpr double kNoteSeconds = 1.5;

// What a frame did, for the notes.
struct FrameTold {
  const FrameResult& result;
  double reading = 0;    // the frame's reading of the game's clock, as a float
  double now = 0;        // the game's clock, whole
  int livesBefore = 0;
  bool newRun = false;   // New Game, or a level loaded after the game was over
};

class ViewNotes {
 public:
  explicit ViewNotes(FrameView& view) : view_(view), announcer_(view) {}

  // `text` for `seconds` from `now` on the game's clock.
  void Note(const QString& text, double now, double seconds);
  // `text` as a note once the note showing has had its time.
  void NoteNext(const QString& text) { next_ = text; }
  // A finished level's line, for as long as a level's name.
  void FinishLine(const QString& text, double now);
  // After a frame of `w`: what arrived, what finished, and what is over.
  void AfterFrame(const FrameTold& told, const World& w, const Rules& r, const LevelSources& sources, bool showTimer);
  // The view shows the game paused, or no longer.
  void PauseShown(bool paused) { announcer_.PauseShown(paused); }

 private:
  FrameView& view_;
  Announcer announcer_;
  RunTally tally_;
  int shownLevel_ = -1;  // the level whose name was last shown on arrival
  int shownCustom_ = kNoCustomLevel;
  double noteUntil_ = -1;    // the game's clock when the note goes; negative: no note
  QString next_;             // the note after it
  double finishUntil_ = -1;  // the same for a finished level's time
  std::int64_t timerMs_ = -1;  // the level's time shown, milliseconds; negative: none
};

}  // namespace game
