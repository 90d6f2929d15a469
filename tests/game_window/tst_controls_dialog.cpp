// The Controls dialog: a key or pad button set by pressing it, a key already
// used swapped or refused, a change that would leave no way to walk right or
// jump refused, Reset to Defaults; the bindings in force in the window, its
// help and the next start; and a damaged controls section.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "game/app/controls_dialog.h"
#include "game/app/controls_settings.h"
#include "game/app/game_window.h"
#include "game/app/help_menu.h"
#include "game_under_test.h"

using game::Controls;
using game::ControlsDialog;
using game::GameWindow;
using game::GameWindowProbe;

namespace {

void WriteFile(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

int At(const Controls& c, int action, int slot) { return c.cells[std::size_t(action)][std::size_t(slot)]; }

// Calls `act` with the Controls dialog from inside its loop.
void InsideControls(std::function<void(ControlsDialog*)> act, int pollsLeft = 500) {
  // The dialog runs its own modal loop inside trigger(), so this check is queued beforehand; it
  // looks again every 10 ms, up to 500 more times (about 5 s), and if no Controls dialog turns up
  // it simply stops and `act` never runs.
  QTimer::singleShot(10, [=] {
    if (auto* dialog = dynamic_cast<ControlsDialog*>(QApplication::activeModalWidget()))
      act(dialog);
    else if (pollsLeft > 0)
      InsideControls(act, pollsLeft - 1);
  });
}

// Presses `key` for the slot, as the player does after clicking it.
void Press(ControlsDialog* dialog, int action, int slot, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
  // Capture puts the slot into its waiting state first; the key is then clicked on the table,
  // where the dialog reads it, with `modifiers` held.
  dialog->Capture(action, slot);
  QTest::keyClick(dialog->findChild<QTableWidget*>("controlsTable"), key, modifiers);
}

// Table rows are actions and columns are slots, the same layout as the cells of Controls.
QString Cell(ControlsDialog* dialog, int action, int slot) {
  return dialog->findChild<QTableWidget*>("controlsTable")->item(action, slot)->text();
}

// Whether `key` makes the player of a fresh window jump once landed.
bool Jumps(GameWindow& game, Qt::Key key) {
  // The clock source is a local counter, so the 40 frames cover 1.6 s of game time in steps of
  // 0.04 s, enough to land; the key is held for one frame, and a negative vertical speed on the
  // first sprite counts as a jump.
  GameWindowProbe probe(game);
  double now = 0;
  probe.UseClockSource([&] { return now; });
  for (int i = 0; i < 40; ++i, now += 0.04) probe.RunFrames(1);
  QTest::keyPress(&game, key);
  probe.RunFrames(1);
  QTest::keyRelease(&game, key);
  return probe.world().sprites[0].vy < 0;
}

// Each window returned has had its pause-when-inactive action triggered once and RunFrames(0)
// called, before any test runs frames on it.
std::unique_ptr<GameWindow> Started() {
  auto game = game_test::Place().Make();
  GameWindowProbe(*game).menu().pauseWhenInactive->trigger();
  GameWindowProbe(*game).RunFrames(0);
  return game;
}

}  // namespace

class ControlsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(folder_.isValid());
  }
  // Removing the settings file before each test means every test starts from the default controls,
  // and nothing one test binds reaches the next.
  void init() { QFile::remove(game_test::Place().SettingsFile()); }

  // The first window is destroyed at the end of its block, so the second one can only get J,
  // Shift+K and H from the settings file written when the dialog was accepted.
  void reboundKeysSteerAndAreKeptAcrossARestart() {
    {
      auto game = Started();
      GameWindowProbe probe(*game);
      InsideControls([](ControlsDialog* dialog) {
        Press(dialog, game::kJump, 0, Qt::Key_J);
        QCOMPARE(Cell(dialog, game::kJump, 0), QString("J"));
        // Pause's second key is kept with Shift, so its shortcuts become P then Shift+K; Walk
        // left's H is kept without Shift, as the help text checked below shows.
        Press(dialog, game::kPauseAction, 1, Qt::Key_K, Qt::ShiftModifier);  // a menu key keeps its modifiers
        Press(dialog, game::kWalkLeft, 1, Qt::Key_H, Qt::ShiftModifier);     // a steering key does not
        dialog->accept();
      });
      probe.menu().controls->trigger();
      QVERIFY(probe.menu().pause->shortcuts().contains(QKeySequence(Qt::SHIFT | Qt::Key_K)));
      // Jump's first slot held Up and now holds J, so Up no longer jumps.
      QVERIFY(!Jumps(*game, Qt::Key_Up));
    }
    auto again = Started();
    QVERIFY(Jumps(*again, Qt::Key_J));
    GameWindowProbe probe(*again);
    QCOMPARE(probe.menu().pause->shortcuts(),
             (QList<QKeySequence>{QKeySequence(Qt::Key_P), QKeySequence(Qt::SHIFT | Qt::Key_K)}));
    // The help text is built from the controls read back from the file, not from the open window.
    const QString help = game::ControlsText(game::ReadControls(game::OpenGameSettings(game_test::Place().SettingsFile())));
    QVERIFY2(help.contains("<b>J</b>, <b>Space</b>, pad A</td><td>jump"), qPrintable(help));
    QVERIFY2(help.contains("<b>Left</b>, <b>H</b>"), qPrintable(help));
  }

  void cancelKeepsTheControls() {
    auto game = Started();
    InsideControls([](ControlsDialog* dialog) {
      Press(dialog, game::kJump, 0, Qt::Key_J);
      dialog->reject();
    });
    GameWindowProbe(*game).menu().controls->trigger();
    QVERIFY(Jumps(*game, Qt::Key_Up));
    // Cancelling either writes no settings file at all or leaves only the default controls in it.
    QVERIFY(!QFile::exists(game_test::Place().SettingsFile()) ||
            game::ReadControls(game::OpenGameSettings(game_test::Place().SettingsFile())) == game::DefaultControls());
  }

  void aKeyInUseIsNamedAndSwappedOrRefused_data() {
    QTest::addColumn<bool>("swap");
    QTest::newRow("refused") << false;
    QTest::newRow("swapped") << true;
  }
  void aKeyInUseIsNamedAndSwappedOrRefused() {
    QFETCH(bool, swap);
    // A pad source that reports no buttons; askSwap is replaced so that no message box opens and
    // the row chooses the answer.
    ControlsDialog dialog(nullptr, game::DefaultControls(), [] { return 0u; });
    QString asked;
    dialog.askSwap = [&](const QString& question) {
      asked = question;
      return swap;
    };
    // Space is Jump's second key by default. With a swap, Pause's slot 0 takes Space and Jump's
    // slot 1 takes Pause's old P. Without one, both keep their keys and the message says nothing
    // changed.
    Press(&dialog, game::kPauseAction, 0, Qt::Key_Space);
    QCOMPARE(asked, QString("Space is already used for Jump. Swap the two?"));
    const Controls c = dialog.controls();
    QCOMPARE(At(c, game::kPauseAction, 0), swap ? int(Qt::Key_Space) : int(Qt::Key_P));
    QCOMPARE(At(c, game::kJump, 1), swap ? int(Qt::Key_P) : int(Qt::Key_Space));
    QCOMPARE(Cell(&dialog, game::kJump, 1), swap ? QString("P") : QString("Space"));
    if (!swap) QVERIFY(dialog.Message().contains("Nothing changed"));
  }

  void noWayToWalkRightOrJumpIsRefusedAndResetRestores() {
    ControlsDialog dialog(nullptr, game::DefaultControls(), [] { return 0u; });
    dialog.askSwap = [](const QString&) { return true; };
    auto* table = dialog.findChild<QTableWidget*>("controlsTable");
    // Clearing Walk right's second slot (D by default) is allowed because Right is still bound;
    // clearing slot 0 next would leave no key to walk right, so it is refused and Right stays.
    table->setCurrentCell(game::kWalkRight, 1);
    dialog.ClearSelected();
    table->setCurrentCell(game::kWalkRight, 0);
    dialog.ClearSelected();  // the last key to walk right
    QVERIFY2(dialog.Message().contains("refused") && dialog.Message().contains("Walk right"),
             qPrintable(dialog.Message()));
    QCOMPARE(At(dialog.controls(), game::kWalkRight, 0), int(Qt::Key_Right));
    QCOMPARE(At(dialog.controls(), game::kWalkRight, 1), game::kUnbound);
    // A key the game keeps for itself.
    Press(&dialog, game::kJump, 1, Qt::Key_Escape);  // Escape while waiting: keep the slot
    QVERIFY(dialog.Message().contains("Kept"));
    Press(&dialog, game::kJump, 1, Qt::Key_C);
    QVERIFY2(dialog.Message().contains("Continue"), qPrintable(dialog.Message()));
    QCOMPARE(At(dialog.controls(), game::kJump, 1), int(Qt::Key_Space));
    // Reset restores both the controls and the table text, which is why D shows again in the slot
    // cleared above.
    dialog.ResetToDefaults();
    QVERIFY(dialog.controls() == game::DefaultControls());
    QCOMPARE(Cell(&dialog, game::kWalkRight, 1), QString("D"));
  }

  // Without a mouse: the arrows go to a cell, and Enter, the keypad's Enter
  // or Space waits for its key as a click does; that key is then bound.
  void aCellWaitsForItsKeyFromTheKeyboard_data() {
    QTest::addColumn<Qt::Key>("opens");
    QTest::newRow("Return") << Qt::Key_Return;
    QTest::newRow("Enter") << Qt::Key_Enter;
    QTest::newRow("Space") << Qt::Key_Space;
  }
  void aCellWaitsForItsKeyFromTheKeyboard() {
    QFETCH(Qt::Key, opens);
    ControlsDialog dialog(nullptr, game::DefaultControls(), [] { return 0u; });
    auto* table = dialog.findChild<QTableWidget*>("controlsTable");
    table->setCurrentCell(game::kWalkLeft, 1);
    // The Down arrow moves from Walk left's row to Walk right's row, which comes next in the
    // table; the opening key then makes that cell wait, and the K that follows is bound.
    QTest::keyClick(table, Qt::Key_Down);
    QTest::keyClick(table, opens);
    QCOMPARE(Cell(&dialog, game::kWalkRight, 1), QString("Press a key..."));
    QTest::keyClick(table, Qt::Key_K);
    QCOMPARE(At(dialog.controls(), game::kWalkRight, 1), int(Qt::Key_K));
    QCOMPARE(Cell(&dialog, game::kWalkRight, 1), QString("K"));
  }

  void aPadButtonIsSetByPressingIt() {
    std::uint32_t pressed = 1u << 2;  // X, pressed before the slot was clicked
    // std::exchange reports each press to one poll only, then zero. X is already held when the
    // slot starts waiting, and the first poll ignores it, so the slot stays unbound until Y is
    // pressed.
    ControlsDialog dialog(nullptr, game::DefaultControls(), [&] { return std::exchange(pressed, 0u); });
    dialog.askSwap = [](const QString&) { return true; };
    dialog.Capture(game::kRestartAction, game::kPadSlot);
    dialog.PollPads();
    QCOMPARE(At(dialog.controls(), game::kRestartAction, game::kPadSlot), game::kUnbound);
    QCOMPARE(Cell(&dialog, game::kRestartAction, game::kPadSlot), QString("Press a button..."));
    pressed = 1u << 3;  // Y
    dialog.PollPads();
    QCOMPARE(At(dialog.controls(), game::kRestartAction, game::kPadSlot), 3);
    QCOMPARE(Cell(&dialog, game::kRestartAction, game::kPadSlot), QString("Y"));
    // Start is Pause's: swapped, Pause gets Restart's Y.
    dialog.Capture(game::kRestartAction, game::kPadSlot);
    // Start (bit 6) is bound to Pause; with askSwap agreeing, Restart takes 6 and Pause takes
    // Restart's old 3.
    pressed = 1u << 6;
    dialog.PollPads();
    QCOMPARE(At(dialog.controls(), game::kRestartAction, game::kPadSlot), 6);
    QCOMPARE(At(dialog.controls(), game::kPauseAction, game::kPadSlot), 3);
  }

  void damagedControlsKeepWhatIsSound_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("jump0");
    QTest::addColumn<int>("jump1");
    QTest::addColumn<int>("jumpPad");
    QTest::addColumn<int>("pause0");
    // A key with modifiers is stored as one combined int, and that is how pause0 expects Ctrl+P.
    const int ctrlP = QKeyCombination(Qt::ControlModifier, Qt::Key_P).toCombined();
    QTest::newRow("sound") << QByteArray("[controls]\njump\\key1=J\njump\\pad=3\npause\\key1=Ctrl+P\n")
                           << int(Qt::Key_J) << int(Qt::Key_Space) << 3 << ctrlP;
    // Unknown actions and slot names are skipped, while the sound entry in the same section is
    // still read.
    QTest::newRow("unknown keys") << QByteArray("[controls]\nfly\\key1=F\njump\\key9=K\njump\\key1=J\n")
                                  << int(Qt::Key_J) << int(Qt::Key_Space) << 0 << int(Qt::Key_P);
    // A steering key with a modifier is dropped, and Jump keeps its default Up.
    QTest::newRow("a steering key with a modifier") << QByteArray("[controls]\njump\\key1=Ctrl+J\n") << int(Qt::Key_Up)
                                                    << int(Qt::Key_Space) << 0 << int(Qt::Key_P);
    QTest::newRow("huge and negative pad buttons")
        << QByteArray("[controls]\njump\\pad=99999999999\npause\\pad=-3\n") << int(Qt::Key_Up) << int(Qt::Key_Space)
        << 0 << int(Qt::Key_P);
    // J is asked for twice; Jump ends with J, and the loop in the test checks that no value is
    // left on two cells of one slot.
    QTest::newRow("one key twice: swapped, never doubled")
        << QByteArray("[controls]\nleft\\key1=J\njump\\key1=J\n") << int(Qt::Key_J) << int(Qt::Key_Space) << 0
        << int(Qt::Key_P);
    // Clearing both jump keys would leave no way to jump, so the first is cleared and the second
    // keeps Space.
    QTest::newRow("no key to jump") << QByteArray("[controls]\njump\\key1=none\njump\\key2=none\n") << game::kUnbound
                                    << int(Qt::Key_Space) << 0 << int(Qt::Key_P);
    QTest::newRow("kept keys and two keys in one")
        << QByteArray("[controls]\njump\\key1=Esc\njump\\key2=\"A, B\"\npause\\key1=C\n") << int(Qt::Key_Up)
        << int(Qt::Key_Space) << 0 << int(Qt::Key_P);
    QTest::newRow("binary") << QByteArray("[controls]\njump\\key1=\x01\xff\xfe\njump\\pad=\x7f\x80\n", 42)
                            << int(Qt::Key_Up) << int(Qt::Key_Space) << 0 << int(Qt::Key_P);
  }
  // Whatever the file holds, the result must pass CheckPlayable, and each bound value must lead
  // FindBinding back to its own cell, so no key or button is shared within a slot.
  void damagedControlsKeepWhatIsSound() {
    QFETCH(QByteArray, file);
    QFETCH(int, jump0);
    QFETCH(int, jump1);
    QFETCH(int, jumpPad);
    QFETCH(int, pause0);
    WriteFile(game_test::Place().SettingsFile(), file);
    const Controls c = game::ReadControls(game::OpenGameSettings(game_test::Place().SettingsFile()));
    QCOMPARE(At(c, game::kJump, 0), jump0);
    QCOMPARE(At(c, game::kJump, 1), jump1);
    QCOMPARE(At(c, game::kJump, game::kPadSlot), jumpPad);
    QCOMPARE(At(c, game::kPauseAction, 0), pause0);
    QVERIFY(game::CheckPlayable(c).ok());
    for (int action = 0; action < game::kActionCount; ++action)
      for (int slot = 0; slot < game::kSlots; ++slot) {
        const int value = At(c, action, slot);
        if (value == game::kUnbound) continue;
        const game::Place found = game::FindBinding(c, slot, value);
        QCOMPARE(found.action, action);
        QCOMPARE(found.slot, slot);
      }
  }

 private:
  QTemporaryDir folder_;
};

QTEST_MAIN(ControlsTest)
#include "tst_controls_dialog.moc"
