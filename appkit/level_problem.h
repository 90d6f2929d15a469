// A level file or level text that cannot be used, explained in a player's
// words, with the reader's technical reason (the character, the system's
// error) kept for Details. Built from the kind of fault the level reader
// gives beside its reason (level::Problem); the reason itself is never
// changed, so what lxt prints stays as it is.
//
//   const level::Result<...> read = ...;
//   if (!read.ok()) return appkit::ShowLevelProblem(this, tr("Load Level"), read.failure(),
//   appkit::LevelOrigin::kFile);
#pragma once

#include <QString>

#include "base/result.h"

class QWidget;

namespace appkit {

// Where the refused level came from: the first words differ.
enum class LevelOrigin { kFile, kText };

struct LevelProblem {
  QString text;     // what is wrong, in the language spoken
  QString details;  // the reader's reason, in English
};

LevelProblem ExplainLevelProblem(const level::Failure& failure, LevelOrigin origin);

// A modal warning titled title: the explanation, the reason under Details,
// and the file refused named under the explanation (none when empty).
void ShowLevelProblem(QWidget* parent, const QString& title, const level::Failure& failure, LevelOrigin origin,
                      const QString& file = {});

// The same box for any refusal: text in the player's words, details the
// technical account (none when empty).
void ShowWarning(QWidget* parent, const QString& title, const QString& text, const QString& details,
                 const QString& file = {});

}  // namespace appkit
