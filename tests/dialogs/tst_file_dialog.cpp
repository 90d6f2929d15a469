// The file chooser, answered as a user would answer it.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include "support/answer_file_dialog.h"
#include "dialogs/file_dialog.h"

using dialogs::AnswerFileDialog;
using dialogs::ShowFileDialog;

// QtTest calls init before and cleanup after each test function, so each runs with the shared
// temporary folder as the current folder and the previous one restored afterwards.
class FileDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    QVERIFY(dir.isValid());
    previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
  }
  void cleanup() { QDir::setCurrent(previous); }

  // Each label|pattern pair becomes one Qt filter, and a pattern list split by semicolons is
  // joined with spaces inside the brackets.
  void filterPairsBecomeQtNameFilters() {
    QCOMPARE(dialogs::QtNameFilters("Level Files|*.lxt"), QStringList{"Level Files (*.lxt)"});
    QCOMPARE(dialogs::QtNameFilters("Levels|*.lxt|Text|*.txt;*.text"),
             (QStringList{"Levels (*.lxt)", "Text (*.txt *.text)"}));
  }

  void saveFormAddsTheExtensionInTheCurrentFolder() {
    auto seen = AnswerFileDialog("castle");
    // An empty folder makes the dialog start in the current folder, which init set; the typed name
    // "castle" comes back with ".lxt" added, in that folder.
    const std::optional<QString> path = ShowFileDialog("Level Files|*.lxt", "Save File", &owner, "", true, "lxt");
    QVERIFY(seen->seen);
    QCOMPARE(seen->title, QString("Save File"));
    QVERIFY(seen->saveStyle);
    QCOMPARE(seen->folder, QDir(dir.path()).absolutePath());
    QCOMPARE(seen->nameFilters, QStringList{"Level Files (*.lxt)"});
    QCOMPARE(path.value_or(""), QDir(dir.path()).absoluteFilePath("castle.lxt"));
  }

  void saveFormTakesAnExistingFileWithoutAsking() {
    const QString existing = dir.filePath("old.lxt");
    QFile file(existing);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    // The answer is the full path of a file that already exists, and it comes back unchanged.
    auto seen = AnswerFileDialog(existing);
    QCOMPARE(ShowFileDialog("Level Files|*.lxt", "Save File", &owner, "", true, "lxt").value_or(""), existing);
    QVERIFY(seen->answered);
  }

  void openFormTakesAMissingNameAsTyped() {
    QTemporaryDir other;
    auto seen = AnswerFileDialog("plain");
    const std::optional<QString> path =
        ShowFileDialog("Level Files|*.lxt", "Select File to Load", &owner, other.path(), false, "");
    QVERIFY(!seen->saveStyle);
    QCOMPARE(seen->folder, QDir(other.path()).absolutePath());
    QCOMPARE(path.value_or(""), QDir(other.path()).absoluteFilePath("plain"));
  }

  void cancelGivesNoChoice() {
    for (bool saveStyle : {true, false}) {
      // An empty answer stands for Cancel; the dialog is still shown in both styles.
      auto seen = AnswerFileDialog("");
      QVERIFY(!ShowFileDialog("Level Files|*.lxt", "Open File", &owner, "", saveStyle, "lxt"));
      QVERIFY(seen->seen);
    }
  }

  // Both programs take an answer of at most one character as no choice.
  void aOneCharacterAnswerIsNoChoice() {
    QVERIFY(!dialogs::ChosenPath(""));
    QVERIFY(!dialogs::ChosenPath("x"));
    // Two characters are enough to count as a choice, and the text comes back unchanged.
    QCOMPARE(dialogs::ChosenPath("xy").value_or(""), QString("xy"));
  }

 private:
  QTemporaryDir dir;
  QString previous;
  QWidget owner;
};

QTEST_MAIN(FileDialogTest)
#include "tst_file_dialog.moc"
