// Copy and paste of a whole 999 x 32 level holding 1000 sprites, each within
// 20 ms: the piece and its clipboard text both ways, and the paste or move as
// one step of the history, as the window makes them.
#include <benchmark/benchmark.h>

#include <string>

#include "editor/document/history.h"
#include "editor/document/piece_text.h"
#include "editor/document/selection.h"

namespace {

using namespace editor;

Document WideLevel() {
  Document doc;
  MakeEmptyLevel(doc, 999, 32);
  for (int row = 0; row <= doc.mapMaxRow; ++row)
    for (int col = 0; col <= doc.mapMaxCol; ++col) doc.Cell(col, row) = static_cast<std::uint8_t>((col / 3 + row) % 8);
  for (int i = 0; i < 1000; ++i)
    CreateSprite(doc, static_cast<std::int16_t>(1 + i % 5), static_cast<std::int16_t>(i * 7 % 999),
                 static_cast<std::int16_t>(i % 32));
  return doc;
}

// Selection to clipboard text.
void BM_Copy(benchmark::State& state) {
  const Document doc = WideLevel();
  for (auto _ : state) {
    const Piece piece = CopyArea(doc, WholeLevel(doc));
    benchmark::DoNotOptimize(PieceText(piece));
  }
}
BENCHMARK(BM_Copy)->Unit(benchmark::kMillisecond);

// Clipboard text to the level, one step of the history.
void BM_Paste(benchmark::State& state) {
  const Document level = WideLevel();
  const std::string text = PieceText(CopyArea(level, WholeLevel(level))).value();
  for (auto _ : state) {
    state.PauseTiming();
    Document doc = level;
    History history;
    state.ResumeTiming();
    const level::Result<Piece> piece = ReadPiece(text);
    BeginStep(history, doc, "Paste");
    benchmark::DoNotOptimize(PastePiece(doc, piece.value(), {0, 0}));
    EndStep(history, doc);
  }
}
BENCHMARK(BM_Paste)->Unit(benchmark::kMillisecond);

// A drag of the selection by one cell, one step of the history.
void BM_Move(benchmark::State& state) {
  const Document level = WideLevel();
  for (auto _ : state) {
    state.PauseTiming();
    Document doc = level;
    History history;
    state.ResumeTiming();
    BeginStep(history, doc, "Move");
    benchmark::DoNotOptimize(MoveArea(doc, AreaBetween({0, 0}, {997, 31}), {1, 0}));
    EndStep(history, doc);
  }
}
BENCHMARK(BM_Move)->Unit(benchmark::kMillisecond);

}  // namespace
