// The set panel's budget: 99 levels of 120 x 30 cells shown as thumbnails
// within 2 s. One thumbnail drawn from its level string, and the whole
// folder read as a set: listed, each file checked and read, its digest
// taken and its thumbnail drawn.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <fstream>
#include <string>

#include "editor/app/draw.h"
#include "editor/app/set_levels.h"
#include "bench/busy_level.h"

namespace {

void BM_Thumbnail120x30(benchmark::State& state) {
  const editor::ThumbnailColours colours = editor::MakeThumbnailColours(editor::EditorArt());
  const std::string level = BusyLevel(1);
  for (auto _ : state) benchmark::DoNotOptimize(editor::DrawThumbnail(level, colours));
}
BENCHMARK(BM_Thumbnail120x30)->Unit(benchmark::kMicrosecond);

void BM_ReadSetOf99(benchmark::State& state) {
  QTemporaryDir folder;
  for (unsigned i = 1; i <= 99; ++i) {
    const std::string name = (i < 10 ? "0" : "") + std::to_string(i) + " level.lxt";
    std::ofstream(folder.filePath(QString::fromStdString(name)).toStdString(), std::ios::binary) << BusyLevel(i) << "\r\n";
  }
  const editor::ThumbnailColours colours = editor::MakeThumbnailColours(editor::EditorArt());
  for (auto _ : state) {
    const level::Result<std::vector<editor::SetLevel>> set = editor::ReadSet(folder.path().toStdString(), colours, {});
    if (!set.ok() || set.value().size() != 99) state.SkipWithError("the set was not read whole");
    benchmark::DoNotOptimize(set);
  }
}
BENCHMARK(BM_ReadSetOf99)->Unit(benchmark::kMillisecond);

}  // namespace
