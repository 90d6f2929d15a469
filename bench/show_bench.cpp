// Showing one frame zoomed, as the window's paint does: the 320 x 200 view
// scaled by nearest pixels into a screen-sized surface (the window's backing
// store), black bars around it, with and without the "Paused" label. Counts
// the bytes allocated per show: no full-screen image may be made per frame.
#include <benchmark/benchmark.h>

#include <QPaintEngine>
#include <QPainter>
#include <atomic>
#include <memory>
#include <cstdlib>
#include <new>

#include "game/core/game.h"
#include "game/core/headless.h"
#include "game/app/frame_view.h"
#include "game/view/frame_image.h"
#include "game/view/render.h"

namespace {
std::atomic<long long> allocatedBytes{0};
std::atomic<long long> allocations{0};
}  // namespace

void* operator new(std::size_t size) {
  allocatedBytes += static_cast<long long>(size);
  ++allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

// The crowded victory scene, as the frames draw it.
QImage VictoryView() {
  const game::Rules rules = game::MakeRules();
  game::World g = game::NewWorld(rules, game::kVictoryPassage);
  game::VirtualClock clock{1000, 0.04};
  game::ScriptPlayer script;
  for (int i = 0; i < 50; ++i) game::RunScriptedFrame(g, rules, clock, script);
  const auto frame = std::make_unique<game::Frame>();
  game::DrawFrame(*frame, g, rules);
  return game::FrameImage(*frame).copy();
}

// viewOnly: the window repaints only the view for a new frame, not the bars.
void Show(benchmark::State& state, int width, int height, int zoom, bool paused, bool viewOnly = false) {
  const QImage view = VictoryView();
  const game::ViewLabels labels = game::MakeViewLabels(game::DefaultControls());
  QImage surface(width, height, QImage::Format_RGB32);  // what the window paints into
  const long long bytesBefore = allocatedBytes;
  const long long countBefore = allocations;
  const game::ViewPlacement at = game::PlaceView({320, 200}, {width, height}, zoom);
  const QRegion viewArea(at.x, at.y, at.width, at.height);
  for (auto _ : state) {
    if (viewOnly) surface.paintEngine()->setSystemClip(viewArea);  // as the window's paint event has it
    QPainter p(&surface);
    game::ShowView(p, {width, height}, view, zoom, paused ? &labels.paused : nullptr, 100);
    p.end();
    benchmark::DoNotOptimize(surface.constBits());
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["bytes_allocated_per_show"] = static_cast<double>(allocatedBytes - bytesBefore) / n;
  state.counters["allocations_per_show"] = static_cast<double>(allocations - countBefore) / n;
  state.counters["surface_bytes"] = static_cast<double>(surface.sizeInBytes());
}

void BM_ShowFullScreen1080p(benchmark::State& state) { Show(state, 1920, 1080, 0, false); }
void BM_ShowFullScreen1080pNewFrame(benchmark::State& state) { Show(state, 1920, 1080, 0, false, true); }
void BM_ShowFullScreen1080pPaused(benchmark::State& state) { Show(state, 1920, 1080, 0, true); }
void BM_ShowWindowAt4x(benchmark::State& state) { Show(state, 1280, 800, 4, false); }
void BM_ShowWindowAt1x(benchmark::State& state) { Show(state, 320, 200, 1, false); }

BENCHMARK(BM_ShowFullScreen1080p);
BENCHMARK(BM_ShowFullScreen1080pNewFrame);
BENCHMARK(BM_ShowFullScreen1080pPaused);
BENCHMARK(BM_ShowWindowAt4x);
BENCHMARK(BM_ShowWindowAt1x);

}  // namespace
