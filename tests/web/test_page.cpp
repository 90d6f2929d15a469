// The test page's frames: a key script on a virtual clock, exactly as `lxt
// run` plays them, all in one go; the chosen frames are drawn on the canvas
// and read back for the browser test (browser_frames.py).
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/core/headless.h"
#include "web/page.h"

namespace web {
namespace {

EM_JS(void, CaptureFrame, (int frame), { Brindlemark.capture(frame); });
EM_JS(void, TestDone, (), { Brindlemark.testDone(); });

struct Test {
  game::VirtualClock clock;
  game::ScriptPlayer script;
  std::int64_t frames = 0;
  std::vector<std::int64_t> captures;
};

Test test;

}  // namespace

void Begin() {
  Page& page = ThePage();
  for (std::int64_t frame = 0; frame < test.frames; ++frame) {
    for (const game::ScriptCommand& c : test.script.MenuAt(frame))
      if (c.kind == game::ScriptCommand::kInfiniteLives) page.menu.push_back({game::MenuCommand::kInfiniteLives});
    RunOne(test.clock.Reading(), test.script.KeysAt(frame));
    test.clock.Pause();
    if (std::find(test.captures.begin(), test.captures.end(), frame) != test.captures.end()) {
      Present();
      CaptureFrame(int(frame));
    }
  }
  TestDone();
}

}  // namespace web

// `script` is an lxt key script; the frames run from the reading `clock`,
// `step` seconds apart, and frames listed in `captures` (comma separated)
// are drawn on the canvas and read back. Returns the reason a script was
// refused, or "".
extern "C" EMSCRIPTEN_KEEPALIVE const char* web_start_test(const char* script, int frames, double clock, double step,
                                                          const char* captures) {
  static std::string reason;
  level::Result<game::KeyScript> parsed = game::ParseKeyScript(script, game::ScriptSource::CommandLine);
  if (!parsed.ok()) {
    reason = parsed.reason();
    return reason.c_str();
  }
  web::test.script = game::ScriptPlayer(std::move(parsed.value()));
  web::test.clock = game::VirtualClock{clock, step};
  web::test.frames = frames;
  for (const char* p = captures; *p;) {
    char* end = nullptr;
    const long long frame = std::strtoll(p, &end, 10);
    if (end == p) break;
    web::test.captures.push_back(frame);
    p = *end == ',' ? end + 1 : end;
  }
  return "";
}
