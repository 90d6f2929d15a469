/*
 * Turns a level::Failure into a player's sentence plus the reader's own reason, and shows both in
 * a modal warning box. Explain picks the sentence from the failure's problem and from whether the
 * level came from a file or from text; ExplainLevelProblem pairs it with the reason untouched;
 * ShowLevelProblem passes that pair to ShowWarning, which any other refusal can call directly.
 */
#include "appkit/level_problem.h"

#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>
#include <cstdint>

#include "level/level_file.h"
#include "level/level_string.h"

namespace appkit {

namespace {

// The translation context "LevelProblem" for every text in this file.
struct Words {
  Q_DECLARE_TR_FUNCTIONS(LevelProblem)
};

// The origin changes the wording only for the first three problems and for the fallback; the
// others read the same for files and text.
QString Explain(level::Problem problem, LevelOrigin origin) {
  const bool file = origin == LevelOrigin::kFile;
  switch (problem) {
    case level::Problem::kTooShort:
      return file ? Words::tr("This file is not a level: it is far too short to hold one.")
                  : Words::tr("This text is not a level: it is far too short to hold one.");
    case level::Problem::kNoSize:
      return file ? Words::tr("This file is not a level: its size is missing.")
                  : Words::tr("This text is not a level: its size is missing.");
    case level::Problem::kTilesCutShort:
      return file ? Words::tr("This level is cut short: the file ends in the middle of its map.")
                  : Words::tr("This level is cut short: the text ends in the middle of its map.");
    case level::Problem::kNoThingList:
      return Words::tr("This level is damaged: nothing separates its map from the list of things in it.");
    case level::Problem::kTooManyThings:
      // %L1 writes the number with the spoken locale's digit grouping, for example "32,767" in
      // English.
      return Words::tr("This level has more than %L1 things in it, more than the game can hold.").arg(INT16_MAX);
    case level::Problem::kTooBig:
      // The chained arg calls fill %L1 with kMaxCells and then %L2 with kMaxField.
      return Words::tr("This level is too big to be written: a level has at most %L1 cells and at most %L2 on a side.")
          .arg(level::kMaxCells)
          .arg(level::kMaxField);
    case level::Problem::kTooThin:
      return Words::tr("A level only one cell wide or one cell high cannot be written.");
    case level::Problem::kFolder:
      return Words::tr("This is a folder, not a level file.");
    case level::Problem::kNotRegularFile:
      return Words::tr("This is not an ordinary file (perhaps a pipe or a device), so it is not read.");
    case level::Problem::kFileTooLarge:
      // The shift turns bytes into whole MiB and rounds down: a limit of 3.5 MiB would show as 3.
      return Words::tr("This file is far too large to be a level (more than %L1 MiB).").arg(level::kMaxFileBytes >> 20);
    case level::Problem::kCannotOpen:
      return Words::tr(
          "This file cannot be opened: it may have been moved or deleted, or you may not be allowed to read it.");
    case level::Problem::kCannotRead:
      return Words::tr("This file could not be read to the end.");
    // kOther, like any value the switch does not name, ends in the general sentence below.
    case level::Problem::kOther:
      break;
  }
  return file ? Words::tr("This file does not hold a level that can be used.")
              : Words::tr("This text does not hold a level that can be used.");
}

}  // namespace

LevelProblem ExplainLevelProblem(const level::Failure& failure, LevelOrigin origin) {
  // The reason is taken as UTF-8 and kept as it is, so Details shows what the reader reported.
  return {Explain(failure.problem, origin), QString::fromStdString(failure.reason)};
}

void ShowLevelProblem(QWidget* parent, const QString& title, const level::Failure& failure, LevelOrigin origin,
                      const QString& file) {
  const LevelProblem problem = ExplainLevelProblem(failure, origin);
  ShowWarning(parent, title, problem.text, problem.details, file);
}

void ShowWarning(QWidget* parent, const QString& title, const QString& text, const QString& details,
                 const QString& file) {
  // Built on the stack and run with exec, so the call blocks until the player closes the box.
  QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
  // Native separators, so on Windows the path shows backslashes.
  if (!file.isEmpty()) box.setInformativeText(QDir::toNativeSeparators(file));
  // With no details, the box has no Details button at all.
  if (!details.isEmpty()) box.setDetailedText(details);
  box.exec();
}

}  // namespace appkit
