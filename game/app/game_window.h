// The game window: owns the game's rules and world, runs one frame on each
// tick of a single-shot timer re-armed with the pause the frame asks for,
// collects the steering keys, queues the menu commands for the next frame,
// and shows the view zoomed or full screen. The rules are the core's; the
// window only wires.
#pragma once

#include <QElapsedTimer>
#include <QMainWindow>
#include <QTimer>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/app/arrow_keys.h"
#include "game/app/death_beat.h"
#include "game/app/frame_view.h"
#include "game/app/game_menu.h"
#include "game/app/game_settings.h"
#include "game/app/help_menu.h"
#include "game/app/launch.h"
#include "game/app/progress.h"
#include "game/app/replay_menu.h"
#include "game/app/run_tally.h"
#include "game/app/sound_menu.h"
#include "game/app/stoppable_clock.h"
#include "game/app/view_menu.h"
#include "game/core/frame.h"
#include "game/core/ghost.h"
#include "game/core/replay_recorder.h"
#include "game/core/world.h"
#include "game/gamepad/gamepad.h"
#include "game/sound/sound.h"
#include "game/view/frame_image.h"
#include "game/view/pane_pictures.h"
#include "game/view/render.h"

namespace game {

// What refused the start the command line asked for: the level file, some
// of a folder's files, the folder, or the launch's start and keys.
struct StartFailure {
  enum Kind { kLevelFile, kFolderFiles, kFolder, kLaunch } kind = kLevelFile;
  level::Failure failure;
};

class GameWindow : public QMainWindow {
  Q_OBJECT

 public:
  // commandLine: the path of a level file, or empty; launch: a chosen start
  // and keys played before the player takes over.
  explicit GameWindow(const std::string& commandLine, QWidget* parent = nullptr, const Launch& launch = {});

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

 signals:
  void PausedChanged(bool paused);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  friend class GameWindowProbe;  // the tests' way in: frames on demand, the world, the clock
  enum PauseReason : unsigned { kByPlayer = 1, kMenuOpen = 2, kInactive = 4, kDialogOpen = 8, kDeathBeat = 16 };

  void OnFrameTimer();
  // Polls the keys, runs one frame, draws it, shows it and plays its sounds;
  // the pause the frame asks for.
  int RunOneFrame();
  // A pad button bound to an action that is a menu item runs it.
  void PadButtons(const pad::PadPoll& pad);
  QAction* CommandItem(int action) const;
  void ApplyControls();
  void ChangeControls();
  // What the window tells after a frame: the level's name on arrival, the
  // victory line, and the end of a note whose time is up.
  void ShowFeedback(const FrameResult& result, double reading, int livesBefore, bool newRun);
  // A note over the view for `seconds` of the game's clock.
  void ShowNote(const QString& text, double seconds);
  QString LevelName() const;
  // The death beat: the game held while the player falls away over the frame.
  void StartDeathBeat();
  void DeathBeatTick();
  void EndDeathBeat();
  void Queue(MenuCommand command);
  void LoadLevel();
  // Progress: the level reached and a finished level's time kept, its line shown.
  void KeepProgress(const FrameStart& start);
  void ChooseLevel();
  void StartLevel(LevelSource source, int number);
  void PlayFolder();
  void ShowTimer(bool on);
  void ShowContinueHint();
  // Why the level file of the command line was not played, in a message box.
  void ShowStartFailure();
  // What a player is told when a folder's files, or all of them, cannot be played.
  QString FolderProblem(bool someLeftOut) const;
  void SetPauseReason(PauseReason reason, bool on);
  // Replays: each frame recorded, saved on request, a finish kept when it is
  // the level's best; a replay watched until a key takes over; the best run
  // shown as a ghost.
  void ConnectReplayMenu();
  struct LevelPlayed {
    int level = 0;
    int custom = kNoCustomLevel;
    int finished = 0;  // levelsFinished
    LevelSource source{};
  };
  void RecordFrame(const FrameInput& input, const LevelPlayed& before);
  void KeepBestRun(float next);
  void SaveReplay(bool wholeRun);
  void WatchReplay();
  void StartWatching(Replay replay, const QString& path);
  int WatchedPause();
  void TakeOver();
  void FollowGhost(float reading);
  void LoadGhost();
  void WatchMenu(QMenu* menu);
  void ShowSettings();

  Rules rules;
  StartFailure startFailure;  // why the command line's start was refused; an empty reason when it was not
  double handOverAt = 0;     // the virtual clock's reading after the launch's keys; 0: none played
  SourceNames sourceNames;   // the path of each custom level and folder, by index
  World world;
  std::vector<MenuCommand> commands;  // given since the last frame
  std::vector<QString> levelFiles;    // the file name of each custom level, by index
  Progress progress;
  Frame drawing;        // the view
  // The view's texts in the language spoken, drawn at start-up when it is
  // not English; null draws the prepared ones.
  std::unique_ptr<DrawnTexts> drawnTexts;
  const ViewTexts* viewTexts = &PreparedTexts();
  QImage drawingImage;  // over drawing, for showing it
  Controls controls;
  ArrowKeys keys;
  sound::Sound sound{"brindlemark"};
  pad::Gamepads pads{"brindlemark"};
  QElapsedTimer sinceStart;
  StoppableClock clock;  // the game's time: sinceStart less the pauses
  FrameView* view;
  GameMenu gameMenu;
  SoundMenu soundMenu;
  ViewMenu viewMenu;
  HelpMenu helpMenu;
  GameSettings settings;
  QTimer frameTimer;
  int nextPauseMs;  // the pause before the next frame, kept across a pause of the game
  bool closed = false;
  RunTally tally;
  int shownLevel = -1;   // the level whose name was last shown on arrival
  int shownCustom = kNoCustomLevel;
  double noteUntil = -1;  // the game's clock when the note goes; negative: no note
  double finishUntil = -1;  // the same for a finished level's time
  long timerTenths = -1;    // the level's time shown, tenths of a second; negative: none
  QTimer beatTimer;
  double beatStart = -1;  // the clock's unstopped seconds when the beat began; negative: no beat
  QImage beatPicture;     // the stunned player, upside down on a clear ground
  QPointF beatAt;         // where the player died, view pixels
  unsigned pauseReasons = 0;
  ReplayMenu replayMenu;
  ReplayRecorder recorder;
  struct Watching {
    Replay replay;
    std::size_t next = 0;  // the frame to play next
  };
  std::optional<Watching> watching;
  std::optional<LevelPlayed> finishedLevel;  // finished in the last frame: kept as best run once the next frame reads
  std::vector<MenuCommand> watchedCommands;  // the watched frame's commands
  double readingOffset = 0;  // the world's readings less the clock's: a replay taken over goes on from its time
  std::vector<GhostFrame> ghost;
  std::uint32_t ghostPlaced = 0;  // the level placement the ghost races
  float attemptBegan = 0;         // the reading of the attempt's first frame
  std::array<QImage, 2> ghostLooks;  // facing left, right
};

}  // namespace game
