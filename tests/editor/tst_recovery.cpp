// A kill or a crash loses little: while the level differs from its file the
// editor keeps it in a recovery file, and the next start offers it back.
// Run with --child DATA LEVEL, this program is the editor that gets killed.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <csignal>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

#include "editor/document/recovery_text.h"
#include "level/level_file.h"
#include "support/answer_file_dialog.h"
#include "editor_test_support.h"

using namespace editor_test;

namespace {

const QByteArray kLevel = "026011D80V81D8181D81C81C80E8F18F10Z8Z8K8J32O3Z4Z4Z4Z4Z4  0030013 0100014 0170001";

// The recovery files once every editor's writes are on the disk.
QStringList Recoveries(const QString& folder, std::initializer_list<const TestEditor*> editors) {
  for (const TestEditor* ed : editors) ed->window->WaitForRecoveryFile();
  return QDir(folder).entryList({"Recovery *.txt"}, QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
}

// Paints a stroke and places two sprites, as a designer would.
void Edit(TestEditor& ed) {
  Mouse mouse{ed.window.get(), ed.View()};
  QTest::mouseClick(ed.Find<QWidget>("tiles3"), Qt::LeftButton);
  mouse.Press({10, 10});
  mouse.Move({90, 50});
  mouse.Release({90, 50});
  QTest::mouseClick(ed.Find<QWidget>("spritePics4"), Qt::LeftButton);
  mouse.Click({130, 70});
  mouse.Click({150, 70});
}

struct Tick {
  std::function<void()> tick;
};

// An editor whose recovery interval is the test's to call. The tick is set
// while the editor is made, so it is a base made before it.
struct TickedEditor : Tick, TestEditor {
  explicit TickedEditor(const QByteArray& startupFile, const QString& dataFolder = {})
      : TestEditor(startupFile, dataFolder, [this](editor::EditorEnvironment& env) {
          env.everyRecoveryInterval = [this](std::function<void()> t) { tick = std::move(t); };
        }) {}
};

struct SeenRestore : SeenMessage {};

std::shared_ptr<SeenRestore> AnswerRestore(const QString& caption) {
  auto seen = std::make_shared<SeenRestore>();
  WhenModal<QMessageBox, SeenRestore>(seen, [=](QMessageBox* box, SeenRestore& s) {
    if (box->windowTitle() != "Restore Level?") return false;
    for (QAbstractButton* button : box->buttons())
      if (button->text().remove('&') == caption) {
        s.seen = true;
        s.text = box->text();
        button->click();
        return true;
      }
    return false;
  });
  return seen;
}

// Standard error while act runs.
QByteArray CaptureStandardError(const std::function<void()>& act) {
  QTemporaryFile file;
  if (!file.open()) return "<no capture>";
  std::fflush(stderr);
  const int saved = dup(STDERR_FILENO);
  dup2(file.handle(), STDERR_FILENO);
  act();
  std::fflush(stderr);
  dup2(saved, STDERR_FILENO);
  close(saved);
  file.seek(0);
  return file.readAll();
}

// The editor that is killed: opens the level, edits it, lets one recovery
// interval pass, says what it holds and waits.
int RunChild(const QString& dataFolder, const QString& level) {
  std::function<void()> tick;
  editor::EditorEnvironment env;
  env.dataFolder = dataFolder;
  env.programFolder = dataFolder;
  env.clock = [] { return 0.0f; };
  env.openAtStart = QFile::encodeName(level);
  env.settingsFile = QDir(dataFolder).filePath("settings.ini");
  env.everyRecoveryInterval = [&tick](std::function<void()> t) { tick = std::move(t); };
  TestEditor ed({}, dataFolder, [&](editor::EditorEnvironment& e) { e = env; });
  if (!ed.Show()) return 3;
  Edit(ed);
  tick();
  ed.window->WaitForRecoveryFile();
  std::printf("%s\n", ed.Level().c_str());
  std::fflush(stdout);
  return QApplication::exec();
}

}  // namespace

Q_DECLARE_METATYPE(QMessageBox::StandardButton)

class EditorRecoveryTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

  void aKilledEditorsLevelIsOfferedAndRestoredExactly() {
    QTemporaryDir data;
    const QString path = data.filePath("level.lxt");
    WriteAll(path, kLevel + "\r\n");
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {"--child", data.path(), path});
    QVERIFY(child.waitForStarted());
    while (!child.canReadLine() && child.state() == QProcess::Running) child.waitForReadyRead(-1);
    const QByteArray line = child.readLine();
    QVERIFY2(line.endsWith('\n'), child.readAllStandardError().constData());
    const QByteArray edited = line.chopped(1);
    QVERIFY(edited != kLevel);
    QCOMPARE(::kill(pid_t(child.processId()), SIGKILL), 0);
    QVERIFY(child.waitForFinished(-1));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
    QCOMPARE(ReadAll(path), kLevel + "\r\n");  // never saved
    const QStringList left = Recoveries(data.path(), {});
    QCOMPARE(left.size(), 1);

    auto restore = AnswerRestore("Restore");
    TickedEditor ed({}, data.path());
    QVERIFY(restore->seen);
    QVERIFY2(restore->text.contains(path), qPrintable(restore->text));
    QCOMPARE(QByteArray::fromStdString(ed.Level()), edited);
    QCOMPARE(ed.FileName(), path);
    QVERIFY(ed.window->isWindowModified());
    // This editor keeps it now, under its own name.
    QCOMPARE(Recoveries(data.path(), {&ed}).size(), 1);
    QVERIFY(Recoveries(data.path(), {&ed}) != left);

    QVERIFY(ed.window->close());  // written to its file, and nothing left to recover
    QCOMPARE(ReadAll(path), edited + "\r\n");
    QCOMPARE(Recoveries(data.path(), {&ed}), QStringList());
  }

  void recoveryIsKeptOnlyWhileTheLevelDiffersFromItsFile() {
    TickedEditor ed(kLevel);
    QVERIFY(ed.Show());
    const QString folder = ed.folder.path();
    const auto kept = [&] {
      const QStringList names = Recoveries(folder, {&ed});
      if (names.size() != 1) return level::Result<editor::RecoveredLevel>(level::Fail("no one file"));
      const auto bytes = level::ReadFileBytes(QFile::encodeName(QDir(folder).filePath(names[0])).toStdString());
      return editor::ReadRecoveryText(bytes.ok() ? bytes.value() : std::string());
    };
    ed.tick();
    QCOMPARE(Recoveries(folder, {&ed}), QStringList());  // as it started
    Edit(ed);
    ed.tick();
    QVERIFY(kept().ok());
    QCOMPARE(kept().value().levelString, ed.Level());
    QCOMPARE(kept().value().fileName, std::string());

    const QString path = ed.folder.filePath("kept.lxt");
    auto chooser = dialogs::AnswerFileDialog(path);
    ed.Action("saveAction")->trigger();
    QCOMPARE(Recoveries(folder, {&ed}), QStringList());  // saved

    const std::string saved = ed.Level();
    Edit(ed);
    ed.tick();
    QVERIFY(kept().ok());
    QCOMPARE(kept().value().fileName, path.toStdString());
    QCOMPARE(kept().value().levelString, ed.Level());
    QVERIFY(kept().value().levelString != saved);
    QAction* undo = ed.Action("undoAction");
    while (ed.window->isWindowModified() && undo->isEnabled()) undo->trigger();
    QCOMPARE(ed.Level(), saved);
    ed.tick();
    QCOMPARE(Recoveries(folder, {&ed}), QStringList());  // back at what the file holds

    // Another editor running on the same folder is not offered this one's.
    Edit(ed);
    ed.tick();
    auto offer = AnswerRestore("Restore");
    TickedEditor other({}, folder);
    QVERIFY(!offer->seen);

    QVERIFY(ed.window->close());  // written to its file
    QCOMPARE(ReadAll(path), QByteArray::fromStdString(ed.Level()) + "\r\n");
    QCOMPARE(Recoveries(folder, {&ed}), QStringList());
  }

  void eachAnswerToTheOfferDoesWhatItSays_data() {
    QTest::addColumn<QString>("answer");
    QTest::newRow("restore") << "Restore";
    QTest::newRow("keep for later") << "Keep for Later";
    QTest::newRow("discard") << "Discard";
  }
  void eachAnswerToTheOfferDoesWhatItSays() {
    QFETCH(QString, answer);
    QTemporaryDir data;
    const QString left = data.filePath("Recovery left.txt");
    WriteAll(left, QByteArray::fromStdString(editor::MakeRecoveryText("", kLevel.toStdString())));
    WriteAll(data.filePath("Save.txt"), LevelString(4, 4));
    auto offer = AnswerRestore(answer);
    TickedEditor ed({}, data.path());
    QVERIFY(offer->seen);
    QVERIFY(offer->text.contains("untitled"));
    QCOMPARE(QFileInfo::exists(left), answer == "Keep for Later");
    QCOMPARE(ed.Level(), answer == "Restore" ? kLevel.toStdString() : LevelString(4, 4).toStdString());
    QCOMPARE(ed.window->isWindowModified(), answer == "Restore");
  }

  // Each is passed over with one line on standard error and never offered.
  void recoveryFilesThatCannotBeReadAreIgnored() {
    QTemporaryDir data;
    const QDir folder(data.path());
    WriteAll(folder.filePath("Recovery damaged.txt"), "Gridwright recovery 1\nfile a.lxt\n002002D1");
    WriteAll(folder.filePath("Recovery empty.txt"), "");
    {
      QFile big(folder.filePath("Recovery big.txt"));
      QVERIFY(big.open(QIODevice::WriteOnly));
      QVERIFY(big.write(QByteArray::fromStdString(editor::MakeRecoveryText("", kLevel.toStdString()))) > 0);
      QVERIFY(big.resize(qint64(level::kMaxFileBytes) + 1));
    }
    QVERIFY(folder.mkdir("Recovery folder.txt"));
    QCOMPARE(mkfifo(QFile::encodeName(folder.filePath("Recovery fifo.txt")).constData(), 0600), 0);

    WriteAll(folder.filePath("Save.txt"), kLevel);
    auto offer = AnswerRestore("Restore");
    std::unique_ptr<TickedEditor> ed;
    const QByteArray told = CaptureStandardError([&] { ed = std::make_unique<TickedEditor>(QByteArray(), data.path()); });
    QVERIFY(!offer->seen);
    QCOMPARE(ed->Level(), kLevel.toStdString());
    const QList<QByteArray> lines = told.trimmed().split('\n');
    QCOMPARE(lines.size(), 5);
    for (const char* name : {"damaged", "empty", "big", "folder", "fifo"})
      QVERIFY2(told.contains(QByteArray("Recovery ") + name + ".txt is not a recovery file"), told.constData());
    QCOMPARE(Recoveries(data.path(), {ed.get()}).size(), 5);  // left as they were
  }
};

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QStringList arguments = QCoreApplication::arguments();
  if (arguments.size() == 4 && arguments[1] == "--child") return RunChild(arguments[2], arguments[3]);
  EditorRecoveryTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_recovery.moc"
