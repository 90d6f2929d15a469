// Showing one frame zoomed, as the window's paint does: the 320 x 200 view
// scaled by nearest pixels into a screen-sized surface (the window's backing
// store), black bars around it, with and without the "Paused" label. Counts
// the bytes allocated per show: no full-screen image may be made per frame.
#include <benchmark/benchmark.h>

#include <QPaintEngine>
#include <QPainter>
#include <atomic>
#include <ctime>
#include <memory>
#include <cstdlib>
#include <new>
#include <span>

#include "game/core/game.h"
#include "game/core/headless.h"
#include "game/app/frame_view.h"
#include "game/view/frame_image.h"
#include "game/view/motion_blend.h"
#include "game/view/render.h"
#include "game/view/shown_rows.h"
#include "tests/support/counting_new.h"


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
  const long long bytesBefore = counting_new::allocatedBytes;
  const long long countBefore = counting_new::allocations;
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
  state.counters["bytes_allocated_per_show"] = static_cast<double>(counting_new::allocatedBytes - bytesBefore) / n;
  state.counters["allocations_per_show"] = static_cast<double>(counting_new::allocations - countBefore) / n;
  state.counters["surface_bytes"] = static_cast<double>(surface.sizeInBytes());
}

void BM_ShowFullScreen1080p(benchmark::State& state) { Show(state, 1920, 1080, 0, false); }
void BM_ShowFullScreen1080pNewFrame(benchmark::State& state) { Show(state, 1920, 1080, 0, false, true); }
void BM_ShowFullScreen1080pPaused(benchmark::State& state) { Show(state, 1920, 1080, 0, true); }
void BM_ShowWindowAt4x(benchmark::State& state) { Show(state, 1280, 800, 4, false); }
void BM_ShowWindowAt1x(benchmark::State& state) { Show(state, 320, 200, 1, false); }

// Smooth motion's picture at each refresh of a 60 Hz display, the window at
// 4x: the blend of the last two frames of level 1 walked, the view drawn
// from it, then shown, whole or, as the window does, only the rows that
// changed since the picture before. Its share of a core is that of sixty a
// second.
void SmoothPicture(benchmark::State& state, bool changedRowsOnly) {
  const game::Rules rules = game::MakeRules();
  game::World g = game::NewWorld(rules, 1);
  game::VirtualClock clock{1000, 0.035};
  game::ScriptPlayer script;
  script.Hold({.right = true});
  game::MotionBlend blend;
  for (int i = 0; i < 40; ++i) {
    game::RunScriptedFrame(g, rules, clock, script);
    blend.Settle(g);
  }
  const auto frame = std::make_unique<game::Frame>();
  const QImage view = game::FrameImage(*frame);
  QImage surface(1280, 800, QImage::Format_RGB32);
  game::ShownRows shown;
  const std::span<const game::Pixel> pixels(frame->pixels);
  long long rowsShown = 0;
  const long long bytesBefore = counting_new::allocatedBytes;
  const long long countBefore = counting_new::allocations;
  double fraction = 0;
  const std::clock_t start = std::clock();  // processor time: the machine may be shared
  for (auto _ : state) {
    fraction = fraction >= 1 ? 0 : fraction + 0.5;
    game::DrawFrame(*frame, g, rules, game::PreparedTexts(), blend.At(g, fraction));
    QRegion rows;  // of the surface; none: all of it
    if (changedRowsOnly) {
      shown.ForChanged(pixels, [&](int top, int count) { rows += QRect(0, 4 * top, 1280, 4 * count); });
      if (rows.isEmpty()) continue;  // the window paints nothing
      surface.paintEngine()->setSystemClip(rows);
    }
    QPainter p(&surface);
    game::ShowView(p, {1280, 800}, view, 4, nullptr, 0);
    p.end();
    rowsShown += rows.isEmpty() ? game::kViewHeight : 0;
    for (const QRect& r : rows)
      for (int row = r.top() / 4; row <= r.bottom() / 4; ++row, ++rowsShown) shown.Shown(pixels, row);
    benchmark::DoNotOptimize(surface.constBits());
  }
  const double spent = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
  const double n = static_cast<double>(state.iterations());
  state.counters["%_of_a_core_at_60Hz"] = 100 * 60 * spent / n;
  state.counters["rows_shown_per_picture"] = static_cast<double>(rowsShown) / n;
  state.counters["allocations_per_picture"] = static_cast<double>(counting_new::allocations - countBefore) / n;
  state.counters["bytes_allocated_per_picture"] = static_cast<double>(counting_new::allocatedBytes - bytesBefore) / n;
}

void BM_SmoothPictureAt4x(benchmark::State& state) { SmoothPicture(state, false); }
void BM_SmoothPictureAt4xChangedRows(benchmark::State& state) { SmoothPicture(state, true); }

BENCHMARK(BM_SmoothPictureAt4x);
BENCHMARK(BM_SmoothPictureAt4xChangedRows);
BENCHMARK(BM_ShowFullScreen1080p);
BENCHMARK(BM_ShowFullScreen1080pNewFrame);
BENCHMARK(BM_ShowFullScreen1080pPaused);
BENCHMARK(BM_ShowWindowAt4x);
BENCHMARK(BM_ShowWindowAt1x);

}  // namespace
