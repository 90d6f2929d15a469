// The set panel: a folder opened as a set shows its levels in play order,
// each bad file with its reason and never waited on; badges fill in from
// the background checks and come back from the cache at once; a reorder
// asks, renames, is undone, and a failing rename leaves every file as it
// was; Play Set starts the game on the folder at the selected level.
#include <QDir>
#include <QInputDialog>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>
#include <cstdio>
#include <fstream>
#include <sys/stat.h>

#include "editor/app/draw.h"
#include "editor/app/set_panel.h"
#include "editor/app/size_dialog.h"
#include "editor_test_support.h"
#include "game/core/levels.h"

using namespace editor_test;
using editor::Verdict;

namespace {

const char* const kGood[] = {"01 first.lxt", "02 second.lxt", "03 third.lxt"};

// The set and a folder beside it; the file whose name is not text is
// removed by its bytes, which QDir cannot name.
struct SetFolders {
  QTemporaryDir set, outside;
  ~SetFolders() { std::remove((QFile::encodeName(set.path()).toStdString() + "/07 \xff.lxt").c_str()); }
};

// The three built-in levels, and after them every kind of file that is no level.
void MakeSet(const SetFolders& folders) {
  const QTemporaryDir& set = folders.set;
  const QTemporaryDir& outside = folders.outside;
  for (int level = 1; level <= 3; ++level)
    WriteAll(set.filePath(kGood[level - 1]), QByteArray::fromStdString(game::BuiltinLevel(level)) + "\r\n");
  WriteAll(set.filePath("04 broken.lxt"), "no level at all\r\n");
  QVERIFY(mkfifo(QFile::encodeName(set.filePath("05 pipe.lxt")).constData(), 0600) == 0);
  WriteAll(outside.filePath("elsewhere.lxt"), QByteArray::fromStdString(game::BuiltinLevel(1)));
  QVERIFY(QFile::link(outside.filePath("elsewhere.lxt"), set.filePath("06 link out.lxt")));
  std::ofstream(QFile::encodeName(set.path()).toStdString() + "/07 \xff.lxt") << game::BuiltinLevel(2);
  QFile huge(set.filePath("08 huge.lxt"));
  QVERIFY(huge.open(QIODevice::WriteOnly));
  QVERIFY(huge.resize(qint64{17} << 20));
}

struct Launched {
  QList<QStringList> arguments;
};

// An editor opened on the set as `gridwright FOLDER` opens it.
struct SetEditor : Launched, TestEditor {
  explicit SetEditor(const QTemporaryDir& set)
      : TestEditor({}, {}, [&](editor::EditorEnvironment& env) {
          env.openAtStart = QFile::encodeName(set.path());
          env.launch = [this](const QString&, const QStringList& given) {
            arguments.append(given);
            return true;
          };
        }) {}
  editor::SetPanel& Panel() const { return *window->findChild<editor::SetPanel*>(); }
  QStringList Shown() const {
    QStringList names;
    for (const editor::SetLevel& level : Panel().levels()) names << level.shown;
    return names;
  }
  // Waits for the checks to be done, as the panel signals it.
  bool AllChecked() const {
    QSignalSpy done(&Panel(), &editor::SetPanel::allChecked);
    const auto known = [this] {
      for (const editor::SetLevel& level : Panel().levels())
        if (level.badge.verdict == Verdict::kChecking) return false;
      return true;
    };
    return known() || done.wait(kCheckCeilingMs);
  }
};

QStringList LevelFiles(const QTemporaryDir& set) { return QDir(set.path()).entryList({"*.lxt"}, QDir::Files, QDir::Name); }

}  // namespace

class SetPanelTest : public QObject {
  Q_OBJECT

 private slots:
  void openShowsEveryFileInPlayOrderWithItsReason() {
    SetFolders folders;
    MakeSet(folders);
    const QTemporaryDir& set = folders.set;
    SetEditor ed(set);
    QVERIFY(ed.Panel().isVisible() || ed.Show());
    QCOMPARE(ed.Shown(), QStringList({"01 first.lxt", "02 second.lxt", "03 third.lxt", "04 broken.lxt", "05 pipe.lxt",
                                      "06 link out.lxt", QString::fromUtf8("07 \uFFFD.lxt"), "08 huge.lxt"}));
    const std::vector<editor::SetLevel>& levels = ed.Panel().levels();
    // Each thumbnail is its own level's, in the box.
    const editor::ThumbnailColours colours = editor::MakeThumbnailColours(editor::EditorArt());
    for (int i = 0; i < 3; ++i) {
      QCOMPARE(levels[i].thumbnail, editor::DrawThumbnail(game::BuiltinLevel(i + 1), colours));
      QVERIFY(levels[i].thumbnail.width() == editor::kThumbnailBox.width() ||
              levels[i].thumbnail.height() == editor::kThumbnailBox.height());
    }
    QVERIFY(levels[0].thumbnail != levels[1].thumbnail);
    // Each reason says what is wrong with the file.
    const char* const reasons[] = {"(at character", "not a regular file", "leads out of the folder", "not UTF-8",
                                   "larger than 16 MiB"};
    for (int i = 3; i < 8; ++i) {
      QCOMPARE(levels[i].badge.verdict, Verdict::kUnreadable);
      QVERIFY2(levels[i].badge.reason.find(reasons[i - 3]) != std::string::npos, levels[i].badge.reason.c_str());
      QVERIFY(levels[i].thumbnail.isNull());
    }
    auto* list = ed.Find<QListWidget>("setList");
    QCOMPARE(list->count(), 8);
    QVERIFY(list->item(5)->text().contains("leads out of the folder"));
  }

  void badgesFillInAndComeBackFromTheCache() {
    SetFolders folders;
    MakeSet(folders);
    const QTemporaryDir& set = folders.set;
    {
      SetEditor ed(set);
      QCOMPARE(ed.Panel().levels()[0].badge.verdict, Verdict::kChecking);
      QVERIFY(ed.AllChecked());
      for (int i = 0; i < 3; ++i) {
        const editor::Badge& badge = ed.Panel().levels()[i].badge;
        QCOMPARE(badge.verdict, Verdict::kFinishable);
        QVERIFY(badge.seconds > 0);
        QVERIFY(badge.tightestJump > 0);
      }
    }
    SetEditor again(set);
    QCOMPARE(again.Panel().levels()[2].badge.verdict, Verdict::kFinishable);  // at once, no check run
    QVERIFY(!again.Find<QListWidget>("setList")->item(2)->text().contains("Checking"));

    WriteAll(set.filePath(editor::kBadgeCacheName), "{\"damaged");
    SetEditor damaged(set);
    QCOMPARE(damaged.Panel().levels()[0].badge.verdict, Verdict::kChecking);
    QVERIFY(damaged.AllChecked());
    QCOMPARE(damaged.Panel().levels()[0].badge.verdict, Verdict::kFinishable);
  }

  // The third level moved before the second: two files renamed, after the
  // question; the level open in the editor keeps its file; undo renames back.
  void reorderAsksRenamesAndIsUndone() {
    QTemporaryDir set, outside;
    for (int level = 1; level <= 3; ++level)
      WriteAll(set.filePath(kGood[level - 1]), QByteArray::fromStdString(game::BuiltinLevel(level)));
    SetEditor ed(set);
    QVERIFY(ed.Show());
    QVERIFY(ed.window->OpenPath(set.filePath("03 third.lxt")));
    auto* list = ed.Find<QListWidget>("setList");
    list->setCurrentRow(2);

    auto declined = AnswerMessageBox(QMessageBox::No, "Reorder Set");
    ed.Panel().actions().moveEarlier->trigger();
    QVERIFY(declined->seen);
    QCOMPARE(LevelFiles(set), QStringList({"01 first.lxt", "02 second.lxt", "03 third.lxt"}));

    list->setCurrentRow(2);
    auto asked = AnswerMessageBox(QMessageBox::Yes, "Reorder Set");
    ed.Panel().actions().moveEarlier->trigger();
    QVERIFY2(asked->text.contains("2 file"), qPrintable(asked->text));
    QCOMPARE(LevelFiles(set), QStringList({"01 first.lxt", "02 third.lxt", "03 second.lxt"}));
    QCOMPARE(ReadAll(set.filePath("02 third.lxt")), QByteArray::fromStdString(game::BuiltinLevel(3)));
    QCOMPARE(ed.Shown(), LevelFiles(set));
    QCOMPARE(ed.FileName(), set.filePath("02 third.lxt"));

    ed.Panel().actions().undoReorder->trigger();
    QCOMPARE(LevelFiles(set), QStringList({"01 first.lxt", "02 second.lxt", "03 third.lxt"}));
    QCOMPARE(ReadAll(set.filePath("03 third.lxt")), QByteArray::fromStdString(game::BuiltinLevel(3)));
    QCOMPARE(ed.FileName(), set.filePath("03 third.lxt"));
    ed.Panel().actions().redoReorder->trigger();
    QCOMPARE(LevelFiles(set), QStringList({"01 first.lxt", "02 third.lxt", "03 second.lxt"}));
  }

  // The new level takes the next number, never an existing file, and opens.
  void newLevelInSetIsNumberedAndOpened() {
    QTemporaryDir set;
    for (int level = 1; level <= 2; ++level)
      WriteAll(set.filePath(kGood[level - 1]), QByteArray::fromStdString(game::BuiltinLevel(level)));
    SetEditor ed(set);
    auto named = std::make_shared<SeenMessage>();
    WhenModal<QInputDialog, SeenMessage>(named, [](QInputDialog* dialog, SeenMessage& seen) {
      seen = {true, dialog->windowTitle(), dialog->labelText(), {}};
      dialog->setTextValue("  castle ");
      dialog->accept();
      return true;
    });
    ed.Panel().actions().newLevel->trigger();
    QVERIFY(named->seen);
    QCOMPARE(LevelFiles(set), QStringList({"01 first.lxt", "02 second.lxt", "03 castle.lxt"}));
    QCOMPARE(ed.FileName(), set.filePath("03 castle.lxt"));
    QCOMPARE(ed.Doc().mapMaxCol + 1, editor::kNewLevelSize.width);
    QCOMPARE(ed.Panel().Selected(), 2);
  }

  // A drop moves the list's row: the set follows, after the question.
  void dragReordersAfterAsking() {
    QTemporaryDir set;
    for (int level = 1; level <= 3; ++level)
      WriteAll(set.filePath(kGood[level - 1]), QByteArray::fromStdString(game::BuiltinLevel(level)));
    SetEditor ed(set);
    auto* list = ed.Find<QListWidget>("setList");
    auto asked = AnswerMessageBox(QMessageBox::Yes, "Reorder Set");
    QVERIFY(list->model()->moveRow(QModelIndex(), 2, QModelIndex(), 0));
    QTRY_VERIFY(asked->seen);
    QCOMPARE(LevelFiles(set), QStringList({"01 third.lxt", "02 first.lxt", "03 second.lxt"}));
    QCOMPARE(ed.Shown(), LevelFiles(set));
    QCOMPARE(list->item(0)->text().section('\n', 0, 0), QString("01 third.lxt"));
  }

  // A file in the way of a temporary name: the reorder stops, says why,
  // and every file keeps its name and content.
  void failingRenameIsRolledBackAndSaid() {
    QTemporaryDir set, outside;
    for (int level = 1; level <= 3; ++level)
      WriteAll(set.filePath(kGood[level - 1]), QByteArray::fromStdString(game::BuiltinLevel(level)));
    WriteAll(set.filePath(".reordering-2.tmp"), "in the way");
    SetEditor ed(set);
    ed.Find<QListWidget>("setList")->setCurrentRow(0);
    auto asked = AnswerMessageBox(QMessageBox::Yes, "Reorder Set");
    auto failed = AnswerMessageBox(QMessageBox::Ok, "Reorder Set");
    ed.Panel().actions().moveLater->trigger();
    QVERIFY(asked->seen);
    QTRY_VERIFY(failed->seen);
    QVERIFY2(failed->text.contains("keeps its order"), qPrintable(failed->text));
    QCOMPARE(LevelFiles(set), QStringList({"01 first.lxt", "02 second.lxt", "03 third.lxt"}));
    for (int level = 1; level <= 3; ++level)
      QCOMPARE(ReadAll(set.filePath(kGood[level - 1])), QByteArray::fromStdString(game::BuiltinLevel(level)));
    QCOMPARE(ReadAll(set.filePath(".reordering-2.tmp")), QByteArray("in the way"));
    QVERIFY(!ed.Panel().actions().undoReorder->isEnabled());
  }

  // The game takes the folder and the level's place among those it can play.
  void playSetStartsTheGameAtTheSelectedLevel() {
    SetFolders folders;
    MakeSet(folders);
    const QTemporaryDir& set = folders.set;
    std::rename(QFile::encodeName(set.filePath("04 broken.lxt")).constData(),
                QFile::encodeName(set.filePath("02 b broken.lxt")).constData());
    SetEditor ed(set);
    WriteAll(ed.folder.filePath("brindlemark"), "#!/bin/sh\n");
    QFile::setPermissions(ed.folder.filePath("brindlemark"), QFile::ReadOwner | QFile::ExeOwner);
    ed.Find<QListWidget>("setList")->setCurrentRow(3);  // "03 third.lxt", after the broken file
    ed.Panel().actions().playSet->trigger();
    QCOMPARE(ed.arguments, QList<QStringList>({{"--level", "3", set.path()}}));
    QCOMPARE(ed.Panel().actions().playSet->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F5));

    auto refused = AnswerMessageBox(QMessageBox::Ok, "Play Set");
    ed.Find<QListWidget>("setList")->setCurrentRow(1);  // the broken file
    ed.Panel().actions().playSet->trigger();
    QVERIFY(refused->seen);
    QCOMPARE(ed.arguments.size(), 1);
  }

  // Saving a level of the set draws its thumbnail again and checks it anew.
  void savedLevelGetsANewThumbnailAndBadge() {
    QTemporaryDir set;
    // Small fields, quick to check: a floor walked off to the right.
    const QByteArray field = LevelString(29, 7, [](editor::Document& d) {
      for (int col = 0; col <= 29; ++col) d.Cell(col, 6) = 3;
    });
    WriteAll(set.filePath("01 first.lxt"), field);
    WriteAll(set.filePath("02 second.lxt"), field);
    SetEditor ed(set);
    QVERIFY(ed.AllChecked());
    const QByteArray before = ed.Panel().levels()[1].digest;
    QVERIFY(ed.window->OpenPath(set.filePath("02 second.lxt")));
    ed.Find<QAbstractButton>("tiles5")->click();
    QTest::mouseClick(ed.View(), Qt::LeftButton, {}, CellCentre(1, 1));
    ed.FileItem("saveAction")->trigger();
    QVERIFY(ed.Panel().levels()[1].digest != before);
    QCOMPARE(ed.Panel().levels()[1].level, ed.Level());
    QCOMPARE(ed.Panel().levels()[1].thumbnail,
             editor::DrawThumbnail(ed.Level(), editor::MakeThumbnailColours(editor::EditorArt())));
    QCOMPARE(ed.Panel().levels()[1].badge.verdict, Verdict::kChecking);
    QVERIFY(ed.AllChecked());
    QVERIFY(ed.Panel().levels()[1].badge.verdict != Verdict::kChecking);
  }
};

QTEST_MAIN(SetPanelTest)
#include "tst_set_panel.moc"
