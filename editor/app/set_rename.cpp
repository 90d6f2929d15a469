/*
 * Renames a set's files in two passes through hidden temporary names, so a file's new name can be
 * another file's old name without any rename replacing a file. ApplyRenames builds the whole list
 * of moves first and runs them in order through the RenameFile it is given. On the first failure
 * it undoes the finished moves, newest first. RenameNoReplace is the default RenameFile.
 */
#include "editor/app/set_rename.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <utility>

#if defined(__linux__)
#include <fcntl.h>
#endif

namespace editor {

namespace {

// A name the game never takes for a level, hidden in the folder.
std::string TemporaryName(std::size_t index) { return ".reordering-" + std::to_string(index + 1) + ".tmp"; }

std::string InFolder(const std::string& folder, const std::string& name) { return folder + "/" + name; }

struct Move {
  std::string from;
  std::string to;
};

}  // namespace

// On Linux, renameat2 with RENAME_NOREPLACE does the check and the rename in one call, and errno
// gives the reason for a refusal.
level::Result<> RenameNoReplace(const std::string& from, const std::string& to) {
#if defined(__linux__)
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return level::Done{};
  return level::Fail(from + " -> " + to + ": " + std::strerror(errno));
#else
  // Elsewhere the check and the rename are two steps: still never over a
  // file that was there before the reorder began.
  std::error_code error;
  if (std::filesystem::exists(to, error)) return level::Fail(from + " -> " + to + ": the name is taken");
  std::filesystem::rename(from, to, error);
  if (error) return level::Fail(from + " -> " + to + ": " + error.message());
  return level::Done{};
#endif
}

level::Result<> ApplyRenames(const std::string& folder, const std::vector<SetRename>& renames,
                             const RenameFile& rename) {
  // Example: swapping a and b gives four steps: a to .reordering-1.tmp, b to .reordering-2.tmp,
  // then .reordering-1.tmp to b and .reordering-2.tmp to a. By the second pass both old names are
  // free.
  std::vector<Move> steps;
  for (std::size_t i = 0; i < renames.size(); ++i)
    steps.push_back({InFolder(folder, renames[i].from), InFolder(folder, TemporaryName(i))});
  for (std::size_t i = 0; i < renames.size(); ++i)
    steps.push_back({InFolder(folder, TemporaryName(i)), InFolder(folder, renames[i].to)});
  std::vector<Move> done;
  for (const Move& step : steps) {
    const level::Result<> moved = rename(step.from, step.to);
    if (moved.ok()) {
      done.push_back(step);
      continue;
    }
    std::string reason = "the files could not be renamed: " + moved.reason();
    // Each undo is a no-replace rename too; one that fails is added to the reason, and the walk
    // goes on with the rest.
    for (auto it = done.rbegin(); it != done.rend(); ++it)
      if (const level::Result<> back = rename(it->to, it->from); !back.ok())
        reason += "; not put back, still named " + it->to + ": " + back.reason();
    return level::Fail(std::move(reason));
  }
  return level::Done{};
}

}  // namespace editor
