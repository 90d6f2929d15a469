/*
 * Plans the renames that put a set's levels in a new play order. Each level gets a two-digit place
 * prefix, replacing one it already has, and names already right are skipped. Reversed gives the
 * renames that undo a plan, in reverse order.
 */
#include "editor/document/set_order.h"

#include <algorithm>
#include <cstdio>

namespace editor {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool HasPrefix(std::string_view name) {
  // A prefix is two digits and a space followed by at least one more character, so "07 " alone
  // counts as a plain name.
  return name.size() > 3 && IsDigit(name[0]) && IsDigit(name[1]) && name[2] == ' ';
}

}  // namespace

std::string PrefixedName(std::string_view name, int place) {
  char prefix[4];
  // Four bytes hold two digits, the space and the terminator, enough for places 1 to 99.
  std::snprintf(prefix, sizeof prefix, "%02d ", place);
  return prefix + std::string(HasPrefix(name) ? name.substr(3) : name);
}

level::Result<std::vector<SetRename>> PlanReorder(const std::vector<std::string>& names,
                                                  const std::vector<std::string>& order) {
  if (order.size() > std::size_t{kMostSetLevels})
    return level::Fail("a set holds at most " + std::to_string(kMostSetLevels) + " levels");
  std::vector<std::string> had = names;
  std::vector<std::string> given = order;
  std::sort(had.begin(), had.end());
  std::sort(given.begin(), given.end());
  // Comparing the sorted copies checks for the same names with the same counts; adjacent_find then
  // refuses a name given twice.
  if (had != given || std::adjacent_find(given.begin(), given.end()) != given.end())
    return level::Fail("the new order does not hold each level of the set once");
  std::vector<SetRename> renames;
  for (std::size_t i = 0; i < order.size(); ++i) {
    std::string to = PrefixedName(order[i], static_cast<int>(i) + 1);
    if (to != order[i]) renames.push_back({order[i], std::move(to)});
  }
  return renames;
}

std::vector<SetRename> Reversed(const std::vector<SetRename>& renames) {
  std::vector<SetRename> back;
  back.reserve(renames.size());
  for (auto it = renames.rbegin(); it != renames.rend(); ++it) back.push_back({it->to, it->from});
  return back;
}

}  // namespace editor
