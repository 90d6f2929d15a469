// Random documents into the writer, sizes and coordinates included that no
// editor makes: it either refuses with a reason or writes a string that both
// readers turn back into the same grid and the written sprites.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "level/level_string.h"

namespace {

void Require(bool holds) {
  if (!holds) std::abort();
}

// Mostly near the limits of the format, sometimes anything at all.
int Side(FuzzedDataProvider& in) {
  return in.ConsumeBool() ? in.ConsumeIntegralInRange(-3, 1001) : in.ConsumeIntegral<int>();
}

float Coordinate(FuzzedDataProvider& in) {
  switch (in.ConsumeIntegralInRange(0, 3)) {
    case 0: return static_cast<float>(in.ConsumeIntegralInRange(-2, 1001));
    case 1: return in.ConsumeFloatingPoint<float>();
    case 2: return in.ConsumeFloatingPointInRange<float>(-1.0f, 1000.0f);
    default: return in.ConsumeBool() ? NAN : INFINITY;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  const int mapMaxCol = Side(in);
  const int mapMaxRow = Side(in);
  const long long want = (mapMaxCol + 1LL) * (mapMaxRow + 1LL);
  // Usually as many cells as the size asks for, when that is a sane number.
  std::size_t count = in.ConsumeIntegralInRange<std::size_t>(0, 40000);
  if (in.ConsumeBool() && want >= 0 && want <= 40000) count = static_cast<std::size_t>(want);
  static const std::uint8_t kValues[] = {0, 1, 2, 3, 4, 5, 6, 7, level::kEmptyCell};
  std::vector<std::uint8_t> cells(count);
  const bool anyByte = in.ConsumeBool();
  std::uint8_t value = 0;
  for (std::uint8_t& cell : cells) {
    if (in.ConsumeIntegralInRange(0, 7) == 0)
      value = anyByte ? in.ConsumeIntegral<std::uint8_t>() : kValues[in.ConsumeIntegralInRange(0, 8)];
    cell = value;
  }
  std::vector<level::EditorSprite> sprites;
  while (in.remaining_bytes() > 0 && sprites.size() < 5000)
    sprites.push_back({in.ConsumeBool(), Coordinate(in), Coordinate(in), in.ConsumeIntegralInRange<std::uint8_t>(0, 11)});

  const level::Result<std::string> text = level::MakeString({mapMaxCol, mapMaxRow, cells, sprites});
  if (!text.ok()) {
    Require(!text.reason().empty());
    return 0;
  }
  Require(!text.value().empty());  // a level string never is: it would empty a file
  Require(mapMaxCol >= 1 && mapMaxCol < level::kMaxField && mapMaxRow >= 1 && mapMaxRow < level::kMaxField);
  Require(static_cast<long long>(cells.size()) == want && want <= level::kMaxCells);
  // Written: the live sprites from slot 1, each now known to stand on a whole cell.
  std::vector<level::Record> written;
  for (std::size_t slot = 1; slot < sprites.size(); ++slot)
    if (sprites[slot].alive)
      written.push_back({sprites[slot].def, static_cast<std::int16_t>(sprites[slot].x),
                         static_cast<std::int16_t>(sprites[slot].y)});
  for (level::Reader reader : {level::Reader::Game, level::Reader::Editor}) {
    const level::Result<level::Decoded> back = level::Decode(text.value(), reader);
    Require(back.ok());
    Require(back.value().width == mapMaxCol + 1 && back.value().height == mapMaxRow + 1);
    Require(back.value().cells == cells);
    Require(back.value().records == written);
  }
  return 0;
}
