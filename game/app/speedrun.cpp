/*
 * Wires the speedrun features into the window and game loop. The constructor docks a hidden
 * SplitsPanel and adds the Splits, Input Display and Timer Server items. The game then calls Begin
 * once per run and AfterFrame after every frame. AfterFrame feeds each frame to RunSplits, redraws
 * the panel only when the splits changed, and passes start, split and give-up news to the
 * TimerLink, which exists only after StartLink. The server setting lives in the settings file, and
 * StartLink and AskServer both read it from there, so a new link uses the last saved choice.
 */
#include "game/app/speedrun.h"

#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <algorithm>

#include "game/app/frame_view.h"
#include "game/app/splits_panel.h"
#include "game/app/timer_server_dialog.h"
#include "game/core/game.h"
#include "game/core/replay.h"

namespace game {

namespace {

struct Words {
  Q_DECLARE_TR_FUNCTIONS(Speedrun)
};

}  // namespace

Speedrun::Speedrun(const SpeedrunPlace& place)
    : view_(place.view),
      settingsFile_(place.settingsFile),
      run_(place.dataFolder, place.playTest),
      panel_(new SplitsPanel(place.window)) {
  QMenu* viewMenu = place.viewMenu;
  place.window->addDockWidget(Qt::RightDockWidgetArea, panel_);
  panel_->hide();
  splits_ = viewMenu->addAction(Words::tr("S&plits"));
  splits_->setCheckable(true);
  QObject::connect(splits_, &QAction::toggled, panel_, &QWidget::setVisible);
  // visibilityChanged(false) also fires when the dock is only tabbed behind another; the item is
  // unchecked only when the panel is truly gone, so the menu keeps in step with the panel's own
  // close button.
  QObject::connect(panel_, &QDockWidget::visibilityChanged, splits_, [this](bool shown) {
    if (!shown && !panel_->isVisible()) splits_->setChecked(false);  // closed by its own button
  });
  inputDisplay_ = viewMenu->addAction(Words::tr("Input &Display"));
  inputDisplay_->setCheckable(true);
  QObject::connect(inputDisplay_, &QAction::toggled, panel_,
                   [this](bool on) { view_.SetHeldKeys(on ? std::max(shownKeys_, 0) : -1); });
  timerServer_ = place.gameMenu->addAction(Words::tr("Ti&mer Server..."));
}

Speedrun::~Speedrun() = default;

void Speedrun::StartLink(const TimerLink::MakeTimer& makeTimer, std::function<void(const QString&)> say) {
  link_ = std::make_unique<TimerLink>(makeTimer, std::move(say));
  link_->Use(LoadTimerServer(settingsFile_));
}

void Speedrun::AskServer(QWidget* owner) {
  const std::optional<TimerServer> chosen = AskTimerServer(owner, LoadTimerServer(settingsFile_));
  if (!chosen) return;
  SaveTimerServer(settingsFile_, *chosen);
  if (link_) link_->Use(*chosen);
}

void Speedrun::SetPaused(bool paused) {
  if (link_) link_->SetPaused(paused);
}

void Speedrun::Begin(const World& w, const Rules& r, const LevelSources& sources) {
  run_.Begin(w, SourceKey(sources, w.Source()));
  ShowRows(w, r);
}

void Speedrun::AfterFrame(const SplitFrame& f, const FrameInput& input, const World& w, const Rules& r,
                          const LevelSources& sources) {
  // Begin uses the same source key, so the run and its frames share one set of stored splits.
  const SplitNews news = run_.AfterFrame(f, w, SourceKey(sources, w.Source()));
  if (news.changed) ShowRows(w, r);
  if (link_) {
    if (news.started) link_->RunStarted();
    if (news.splitMs) link_->LevelFinished(*news.splitMs);
    if (news.givenUp) link_->RunGivenUp();
  }
  // The keys are kept even while the display is off, so turning it on needs no new frame.
  shownKeys_ = PackKeys(input.keys);
  if (inputDisplay_->isChecked()) view_.SetHeldKeys(shownKeys_);
}

void Speedrun::ShowRows(const World& w, const Rules& r) {
  const LevelSource source = w.Source();
  // Rows never start below level 1: FirstLevel 0 and LastLevel 5 give rows 1 to 5.
  panel_->Show(run_.splits(), run_.run(), std::max(1, FirstLevel(source)), LastLevel(r, source));
}

}  // namespace game
