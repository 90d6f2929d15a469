// The editor's files and text exchange: start-up file, Save, Save As, Open,
// the save on closing, backups under a clock the test sets, the text box,
// Import, the clipboard, Export and New.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <cstring>

#include "support/answer_file_dialog.h"
#include "editor_test_support.h"

using namespace editor_test;
using dialogs::AnswerFileDialog;

namespace {

// A longer level text that decodes. The tests compare Level() and file contents against it byte
// for byte.
const QByteArray kLevel0 = "026011D80V81D8181D81C81C80E8F18F10Z8Z8K8J32O3Z4Z4Z4Z4Z4  0030013 0100014 0170001";
// A short level text that decodes. Without its final space the same bytes are refused, as the
// "undecodable" start-up row shows.
const QByteArray kSmall = "005005Y8 ";

// Returns the name of the first backup whose whole contents equal content, or an empty array when
// none does. Callers only test whether the result is empty.
QByteArray BackupWith(const TestEditor& ed, const QByteArray& content) {
  for (const QString& name : ed.Backups())
    if (ReadAll(ed.folder.filePath(name)) == content) return name.toUtf8();
  return {};
}

}  // namespace

class EditorFilesTest : public QObject {
  Q_OBJECT

 private slots:
  void startupFileIsReadQuietly_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("level");
    // When Save.txt holds two lines, only the first is loaded, and its CR LF is not part of the
    // level.
    QTest::newRow("first line") << kSmall + "\r\n" + kLevel0 + "\r\n" << kSmall;
    QTest::newRow("no line end") << kLevel0 << kLevel0;
    // A null array means no start-up file is made, while an empty one means an empty file. Both
    // give an empty level, and so does undecodable text.
    QTest::newRow("missing") << QByteArray() << QByteArray("");
    QTest::newRow("empty") << QByteArray("") << QByteArray("");
    QTest::newRow("undecodable") << QByteArray("005005Y8") << QByteArray("");
  }
  void startupFileIsReadQuietly() {
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, level);
    // Installed before the editor is built, so any box shown during start-up would be recorded and
    // fail the check below.
    auto message = AnswerMessageBox();
    TestEditor ed(file);
    QCOMPARE(ed.Level(), level.toStdString());
    QVERIFY(!message->seen);
  }

  // A pipe lying as Save.txt would hold the editor before its window shows.
  void startupFileThatIsAPipeIsPassedOver() {
    QTemporaryDir program;
    // The second TestEditor argument is the folder searched for Save.txt. Opening a FIFO for
    // reading waits for a writer, so the constructor returning at all is part of what is checked.
    QCOMPARE(mkfifo(QFile::encodeName(program.filePath("Save.txt")).constData(), 0600), 0);
    TestEditor ed({}, program.path());
    QCOMPARE(ed.Level(), std::string());
    // No level was loaded, so the document has no grid.
    QVERIFY(!ed.Doc().HasGrid());
  }

  void saveAsksOnceThenWritesTheLevelEveryTimeAndBackupsAtMostEveryFiveMinutes() {
    TestEditor ed(kLevel0);
    QVERIFY(ed.Show());
    const QString path = ed.folder.filePath("first.lxt");
    auto chooser = AnswerFileDialog(ed.folder.filePath("first"));
    // The first Save asks for a name. The answer "first" gains the lxt suffix the chooser sets,
    // which is how the file becomes first.lxt.
    QTest::keyClick(ed.window.get(), Qt::Key_S, Qt::ControlModifier);
    QVERIFY(chooser->answered);
    QCOMPARE(chooser->title, QString("Save File"));
    QVERIFY(chooser->saveStyle);
    QCOMPARE(chooser->defaultSuffix, QString("lxt"));
    QCOMPARE(ed.FileName(), path);
    QCOMPARE(ReadAll(path), kLevel0 + "\r\n");
    // A first save also writes one backup.
    QCOMPARE(ed.Backups().size(), 1);
    QVERIFY(!BackupWith(ed, kLevel0 + "\r\n").isEmpty());

    // At (30, 70) with 20-pixel cells, the click lands on column 1, row 3.
    Mouse{ed.window.get(), ed.View()}.Click({30, 70});  // a tile of value 0 at 1, 3
    const QByteArray edited = QByteArray::fromStdString(ed.Level()) + "\r\n";
    QVERIFY(edited != kLevel0 + "\r\n");
    // 299.9 seconds is just short of five minutes since the first backup, so this save must not
    // add one.
    ed.clock = 299.9f;
    // Answers a chooser that should not appear, so seen going false proves that Save asked only
    // once.
    auto noChooser = AnswerFileDialog("unwanted");
    ed.FileItem("saveAction")->trigger();
    QVERIFY(!noChooser->seen);
    QCOMPARE(ReadAll(path), edited);
    QCOMPARE(ed.Backups().size(), 1);
    QVERIFY(BackupWith(ed, edited).isEmpty());

    // At exactly 300 seconds a backup is due, so the limit is inclusive.
    ed.clock = 300;
    ed.FileItem("saveAction")->trigger();
    QVERIFY(!BackupWith(ed, edited).isEmpty());
  }

  void saveAsAsksForANewNameEvenWhenABackupIsNotDue() {
    TestEditor ed(kSmall);
    auto first = AnswerFileDialog(ed.folder.filePath("first.lxt"));
    ed.FileItem("saveAsAction")->trigger();
    // At clock 10 no backup is due, yet Save As asks for a name again, and the backup count stays
    // at 1.
    ed.clock = 10;
    auto second = AnswerFileDialog(ed.folder.filePath("second.lxt"));
    ed.FileItem("saveAsAction")->trigger();
    QVERIFY(second->answered);
    QCOMPARE(ed.FileName(), ed.folder.filePath("second.lxt"));
    QCOMPARE(ReadAll(ed.folder.filePath("second.lxt")), kSmall + "\r\n");
    QCOMPARE(ed.Backups().size(), 1);
  }

  void cancelledChooserWritesOnlyTheBackupAndAsksAgain() {
    TestEditor ed(kSmall);
    // An empty answer cancels the chooser.
    auto cancel = AnswerFileDialog("");
    ed.FileItem("saveAction")->trigger();
    QVERIFY(cancel->seen);
    QCOMPARE(ed.FileName(), QString());
    // The backup is written even though the chooser was cancelled and no level file was made.
    QCOMPARE(ed.Backups().size(), 1);
    QCOMPARE(QDir(ed.folder.path()).entryList({"*.lxt"}, QDir::Files), QStringList());

    auto again = AnswerFileDialog("");
    ed.FileItem("saveAction")->trigger();
    QVERIFY(again->seen);
  }

  void closingWritesANamedLevelEvenWithinFiveMinutes() {
    TestEditor ed(kLevel0);
    QVERIFY(ed.Show());
    auto name = AnswerFileDialog(ed.folder.filePath("level.lxt"));
    ed.FileItem("saveAction")->trigger();
    Mouse{ed.window.get(), ed.View()}.Click({30, 70});
    // Only 5 seconds in, closing still writes the edited level to its named file.
    ed.clock = 5;
    ed.window->close();
    QCOMPARE(ReadAll(ed.folder.filePath("level.lxt")), QByteArray::fromStdString(ed.Level()) + "\r\n");
  }

  void failedWritesSayWhyAndKeepTheName() {
    TestEditor ed(kSmall);
    QVERIFY(QDir(ed.folder.path()).mkdir("sub"));
    const QString path = ed.folder.filePath("sub/level.lxt");
    auto chooser = AnswerFileDialog(path);
    ed.FileItem("saveAction")->trigger();
    QCOMPARE(ReadAll(path), kSmall + "\r\n");
    // Removing the folder makes the next write to the kept path fail.
    QVERIFY(QDir(ed.folder.filePath("sub")).removeRecursively());

    auto message = AnswerMessageBox();
    ed.FileItem("saveAction")->trigger();
    QCOMPARE(message->title, QString("Level not saved"));
    QVERIFY(message->text.contains(path));
    // After the failure the name and the level both stay as they were.
    QCOMPARE(ed.FileName(), path);
    QCOMPARE(ed.Level(), kSmall.toStdString());
  }

  // A nearly full disk accepts the few bytes of a small level into the
  // write buffer and fails only when they are flushed: that failure must be
  // told, and the level file and the title stay as they were.
  void aFullDiskIsToldAndTheFileKept() {
    // mount needs root, and a tmpfs limited to 256 KiB is the small disk that can be filled.
    if (geteuid() != 0) QSKIP("mounting a small file system needs root");
    QTemporaryDir disk;
    const QByteArray mountPoint = QFile::encodeName(disk.path());
    if (mount("tmpfs", mountPoint.constData(), "tmpfs", 0, "size=256k") != 0)
      QSKIP(qPrintable(QString("tmpfs could not be mounted: %1").arg(std::strerror(errno))));
    // The deleter detaches the mount when the test leaves this scope, including an early return
    // from a failed check. Declared after disk, it runs before the temporary folder is removed.
    const std::unique_ptr<const char, void (*)(const char*)> unmount(mountPoint.constData(),
                                                                       [](const char* at) { umount2(at, MNT_DETACH); });
    const QString path = disk.filePath("level.lxt");
    WriteAll(path, kSmall + "\r\n");
    {
      // Unbuffered 4 KiB writes continue until one comes up short, which leaves the disk full. The
      // file closes at the end of the block.
      QFile filler(disk.filePath("filler"));
      QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
      const QByteArray block(4096, 'x');
      while (filler.write(block) == block.size()) {
      }
    }

    TestEditor ed({}, disk.path());  // backups go to the full disk too
    // Importing a different level marks the window as modified, so Save has something new to
    // write.
    QVERIFY(ed.window->OpenPath(path));
    ed.Find<QPlainTextEdit>("levelText")->setPlainText(kLevel0);
    auto sure = AnswerMessageBox(QMessageBox::Yes, "Load?");
    ed.Find<QPushButton>("importButton")->click();
    QVERIFY(ed.window->isWindowModified());

    // Both boxes are answered by their titles: the backup failing first, then the level itself.
    auto backup = AnswerMessageBox(QMessageBox::Ok, "Backup not written");
    auto level = AnswerMessageBox(QMessageBox::Ok, "Level not saved");
    ed.FileItem("saveAction")->trigger();
    QVERIFY(backup->seen);
    // The system's reason, ENOSPC's message, reaches the level box.
    QVERIFY2(level->text.contains("No space left on device"), qPrintable(level->text));
    QVERIFY(ed.window->isWindowModified());
    QCOMPARE(ReadAll(path), kSmall + "\r\n");
    // Only the filler and the untouched level remain, so no temporary copies are left behind.
    QCOMPARE(QDir(disk.path()).entryList(QDir::Files), (QStringList{"filler", "level.lxt"}));  // no half-written copies
  }

  // `gridwright NAME` opens the file the bytes name. A name that is text
  // keeps it; one that is not opens untitled, so it is never written under
  // a mangled name.
  void theStartupLevelIsOpenedByTheBytesOfItsName_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("kept");
    // 0xC3 0xA9 is valid UTF-8, while a lone 0xE9 followed by '.' is not.
    QTest::newRow("UTF-8") << QByteArray("caf\xc3\xa9.lxt") << true;
    QTest::newRow("Latin-1") << QByteArray("caf\xe9.lxt") << false;
  }
  void theStartupLevelIsOpenedByTheBytesOfItsName() {
    QFETCH(QByteArray, name);
    QFETCH(bool, kept);
    QTemporaryDir levels;
    const QByteArray path = QFile::encodeName(levels.path()) + "/" + name;
    {
      // fopen takes the raw bytes, so the file on disk has exactly those bytes as its name. The
      // level is written without a line end.
      std::FILE* file = std::fopen(path.constData(), "wb");
      QVERIFY(file);
      std::fputs(kLevel0.constData(), file);
      std::fclose(file);
    }
    TestEditor ed({}, {}, [&](editor::EditorEnvironment& env) { env.openAtStart = path; });
    QCOMPARE(ed.Level(), kLevel0.toStdString());
    // The name kept, re-encoded, must match the path bytes, or be empty when the name is not text.
    QCOMPARE(QFile::encodeName(ed.FileName()), kept ? path : QByteArray());
    QVERIFY(!ed.window->isWindowModified());
    QVERIFY(ed.window->close());  // nothing edited: nothing written anywhere
    // Closing writes nothing here, so this folder still holds only the one file, with its bytes
    // unchanged.
    const auto files = std::filesystem::directory_iterator(path.left(path.lastIndexOf('/')).toStdString());
    QCOMPARE(std::distance(std::filesystem::begin(files), std::filesystem::end(files)), 1);
    std::ifstream file(path.toStdString(), std::ios::binary);
    QCOMPARE(std::string(std::istreambuf_iterator<char>(file), {}), kLevel0.toStdString());
  }

  void choosersStartInTheFolderOfTheFileLastOpenedOrSaved() {
    QTemporaryDir levels;
    QVERIFY(QDir(levels.path()).mkpath("a") && QDir(levels.path()).mkpath("b"));
    WriteAll(levels.filePath("a/one.lxt"), kSmall + "\r\n");
    TestEditor ed;
    QVERIFY(ed.window->OpenPath(levels.filePath("a/one.lxt")));
    auto saveAs = AnswerFileDialog(levels.filePath("b/two.lxt"));
    ed.FileItem("saveAsAction")->trigger();
    // Save As starts in the folder of the file just opened.
    QCOMPARE(saveAs->folder, levels.filePath("a"));
    auto size = AnswerSizeDialog("4", "4");
    ed.FileItem("newAction")->trigger();
    // After New the level is untitled, so Open starts in b, where two.lxt was last saved.
    auto open = AnswerFileDialog("");  // untitled now: the last folder used
    ed.FileItem("openAction")->trigger();
    QCOMPARE(open->folder, levels.filePath("b"));
  }

  void aBackupThatCannotBeWrittenDoesNotStopTheLevelFile() {
    QTemporaryDir levels;
    // Backups go to a folder that does not exist, so every backup write fails.
    TestEditor ed({}, levels.filePath("no such folder"));
    WriteAll(levels.filePath("level.lxt"), kSmall + "\r\n");
    QVERIFY(ed.window->OpenPath(levels.filePath("level.lxt")));
    auto chooser = AnswerFileDialog(levels.filePath("saved.lxt"));
    auto message = AnswerMessageBox();
    ed.FileItem("saveAsAction")->trigger();
    QCOMPARE(message->title, QString("Backup not written"));
    // The level file is still written after the backup failure is reported.
    QCOMPARE(ReadAll(levels.filePath("saved.lxt")), kSmall + "\r\n");
  }

  void aLevelTooBigToWriteIsNotSaved() {
    QByteArray wide = "999040";
    // Built from fixed pieces; the test expects this level to be refused at Save.
    for (int i = 0; i < 1537; ++i) wide += "Z8";
    TestEditor ed(wide + " ");
    auto chooser = AnswerFileDialog(ed.folder.filePath("big.lxt"));
    auto message = AnswerMessageBox();
    ed.FileItem("saveAction")->trigger();
    QCOMPARE(message->title, QString("Level not saved"));
    // It is refused before any chooser is shown, so the folder keeps only the start-up file.
    QVERIFY(!chooser->seen);
    QCOMPARE(QDir(ed.folder.path()).entryList(QDir::Files), QStringList{"Save.txt"});
  }

  void openJoinsTheLinesOfALevelFile() {
    TestEditor ed(kSmall);
    QVERIFY(ed.Show());
    const QString path = ed.folder.filePath("split.lxt");
    // Splits kLevel0 with CR LF in one place and a lone CR in another.
    WriteAll(path, kLevel0.left(6) + "\r\n" + kLevel0.mid(6, 30) + "\r" + kLevel0.mid(36) + "\r\n");
    auto chooser = AnswerFileDialog(path);
    QTest::keyClick(ed.window.get(), Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(chooser->title, QString("Open File"));
    QVERIFY(!chooser->saveStyle);
    // Open joins the pieces back into the exact text of kLevel0.
    QCOMPARE(ed.Level(), kLevel0.toStdString());
    QCOMPARE(ed.FileName(), path);

    // A cancelled Open keeps the level that is already loaded.
    auto cancel = AnswerFileDialog("");
    ed.FileItem("openAction")->trigger();
    QVERIFY(cancel->seen);
    QCOMPARE(ed.Level(), kLevel0.toStdString());
  }

  void openListsTheBackupsInTheirOwnFolder() {
    TestEditor ed(kSmall);
    QVERIFY(ed.Show());
    QTemporaryDir elsewhere;  // where the chooser starts: the backups are not there
    const QString levelPath = QDir(elsewhere.path()).filePath("level.lxt");
    WriteAll(levelPath, kSmall + "\r\n");
    // Opening a file from elsewhere first makes that folder the one the chooser starts in.
    auto first = AnswerFileDialog(levelPath);
    ed.FileItem("openAction")->trigger();
    QCOMPARE(ed.FileName(), levelPath);

    const QString backup = ed.folder.filePath("Backup level 2026-12-13 10;00;00.txt");
    WriteAll(backup, kLevel0 + "\r\n");
    // The second argument picks the backups filter, and choosing it moves the chooser to the
    // editor's own folder.
    auto chooser = AnswerFileDialog(backup, "Backups (Backup*.txt)");
    ed.FileItem("openAction")->trigger();
    QVERIFY(chooser->nameFilters.contains("Backups (Backup*.txt)"));
    QCOMPARE(chooser->folder, QDir(elsewhere.path()).absolutePath());
    QCOMPARE(chooser->folderAfterFilter, QDir(ed.folder.path()).absolutePath());
    QCOMPARE(ed.Level(), kLevel0.toStdString());
  }

  void openRefusesWhatItCannotLoad_data() {
    QTest::addColumn<QByteArray>("content");  // null: no such file
    QTest::addColumn<QString>("kind");        // "fifo": a pipe in place of a file
    QTest::addColumn<QString>("says");     // in the user's words
    QTest::addColumn<QString>("details");  // the reader's reason, under Details
    QTest::newRow("undecodable") << QByteArray("005005Y8\r\n") << "" << "cut short" << "(at character";
    QTest::newRow("missing") << QByteArray() << "" << "cannot be opened" << "cannot open";
    // One byte over 16 MiB, starting with a level that decodes, so the size alone is what refuses
    // the file.
    QTest::newRow("over 16 MiB") << QByteArray(16 * 1024 * 1024 + 1, ' ').replace(0, kSmall.size(), kSmall) << ""
                                 << "far too large" << "larger than 16 MiB";
    QTest::newRow("a FIFO") << QByteArray() << "fifo" << "not an ordinary file" << "not a regular file";
  }
  void openRefusesWhatItCannotLoad() {
    QFETCH(QByteArray, content);
    QFETCH(QString, kind);
    QFETCH(QString, says);
    QFETCH(QString, details);
    TestEditor ed(kLevel0);
    const QString path = ed.folder.filePath("bad.lxt");
    // A null content means no file is written; a FIFO row then creates a pipe at the path instead.
    if (!content.isNull()) WriteAll(path, content);
    if (kind == "fifo") QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    auto chooser = AnswerFileDialog(path);
    auto message = AnswerMessageBox();
    ed.FileItem("openAction")->trigger();
    QCOMPARE(message->title, QString("Level not opened"));
    QVERIFY2(message->text.contains(says), qPrintable(message->text));
    QVERIFY2(message->details.contains(details), qPrintable(message->details));
    QCOMPARE(ed.Level(), kLevel0.toStdString());
    // The editor started untitled, and a refused Open gives it no name.
    QCOMPARE(ed.FileName(), QString());
  }

  void textBoxNeverHoldsALineBreak() {
    TestEditor ed;
    QVERIFY(ed.Show());
    auto* box = ed.Find<QPlainTextEdit>("levelText");
    box->setPlainText(kLevel0.left(6) + "\r\n" + kLevel0.mid(6));
    // The CR LF is removed when the text is set.
    QCOMPARE(box->toPlainText(), QString(kLevel0));

    box->clear();
    box->setFocus();
    QTest::keyClicks(box, "ab");
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClicks(box, "c");
    // A typed Return adds nothing to the box.
    QCOMPARE(box->toPlainText(), QString("abc"));

    QGuiApplication::clipboard()->setText("12\r\n34\n56");
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    // Pasted CR and LF are dropped, so "12\r\n34\n56" adds "123456" after "abc".
    QCOMPARE(box->toPlainText(), QString("abc123456"));
  }

  // Long strings are shown in lines of 100 characters; the lines are never
  // part of the string that Copy, Import and Export deal in.
  void textBoxShowsLongStringsInLines() {
    TestEditor ed;
    QVERIFY(ed.Show());
    auto* box = ed.Find<QPlainTextEdit>("levelText");
    QByteArray wide = "040005";
    for (int i = 0; i < 8; ++i) wide += "Y8";
    for (int i = 0; i < 30; ++i) wide += " 0" + QByteArray::number(10 + i) + "0011";
    // 6 + 8 x 2 + 30 x 8 = 262 characters.
    QCOMPARE(wide.size(), 262);

    box->setFocus();
    QGuiApplication::clipboard()->setText(wide.left(150) + "\r\n" + wide.mid(150));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    // The pasted text is shown in lines of 100, 100 and 62, wherever its own line break was.
    QCOMPARE(box->toPlainText(), QString(wide.left(100) + "\n" + wide.mid(100, 100) + "\n" + wide.mid(200)));
    // The two line breaks the box shows count as cursor positions, so the cursor sits at 262 + 2 =
    // 264.
    QCOMPARE(box->textCursor().position(), 262 + 2);  // after the pasted text
    QTest::keyClick(box, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClicks(box, "x");  // a typed character stays on its line
    QCOMPARE(box->toPlainText().section('\n', 0, 0), QString("x" + wide.left(100)));
    QTest::keyClick(box, Qt::Key_Return);  // a typed line break is dropped and the lines laid out again
    // After re-layout the first line is x followed by 99 characters of the string.
    QCOMPARE(box->toPlainText().section('\n', 0, 1), QString("x" + wide.left(99) + "\n" + wide.mid(99, 100)));
    QCOMPARE(box->textCursor().position(), 1);
    QTest::keyClick(box, Qt::Key_Backspace);  // the x again
    ed.Find<QPushButton>("copyButton")->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), QString(wide));
    auto sure = AnswerMessageBox(QMessageBox::Yes);
    ed.Find<QPushButton>("importButton")->click();
    QVERIFY(sure->seen);
    // The import takes the text without the display breaks, as mapMaxCol 39 and 30 sprite records
    // show.
    QCOMPARE(ed.Doc().mapMaxCol, 39);
    QCOMPARE(ed.Doc().lastSprite(), 30);  // the marker and the thirty records

    box->clear();
    ed.Find<QPushButton>("exportButton")->click();
    const QString written = QString::fromStdString(ed.Level());
    // For example, a 262-character level gives 261 / 100 = 2 breaks, and 200 characters give 1, so
    // no empty last line is added.
    QCOMPARE(box->toPlainText().count('\n'), (written.size() - 1) / 100);
    QCOMPARE(box->toPlainText().remove('\n'), written);
  }

  void importAsksFirstAndRefusesWhatDoesNotDecode() {
    TestEditor ed(kSmall);
    auto* box = ed.Find<QPlainTextEdit>("levelText");
    auto* importButton = ed.Find<QPushButton>("importButton");
    box->setPlainText(kLevel0);

    // Answering No to the "Load?" question leaves the level as it was.
    auto no = AnswerMessageBox(QMessageBox::No);
    importButton->click();
    QCOMPARE(no->title, QString("Load?"));
    QCOMPARE(no->text, QString("Are you sure?"));
    QCOMPARE(ed.Level(), kSmall.toStdString());

    auto yes = AnswerMessageBox(QMessageBox::Yes);
    importButton->click();
    QCOMPARE(ed.Level(), kLevel0.toStdString());
    QCOMPARE(box->toPlainText(), QString(kLevel0));

    // This text ends in the middle of its map, so the import is refused after the confirmation.
    box->setPlainText("051021Z8");
    auto sure = AnswerMessageBox(QMessageBox::Yes, "Load?");
    auto why = AnswerMessageBox(QMessageBox::Ok, "Level not imported");
    importButton->click();
    QVERIFY(sure->seen);
    QVERIFY2(why->text.contains("the text ends in the middle of its map"), qPrintable(why->text));
    QVERIFY2(why->details.contains("(at character"), qPrintable(why->details));
    QCOMPARE(ed.Level(), kLevel0.toStdString());
  }

  void copyPutsTheBoxOnTheClipboard() {
    TestEditor ed;
    auto* box = ed.Find<QPlainTextEdit>("levelText");
    // The empty string is tried too, and it must replace "before" on the clipboard.
    for (const QString& text : {QString(kLevel0), QString()}) {
      QGuiApplication::clipboard()->setText("before");
      box->setPlainText(text);
      ed.Find<QPushButton>("copyButton")->click();
      QCOMPARE(QGuiApplication::clipboard()->text(), text);
    }
  }

  void newLevelAsksForASizeEveryTimeAfresh() {
    TestEditor ed(kLevel0);
    QVERIFY(ed.Show());
    auto small = AnswerSizeDialog("3", "50");
    auto message = AnswerMessageBox();
    QTest::keyClick(ed.window.get(), Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(small->title, QString("Level Size"));
    // The Level Size dialog has a fixed size of 245 x 124.
    QCOMPARE(small->size, QSize(245, 124));
    QCOMPARE(message->title, QString("Level is too small."));
    QCOMPARE(message->text, QString("The width and height of the level must both be at least 4"));
    // A refused size keeps the dialog open, and Escape then closes it.
    QVERIFY(small->stayedOpen);  // the refusal keeps the dialog for another try
    QVERIFY(small->escapeClosed);
    QCOMPARE(ed.Level(), kLevel0.toStdString());  // a refused size, then Escape, changes nothing

    auto big = AnswerSizeDialog("999", "4");
    auto tooBig = AnswerMessageBox();
    ed.FileItem("newAction")->trigger();
    QCOMPARE(tooBig->title, QString("Level is too big."));
    QVERIFY(big->stayedOpen);

    auto cancel = AnswerSizeDialog("", "");
    ed.FileItem("newAction")->trigger();
    QVERIFY(cancel->escapeClosed);
    // kLevel0 is still loaded after the two refusals and the cancel.
    QCOMPARE(ed.Doc().mapMaxCol, 25);

    // Typing 30 over the shown 50 gives 30, not 5030.
    auto standard = AnswerSizeDialog("30", "20");
    ed.Find<QPushButton>("newLevelButton")->click();
    QCOMPARE(standard->width, QString("50"));
    QCOMPARE(standard->height, QString("20"));
    QVERIFY(!standard->stayedOpen);
    // The answer 30 x 20 replaces the shown text rather than being appended to it, giving 31 x 21
    // cells.
    QCOMPARE(ed.Doc().mapCells.size(), size_t(31 * 21));

    // The boxes beside New Level give the size it starts from.
    ed.Find<QLineEdit>("widthBox")->setText("12");
    ed.Find<QLineEdit>("heightBox")->setText("7");
    auto fromBoxes = AnswerSizeDialog("", "");
    ed.FileItem("newAction")->trigger();
    QCOMPARE(fromBoxes->width, QString("12"));
    QCOMPARE(fromBoxes->height, QString("7"));

    auto four = AnswerSizeDialog("4", "4");
    // The untitled 30 x 20 level has changes, so New first asks about closing it and is answered
    // with "Close Without Saving".
    auto discard = AnswerClosing({"Close Without Saving"});  // the untitled 30 x 20 level
    ed.FileItem("newAction")->trigger();
    QVERIFY(discard->seen);
    ed.Find<QPushButton>("exportButton")->click();
    // The new 4 x 4 level exports as exactly the text of kSmall.
    QCOMPARE(ed.Find<QPlainTextEdit>("levelText")->toPlainText(), QString("005005Y8 "));
  }
};

// Builds the application and runs every slot above. The .moc include is needed because the class
// is defined in this .cpp file.
QTEST_MAIN(EditorFilesTest)
#include "tst_editor_files.moc"
