// A 30 x 11 level of ground with sprite records cycling over its cells, for
// trying the limits of the readers (tools/levels/crowded.sh makes the same).
#pragma once

#include <cstdio>
#include <initializer_list>
#include <string>
#include <utility>

namespace testsupport {

// Records of each {type id, count} in turn.
inline std::string CrowdedLevel(std::initializer_list<std::pair<int, int>> typesAndCounts) {
  std::string map = "030011";
  for (int i = 0; i < 13; ++i) map += "Z4";
  map += ' ';
  int i = 0;
  char record[16];
  for (const auto& [def, count] : typesAndCounts)
    for (int n = 0; n < count; ++n, ++i) {
      std::snprintf(record, sizeof record, " %03d%03d%d", i % 30, i % 11, def);
      map += record;
    }
  return map;
}

// The same ground with `count` records of one type, all on one cell above it.
inline std::string StackedLevel(int def, int count) {
  std::string map = "030011";
  for (int i = 0; i < 13; ++i) map += "Z4";
  map += ' ';
  char record[16];
  std::snprintf(record, sizeof record, " 015003%d", def);
  for (int n = 0; n < count; ++n) map += record;
  return map;
}

}  // namespace testsupport
