// What the windowed programs take from their command line. Their one option
// is `--version` (assets/version_option.h); every other argument, one that
// starts with "-" too, is part of the level path, and the toolkit gets none
// of them as its own options.
#pragma once

#include <string>

namespace appkit {

// The arguments after the program's name joined by single spaces into one
// path, spaces included; empty when there are none.
std::string LevelPath(int argc, const char* const* argv);

}  // namespace appkit
