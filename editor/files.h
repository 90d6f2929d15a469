// Level files: the start-up file, Save with its timed backups, and Open.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

#include "editor/document/file_text.h"
#include "level/result.h"

class QWidget;

namespace editor {

struct Document;

// What the editor takes from its surroundings; tests give their own.
struct EditorEnvironment {
  QString programFolder;          // "Save.txt" is read and backups are written here
  std::function<float()> clock;   // monotonic seconds since the editor started
};

struct FileState {
  QString currentPath;  // the level file Save writes; empty: none yet
  BackupThrottle throttle;
};

inline constexpr const char* kStartupFileName = "Save.txt";
inline constexpr const char* kLineEnd = "\r\n";

// Writes bytes whole or not at all (a temporary file renamed over the target).
level::Result<> WriteWholeFile(const QString& path, const QByteArray& bytes);

// The first line of "Save.txt" beside the program, when there is one that
// decodes. One that is there but cannot be read (not a regular file, too
// large) is told on standard error; the editor then starts empty.
void LoadStartupFile(Document& doc, const QString& programFolder);

// Saves the document: asks for a file when none is set, writes a backup when
// one is due, and always writes the level file when a name is set. Every
// failure is told in a message box; the document and the name stay.
void SaveFile(QWidget* owner, const Document& doc, FileState& files, const EditorEnvironment& env);

// Asks for a level file and loads it (all lines joined). A file that cannot
// be read or decoded changes nothing and says why. Returns whether it loaded.
bool Open(QWidget* owner, Document& doc, FileState& files);

}  // namespace editor
