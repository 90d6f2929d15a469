// Writing a file whole or not at all, as both windowed programs write theirs.
#pragma once

#include <QByteArray>
#include <QString>

#include "base/result.h"

namespace appkit {

// Writes bytes whole or not at all (a temporary file renamed over the target).
// Says why it failed in the system's own words, such as "No space left on
// device".
level::Result<> WriteWholeFile(const QString& path, const QByteArray& bytes);

}  // namespace appkit
