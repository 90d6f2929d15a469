/*
 * Decides from Check Level's latest result whether a play link can carry proof, and keeps the play
 * page's address in the settings.
 */
#include "editor/app/play_link.h"

#include <QCoreApplication>

#include "game/search/link_proof.h"
#include "level/play_link.h"

namespace editor {
namespace {

struct Words {
  Q_DECLARE_TR_FUNCTIONS(PlayLink)
};

const QString kPlayPageKey = QStringLiteral("web/playPage");

// Why the check's current result proves nothing of `level`; empty when it does.
QString NotProved(const std::string& level, const LevelCheck& check) {
  // The checks run in order: no result or a refused check, then a stale result or one for a
  // different level string, then the finishable verdict. Only kYes returns empty, which
  // OfferPlayLink reads as proved.
  const CheckResult* result = check.result();
  if (result == nullptr || check.phase() == LevelCheck::Phase::kRefused)
    return Words::tr("Check Level has not finished with this level.");
  if (check.stale() || result->level != level) return Words::tr("The level changed since Check Level finished.");
  switch (result->report.finishable) {
    case game::Finishable::kNo: return Words::tr("Check Level found no way to finish it keeping every life.");
    case game::Finishable::kUndecided:
      return Words::tr("Check Level stopped before it could tell whether it can be finished.");
    case game::Finishable::kYes: break;
  }
  return {};
}

}  // namespace

LinkOffer OfferPlayLink(const QString& page, const std::string& level, const LevelCheck& check) {
  LinkOffer offer;
  const std::string address = page.toStdString();
  offer.notProved = NotProved(level, check);
  offer.proved = offer.notProved.isEmpty();
  if (!offer.proved) {
    // An unproved level still gets a link, returned beside the reason.
    offer.link = level::MakePlayLink(address, level, "");
    return offer;
  }
  const game::LevelReport& report = check.result()->report;
  // Par is the route's step count times the check's step time; for example, if Step() is 0.05 s, a
  // 120-step path gives 6 s.
  offer.parSeconds = static_cast<double>(report.path.size()) * LevelCheck::Step();
  offer.link = game::ProvedLink(address, level, report);
  return offer;
}

// Trimmed, so an address of only spaces reads as none.
QString KeptPlayPage(const appkit::SettingsFile& settings) { return settings.value(kPlayPageKey).toString().trimmed(); }

void KeepPlayPage(appkit::SettingsFile& settings, const QString& pageAddress) {
  settings.setValue(kPlayPageKey, pageAddress);
}

}  // namespace editor
