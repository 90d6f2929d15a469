// What each level file and folder the game was given is called: the key its
// progress and best runs are kept under (its absolute path) and, for a level
// file, the name shown when it is played. One table, so the names cannot
// drift apart from the levels.
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "game/core/world.h"
#include "game/files/level_files.h"

namespace game {

struct LevelSources {
  struct File {
    std::string key;  // the absolute path
    QString shown;    // the file's name
    QString then;     // a note after the name, when there is one
  };
  std::vector<File> files;            // by index into Rules::customLevels
  std::vector<std::string> folders;   // by index into Rules::folders
};

// The key of the built-in set, a level file or a folder. A reference: the
// window asks for it every frame.
const std::string& SourceKey(const LevelSources& sources, LevelSource source);
// A custom level is named by its file.
const QString& ShownName(const LevelSources& sources, int custom);
// What is said after the name of a custom level: empty for a file.
const QString& NoteAfterName(const LevelSources& sources, int custom);
// Custom level `custom` was read from `path`.
void NameFile(LevelSources& sources, const Rules& rules, int custom, const std::string& path);
// The levels a folder gave were read from its files.
void NameFolder(LevelSources& sources, const Rules& rules, const FolderLevels& added, const std::string& path);
// A replay's levels and folders are all named after its file.
void NameAfterReplay(LevelSources& sources, const Rules& rules, const QString& path);

}  // namespace game
