// Work that can come back: what a level file held is kept as a backup before
// every write over it, File > Revert brings a backup back as one undo step,
// and the choosers start in the level's own folder, also after a restore.
#include <QAction>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStandardPaths>

#include "editor/app/recovery.h"
#include "editor/app/revert_dialog.h"
#include "editor/document/history.h"
#include "editor_test_support.h"
#include "support/answer_file_dialog.h"

using namespace editor_test;
using dialogs::AnswerFileDialog;

namespace {

const QByteArray kFirst = "005005Y8 ";
const QByteArray kOther = "006005d8 ";


// The backups holding content (a level string and its line end).
QStringList BackupsWith(const TestEditor& ed, const QByteArray& content) {
  QStringList found;
  for (const QString& name : ed.Backups())
    if (ReadAll(ed.folder.filePath(name)) == content + "\r\n") found << name;
  return found;
}

// A tile painted at 1, 1: the level differs from its file.
void Edit(TestEditor& ed) { Mouse{ed.window.get(), ed.View()}.Click({30, 30}); }

struct SeenRevert {
  bool seen = false;
  int listed = 0;
  QString pictureText;  // what the picture's place says instead of a picture
  bool revertEnabled = false;
};

// Chooses the row of the Revert dialog, or cancels it when row is -1.
std::shared_ptr<SeenRevert> AnswerRevert(int row) {
  auto seen = std::make_shared<SeenRevert>();
  WhenModal<QDialog, SeenRevert>(seen, [=](QDialog* dialog, SeenRevert& s) {
    if (dialog->objectName() != "revertDialog") return false;
    auto* list = dialog->findChild<QListWidget*>("backupList");
    s.seen = true;
    s.listed = list->count();
    if (row >= 0) list->setCurrentRow(row);
    s.pictureText = dialog->findChild<QLabel*>("backupPicture")->text();
    for (QPushButton* b : dialog->findChildren<QPushButton*>())
      if (b->text().remove('&') == "Revert") s.revertEnabled = b->isEnabled();
    if (row >= 0 && s.revertEnabled)
      dialog->accept();
    else
      dialog->reject();
    return true;
  });
  return seen;
}

}  // namespace

class EditorRevertTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

  // Each way the editor writes over a level file first keeps what the file
  // held, even within five minutes of the last backup.
  void whatAFileHeldIsKeptBeforeEachWrite_data() {
    QTest::addColumn<QString>("write");
    QTest::newRow("save") << "save";
    QTest::newRow("saves within five minutes") << "save twice";
    QTest::newRow("save as over another level") << "save as";
    QTest::newRow("close") << "close";
    QTest::newRow("open another level") << "open";
    QTest::newRow("new level") << "new";
  }
  void whatAFileHeldIsKeptBeforeEachWrite() {
    QFETCH(QString, write);
    TestEditor ed;
    const QString path = ed.folder.filePath("level.lxt");
    const QString other = ed.folder.filePath("other.lxt");
    WriteAll(path, kFirst + "\r\n");
    WriteAll(other, kOther + "\r\n");
    QVERIFY(ed.Show());
    QVERIFY(ed.window->OpenPath(path));
    Edit(ed);
    const QByteArray edited = QByteArray::fromStdString(ed.Level());
    ed.clock = 10;

    if (write == "save" || write == "save twice") {
      ed.FileItem("saveAction")->trigger();
    } else if (write == "save as") {
      auto chooser = AnswerFileDialog(other);
      auto replace = AnswerMessageBox(QMessageBox::Yes, "Replace File?");
      ed.FileItem("saveAsAction")->trigger();
      QVERIFY(replace->seen);
      QCOMPARE(ReadAll(other), edited + "\r\n");
      QCOMPARE(BackupsWith(ed, kOther).size(), 1);
      QVERIFY(BackupsWith(ed, kOther).first().startsWith("Backup other "));
      return;
    } else if (write == "close") {
      QVERIFY(ed.window->close());
    } else if (write == "open") {
      QVERIFY(ed.window->OpenPath(other));
    } else if (write == "new") {
      auto size = AnswerSizeDialog("4", "4");
      ed.FileItem("newAction")->trigger();
      QVERIFY(size->seen);
    }
    QCOMPARE(ReadAll(path), edited + "\r\n");
    QCOMPARE(BackupsWith(ed, kFirst).size(), 1);
    QVERIFY(BackupsWith(ed, kFirst).first().startsWith("Backup level "));
    if (write != "save twice") return;

    // No timed backup is due from here on: each save keeps what the one
    // before it wrote, once.
    QStringList levels{edited};
    for (const QPoint cell : {QPoint(50, 30), QPoint(70, 30)}) {
      Mouse{ed.window.get(), ed.View()}.Click(cell);
      ed.clock += 10;
      ed.FileItem("saveAction")->trigger();
      levels << QByteArray::fromStdString(ed.Level());
      QCOMPARE(ReadAll(path), levels.last().toLatin1() + "\r\n");
    }
    for (int i = 0; i + 1 < levels.size(); ++i) QCOMPARE(BackupsWith(ed, levels[i].toLatin1()).size(), 1);
    QVERIFY(BackupsWith(ed, levels.last().toLatin1()).isEmpty());
  }

  void revertBringsAnEarlierVersionBackAsOneStep() {
    TestEditor ed;
    const QString path = ed.folder.filePath("level.lxt");
    WriteAll(path, kFirst + "\r\n");
    QVERIFY(ed.Show());
    QVERIFY(ed.window->OpenPath(path));
    Edit(ed);
    ed.FileItem("saveAction")->trigger();
    const std::string saved = ed.Level();
    QVERIFY(saved != kFirst.toStdString());

    const std::vector<editor::BackupFile> backups = editor::LevelBackups(ed.folder.path(), path);
    int row = -1;
    for (std::size_t i = 0; i < backups.size(); ++i)
      if (ReadAll(backups[i].path) == kFirst + "\r\n") row = int(i);
    QVERIFY(row >= 0);
    auto revert = AnswerRevert(row);
    ed.FileItem("revertAction")->trigger();
    QVERIFY(revert->seen);
    QCOMPARE(revert->listed, int(backups.size()));
    QVERIFY(revert->pictureText.isEmpty());  // a picture, not a reason
    QCOMPARE(ed.Level(), kFirst.toStdString());
    QCOMPARE(ed.FileName(), path);
    QVERIFY(ed.window->isWindowModified());  // the file still holds the saved level
    QCOMPARE(ed.Action("undoAction")->text(), QString("&Undo Revert"));

    ed.Action("undoAction")->trigger();
    QCOMPARE(ed.Level(), saved);
    QVERIFY(!ed.window->isWindowModified());
    ed.Action("redoAction")->trigger();
    QCOMPARE(ed.Level(), kFirst.toStdString());
  }

  // Only this level's backups are listed; one that does not decode shows
  // why, cannot be chosen, and the level stays as it was.
  void aBackupThatCannotBeDecodedSaysWhyAndChangesNothing() {
    TestEditor ed;
    const QString path = ed.folder.filePath("level.lxt");
    WriteAll(path, kFirst + "\r\n");
    WriteAll(ed.folder.filePath("Backup level 2026-01-01 10;00;00.txt"), "not a level\r\n");
    WriteAll(ed.folder.filePath("Backup other 2026-01-02 10;00;00.txt"), kOther + "\r\n");
    WriteAll(ed.folder.filePath("Backup 2026-01-03 10;00;00.txt"), kOther + "\r\n");
    QVERIFY(ed.window->OpenPath(path));
    auto revert = AnswerRevert(0);
    ed.FileItem("revertAction")->trigger();
    QVERIFY(revert->seen);
    QCOMPARE(revert->listed, 1);
    QVERIFY(!revert->revertEnabled);
    QVERIFY2(revert->pictureText.contains("not a level"), qPrintable(revert->pictureText));
    QCOMPARE(ed.Level(), kFirst.toStdString());
    QVERIFY(!ed.window->isWindowModified());
    QVERIFY(!ed.Action("undoAction")->text().contains("Revert"));
  }

  void anUntitledLevelHasNoBackupsToRevertTo() {
    TestEditor ed(kFirst);
    auto message = AnswerMessageBox(QMessageBox::Ok, "Revert");
    ed.FileItem("revertAction")->trigger();
    QVERIFY(message->seen);
    QVERIFY2(message->text.contains("no file"), qPrintable(message->text));
  }

  // A restored level keeps its file: Save As starts in its folder and
  // proposes its name, never the working folder.
  void saveAsAfterRestoreStartsInTheLevelsFolder() {
    QTemporaryDir data;
    QTemporaryDir levels;
    const QString path = levels.filePath("castle.lxt");
    WriteAll(path, kFirst + "\r\n");
    {
      editor::Document left;
      editor::MakeEmptyLevel(left, 7, 6);
      editor::RecoveryFile recovery(data.path());
      recovery.Write(left, path.toStdString());
      recovery.Wait();
    }
    auto restore = std::make_shared<SeenMessage>();
    WhenModal<QMessageBox, SeenMessage>(restore, [](QMessageBox* box, SeenMessage& s) {
      if (box->windowTitle() != "Restore Level?") return false;
      for (QAbstractButton* b : box->buttons())
        if (b->text().remove('&') == "Restore") {
          s.seen = true;
          b->click();
          return true;
        }
      return false;
    });
    TestEditor ed({}, data.path());
    QVERIFY(restore->seen);
    QCOMPARE(ed.FileName(), path);
    auto chooser = std::make_shared<SeenMessage>();  // title: its folder, text: the name it proposes
    WhenModal<QFileDialog, SeenMessage>(chooser, [](QFileDialog* dialog, SeenMessage& s) {
      s = {true, dialog->directory().absolutePath(), dialog->findChild<QLineEdit*>("fileNameEdit")->text(), {}};
      dialog->reject();
      return true;
    });
    ed.FileItem("saveAsAction")->trigger();
    QVERIFY(chooser->seen);
    QCOMPARE(chooser->title, QDir(levels.path()).absolutePath());
    QCOMPARE(chooser->text, QString("castle.lxt"));
  }
};

QTEST_MAIN(EditorRevertTest)
#include "tst_revert_dialog.moc"
