// Play-testing: the level being edited, written to a file of its own and
// played by the game in a process of its own, so the editor stays usable.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "base/result.h"

class QTemporaryDir;

namespace editor {

struct Document;

using Launcher = std::function<bool(const QString& program, const QStringList& arguments)>;

// The game beside the editor, or in the build tree's game folder next to the
// editor's; empty when there is none.
QString FindGame(const QString& programFolder);

// Writes the level into folder under the name of its file (fileName, or
// Untitled) and starts the game on it, with the game's options (a start
// cell, keys to play first) before the level; or says why not: there is no
// level, it cannot be written, the game's reader refuses it, the game is
// missing or does not start.
level::Result<> PlayTest(const Document& doc, const QString& fileName, const QString& programFolder,
                         QTemporaryDir& folder, const Launcher& launch, const QStringList& options = {});

// Starts the game found beside the editor on these arguments, or says why
// not: it is missing or does not start.
level::Result<> StartGame(const QString& programFolder, const Launcher& launch, const QStringList& arguments);

}  // namespace editor
