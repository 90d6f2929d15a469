#include "editor/document/view_geometry.h"

#include <algorithm>
#include <cmath>

#include "editor/document/editing.h"

namespace editor {

int CellPixelsAt(int zoomPercent) { return kCellPixels * zoomPercent / 100; }

int StepZoom(int zoomPercent, int steps) {
  const auto at = std::find(kZoomPercents.begin(), kZoomPercents.end(), zoomPercent);
  const int index = at == kZoomPercents.end() ? 2 : int(at - kZoomPercents.begin());
  return kZoomPercents[std::size_t(std::clamp(index + steps, 0, int(kZoomPercents.size()) - 1))];
}

int MaxScroll(int levelCells, int viewPixels, int cellPixels) {
  return std::max(0, levelCells - (viewPixels - 1) / cellPixels);
}

int ScrollKeepingCell(int cell, double pointerPixel, int cellPixels, int maxScroll) {
  const int shown = int(std::floor(pointerPixel)) / cellPixels;
  return std::clamp(cell - shown, 0, maxScroll);
}

}  // namespace editor
