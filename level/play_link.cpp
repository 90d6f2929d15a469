/*
 * Builds and reads play links: a page address whose fragment holds the escaped level string, then
 * a '~', then optionally a key script followed by '.' and an eight-digit lowercase hex checksum
 * over the level and the script. ReadPlayLink undoes MakePlayLink. It unescapes the level, then
 * accepts the script only when the checksum recomputed by LinkChecksum matches.
 */
#include "level/play_link.h"

#include <array>

namespace level {
namespace {

constexpr char kHex[] = "0123456789abcdef";
constexpr char kEscapeHex[] = "0123456789ABCDEF";
constexpr char kProofMark = '~';
constexpr char kCheckMark = '.';
constexpr std::size_t kCheckDigits = 8;

// A 256-entry table for a 32-bit checksum taken one byte at a time, least significant bit first.
std::array<std::uint32_t, 256> MakeCrcTable() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xedb88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}

std::uint32_t Crc(std::uint32_t crc, std::string_view bytes) {
  static const std::array<std::uint32_t, 256> table = MakeCrcTable();
  // Each byte indexes the table with the low eight bits of the running value xored with that byte.
  for (const char ch : bytes) crc = table[(crc ^ static_cast<unsigned char>(ch)) & 0xffu] ^ (crc >> 8);
  return crc;
}

// '_' and '~' are escaped so that '_' can stand for a space and the first '~' always marks where
// the level ends; '%' is escaped so that it always opens an escape.
bool Escaped(unsigned char ch) { return ch == '_' || ch == '~' || ch == '%' || ch < 0x20 || ch > 0x7e; }

int HexValue(char ch) {
  if (ch >= '0' && ch <= '9') return ch - '0';
  if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
  if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
  return -1;
}

// %XX escapes always; `_` for a space only in links that carry a `~`.
Result<std::string> Unescape(std::string_view text, bool underscoreIsSpace, std::size_t offset) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%') {
      const bool room = i + 2 < text.size();
      const int high = room ? HexValue(text[i + 1]) : -1;
      const int low = room ? HexValue(text[i + 2]) : -1;
      // offset turns i into a 1-based position in the whole address: with '#' at index 5, offset
      // is 6, and a bad '%' at i = 0 is reported at 7.
      if (high < 0 || low < 0) return FailAt("a % in the link is not followed by two hex digits", offset + i + 1);
      out.push_back(static_cast<char>(high * 16 + low));
      i += 2;
    } else {
      out.push_back(underscoreIsSpace && text[i] == '_' ? ' ' : text[i]);
    }
  }
  return out;
}

bool IsLowerHex(std::string_view text) {
  for (const char ch : text)
    if (!((ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f'))) return false;
  return true;
}

}  // namespace

std::string LinkChecksum(std::string_view level, std::string_view script) {
  std::uint32_t crc = Crc(0xffffffffu, level);
  crc = Crc(crc, std::string_view(&kProofMark, 1));
  // The '~' between the level and the script is hashed too; the value starts at all ones and is
  // xored with all ones at the end.
  crc = Crc(crc, script) ^ 0xffffffffu;
  std::string hex(kCheckDigits, '0');
  // Nibble i goes to position 7 - i, so 0x1a2b3c4d prints as "1a2b3c4d".
  for (std::size_t i = 0; i < kCheckDigits; ++i) hex[kCheckDigits - 1 - i] = kHex[(crc >> (4 * i)) & 0xfu];
  return hex;
}

Result<std::string> MakePlayLink(std::string_view page, std::string_view level, std::string_view script) {
  // Any fragment already on the page address is dropped; with no '#', the whole page is kept.
  std::string link(page.substr(0, page.find('#')));
  link.push_back('#');
  for (const char ch : level) {
    const auto byte = static_cast<unsigned char>(ch);
    if (ch == ' ') {
      link.push_back('_');
    } else if (Escaped(byte)) {
      link.push_back('%');
      link.push_back(kEscapeHex[byte >> 4]);
      link.push_back(kEscapeHex[byte & 0xfu]);
    } else {
      link.push_back(ch);
    }
  }
  link.push_back(kProofMark);
  // With an empty script the link ends at '~' and carries no checksum.
  if (!script.empty()) link.append(script).append(1, kCheckMark).append(LinkChecksum(level, script));
  if (link.size() > kMostLinkChars)
    return Fail("the link would be " + std::to_string(link.size()) + " characters long, more than the " +
                    std::to_string(kMostLinkChars) + " that mail, chat and web servers pass on",
                Problem::kTooBig);
  return link;
}

Result<ReadLink> ReadPlayLink(std::string_view address) {
  std::size_t start = address.find('#');
  // Without a '#', the whole address is taken as the fragment.
  start = start == std::string_view::npos ? 0 : start + 1;
  const std::string_view fragment = address.substr(start);
  const std::size_t mark = fragment.find(kProofMark);
  // No '~' marks an older link: its '_' stays an underscore and it carries no script.
  const bool older = mark == std::string_view::npos;
  Result<std::string> level = Unescape(fragment.substr(0, mark), !older, start);
  if (!level.ok()) return level.failure();
  ReadLink link;
  link.level = std::move(level.value());
  // A link that ends at '~' has no script; its proof is left as ReadLink starts it.
  if (older || mark + 1 == fragment.size()) return link;
  const std::string_view proof = fragment.substr(mark + 1);
  // The last '.' is taken, so a '.' inside the script does not split it.
  const std::size_t check = proof.rfind(kCheckMark);
  link.proof = LinkProof::kDamaged;
  if (check == std::string_view::npos || proof.size() - check - 1 != kCheckDigits) return link;
  const std::string_view script = proof.substr(0, check);
  const std::string_view sum = proof.substr(check + 1);
  // Upper-case or non-hex digits fail here, as does any change to the level or the script; the
  // link then keeps its level, with the proof marked damaged and no script.
  if (!IsLowerHex(sum) || sum != LinkChecksum(link.level, script)) return link;
  link.proof = LinkProof::kIntact;
  link.script = script;
  return link;
}

}  // namespace level
