// Nothing a designer made is lost when another level takes its place: every
// way of replacing the level (Open, Recent Files, a drop, New) deals with the
// one it replaces as closing does, and a file changed on disk is never
// written over unasked.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QStandardPaths>
#include <QUrl>

#include "editor/app/recent_files.h"
#include "support/answer_file_dialog.h"
#include "editor_test_support.h"

using namespace editor_test;
using dialogs::AnswerFileDialog;

namespace {

// Each replacing test edits a level and arms handlers that answer the next modal dialog and record
// what they saw. It then triggers one way of replacing the level and checks the files on disk
// along with the editor's level, file name and modified flag. Replace is the one place where the
// four ways differ, and Paint makes the edit that every case starts from. A handler is armed
// before the action that opens its dialog. Every level file is written with a trailing CR LF and
// compared back with it.
const QByteArray kEdited = "006006Y8K8 ";   // the level being edited, before its edit
const QByteArray kOther = "008004Z8F8 ";    // the level that takes its place

// Every Way is crossed with every Start and Answer pair in the data table.
enum class Way { Open, Recent, Drop, New };
enum class Start { FileWritten, FileWriteFails, Untitled };
// None is used only when the edited file can still be written, where no question is expected.
enum class Answer { None, SaveAs, Discard, Cancel };

struct SeenAnswers : SeenMessage {
  std::shared_ptr<dialogs::SeenFileDialog> saveAs;  // the chooser Save As opened
};

// Clicks caption in the next "Close Level" question; Save As first arms an
// answer for the chooser it opens.
std::shared_ptr<SeenAnswers> AnswerQuestion(const QString& caption, const QString& saveAsPath) {
  // Shared so the handler and the caller hold the same record; the caller reads seen and text
  // after the dialog is gone.
  auto seen = std::make_shared<SeenAnswers>();
  WhenModal<QMessageBox, SeenAnswers>(seen, [=](QMessageBox* box, SeenAnswers& s) {
    // Other modal boxes, such as "Level not saved", are left alone, and so is a box not yet shown.
    if (box->windowTitle() != "Close Level" || !box->isVisible()) return false;
    for (QAbstractButton* button : box->buttons())
      if (button->text().remove('&') == caption) {
        s.seen = true;
        s.text = box->text();
        // The chooser's answer is armed before the click, because the chooser opens from that
        // click.
        if (caption == "Save As...") s.saveAs = AnswerFileDialog(saveAsPath);
        button->click();
        return true;
      }
    return false;
  });
  return seen;
}

void Replace(TestEditor& ed, Way way, const QString& other) {
  switch (way) {
    case Way::Open: {
      auto chooser = AnswerFileDialog(other);
      ed.FileItem("openAction")->trigger();
      // Fails if Open never showed its chooser.
      QVERIFY(chooser->answered);
      break;
    }
    case Way::Recent: {
      QMenu* recent = ed.window->findChild<QMenu*>("recentMenu");
      // Emitting aboutToShow builds the menu's items from the recent list; the last item must be
      // other.lxt.
      emit recent->aboutToShow();
      QList<QAction*> items = recent->actions();
      QVERIFY(!items.isEmpty() && items.last()->text().endsWith("other.lxt"));
      items.last()->trigger();
      break;
    }
    case Way::Drop: {
      QMimeData data;
      data.setUrls({QUrl::fromLocalFile(other)});
      const QPoint at = ed.window->rect().center();
      QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
      QApplication::sendEvent(ed.window.get(), &enter);  // a drop comes only after its drag entered
      QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
      QApplication::sendEvent(ed.window.get(), &drop);
      break;
    }
    case Way::New: {
      // 7 by 4 gives the LevelString(7, 4) the test expects after New.
      auto size = AnswerSizeDialog("7", "4");
      ed.FileItem("newAction")->trigger();
      // The size dialog must have appeared and been closed.
      QVERIFY(size->seen && !size->stayedOpen);
      break;
    }
  }
}

// A drag across three cells of row 1 with tile 1.
void Paint(TestEditor& ed) {
  QTest::mouseClick(ed.Find<QWidget>("tiles1"), Qt::LeftButton);
  Mouse mouse{ed.window.get(), ed.View()};
  // y = 30 keeps the drag in row 1, from column 0 at x = 10 to column 2 at x = 50.
  mouse.Press({10, 30});
  mouse.Move({50, 30});
  mouse.Release({50, 30});
}

}  // namespace

// Declared so the enums can be QTest columns and be read back with QFETCH.
Q_DECLARE_METATYPE(Way)
Q_DECLARE_METATYPE(Start)
Q_DECLARE_METATYPE(Answer)

class EditorGuardTest : public QObject {
  Q_OBJECT

 private slots:
  // Test mode sends QStandardPaths lookups to test locations, so no test reads or writes the
  // user's own paths.
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

  void replacingALevelKeepsTheWork_data() {
    QTest::addColumn<Way>("way");
    QTest::addColumn<Start>("start");
    QTest::addColumn<Answer>("answer");
    const std::pair<Way, const char*> ways[] = {
        {Way::Open, "open"}, {Way::Recent, "recent"}, {Way::Drop, "drop"}, {Way::New, "new"}};
    const std::tuple<Start, Answer, const char*> cases[] = {
        {Start::FileWritten, Answer::None, "edited file: written"},
        {Start::FileWriteFails, Answer::SaveAs, "edited file, write fails: save as"},
        {Start::FileWriteFails, Answer::Discard, "edited file, write fails: discard"},
        {Start::FileWriteFails, Answer::Cancel, "edited file, write fails: cancel"},
        {Start::Untitled, Answer::SaveAs, "untitled: save as"},
        {Start::Untitled, Answer::Discard, "untitled: discard"},
        {Start::Untitled, Answer::Cancel, "untitled: cancel"},
    };
    // 4 ways times 7 cases give 28 rows, named for example "drop, untitled: cancel".
    for (auto [way, wayName] : ways)
      for (auto [start, answer, caseName] : cases)
        QTest::addRow("%s, %s", wayName, caseName) << way << start << answer;
  }
  void replacingALevelKeepsTheWork() {
    QFETCH(Way, way);
    QFETCH(Start, start);
    QFETCH(Answer, answer);
    QTemporaryDir levels;
    // The edited file sits in its own folder, so removing that folder later makes writing it fail.
    QVERIFY(QDir(levels.path()).mkdir("edited"));
    const QString edited = levels.filePath("edited/level.lxt");
    const QString other = levels.filePath("other.lxt");
    const QString rescued = levels.filePath("rescued.lxt");
    WriteAll(edited, kEdited + "\r\n");
    WriteAll(other, kOther + "\r\n");

    // An untitled start loads kEdited with no file; the other starts begin empty and open the
    // edited file.
    TestEditor ed(start == Start::Untitled ? kEdited : QByteArray());
    // Recent Files keeps its list in this settings file; other.lxt is added so the Recent way has
    // an item.
    editor::RecentFiles(ed.folder.filePath("settings.ini")).Add(other);
    QVERIFY(ed.Show());
    if (start != Start::Untitled) QVERIFY(ed.window->OpenPath(edited));
    Paint(ed);
    const std::string work = ed.Level();
    // The paint must change the level, or the checks below would pass with no work at risk.
    QVERIFY(work != kEdited.toStdString());
    if (start == Start::FileWriteFails) QVERIFY(QDir(levels.filePath("edited")).removeRecursively());

    auto whyNotWritten = AnswerMessageBox(QMessageBox::Ok, "Level not saved");
    // Answer::None still arms "Cancel", but no question is expected then.
    const QString caption = answer == Answer::SaveAs    ? "Save As..."
                            : answer == Answer::Discard ? "Close Without Saving"
                                                        : "Cancel";
    auto question = AnswerQuestion(caption, rescued);
    Replace(ed, way, other);
    // A failed QVERIFY in Replace returns only from Replace; this check stops the slot there.
    if (QTest::currentTestFailed()) return;

    // A level whose file can be written is saved without asking; in every other case the Close
    // Level question comes.
    QCOMPARE(question->seen, answer != Answer::None);
    QCOMPARE(whyNotWritten->seen, start == Start::FileWriteFails);
    if (start == Start::FileWritten) QCOMPARE(ReadAll(edited), QByteArray::fromStdString(work) + "\r\n");
    // The rescue file exists only after Save As, holding the painted level; otherwise it must
    // still be missing.
    QCOMPARE(ReadAll(rescued), answer == Answer::SaveAs ? QByteArray::fromStdString(work) + "\r\n"
                                                        : QByteArray("<missing>"));
    // The level being opened is never written.
    QCOMPARE(ReadAll(other), kOther + "\r\n");
    // Cancel keeps the edited level, its modified flag and its file name, and nothing replaces it.
    if (answer == Answer::Cancel) {
      QCOMPARE(ed.Level(), work);
      QVERIFY(ed.window->isWindowModified());
      QCOMPARE(ed.FileName(), start == Start::Untitled ? QString() : edited);
      return;
    }
    const std::string replacement = way == Way::New ? LevelString(7, 4).toStdString() : kOther.toStdString();
    QCOMPARE(ed.Level(), replacement);
    QCOMPARE(ed.FileName(), way == Way::New ? QString() : other);
    // A level from New has no file yet and is marked modified; an opened file is not.
    QCOMPARE(ed.window->isWindowModified(), way == Way::New);
  }

  // A level one cell wide or high has no level string: it is told at once
  // and never written over its file, edited or not.
  void aOneCellLevelIsWarnedAndItsFileNeverEmptied_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("edited");
    QTest::newRow("one high, closed") << QByteArray("005001E4  0010014") << false;
    QTest::newRow("one wide, closed") << QByteArray("001005E4 ") << false;
    QTest::newRow("one high, edited, closed") << QByteArray("005001E4  0010014") << true;
  }
  void aOneCellLevelIsWarnedAndItsFileNeverEmptied() {
    QFETCH(QByteArray, file);
    QFETCH(bool, edited);
    TestEditor ed;
    QVERIFY(ed.Show());
    const QString path = ed.folder.filePath("thin.lxt");
    WriteAll(path, file + "\r\n");
    auto warned = AnswerMessageBox(QMessageBox::Ok, "Level cannot be saved");
    // Opening a level one cell wide or high still succeeds, but the warning shows right away.
    QVERIFY(ed.window->OpenPath(path));
    QVERIFY(warned->seen);
    QVERIFY2(warned->text.contains("one cell wide or one cell high"), qPrintable(warned->text));
    if (edited) {
      QTest::mouseClick(ed.Find<QWidget>("tiles2"), Qt::LeftButton);
      // 10, 10 is cell 0, 0, which both thin levels have.
      Mouse{ed.window.get(), ed.View()}.Click({10, 10});
      QVERIFY(ed.window->isWindowModified());
    }
    auto notSaved = AnswerMessageBox(QMessageBox::Ok, "Level not saved");
    auto discard = AnswerClosing({"Close Without Saving"});
    QVERIFY(ed.window->close());
    // Closing an edited thin level reports that it was not saved and then asks; an untouched one
    // closes quietly. Either way the file stays byte for byte as it was.
    QCOMPARE(notSaved->seen, edited);
    QCOMPARE(discard->seen, edited);
    QCOMPARE(ReadAll(path), file + "\r\n");
  }

  // B edits, saves and quits; A, never touched, closes: B's work stays. Had A
  // been edited, closing and Save ask before they replace B's file.
  void aFileChangedOnDiskIsNeverReplacedUnasked_data() {
    QTest::addColumn<bool>("editedHere");
    QTest::addColumn<bool>("bySave");
    QTest::addColumn<QMessageBox::StandardButton>("reply");
    QTest::newRow("untouched, closed") << false << false << QMessageBox::NoButton;
    QTest::newRow("edited, closed, keep theirs") << true << false << QMessageBox::No;
    QTest::newRow("edited, closed, replace") << true << false << QMessageBox::Yes;
    QTest::newRow("edited, saved, keep theirs") << true << true << QMessageBox::No;
    QTest::newRow("edited, saved, replace") << true << true << QMessageBox::Yes;
  }
  void aFileChangedOnDiskIsNeverReplacedUnasked() {
    QFETCH(bool, editedHere);
    QFETCH(bool, bySave);
    QFETCH(QMessageBox::StandardButton, reply);
    TestEditor a;
    const QString path = a.folder.filePath("shared.lxt");
    WriteAll(path, kEdited + "\r\n");
    QVERIFY(a.Show());
    QVERIFY(a.window->OpenPath(path));
    if (editedHere) Paint(a);
    const std::string mine = a.Level();

    {
      TestEditor b;
      QVERIFY(b.window->OpenPath(path));
      // Armed before the size action that opens the dialog, answering 10 by 10.
      auto size = AnswerSizeDialog("10", "10");
      b.Action("levelSizeAction")->trigger();
      QVERIFY(b.window->close());
    }
    const QByteArray theirs = ReadAll(path);
    // B's work reached the file, so A's copy is now out of date.
    QVERIFY(theirs != kEdited + "\r\n");

    auto changed = AnswerMessageBox(reply, "File Changed on Disk");
    auto closing = AnswerClosing({"Close Without Saving"});
    if (bySave)
      a.FileItem("saveAction")->trigger();
    else
      QVERIFY(a.window->close());
    // Only an edited A asks, and its question names the file.
    QCOMPARE(changed->seen, editedHere);
    if (editedHere) QVERIFY(changed->text.contains(path));
    const bool replaced = reply == QMessageBox::Yes;
    QCOMPARE(ReadAll(path), replaced ? QByteArray::fromStdString(mine) + "\r\n" : theirs);
    // Declined on closing: the level is not written, so closing asks.
    QCOMPARE(closing->seen, !bySave && editedHere && !replaced);
    // After Save, declining leaves A's level unwritten and still modified, while replacing clears
    // the flag.
    if (bySave) QCOMPARE(a.window->isWindowModified(), !replaced);
  }
};

QTEST_MAIN(EditorGuardTest)
#include "tst_level_guard.moc"
