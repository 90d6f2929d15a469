// The game window: owns the game's rules and world, runs one frame on each
// tick of a single-shot timer re-armed with the pause the frame asks for,
// collects the steering keys, queues the menu commands for the next frame,
// and shows the view zoomed or full screen. The rules are the core's; the
// window only wires.
#pragma once

#include <QMainWindow>
#include <memory>
#include <vector>

#include "game/app/death_beat.h"
#include "game/input/arrow_keys.h"
#include "game/app/frame_view.h"
#include "game/app/game_environment.h"
#include "game/app/game_menu.h"
#include "game/app/game_settings.h"
#include "game/app/help_menu.h"
#include "game/app/level_sources.h"
#include "game/app/playback.h"
#include "game/app/progress.h"
#include "game/app/replay_menu.h"
#include "game/app/sound_menu.h"
#include "game/app/speedrun.h"
#include "game/input/stoppable_clock.h"
#include "game/app/view_menu.h"
#include "game/app/view_notes.h"
#include "game/core/frame.h"
#include "game/core/world.h"
#include "game/gamepad/gamepad.h"
#include "game/sound/sound.h"
#include "game/pictures/pane_pictures.h"
#include "game/view/motion_blend.h"
#include "game/view/render.h"

namespace game {

// The window's menus.
struct GameMenus {
  GameMenu game;
  SoundMenu sound;
  ViewMenu view;
  HelpMenu help;
  ReplayMenu replay;
};

class GameWindow : public QMainWindow {
  Q_OBJECT

 public:
  explicit GameWindow(GameEnvironment env, QWidget* parent = nullptr);
  ~GameWindow() override;

  // The player's pause (P, Game > Pause). While the game is paused for any
  // reason (this, a menu or the level chooser open, the window inactive) no
  // frame runs and the game's clock stands still.
  void SetPaused(bool paused);
  void TogglePause();
  bool IsPaused() const { return pauseReasons != 0; }
  void StartNewGame();
  void RestartLevel();
  // Continue: the furthest level reached of the levels being played.
  void ContinueGame();
  void SetZoom(int zoom);
  void SetFullScreen(bool on);
  void SetSmoothMotion(bool on);

  // What the window shows and plays, to read.
  const World& world() const { return world_; }
  const Rules& rules() const { return rules_; }
  const QImage& viewImage() const { return drawingImage; }
  const GameMenus& menus() const { return menus_; }
  const Speedrun& speedrunView() const { return *speedrun; }
  bool Watching() const { return playback.Watching(); }
  bool InDeathBeat() const { return beatStart >= 0; }
  double GameClock() const { return clock.Seconds(); }

 signals:
  void PausedChanged(bool paused);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  enum PauseReason : unsigned { kByPlayer = 1, kMenuOpen = 2, kInactive = 4, kDialogOpen = 8, kDeathBeat = 16 };
  // The game held while a dialog of the window's own is open.
  class DialogOpen {
   public:
    explicit DialogOpen(GameWindow& window) : window_(window) { window_.SetPauseReason(kDialogOpen, true); }
    ~DialogOpen() { window_.SetPauseReason(kDialogOpen, false); }
    DialogOpen(const DialogOpen&) = delete;
    DialogOpen& operator=(const DialogOpen&) = delete;

   private:
    GameWindow& window_;
  };

  void BuildMenus();
  void OnFrameTimer();
  // Polls the keys, runs one frame, draws it, shows it and plays its sounds;
  // the pause the frame asks for.
  int RunOneFrame();
  pad::PadPoll PollPads();
  // A pad button bound to an action that is a menu item runs it.
  void PadButtons(const pad::PadPoll& pad);
  QAction* CommandItem(int action) const;
  void ApplyControls();
  void ChangeControls();
  void ChangeAssists();
  void AdoptAssists();
  // The real milliseconds of the next frame's pause: longer when the game
  // runs slower, so that its clock sees the pause the frame asked for.
  int TimerPause() const;
  void ShowNote(const QString& text) { notes.Note(text, clock.Seconds(), kNoteSeconds); }
  // The death beat: the game held while the player falls away over the frame.
  void StartDeathBeat();
  void DeathBeatTick();
  void EndDeathBeat();
  void Queue(MenuCommand command);
  void LoadLevel();
  void OpenPlayLink();
  // Progress: the level reached and a finished level's time kept, its line shown.
  void KeepProgress(const FrameStart& start);
  void ChooseLevel();
  void StartLevel(LevelSource source, int number);
  void PlayFolder();
  void ShowTimer(bool on);
  void ShowContinueHint();
  // Why a level file or folder given to the game, or the launch, was not
  // played as asked, in a message box titled `title`.
  void ShowStartFailure(const QString& title, const StartFailure& failure);
  void SetPauseReason(PauseReason reason, bool on);
  void ConnectReplayMenu();
  void SaveReplay(bool wholeRun);
  void WatchReplay();
  void StartWatching(Replay replay, const QString& path);
  int WatchedPause();
  void TakeOver() { playback.TakeOver(clock.Seconds()); }
  void WatchMenu(QMenu* menu);
  void ShowSettings();
  void SaveSettings();
  // Smooth motion: between two frames the view is drawn again at each
  // refresh of the display, the camera and sprites part of the way from the
  // previous frame's places to the latest.
  bool SmoothShown() const;
  void AfterFrameMotion();
  void PresentTick();
  void Present();
  void PresentFromNow();

  GameEnvironment env;
  Rules rules_;
  LevelSources sources;
  StartFailure startFailure;  // why the command line's start was refused; an empty reason when it was not
  double handOverAt = 0;      // the virtual clock's reading after the launch's keys; 0: none played
  World world_;
  std::vector<MenuCommand> commands;  // given since the last frame
  Progress progress;
  Frame drawing;  // the view
  // The view's texts in the language spoken, drawn at start-up when it is
  // not English; null draws the prepared ones.
  std::unique_ptr<DrawnTexts> drawnTexts;
  const ViewTexts* viewTexts = &PreparedTexts();
  QImage drawingImage;  // over drawing, for showing it
  Controls controls;
  ArrowKeys keys;
  sound::Sound sound;
  std::unique_ptr<pad::Gamepads> pads;  // null: the environment polls them
  StoppableClock clock;                 // the game's time: the environment's less the pauses
  FrameView* view;
  ViewNotes notes;
  GameMenus menus_;
  GameSettings settings;
  std::unique_ptr<GameTimer> frameTimer;
  int nextPauseMs;  // the pause before the next frame, kept across a pause of the game
  bool closed = false;
  std::unique_ptr<GameTimer> beatTimer;
  double beatStart = -1;  // the clock's unstopped seconds when the beat began; negative: no beat
  QImage beatPicture;     // the stunned player, upside down on a clear ground
  QPointF beatAt;         // where the player died, view pixels
  BeatKeys beatKeys;      // which presses cut the beat
  unsigned pauseReasons = 0;
  Playback playback;
  double refreshHz;                        // the display's pictures a second
  MotionBlend motion;                      // the last two frames' places
  std::unique_ptr<GameTimer> presentTimer;  // runs while motion is smooth and the game goes
  double frameAt = 0;                      // the game's clock when the latest frame ran
  double frameLength = 0;                  // its seconds until the next frame
  double nextPresent = 0;                  // the clock's unstopped seconds of the next picture
  GhostPlace ghost;                        // the best run's player, as the latest frame placed him
  std::unique_ptr<Speedrun> speedrun;      // the splits panel and the input display
};

}  // namespace game
