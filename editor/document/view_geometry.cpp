/*
 * Converts between zoom steps, cell sizes in pixels and scroll positions counted in whole cells.
 * StepZoom and FitZoom choose from kZoomPercents, CellPixelsAt turns a zoom into pixels per cell,
 * and MaxScroll and ScrollKeepingCell bound and place the scroll.
 */
#include "editor/document/view_geometry.h"

#include <algorithm>
#include <cmath>

#include "editor/document/editing.h"

namespace editor {

int CellPixelsAt(int zoomPercent) { return kCellPixels * zoomPercent / 100; }

int StepZoom(int zoomPercent, int steps) {
  const auto at = std::find(kZoomPercents.begin(), kZoomPercents.end(), zoomPercent);
  const auto normal = std::find(kZoomPercents.begin(), kZoomPercents.end(), kNormalZoom);
  // A zoom not found in the list is stepped from the normal zoom instead.
  const int index = int((at == kZoomPercents.end() ? normal : at) - kZoomPercents.begin());
  return kZoomPercents[std::size_t(std::clamp(index + steps, 0, int(kZoomPercents.size()) - 1))];
}

int MaxScroll(int levelCells, int viewPixels, int cellPixels) {
  // (viewPixels - 1) / cellPixels cells fit with a pixel to spare: 600 pixels at 20 per cell fit
  // 29 cells, so 40 rows scroll up to 11.
  return std::max(0, levelCells - (viewPixels - 1) / cellPixels);
}

int FitZoom(int levelRows, int viewHeight) {
  // Searches from the largest zoom down, so the first match is the largest that fits.
  const auto fits = std::find_if(kZoomPercents.rbegin(), kZoomPercents.rend(), [&](int zoom) {
    return MaxScroll(levelRows, viewHeight, CellPixelsAt(zoom)) == 0;
  });
  return fits == kZoomPercents.rend() ? kZoomPercents.front() : *fits;
}

int ScrollKeepingCell(int cell, double pointerPixel, int cellPixels, int maxScroll) {
  const int shown = int(std::floor(pointerPixel)) / cellPixels;
  return std::clamp(cell - shown, 0, maxScroll);
}

}  // namespace editor
