// Compares a language's translation file with the texts the code shows, as
// lupdate finds them: every text translated and finished, none left over,
// and each translation keeping the placeholders (%1, %L2, %n) and the
// shortcut marker (&) of its source.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

#include "base/result.h"

namespace tscheck {

struct Message {
  QString context;
  QString source;
  QString comment;
  bool numerus = false;
  bool finished = false;     // neither unfinished nor vanished nor obsolete
  QStringList translations;  // one per plural form, or one
};

// The messages of a .ts file.
level::Result<std::vector<Message>> ReadTs(const QByteArray& xml);

// What is wrong, one line each; empty when the translation is complete.
QStringList CheckTranslations(const std::vector<Message>& committed, const std::vector<Message>& inCode);

}  // namespace tscheck
