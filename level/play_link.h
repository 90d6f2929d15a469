// Play links: an address that carries a level, and with it the key script
// that finishes it, to be played and checked wherever it opens.
//
//   PAGE#LEVEL~SCRIPT.CHECK
//
// LEVEL is the level string with each space written `_`, and `_`, `~`, `%`
// and every byte outside printable ASCII written %XX: any string the
// readers take travels unchanged, and a space costs one character. SCRIPT
// is a key script (key entries only); CHECK the CRC-32 of the level, `~`
// and the script, eight lowercase hex digits. CRC-32 detects every change
// confined to 32 consecutive bits, so any one byte changed in the level or
// the script is always caught; it is short, and it need not resist forgery:
// the script itself is played before anyone is told the level is finishable.
// A link without a script ends at the `~`. An older link, `#` and the level
// with every byte %XX-escaped as needed and no `~`, reads as it always did.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/result.h"

namespace level {

// Longer addresses are cut or refused by mail, chat and web servers.
inline constexpr std::size_t kMostLinkChars = 8000;

enum class LinkProof : std::uint8_t {
  kNone,     // an older link, or one made without a script
  kIntact,   // the checksum matches: the script still has to be played
  kDamaged,  // the proof is malformed or its checksum does not match
};

struct ReadLink {
  std::string level;
  LinkProof proof = LinkProof::kNone;
  std::string script;  // when intact
};

// CRC-32 (as zip and PNG use) of the level, `~` and the script, in hex.
std::string LinkChecksum(std::string_view level, std::string_view script);

// The page's address (anything after its '#' dropped), '#' and the level;
// with a script, `~` and the proof; without, a bare `~`. Refused past
// kMostLinkChars, with the length.
Result<std::string> MakePlayLink(std::string_view page, std::string_view level, std::string_view script);

// A whole address, or the part after its '#' (read whole when it holds no
// '#'; a level the editor writes never does). A level whose escapes are
// broken is refused with the character; a damaged proof never is.
Result<ReadLink> ReadPlayLink(std::string_view address);

}  // namespace level
