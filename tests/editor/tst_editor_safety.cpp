// The editor keeps the designer's work: undo and redo of every kind of
// change, the title's modified marker, the questions on closing and quitting,
// New and Save As that never overwrite work unasked, levels that cannot be
// saved, and where backups go.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QStandardPaths>

#include "support/answer_file_dialog.h"
#include "editor_test_support.h"

using namespace editor_test;
using dialogs::AnswerFileDialog;

namespace {

// A bigger level than kSmall, so that a test can tell from a file's contents which of the two was
// written, as the Save As test does before and after Replace.
const QByteArray kLevel0 = "026011D80V81D8181D81C81C80E8F18F10Z8Z8K8J32O3Z4Z4Z4Z4Z4  0030013 0100014 0170001";
const QByteArray kSmall = "005005Y8 ";

// Searches only the named menu's children, so a test that gets a non-null action also shows the
// action is reachable through that menu.
QAction* Item(const TestEditor& ed, const char* menu, const char* name) {
  return ed.window->menuBar()->findChild<QMenu*>(menu)->findChild<QAction*>(name);
}

// A level string of width x height empty cells with no sprites.
QByteArray EmptyLevel(int width, int height) {
  // EmptyLevel builds the text as a three-digit width, a three-digit height, then the cells in
  // runs of at most 26, each run written as the letter for its length ('A' for 1, 'Z' for 26)
  // followed by "8", and a closing space. For 5 x 5 the 25 cells make one run, 'Y', giving
  // "005005Y8 ", the same text as kSmall.
  QByteArray text = QByteArray::number(width).rightJustified(3, '0');
  text += QByteArray::number(height).rightJustified(3, '0');
  // For 999 x 999 the 998001 cells make 38384 runs of 26 ("Z8") and a last run of 17 ("Q8"); the
  // loop subtracts 26 each time, so the final, shorter run is written last.
  for (int left = width * height; left > 0; left -= 26) text += char('A' + std::min(left, 26) - 1) + QByteArray("8");
  return text + " ";
}

// A shortcut as the user types it; a closed dialog may have left the window
// inactive, and shortcuts reach only the active window.
void Press(TestEditor& ed, int key, Qt::KeyboardModifiers mods = Qt::ControlModifier) {
  ed.window->activateWindow();
  // QVERIFY returns from Press only, so if the window never becomes active the failure is recorded
  // but the calling test goes on.
  QVERIFY(QTest::qWaitForWindowActive(ed.window.get()));
  QTest::keyClick(ed.window.get(), Qt::Key(key), mods);
}

// A drag across three cells of row 1 with the chosen palette entry.
void Drag(TestEditor& ed, const char* palette) {
  // Clicking the palette entry or eraser button chooses the tool; Drag is also used with the erase
  // buttons and sprite entries.
  QTest::mouseClick(ed.Find<QWidget>(palette), Qt::LeftButton);
  Mouse mouse{ed.window.get(), ed.View()};
  // The press, two moves and release form one stroke, which the tests expect to become a single
  // undo step named after the tool.
  mouse.Press({10, 30});
  mouse.Move({30, 30});
  mouse.Move({50, 30});
  mouse.Release({50, 30});
}

// The level is returned as a QString, so QCOMPARE and qPrintable show its text when a check fails.
QString Written(const TestEditor& ed) { return QString::fromStdString(ed.Level()); }

}  // namespace

class EditorSafetyTest : public QObject {
  Q_OBJECT

 private slots:
  // Test mode points QStandardPaths at test locations, so the per-user data folder checked in the
  // backups test is not the user's real one.
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

  void editMenuNamesTheStepsAndAnswersItsKeys() {
    TestEditor ed(kSmall);
    QVERIFY(ed.Show());
    QAction* undo = Item(ed, "editMenu", "undoAction");
    QAction* redo = Item(ed, "editMenu", "redoAction");
    QCOMPARE(undo->shortcuts(), QList<QKeySequence>{QKeySequence("Ctrl+Z")});
    QCOMPARE(redo->shortcuts(), (QList<QKeySequence>{QKeySequence("Ctrl+Shift+Z"), QKeySequence("Ctrl+Y")}));
    QVERIFY(!undo->isEnabled());
    QVERIFY(!redo->isEnabled());

    const QString before = Written(ed);
    Drag(ed, "tiles1");  // one drag, three cells: one step
    const QString painted = Written(ed);
    QVERIFY2(painted.contains("E8C1"), qPrintable(painted));  // a run of three 1s in row 1
    QCOMPARE(undo->text(), QString("&Undo Paint"));
    Press(ed, Qt::Key_Z);
    QCOMPARE(Written(ed), before);
    QCOMPARE(redo->text(), QString("&Redo Paint"));
    // With nothing left to undo, the item loses the step name and reads just "&Undo".
    QCOMPARE(undo->text(), QString("&Undo"));
    Press(ed, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(Written(ed), painted);
    Press(ed, Qt::Key_Z);
    // Ctrl+Y, the second redo shortcut, must give the same result as Ctrl+Shift+Z did.
    Press(ed, Qt::Key_Y);
    QCOMPARE(Written(ed), painted);
    // The redone paint was the last step, so nothing is left to redo.
    QVERIFY(!redo->isEnabled());

    auto* box = ed.Find<QPlainTextEdit>("levelText");  // the keys mean the same in the text box
    box->setFocus();
    QTest::keyClicks(box, "abc");
    // Ctrl+Z in the text box undoes the level's paint, not the typed "abc", which stays in the
    // box.
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Written(ed), before);
    QCOMPARE(box->toPlainText(), QString("abc"));
    QTest::keyClick(box, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(Written(ed), painted);
  }

  void everyKindOfChangeIsUndoneAndRedone_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("step");
    QTest::newRow("paint") << 0 << "Paint";
    QTest::newRow("erase tiles") << 1 << "Erase Tiles";
    QTest::newRow("place sprites") << 2 << "Place Sprites";
    QTest::newRow("erase sprites") << 3 << "Erase Sprites";
    QTest::newRow("new level") << 4 << "New Level";
    QTest::newRow("open") << 5 << "Open";
    QTest::newRow("import") << 6 << "Import String";
  }
  // The kind column chooses a switch branch below; step is the name the Undo item must carry
  // afterwards.
  void everyKindOfChangeIsUndoneAndRedone() {
    QFETCH(int, kind);
    QFETCH(QString, step);
    TestEditor ed(kLevel0);
    QVERIFY(ed.Show());
    const QString named = ed.folder.filePath("named.lxt");
    auto saveAs = AnswerFileDialog(named);
    // Saving under a name first lets the test see that undoing New or Open also brings the file
    // name back.
    Item(ed, "fileMenu", "saveAsAction")->trigger();
    QCOMPARE(ed.FileName(), named);
    // For the erase-sprites case, sprites are placed before "before" is taken, so erasing them
    // makes a visible change.
    if (kind == 3) Drag(ed, "spritePics4");  // sprites to erase
    const QString before = Written(ed);
    const QString other = ed.folder.filePath("other.lxt");
    WriteAll(other, kSmall + "\r\n");

    // Holds whichever answer helper the case arms, keeping it alive past the switch while the
    // modal dialog runs.
    std::shared_ptr<void> answer;
    switch (kind) {
      case 0: Drag(ed, "tiles2"); break;
      case 1: Drag(ed, "eraseTilesButton"); break;
      case 2: Drag(ed, "spritePics4"); break;
      case 3: Drag(ed, "eraseSpritesButton"); break;
      // The comma operator arms the answer before the key is pressed, so the answer is ready when
      // the modal dialog opens and blocks.
      case 4: answer = AnswerSizeDialog("6", "7"), Press(ed, Qt::Key_N); break;
      case 5: answer = AnswerFileDialog(other), Press(ed, Qt::Key_O); break;
      case 6: {
        ed.Find<QPlainTextEdit>("levelText")->setPlainText(kSmall);
        answer = AnswerMessageBox(QMessageBox::Yes, "Load?");
        ed.Find<QPushButton>("importButton")->click();
        break;
      }
    }
    const QString after = Written(ed);
    // New and Open change the file name, so the name after the step is kept for comparison after
    // redo.
    const QString nameAfter = ed.FileName();
    QVERIFY(after != before);
    QCOMPARE(Item(ed, "editMenu", "undoAction")->text(), "&Undo " + step);
    Press(ed, Qt::Key_Z);
    QCOMPARE(Written(ed), before);
    QCOMPARE(ed.FileName(), named);
    Press(ed, Qt::Key_Y);
    QCOMPARE(Written(ed), after);
    QCOMPARE(ed.FileName(), nameAfter);
  }

  void titleMarksADocumentThatDiffersFromItsFile() {
    TestEditor ed(kSmall);
    QVERIFY(ed.Show());
    // "[*]" is Qt's placeholder that shows a modified marker only while the window is marked
    // modified.
    QCOMPARE(ed.window->windowTitle(), QString("Untitled[*] - Level Editor"));
    QVERIFY(!ed.window->isWindowModified());
    Drag(ed, "tiles1");
    QVERIFY(ed.window->isWindowModified());
    // The chosen name has no extension; the title below shows the saved file as title.lxt.
    auto name = AnswerFileDialog(ed.folder.filePath("title"));
    Press(ed, Qt::Key_S);
    QCOMPARE(ed.window->windowTitle(), QString("title.lxt[*] - Level Editor"));
    QVERIFY(!ed.window->isWindowModified());
    Drag(ed, "tiles2");
    QVERIFY(ed.window->isWindowModified());
    Press(ed, Qt::Key_Z);
    // Undoing the paint made after the save brings the level back to the saved state, so the
    // marker goes.
    QVERIFY(!ed.window->isWindowModified());  // back at what the file holds
    Press(ed, Qt::Key_Z);
    // One more undo goes behind the saved state, so the level differs from the file again.
    QVERIFY(ed.window->isWindowModified());
    Press(ed, Qt::Key_Y);
    QVERIFY(!ed.window->isWindowModified());

    auto open = AnswerFileDialog(ed.folder.filePath("title.lxt"));
    Press(ed, Qt::Key_O);
    QVERIFY(!ed.window->isWindowModified());
  }

  void anEditorThatNeverHadALevelClosesSilentlyAndWritesNothing() {
    TestEditor ed;
    QVERIFY(ed.Show());
    // Both answers are armed but must stay unseen, since a window that never had a level closes
    // without asking.
    auto message = AnswerMessageBox(QMessageBox::Cancel);
    auto chooser = AnswerFileDialog("");
    QVERIFY(ed.window->close());
    QVERIFY(!message->seen);
    QVERIFY(!chooser->seen);
    QCOMPARE(QDir(ed.folder.path()).entryList(QDir::Files), QStringList());
  }

  // New, paint, Save with the chooser cancelled, paint more, close: the window
  // asks, and each answer does what it says.
  void closingALevelWithoutAFileAsksFirst() {
    TestEditor ed;
    QVERIFY(ed.Show());
    auto size = AnswerSizeDialog("10", "5");
    Press(ed, Qt::Key_N);
    Drag(ed, "tiles1");
    // An empty answer cancels the chooser, so the level still has no file.
    auto cancelled = AnswerFileDialog("");
    Press(ed, Qt::Key_S);
    QVERIFY(cancelled->seen);
    Drag(ed, "tiles2");
    const std::string edited = ed.Level();

    auto cancel = AnswerClosing({"Cancel"});
    // Choosing Cancel makes close() return false and leaves the window and the level as they were.
    QVERIFY(!ed.window->close());
    QVERIFY(cancel->seen);
    QVERIFY(ed.window->isVisible());
    QCOMPARE(ed.Level(), edited);

    // Quit takes the same way; a cancelled chooser asks again.
    auto saveAsThenCancel = AnswerClosing({"Save As...", "Cancel"});
    auto noName = AnswerFileDialog("");
    Press(ed, Qt::Key_Q);
    // The closing question was answered twice: Save As the first time, then Cancel after the
    // chooser was cancelled.
    QCOMPARE(saveAsThenCancel->answered, 2);
    QVERIFY(noName->seen);
    QVERIFY(ed.window->isVisible());

    auto saveAsNow = AnswerClosing({"Save As..."});
    auto named = AnswerFileDialog(ed.folder.filePath("kept.lxt"));
    QVERIFY(ed.window->close());
    // A saved level is its text followed by CRLF.
    QCOMPARE(ReadAll(ed.folder.filePath("kept.lxt")), QByteArray::fromStdString(edited) + "\r\n");

    TestEditor gone(kSmall);
    QVERIFY(gone.Show());
    Drag(gone, "tiles1");
    auto discard = AnswerClosing({"Close Without Saving"});
    QVERIFY(gone.window->close());
    QVERIFY(discard->seen);
    QCOMPARE(QDir(gone.folder.path()).entryList({"*.lxt"}, QDir::Files), QStringList());
  }

  void closingALevelThatCannotBeWrittenKeepsTheWindowOpen() {
    TestEditor ed;
    QVERIFY(ed.Show());
    QVERIFY(QDir(ed.folder.path()).mkdir("levels"));
    const QString path = ed.folder.filePath("levels/a.lxt");
    WriteAll(path, kLevel0 + "\r\n");
    auto open = AnswerFileDialog(path);
    Press(ed, Qt::Key_O);
    Drag(ed, "tiles1");
    const std::string edited = ed.Level();
    // With the folder removed, the save on closing fails and the error message is shown before the
    // closing question.
    QVERIFY(QDir(ed.folder.filePath("levels")).removeRecursively());  // the folder is gone

    auto why = AnswerMessageBox(QMessageBox::Ok, "Level not saved");
    auto cancel = AnswerClosing({"Cancel"});
    QVERIFY(!ed.window->close());
    // Both the error message and the closing question name the path that could not be written.
    QVERIFY(why->text.contains(path));
    QVERIFY(cancel->seen);
    QVERIFY(cancel->text.contains(path));
    QCOMPARE(ed.Level(), edited);

    auto whyAgain = AnswerMessageBox(QMessageBox::Ok, "Level not saved");
    auto saveAs = AnswerClosing({"Save As..."});
    auto elsewhere = AnswerFileDialog(ed.folder.filePath("rescued.lxt"));
    QVERIFY(ed.window->close());
    QCOMPARE(ReadAll(ed.folder.filePath("rescued.lxt")), QByteArray::fromStdString(edited) + "\r\n");
  }

  void newForgetsTheFileNameAndACancelledNewChangesNothing() {
    TestEditor ed;
    QVERIFY(ed.Show());
    const QString path = ed.folder.filePath("a.lxt");
    WriteAll(path, kLevel0 + "\r\n");
    auto open = AnswerFileDialog(path);
    Press(ed, Qt::Key_O);
    Drag(ed, "spritePics4");
    const std::string edited = ed.Level();

    // Empty width and height cancel New; the 2 x 9 answer is refused as too small, so nothing
    // changes.
    auto cancel = AnswerSizeDialog("", "");
    Press(ed, Qt::Key_N);
    auto refused = AnswerSizeDialog("2", "9");
    auto why = AnswerMessageBox(QMessageBox::Ok, "Level is too small.");
    // The New Level button follows the same path as Ctrl+N, including the size check.
    ed.Find<QPushButton>("newLevelButton")->click();
    QVERIFY(cancel->seen && refused->seen && why->seen);
    QCOMPARE(ed.Level(), edited);
    QCOMPARE(ed.FileName(), path);
    // Neither refused New pushed an undo step; the last step is still the sprite placement.
    QCOMPARE(Item(ed, "editMenu", "undoAction")->text(), QString("&Undo Place Sprites"));

    // New writes the edits to the file it leaves, then never writes there.
    auto size = AnswerSizeDialog("4", "4");
    Press(ed, Qt::Key_N);
    QCOMPARE(ed.FileName(), QString());
    QCOMPARE(ed.window->windowTitle(), QString("Untitled[*] - Level Editor"));
    QCOMPARE(ReadAll(path), QByteArray::fromStdString(edited) + "\r\n");
    auto chooser = AnswerFileDialog("");
    Press(ed, Qt::Key_S);
    QVERIFY(chooser->seen);
    auto cancelClose = AnswerClosing({"Cancel"});
    QVERIFY(!ed.window->close());
    // Cancelling the close after New leaves the old file exactly as New wrote it.
    QCOMPARE(ReadAll(path), QByteArray::fromStdString(edited) + "\r\n");
  }

  void saveFormAsksBeforeItReplacesAFile() {
    TestEditor ed(kSmall);
    QVERIFY(ed.Show());
    const QString path = ed.folder.filePath("there.lxt");
    WriteAll(path, kLevel0 + "\r\n");
    auto no = AnswerFileDialog(path);
    // Answering No keeps the existing file and leaves the level untitled.
    auto keep = AnswerMessageBox(QMessageBox::No, "Replace File?");
    Item(ed, "fileMenu", "saveAsAction")->trigger();
    QVERIFY(keep->seen);
    QVERIFY(keep->text.contains(path));
    QCOMPARE(ReadAll(path), kLevel0 + "\r\n");
    QCOMPARE(ed.FileName(), QString());

    auto yes = AnswerFileDialog(path);
    auto replace = AnswerMessageBox(QMessageBox::Yes, "Replace File?");
    // On an untitled level, Ctrl+S goes through the chooser and then asks before replacing the
    // file.
    Press(ed, Qt::Key_S);
    QVERIFY(replace->seen);
    QCOMPARE(ReadAll(path), kSmall + "\r\n");
    QCOMPARE(ed.FileName(), path);
  }

  void aLevelTooBigToSaveSaysSoWhenOpenedOrImportedAndOnClosing() {
    TestEditor ed;
    QVERIFY(ed.Show());
    const QString path = ed.folder.filePath("huge.lxt");
    WriteAll(path, EmptyLevel(999, 999) + "\r\n");
    auto open = AnswerFileDialog(path);
    auto told = AnswerMessageBox(QMessageBox::Ok, "Level cannot be saved");
    Press(ed, Qt::Key_O);
    QVERIFY(told->seen);
    // The message names the limit that the 999 x 999 level's text goes beyond.
    QVERIFY(told->text.contains("32767"));
    // The level is still opened whole, 999 x 999 = 998001 cells, even though it cannot be saved.
    QCOMPARE(ed.Doc().mapCells.size(), size_t(999 * 999));

    Drag(ed, "tiles1");
    auto why = AnswerMessageBox(QMessageBox::Ok, "Level not saved");
    auto cancel = AnswerClosing({"Cancel"});
    QVERIFY(!ed.window->close());
    QVERIFY(why->seen && cancel->seen);
    // The paint is kept in the document after the failed save and the cancelled close.
    QCOMPARE(ed.Doc().Cell(0, 1), std::uint8_t(1));
    // The file on disk is left as it was before the level was opened.
    QCOMPARE(ReadAll(path), EmptyLevel(999, 999) + "\r\n");

    TestEditor imported(kSmall);
    QVERIFY(imported.Show());
    imported.Find<QPlainTextEdit>("levelText")->setPlainText(EmptyLevel(999, 40));
    auto sure = AnswerMessageBox(QMessageBox::Yes, "Load?");
    auto toldAgain = AnswerMessageBox(QMessageBox::Ok, "Level cannot be saved");
    imported.Find<QPushButton>("importButton")->click();
    QVERIFY(toldAgain->seen);
    // mapMaxRow is the highest row index, so a height of 40 gives 39.
    QCOMPARE(imported.Doc().mapMaxRow, 39);
  }

  void backupsGoBesideTheProgramOrToTheUsersDataFolderWithSortableNames() {
    QTemporaryDir program;
    // A program folder that exists is used for data as it is; a missing one falls back to the
    // per-user location.
    QCOMPARE(editor::DataFolder(program.path()), program.path());
    const QString perUser = editor::DataFolder(program.filePath("no such folder"));
    QCOMPARE(perUser, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    QVERIFY(QFileInfo(perUser).isDir());

    TestEditor ed(kSmall);
    QVERIFY(ed.Show());
    auto chooser = AnswerFileDialog("");
    Press(ed, Qt::Key_S);
    // Saving makes a backup even when the chooser is cancelled.
    QCOMPARE(ed.Backups().size(), 1);
    // The year, month, day and time fields are zero-padded, so sorting the names by text sorts
    // them by time.
    const QRegularExpression sortable("^Backup \\d{4}-\\d\\d-\\d\\d \\d\\d;\\d\\d;\\d\\d\\.txt$");
    QVERIFY2(sortable.match(ed.Backups()[0]).hasMatch(), qPrintable(ed.Backups()[0]));

    // A named level's backups carry its name; the newest 20 of it are kept.
    for (int day = 1; day <= 20; ++day)
      WriteAll(ed.folder.filePath(QString("Backup named 2020-01-%1 10;00;00.txt").arg(day, 2, 10, QChar('0'))), kSmall);
    auto name = AnswerFileDialog(ed.folder.filePath("named.lxt"));
    ed.clock = 1000;  // a backup is due again
    Press(ed, Qt::Key_S);
    const QStringList named = QDir(ed.folder.path()).entryList({"Backup named *.txt"}, QDir::Files, QDir::Name);
    QCOMPARE(named.size(), 20);
    // Twenty old backups plus the new one is 21, so the oldest, day 01, is removed and day 02 is
    // first.
    QCOMPARE(named.first(), QString("Backup named 2020-01-02 10;00;00.txt"));  // the oldest went
    // The 20 named backups plus the untitled one make 21.
    QCOMPARE(ed.Backups().size(), 21);  // the untitled one stays
  }
};

QTEST_MAIN(EditorSafetyTest)
#include "tst_editor_safety.moc"
