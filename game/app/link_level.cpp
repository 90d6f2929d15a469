/*
 * Opens play links. It reads the link, adds its level as a custom level, and checks an intact
 * proof by playing it. It then names the level in the sources under a key made from the level
 * text, with notes that follow from the verdict. LinkNotesOf turns a verdict into the texts shown
 * as the level starts.
 */
#include "game/app/link_level.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <filesystem>
#include <system_error>

#include "game/core/game.h"
#include "level/play_link.h"

namespace game {
namespace {

struct Words {
  Q_DECLARE_TR_FUNCTIONS(PlayLink)
};

// Apart from every file's key, which is an absolute path.
std::string LinkKey(const std::string& level) {
  // "link:" followed by the first 32 hex digits of the level text's SHA-256. Links that carry the
  // same level text share one key, and with it their progress and best times.
  return "link:" + QCryptographicHash::hash(QByteArray::fromStdString(level), QCryptographicHash::Sha256)
                       .toHex()
                       .left(32)
                       .toStdString();
}

}  // namespace

bool IsPlayLinkArgument(const std::string& argument) {
  std::error_code error;
  // A '#' is not enough: an existing path with a '#' in its name is still a file or folder.
  return argument.find('#') != std::string::npos && !std::filesystem::exists(argument, error);
}

level::Result<OpenedLink> AddPlayLink(Rules& rules, LevelSources& sources, std::string_view address) {
  const level::Result<level::ReadLink> read = level::ReadPlayLink(address);
  if (!read.ok()) return read.failure();
  const level::Result<int> added = AddCustomLevel(rules, read.value().level);
  if (!added.ok()) return added.failure();
  OpenedLink link;
  link.custom = added.value();
  // Any proof starts out as not holding; only an intact proof that CheckProof plays through
  // becomes proved. A link with no proof stays not proved.
  if (read.value().proof != level::LinkProof::kNone) link.verdict = LinkVerdict::kDoesNotHold;
  if (read.value().proof == level::LinkProof::kIntact) {
    link.proof = CheckProof(read.value().level, read.value().script);
    if (link.proof.holds) link.verdict = LinkVerdict::kProved;
  }
  // Named by its verdict: the note that names a level as it starts says it.
  const LinkNotes notes = LinkNotesOf(link);
  // Resized so that the new custom level has a slot, as NameFile does.
  sources.files.resize(rules.customLevels.size());
  sources.files[static_cast<std::size_t>(link.custom)] = {LinkKey(read.value().level), notes.name, notes.then};
  return link;
}

LinkNotes LinkNotesOf(const OpenedLink& link) {
  switch (link.verdict) {
    case LinkVerdict::kNotProved: return {Words::tr("Play link: Not proved"), {}};
    case LinkVerdict::kDoesNotHold: return {Words::tr("This link's proof does not hold"), {}};
    case LinkVerdict::kProved: break;
  }
  // The par is shown with one decimal, so 28.14 s reads "par 28.1 s"; %n takes the plural form
  // from the frame count.
  return {Words::tr("Proved finishable \u00b7 par %1 s").arg(link.proof.parSeconds, 0, 'f', 1),
          link.proof.hasJumps ? Words::tr("Tightest jump %n frame(s)", nullptr, link.proof.tightestJump) : QString()};
}

}  // namespace game
