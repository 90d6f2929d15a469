// The address's link read with the desktop's reader, and its proof checked
// by the desktop's check: the script played through the core on its virtual
// clock, nothing drawn. The page asks for the verdict before play starts.
#include <emscripten/emscripten.h>

#include <string>

#include "game/search/link_proof.h"
#include "level/level_file.h"
#include "level/play_link.h"
#include "web/page.h"

namespace {

enum Verdict { kNotProved = 0, kProved = 1, kDoesNotHold = 2 };

level::ReadLink link;        // the address's last link, its level handed on
game::ProofCheck check;      // what its proof gave
std::string refusal;         // the reason the address was not read

// Refused past a level file's size, as a level string is.
level::Result<level::ReadLink> ReadAddress(const std::string& fragment) {
  if (level::Result<> size = level::CheckFileSize(fragment.size(), "it"); !size.ok()) return size.failure();
  return level::ReadPlayLink(fragment);
}

}  // namespace

extern "C" {

// The handed text, an address's part after '#', read as a play link: its
// level becomes the handed text. Returns the reason it cannot be read, or "".
EMSCRIPTEN_KEEPALIVE const char* web_read_link() {
  std::string& handed = web::HandedText();
  level::Result<level::ReadLink> read = ReadAddress(handed);
  refusal = !read.ok() ? read.reason() : read.value().level.empty() ? "the address holds no level string" : "";
  link = refusal.empty() ? std::move(read.value()) : level::ReadLink{};
  handed = link.level;
  return refusal.c_str();
}

// The verdict on the last link's proof: 0 not proved, 1 proved, 2 it does
// not hold (changed on the way, or its script does not finish the level
// keeping every life).
EMSCRIPTEN_KEEPALIVE int web_check_proof() {
  check = {};
  if (link.proof == level::LinkProof::kNone) return kNotProved;
  if (link.proof == level::LinkProof::kDamaged) return kDoesNotHold;
  check = game::CheckProof(link.level, link.script);
  return check.holds ? kProved : kDoesNotHold;
}

EMSCRIPTEN_KEEPALIVE double web_proof_par() { return check.parSeconds; }
// The narrowest takeoff window of the proof's route in frames; 0 when it has no jump.
EMSCRIPTEN_KEEPALIVE int web_proof_tightest_jump() { return check.hasJumps ? check.tightestJump : 0; }

}  // extern "C"
