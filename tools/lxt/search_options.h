// What lxt's searches share: their options, Ctrl+C, and the words for what
// stopped a search.
#pragma once

#include <QCommandLineParser>

#include <string>

#include "base/result.h"
#include "game/search/report.h"
#include "game/search/search.h"

namespace lxt {

inline constexpr int kHorizon = game::kTrapHorizon;
inline constexpr int kInterrupted = 130;  // as a shell reports a program ended by SIGINT
inline constexpr int kNotCovered = 3;

struct SearchOptions {
  game::SearchStart start;
  game::SearchLimits limits;
  int horizon = kHorizon;
  long long memoryMegabytes = 0;
};

// --builtin, --level, --step, --clock, --budget, --states and --memory;
// with `horizon`, --horizon too.
void AddSearchOptions(QCommandLineParser& parser, bool horizon);
// Reads them, or says why they make no search. With `folders`, --folder DIR
// may stand for --builtin and --level; its levels are read by the caller.
level::Result<> ReadSearchOptions(const QCommandLineParser& parser, SearchOptions& options, bool folders = false);

// From here on Ctrl+C stops the search (options.limits.cancel) instead of
// the program.
void CatchInterrupt(SearchOptions& options);
bool Interrupted();

// "the time budget ran out", "the memory bound (512 MB) was reached", ...
std::string StopWords(game::StopReason reason, const SearchOptions& options);
// The reason given, exit 2, for a game whose clock stands still.
int NotAdvancing(const SearchOptions& options);

}  // namespace lxt
