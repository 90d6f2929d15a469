// The proof a play link carries: the key script of the level's most
// forgiving route, made from the check's report and, wherever the link
// opens, played through the core before the level is called finishable.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/result.h"

namespace game {

struct LevelReport;

struct ProofCheck {
  bool holds = false;  // the script finishes the level keeping every life
  std::int64_t frames = 0;
  double parSeconds = 0;  // the route's frames at the virtual clock's step
  bool hasJumps = false;
  int tightestJump = 0;  // frames: the narrowest takeoff window of the route
};

// Plays `script` on `levelText` as lxt run starts a custom level, on its
// virtual clock, then measures the route's takeoff windows when it holds.
ProofCheck CheckProof(std::string_view levelText, std::string_view script);

// The same check in steps, as a page makes it between its frames: the play
// at once, which says whether the proof holds; then the takeoffs' windows,
// one a step.
class ProofInSteps {
 public:
  ProofInSteps(std::string_view levelText, std::string_view script);
  ~ProofInSteps();
  // Whether it holds, its frames and par from the start; the tightest jump once done.
  const ProofCheck& check() const { return check_; }
  bool Done() const;
  void MeasureNext();

 private:
  struct Work;
  std::unique_ptr<Work> work_;
  ProofCheck check_;
};

// The link of a level whose report, made for that level as a custom level,
// proved it finishable; or why it was not proved, or the link is too long.
level::Result<std::string> ProvedLink(std::string_view page, std::string_view levelText, const LevelReport& report);

}  // namespace game
