/*
 * Joins the arguments after argv[0] with single spaces: {prog, a, b} gives "a b".
 */
#include "appkit/command_line.h"

namespace appkit {

std::string LevelPath(int argc, const char* const* argv) {
  std::string path;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) path += ' ';
    path += argv[i];
  }
  return path;
}

}  // namespace appkit
