// `PROGRAM --version`: only that exact single argument asks for the version,
// so any other command line (a level file named `./--version` too) is left as it is.
#pragma once

namespace version {

// True when the command line is exactly `--version`; then the version line is printed.
bool PrintIfAsked(int argc, char** argv, const char* program);

}  // namespace version
