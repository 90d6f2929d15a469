/*
 * Turns game happenings into words for a screen reader, all through Say. A victory waits in
 * victory_ until the next AfterFrame or a Finished call says it, so a finished level's line comes
 * before it.
 */
#include "game/app/announcer.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QWidget>
#include <utility>

#include "game/app/view_notes.h"
#include "game/core/world.h"

namespace game {

namespace {

struct Words {
  Q_DECLARE_TR_FUNCTIONS(Announcer)
};

}  // namespace

void Announcer::Say(const QString& text) {
  const QString name = QCoreApplication::translate("FrameView", "Game view") + QStringLiteral(": ") + text;
  if (view_.accessibleName() != name) {
    view_.setAccessibleName(name);  // Qt tells the change itself
  } else {
    QAccessibleEvent same(&view_, QAccessible::NameChanged);  // said again: the same words are news again
    QAccessible::updateAccessibility(&same);
  }
  QAccessibleEvent alert(&view_, QAccessible::Alert);
  QAccessible::updateAccessibility(&alert);
}

void Announcer::AfterFrame(const FrameTold& told, const World& w, const QString& victoryLine) {
  SayVictory();  // its frame finished no level
  // A life counts as lost on a death event or when lives fell during the frame. Game Over outranks
  // it, and with infinite lives no count is said.
  const bool lost = told.result.events.Has(Event::kDeath) || w.lives < told.livesBefore;
  if (told.result.pane == Pane::kGameOver)
    Say(Words::tr("Game Over"));
  else if (lost && w.infiniteLives)
    Say(Words::tr("A life lost"));
  else if (lost)
    Say(Words::tr("A life lost. Lives left: %1").arg(w.lives));
  if (told.result.events.Has(Event::kVictory)) victory_ = Words::tr("Victory! %1").arg(victoryLine);
}

void Announcer::Finished(const QString& line) {
  Say(line);
  SayVictory();
}

void Announcer::SayVictory() {
  if (!victory_.isEmpty()) Say(std::exchange(victory_, QString()));
}

void Announcer::PauseShown(bool paused) {
  // Only the change into pause is spoken: repeated true calls and unpausing say nothing.
  if (paused && !paused_) Say(Words::tr("Paused"));
  paused_ = paused;
}

}  // namespace game
