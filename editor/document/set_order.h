// A level set's order lives in its file names: the game plays a folder in
// byte order of the names. Putting the levels in a new order is a list of
// renames to two-digit prefixes, planned here without touching a file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"

namespace editor {

// The most levels a set holds: one per two-digit prefix, as the game plays.
inline constexpr int kMostSetLevels = 99;

struct SetRename {
  std::string from;
  std::string to;
  bool operator==(const SetRename&) const = default;
};

// The name at this 1-based place of the set: "07 " before the name, in
// place of a two-digit prefix and its space the name already starts with.
std::string PrefixedName(std::string_view name, int place);

// The renames that give the levels `order` (every name of `names` once, in
// the new play order) their prefixes; names already right are left out.
// Refused when `order` is not the same names, or there are more than
// kMostSetLevels of them.
level::Result<std::vector<SetRename>> PlanReorder(const std::vector<std::string>& names,
                                                  const std::vector<std::string>& order);

// The renames that take `renames` back.
std::vector<SetRename> Reversed(const std::vector<SetRename>& renames);

}  // namespace editor
