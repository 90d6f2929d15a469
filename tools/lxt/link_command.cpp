// lxt link: the play link of a level the game's own check proves
// finishable, with the most forgiving route as its proof.
#include <QCommandLineParser>

#include <cstdio>

#include "commands.h"
#include "game/core/levels.h"
#include "game/search/link_proof.h"
#include "search_options.h"

namespace lxt {

namespace {

constexpr double kLinkBudget = 120;
const char* const kDefaultPage = "index.html";

}  // namespace

int Link(const QStringList& args) {
  QCommandLineParser parser;
  AddSearchOptions(parser, true);
  parser.addOption({"page", "the page's address (index.html)", "URL"});
  if (!ParseArgs(parser, args)) return kBadUsage;
  // The proof is played wherever the link opens as lxt run plays it by default.
  for (const char* fixed : {"step", "clock", "assist"})
    if (parser.isSet(fixed)) return BadUsage(std::string("a link's proof is played at lxt run's clock and step, "
                                                         "without assists: --") + fixed + " is not taken");
  SearchOptions options;
  options.limits.seconds = kLinkBudget;
  const level::Result<> read = ReadSearchOptions(parser, options);
  if (!read.ok()) return BadUsage(read.reason());
  // A link's level plays as a custom level: the route is searched on just that.
  if (options.start.customLevel.empty()) options.start.customLevel = game::BuiltinLevel(options.start.builtin);
  const std::string page = parser.isSet("page") ? parser.value("page").toStdString() : kDefaultPage;

  CatchInterrupt(options);
  const game::LevelReport report = game::MakeReport(options.start, options.limits, options.horizon);
  if (Interrupted()) return kInterrupted;
  const level::Result<std::string> link = game::ProvedLink(page, options.start.customLevel, report);
  if (!link.ok()) {
    std::string reason = "not proved finishable: " + link.reason();
    if (report.finishable == game::Finishable::kUndecided) reason += " (" + StopWords(report.stopped, options) + ")";
    return BadLevel(reason);
  }
  const game::ProofCheck check = game::CheckProof(options.start.customLevel, report.routeScript);
  if (!check.holds) return BadLevel("the route found does not hold when played again");
  std::printf("%s\n", link.value().c_str());
  std::fprintf(stderr, "proved finishable, par %.1f s", check.parSeconds);
  if (check.hasJumps) std::fprintf(stderr, ", tightest jump %d frames", check.tightestJump);
  std::fprintf(stderr, ", %zu characters\n", link.value().size());
  return kOk;
}

}  // namespace lxt
