// Where the level stands in the view: the zoom steps, the cell size at each,
// the scroll range that spans the level, and the scroll that keeps one cell
// under the pointer while the zoom changes. Scroll positions are whole cells.
#pragma once

#include <array>

namespace editor {

inline constexpr std::array<int, 7> kZoomPercents{25, 50, 75, 100, 150, 200, 400};
inline constexpr int kNormalZoom = 100;

// Pixels per cell side at a zoom: 5 at 25%, 20 at 100%, 80 at 400%.
int CellPixelsAt(int zoomPercent);

// The zoom steps away from this one, held at the smallest and the largest.
int StepZoom(int zoomPercent, int steps);

// Fit Level: the largest zoom step at which the level's whole height shows
// (and so the whole level, when it is narrow enough), else the smallest.
int FitZoom(int levelRows, int viewHeight);

// The highest scroll position: the level's last cell whole in the view with
// at least one pixel after it for the border, or 0 when the whole level fits.
int MaxScroll(int levelCells, int viewPixels, int cellPixels);

// The scroll that puts cell under the pointer pixel at this cell size,
// held within 0 and maxScroll.
int ScrollKeepingCell(int cell, double pointerPixel, int cellPixels, int maxScroll);

}  // namespace editor
