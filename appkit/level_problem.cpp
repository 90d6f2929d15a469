#include "appkit/level_problem.h"

#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>
#include <cstdint>

#include "level/level_file.h"
#include "level/level_string.h"

namespace appkit {

namespace {

// The texts are marked for lupdate where they stand and translated here.
QString Tr(const char* text) { return QCoreApplication::translate("LevelProblem", text); }

QString Explain(level::Problem problem, LevelOrigin origin) {
  const bool file = origin == LevelOrigin::kFile;
  switch (problem) {
    case level::Problem::kTooShort:
      return file ? Tr(QT_TRANSLATE_NOOP("LevelProblem", "This file is not a level: it is far too short to hold one."))
                  : Tr(QT_TRANSLATE_NOOP("LevelProblem", "This text is not a level: it is far too short to hold one."));
    case level::Problem::kNoSize:
      return file ? Tr(QT_TRANSLATE_NOOP("LevelProblem", "This file is not a level: its size is missing."))
                  : Tr(QT_TRANSLATE_NOOP("LevelProblem", "This text is not a level: its size is missing."));
    case level::Problem::kTilesCutShort:
      return file ? Tr(QT_TRANSLATE_NOOP("LevelProblem",
                                         "This level is cut short: the file ends in the middle of its map."))
                  : Tr(QT_TRANSLATE_NOOP("LevelProblem",
                                         "This level is cut short: the text ends in the middle of its map."));
    case level::Problem::kNoThingList:
      return Tr(QT_TRANSLATE_NOOP("LevelProblem",
                                  "This level is damaged: nothing separates its map from the list of things in it."));
    case level::Problem::kTooManyThings:
      return Tr(QT_TRANSLATE_NOOP("LevelProblem",
                                  "This level has more than %L1 things in it, more than the game can hold."))
          .arg(INT16_MAX);
    case level::Problem::kTooBig:
      return Tr(QT_TRANSLATE_NOOP(
                    "LevelProblem",
                    "This level is too big to be written: a level has at most %L1 cells and at most %L2 on a side."))
          .arg(level::kMaxCells)
          .arg(level::kMaxField);
    case level::Problem::kTooThin:
      return Tr(QT_TRANSLATE_NOOP("LevelProblem", "A level only one cell wide or one cell high cannot be written."));
    case level::Problem::kFolder:
      return Tr(QT_TRANSLATE_NOOP("LevelProblem", "This is a folder, not a level file."));
    case level::Problem::kNotRegularFile:
      return Tr(QT_TRANSLATE_NOOP("LevelProblem",
                                  "This is not an ordinary file (perhaps a pipe or a device), so it is not read."));
    case level::Problem::kFileTooLarge:
      return Tr(QT_TRANSLATE_NOOP("LevelProblem", "This file is far too large to be a level (more than %L1 MiB)."))
          .arg(level::kMaxFileBytes >> 20);
    case level::Problem::kCannotOpen:
      return Tr(QT_TRANSLATE_NOOP(
          "LevelProblem",
          "This file cannot be opened: it may have been moved or deleted, or you may not be allowed to read it."));
    case level::Problem::kCannotRead:
      return Tr(QT_TRANSLATE_NOOP("LevelProblem", "This file could not be read to the end."));
    case level::Problem::kOther:
      break;
  }
  return file ? Tr(QT_TRANSLATE_NOOP("LevelProblem", "This file does not hold a level that can be used."))
              : Tr(QT_TRANSLATE_NOOP("LevelProblem", "This text does not hold a level that can be used."));
}

}  // namespace

LevelProblem ExplainLevelProblem(const level::Failure& failure, LevelOrigin origin) {
  return {Explain(failure.problem, origin), QString::fromStdString(failure.reason)};
}

void ShowLevelProblem(QWidget* parent, const QString& title, const level::Failure& failure, LevelOrigin origin,
                      const QString& file) {
  const LevelProblem problem = ExplainLevelProblem(failure, origin);
  ShowWarning(parent, title, problem.text, problem.details, file);
}

void ShowWarning(QWidget* parent, const QString& title, const QString& text, const QString& details,
                 const QString& file) {
  QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, parent);
  if (!file.isEmpty()) box.setInformativeText(QDir::toNativeSeparators(file));
  if (!details.isEmpty()) box.setDetailedText(details);
  box.exec();
}

}  // namespace appkit
