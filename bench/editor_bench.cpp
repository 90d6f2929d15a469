// The editor's safety against its budgets: opening the largest level file
// there can be (16 MiB, 999 x 999 cells, about two million sprite records)
// within 2 s; 200 steps of history on a 998 x 32 level with 1000 sprites
// within 50 MB; one undo with its redraw within 50 ms.
#include <benchmark/benchmark.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

#include "editor/document/history.h"
#include "editor/app/recovery.h"
#include "editor/app/draw.h"
#include "editor/app/files.h"

namespace {

using editor::Document;
using editor::History;

std::string Field(int value) {
  std::string text = std::to_string(value);
  return std::string(3 - text.size(), '0') + text;
}

// An empty grid and then sprite records until the file holds bytes.
std::string LevelText(int width, int height, std::size_t bytes) {
  std::string text = Field(width) + Field(height);
  for (int left = width * height; left > 0; left -= 26) {
    text += char('A' + std::min(left, 26) - 1);
    text += '8';
  }
  text += ' ';
  for (std::size_t i = 0; text.size() + 8 + 2 <= bytes; ++i)
    text += ' ' + Field(int(i % 999)) + Field(int(i / 999 % 999)) + char('1' + i % 5);
  return text + "\r\n";
}

void OpenFile(benchmark::State& state, int width, int height, std::size_t bytes) {
  const editor::ViewPictures pics = editor::MakeViewPictures(editor::EditorArt());
  editor::DrawCache cache;  // kept from one redraw to the next, as the window keeps it
  QImage view(editor::kViewWidth, editor::kViewHeight, QImage::Format_RGB32);
  QTemporaryDir folder;
  const QString path = folder.filePath("level.lxt");
  {
    std::ofstream out(QFile::encodeName(path).toStdString(), std::ios::binary);
    out << LevelText(width, height, bytes);
  }
  for (auto _ : state) {
    Document doc;
    History h;
    editor::BeginStep(h, doc, "Open");  // as the window opens: one step of the history
    const level::Result<QByteArray> loaded = editor::LoadLevelFile(doc, QFile::encodeName(path));
    if (!loaded.ok()) state.SkipWithError(loaded.reason().c_str());
    editor::EndStep(h, doc);
    benchmark::DoNotOptimize(editor::MakeString(doc));  // the open's check that it can be saved
    editor::Draw(view, doc, pics, cache, editor::ViewState{});
    state.counters["sprites"] = double(doc.sprites.size());
    state.counters["step_MB"] = double(editor::MemoryBytes(h)) / 1e6;
  }
  state.counters["MiB"] = double(bytes) / (1 << 20);
}

void BM_OpenLargestFile(benchmark::State& state) { OpenFile(state, 999, 999, 16u << 20); }
BENCHMARK(BM_OpenLargestFile)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_OpenFileOf200000Records(benchmark::State& state) { OpenFile(state, 999, 999, 200'000 * 8 + 77'000); }
BENCHMARK(BM_OpenFileOf200000Records)->Unit(benchmark::kMillisecond);

// A 998 x 32 level with 1000 sprites, as a designer would have it.
Document WideLevel() {
  Document doc;
  editor::MakeEmptyLevel(doc, 998, 32);
  for (int i = 0; i < 1000; ++i)
    editor::CreateSprite(doc, std::int16_t(1 + i % 5), std::int16_t(i), std::int16_t(i % 32));
  return doc;
}

// What the recovery timer does: the level made into its text on the
// window's thread, then written whole (and synced) by the recovery file's own
// thread. Every cell differs from the last, the longest string such a level
// gives. The window's part must stay far below a frame of a drag (5 ms).
void RecoveryWrite(benchmark::State& state, bool toTheDisk) {
  Document doc = WideLevel();
  for (std::size_t i = 0; i < doc.mapCells.size(); ++i) doc.mapCells[i] = std::uint8_t(i % 7);
  QTemporaryDir folder;
  editor::RecoveryFile recovery(folder.path());
  for (auto _ : state) {
    recovery.Write(doc, "/levels/wide.lxt");
    if (toTheDisk) recovery.Wait();
  }
  recovery.Wait();
  state.counters["string_KB"] = double(editor::MakeString(doc).value().size()) / 1e3;
}

void BM_RecoveryOf998x32OnTheWindowThread(benchmark::State& state) { RecoveryWrite(state, false); }
BENCHMARK(BM_RecoveryOf998x32OnTheWindowThread)->Unit(benchmark::kMillisecond);

void BM_RecoveryOf998x32ToTheDisk(benchmark::State& state) { RecoveryWrite(state, true); }
BENCHMARK(BM_RecoveryOf998x32ToTheDisk)->Unit(benchmark::kMillisecond);

// One drag: a run of 40 cells painted and a sprite placed.
void Drag(History& h, Document& doc, int step) {
  editor::BeginStep(h, doc, "Paint");
  for (int col = 0; col < 40; ++col) doc.Cell((step * 40 + col) % 998, step % 32) = std::uint8_t(1 + step % 5);
  editor::CreateSprite(doc, 3, std::int16_t(step % 998), 5);
  editor::EndStep(h, doc);
}

// An imported level: every cell and every sprite differ.
void Replace(History& h, Document& doc, int step) {
  editor::BeginStep(h, doc, "Import String");
  std::fill(doc.mapCells.begin(), doc.mapCells.end(), std::uint8_t(step % 8));
  for (std::size_t slot = 1; slot < doc.sprites.size(); ++slot) doc.sprites[slot].x = float(step % 999);
  editor::EndStep(h, doc);
}

long ResidentBytes() {
  long pages = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return resident * sysconf(_SC_PAGESIZE);
}

void HistoryOf200Steps(benchmark::State& state, void (*step)(History&, Document&, int)) {
  for (auto _ : state) {
    Document doc = WideLevel();
    const long before = ResidentBytes();
    History h;
    for (int i = 0; i < int(editor::kHistorySteps); ++i) step(h, doc, i);
    state.counters["history_MB"] = double(editor::MemoryBytes(h)) / 1e6;
    state.counters["resident_growth_MB"] = double(ResidentBytes() - before) / 1e6;
    state.counters["steps"] = double(h.steps.size());
  }
}

void BM_HistoryOf200Drags(benchmark::State& state) { HistoryOf200Steps(state, Drag); }
BENCHMARK(BM_HistoryOf200Drags)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_HistoryOf200Imports(benchmark::State& state) { HistoryOf200Steps(state, Replace); }
BENCHMARK(BM_HistoryOf200Imports)->Unit(benchmark::kMillisecond)->Iterations(1);

// Undo then redo of the newest step, each followed by the view's redraw.
void UndoAndRedraw(benchmark::State& state, void (*step)(History&, Document&, int)) {
  Document doc = WideLevel();
  History h;
  for (int i = 0; i < int(editor::kHistorySteps); ++i) step(h, doc, i);
  const editor::ViewPictures pics = editor::MakeViewPictures(editor::EditorArt());
  editor::DrawCache cache;  // kept from one redraw to the next, as the window keeps it
  QImage view(editor::kViewWidth, editor::kViewHeight, QImage::Format_RGB32);
  bool undo = true;
  for (auto _ : state) {
    if (!(undo ? editor::Undo(h, doc) : editor::Redo(h, doc))) state.SkipWithError("nothing to undo");
    editor::Draw(view, doc, pics, cache, editor::ViewState{});
    undo = !undo;
  }
}

void BM_UndoDragWithRedraw(benchmark::State& state) { UndoAndRedraw(state, Drag); }
BENCHMARK(BM_UndoDragWithRedraw)->Unit(benchmark::kMillisecond);

void BM_UndoImportWithRedraw(benchmark::State& state) { UndoAndRedraw(state, Replace); }
BENCHMARK(BM_UndoImportWithRedraw)->Unit(benchmark::kMillisecond);

}  // namespace
