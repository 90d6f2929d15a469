/*
 * Chooses the zoom and places the zoomed view using only arithmetic. WindowZoom works in logical
 * pixels through ZoomedSize, while LargestZoom and PlaceView work in device pixels.
 */
#include "game/app/view_fit.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {
constexpr double kDefaultShare = 0.8;
}  // namespace

int LargestZoom(Extent view, Extent area) {
  // An empty view would divide by zero, so it gets zoom 1.
  if (view.width <= 0 || view.height <= 0) return 1;
  return std::max(1, std::min(area.width / view.width, area.height / view.height));
}

Extent ZoomedSize(Extent view, int zoom, double dpr) {
  // For example, 320 pixels at zoom 3 give 640 logical pixels on dpr 1.5 and 768 on dpr 1.25.
  const auto logical = [&](int pixels) { return static_cast<int>(std::ceil(double(pixels) * zoom / dpr)); };
  return {logical(view.width), logical(view.height)};
}

int WindowZoom(Extent view, Extent chrome, Extent available, double dpr, double share) {
  const double width = share * available.width;
  const double height = share * available.height;
  int zoom = 1;
  // Tries zooms 2, 3 and upward and returns the last that fit; zoom 1 is returned even when it
  // does not fit.
  for (int next = 2;; ++next) {
    const Extent size = ZoomedSize(view, next, dpr);
    if (size.width + chrome.width > width || size.height + chrome.height > height) return zoom;
    zoom = next;
  }
}

int DefaultZoom(Extent view, Extent chrome, Extent available, double dpr) {
  return WindowZoom(view, chrome, available, dpr, kDefaultShare);
}

int MostZoom(Extent view, Extent chrome, Extent available, double dpr) {
  return WindowZoom(view, chrome, available, dpr, 1.0);
}

ViewPlacement PlaceView(Extent view, Extent area, int zoom) {
  // Zero or less takes the largest fit. For example, a 320x240 view in 1920x1080 gets zoom 4, size
  // 1280x960, x 320 and y 60.
  if (zoom <= 0) zoom = LargestZoom(view, area);
  const int width = view.width * zoom;
  const int height = view.height * zoom;
  return {zoom, (area.width - width) / 2, (area.height - height) / 2, width, height};
}

}  // namespace game
