// Decoding and encoding the largest level the writer can write, against a
// plain scan of the same bytes as the yardstick.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "level/level_string.h"

namespace {

// 151 x 217 = 32767 cells, no two neighbours alike (every run of length 1),
// and 999 sprite records: the longest string the writer makes.
struct Worst {
  std::vector<std::uint8_t> cells;
  std::vector<level::EditorSprite> sprites;
  std::string text;

  Worst() : cells(151 * 217) {
    for (std::size_t i = 0; i < cells.size(); ++i) cells[i] = static_cast<std::uint8_t>(i % 2 ? 3 : level::kEmptyCell);
    sprites.push_back({true, 3, 3, 0});
    for (int i = 0; i < 999; ++i) sprites.push_back({true, float(i), float(998 - i), std::uint8_t(1 + i % 5)});
    text = level::MakeString(Document()).value();
  }
  level::DocumentView Document() const { return {150, 216, cells, sprites}; }
};

const Worst& TheWorst() {
  static const Worst worst;
  return worst;
}

void ByteScan(benchmark::State& state) {
  const std::string& text = TheWorst().text;
  for (auto _ : state) benchmark::DoNotOptimize(std::count(text.begin(), text.end(), ' '));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void Decode(benchmark::State& state, level::Reader reader) {
  const std::string& text = TheWorst().text;
  for (auto _ : state) {
    level::Result<level::Decoded> result = level::Decode(text, reader);
    benchmark::DoNotOptimize(result);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void Encode(benchmark::State& state) {
  const Worst& worst = TheWorst();
  for (auto _ : state) {
    level::Result<std::string> result = level::MakeString(worst.Document());
    benchmark::DoNotOptimize(result);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * worst.text.size()));
}

BENCHMARK(ByteScan);
BENCHMARK_CAPTURE(Decode, game, level::Reader::Game);
BENCHMARK_CAPTURE(Decode, editor, level::Reader::Editor);
BENCHMARK(Encode);

}  // namespace
