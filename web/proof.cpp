// The address's link read with the desktop's reader, and its proof checked
// by the desktop's check: the script played through the core on its virtual
// clock, nothing drawn. The page asks for the verdict before play starts.
#include <emscripten/emscripten.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/search/link_proof.h"
#include "game/search/search.h"
#include "level/level_file.h"
#include "level/play_link.h"
#include "web/page.h"
#include "web/race.h"

namespace {

enum Verdict { kNotProved = 0, kProved = 1, kDoesNotHold = 2 };

level::ReadLink link;        // the address's last link, its level handed on
std::unique_ptr<game::ProofInSteps> proof;  // its proof's check, when it has one intact
std::string refusal;         // the reason the address was not read

// Refused past a level file's size, as a level string is.
level::Result<level::ReadLink> ReadAddress(const std::string& fragment) {
  if (level::Result<> size = level::CheckFileSize(fragment.size(), "it"); !size.ok()) return size.failure();
  return level::ReadPlayLink(fragment);
}

// The route played as the check plays it, the player after each frame.
std::vector<web::GhostPose> RouteGhost(const std::string& level, std::string_view script) {
  const level::Result<game::KeyScript> keys = game::ParseKeyScript(script, game::ScriptSource::CommandLine);
  if (!keys.ok()) return {};
  game::SearchStart start;
  start.customLevel = level;
  game::StartedGame played(start, keys.value());
  std::vector<web::GhostPose> poses;
  for (std::int64_t f = game::ScriptFrames(keys.value()); f > 0; --f) {
    played.Step();
    const game::Sprite& p = played.g.Player();
    poses.push_back({p.x, p.y, p.facingRight != 0});
  }
  return poses;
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
// keeping every life). The route's jumps are measured after, a step at a time.
EMSCRIPTEN_KEEPALIVE int web_check_proof() {
  proof.reset();
  if (link.proof == level::LinkProof::kNone) return kNotProved;
  if (link.proof == level::LinkProof::kDamaged) return kDoesNotHold;
  proof = std::make_unique<game::ProofInSteps>(link.level, link.script);
  return proof->check().holds ? kProved : kDoesNotHold;
}

EMSCRIPTEN_KEEPALIVE double web_proof_par() { return proof ? proof->check().parSeconds : 0; }

// Measures the next takeoff of a proved route: -1 while more are left, then
// the narrowest window in frames, 0 for a route without a jump.
EMSCRIPTEN_KEEPALIVE int web_measure_proof() {
  if (!proof) return 0;
  proof->MeasureNext();
  return proof->Done() ? proof->check().tightestJump : -1;
}

// Shows or hides the ghost of a proved link's route; whether it shows.
EMSCRIPTEN_KEEPALIVE bool web_show_ghost(bool shown) {
  std::vector<web::GhostPose> poses;
  if (shown && proof && proof->check().holds) poses = RouteGhost(link.level, link.script);
  const bool showing = !poses.empty();
  web::ShowGhost(std::move(poses), game::SearchStart{}.step);
  return showing;
}

// The last link's level as it travelled, for the page to name it by its digest.
EMSCRIPTEN_KEEPALIVE const char* web_link_level() { return link.level.data(); }
EMSCRIPTEN_KEEPALIVE int web_link_level_bytes() { return int(link.level.size()); }

}  // extern "C"
