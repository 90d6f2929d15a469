/*
 * Keeps the view's notes, timer label and finish line in step with the frames and tells the
 * announcer the same. AfterFrame is the path each frame takes: it updates the run tally and
 * victory line, shows a level's name when the level changes, refreshes the timer, then clears
 * whatever has outlived its time and brings on the queued note. Note and FinishLine only stamp an
 * end time on the game's clock, and AfterFrame compares that with the frame's reading.
 */
#include "game/app/view_notes.h"

#include <QCoreApplication>
#include <algorithm>
#include <utility>

#include "game/app/progress_text.h"
#include "game/core/game.h"
#include "game/core/run_times.h"

namespace game {

namespace {

struct Words {
  Q_DECLARE_TR_FUNCTIONS(ViewNotes)
};

// A custom level is named by its file, played as levels 1 to 3 alike.
QString LevelName(const World& w, const LevelSources& sources) {
  // A custom level takes its shown name from the sources, so its level number never appears here.
  if (w.customLevel != kNoCustomLevel) return ShownName(sources, w.customLevel);
  return Words::tr("Level %1").arg(w.currentLevel);
}

}  // namespace

void ViewNotes::Note(const QString& text, double now, double seconds) {
  view_.SetNote(text);
  announcer_.Say(text);
  // AfterFrame clears the note once the frame's reading reaches this time.
  noteUntil_ = now + seconds;
}

void ViewNotes::FinishLine(const QString& text, double now) {
  view_.SetFinishLine(text);
  announcer_.Finished(text);
  finishUntil_ = now + kLevelNameSeconds;
}

void ViewNotes::AfterFrame(const FrameTold& told, const World& w, const Rules& r, const LevelSources& sources,
                           bool showTimer) {
  const double reading = told.reading;
  if (told.newRun) {
    // A new run restarts the tally and clears the previous run's victory line.
    StartRun(tally_, reading);
    view_.SetVictoryLine({});
  }
  CountFrame(tally_, told.livesBefore, w.lives, told.result.events.Has(Event::kDeath));
  // The line is built only on the frame with the victory event; on other frames it stays empty and
  // the shown line is left alone.
  const QString victoryLine = told.result.events.Has(Event::kVictory) ? VictoryLine(tally_, reading) : QString();
  if (!victoryLine.isEmpty()) view_.SetVictoryLine(victoryLine);
  announcer_.AfterFrame(told, w, victoryLine);
  // shownLevel_ starts at -1, so the first frame always counts as an arrival.
  if (w.currentLevel != shownLevel_ || w.customLevel != shownCustom_) {
    shownLevel_ = w.currentLevel;
    shownCustom_ = w.customLevel;
    // Level 0 and levels from the victory passage on get no name note.
    if (shownLevel_ > 0 && shownLevel_ < VictoryPassage(w, r)) {
      Note(LevelName(w, sources), told.now, kLevelNameSeconds);
      // The custom level's second note is queued and appears once the name's time is up.
      if (w.customLevel != kNoCustomLevel) NoteNext(NoteAfterName(sources, w.customLevel));
    }
  }
  // The label is made again only when the shown millisecond changes.
  const bool timed = showTimer && w.currentLevel < VictoryPassage(w, r);
  // -1 hides the timer. With lives left it is the level time in whole milliseconds; with none it
  // keeps the last value shown, so a timer at 12345 stays at 12345, and one never shown reads 0.
  const std::int64_t ms = !timed ? -1 : w.lives > 0 ? WholeMs(LevelTime(w)) : std::max<std::int64_t>(timerMs_, 0);
  if (ms != timerMs_) {
    timerMs_ = ms;
    const QString time = MillisecondsText(ms);
    // With any assist on, the time is wrapped in the assisted line.
    view_.SetTimer(!timed ? QString() : w.assists.Any() ? AssistedLine(time) : time);
  }
  // A negative end time means nothing is showing.
  if (finishUntil_ >= 0 && reading >= finishUntil_) {
    view_.SetFinishLine({});
    finishUntil_ = -1;
  }
  if (noteUntil_ >= 0 && reading >= noteUntil_) {
    view_.SetNote({});
    noteUntil_ = -1;
  }
  // The exchange empties next_, so the queued note is shown only once, for kNoteSeconds.
  if (noteUntil_ < 0 && !next_.isEmpty()) Note(std::exchange(next_, QString()), told.now, kNoteSeconds);
}

}  // namespace game
