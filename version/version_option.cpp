/*
 * Prints the program name and version on one line, returning true only for the exact argument list
 * `PROGRAM --version`.
 */
#include "version/version_option.h"

#include <cstdio>
#include <cstring>

#include "version/version.h"

namespace version {

bool PrintIfAsked(int argc, char** argv, const char* program) {
  if (argc != 2 || std::strcmp(argv[1], "--version") != 0) return false;
  std::printf("%s %s\n", program, kVersion);
  return true;
}

}  // namespace version
