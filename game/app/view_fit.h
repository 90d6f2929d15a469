// How large the game's view is shown and where: each game pixel becomes an
// exact square of zoom x zoom device pixels, so only whole zooms are offered.
// Plain arithmetic, no windows.
#pragma once

namespace game {

struct Extent {
  int width = 0;
  int height = 0;
  bool operator==(const Extent&) const = default;
};

// The zoomed view inside the space it is shown in, in device pixels.
struct ViewPlacement {
  int zoom = 1;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const ViewPlacement&) const = default;
};

// The largest whole zoom, at least 1, at which `view` fits in `area`.
int LargestZoom(Extent view, Extent area);

// The logical size of the view shown at `zoom` on a screen with `dpr` device
// pixels per logical pixel, rounded up to whole logical pixels.
Extent ZoomedSize(Extent view, int zoom, double dpr);

// The largest whole zoom, at least 1, at which the window (the view plus
// `chrome` logical pixels of menu bar and frame) fits in `share` of the
// screen's `available` logical area.
int WindowZoom(Extent view, Extent chrome, Extent available, double dpr, double share);

// The zoom at first start: the window fits in 80% of the available area.
int DefaultZoom(Extent view, Extent chrome, Extent available, double dpr);
// The largest zoom offered: the window fits the available area.
int MostZoom(Extent view, Extent chrome, Extent available, double dpr);

// The view at `zoom` centred in `area` (device pixels); zoom 0 takes the
// largest that fits, as full screen does.
ViewPlacement PlaceView(Extent view, Extent area, int zoom);

}  // namespace game
