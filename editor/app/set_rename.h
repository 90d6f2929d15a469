// Renaming a set's files for a new order, safely: every file moves first to
// a temporary name that is no level, then to its new name, and no rename
// ever replaces a file. When a step fails, every file already moved is put
// back before the failure is said.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/result.h"
#include "editor/document/set_order.h"

namespace editor {

// Renames the file at path `from` to `to`, failing when `to` exists.
using RenameFile = std::function<level::Result<>(const std::string& from, const std::string& to)>;

// The system's rename that refuses to replace a file.
level::Result<> RenameNoReplace(const std::string& from, const std::string& to);

// Carries out the renames of files in folder, all or none. On a failure the
// reason names the step that failed, and any file that could not be put
// back with the name it now has.
level::Result<> ApplyRenames(const std::string& folder, const std::vector<SetRename>& renames,
                             const RenameFile& rename = RenameNoReplace);

}  // namespace editor
