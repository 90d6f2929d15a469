// Draw: repaints the editor's view from the document, the scroll position and
// the zoom.
#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "assets/pictures.h"
#include "editor/document/document.h"
#include "editor/document/selection.h"
#include "editor/document/view_geometry.h"

namespace editor {

// The editor's own art: the shared pictures with the colour key transparent,
// and a badge on the smart gremlin so the two gremlins differ (the game's
// pictures stay as they are).
pictures::EditorPictures EditorArt();

// The pictures the view draws, with the colour key already transparent.
// Sprite types without a palette picture (2, 6 to 9) get a placeholder: a
// white box in a black frame showing the type digit.
struct ViewPictures {
  std::array<QImage, 6> tiles;
  std::array<QImage, 10> sprites;  // by type id
};
ViewPictures MakeViewPictures(const pictures::EditorPictures& keyed);

// The view's drawable area: 42 x 30 whole cells and a part of one more.
inline constexpr int kViewWidth = 848;
inline constexpr int kViewHeight = 600;

// A pasted piece under the pointer, its top-left corner on a cell; the
// level is not changed until it is placed.
struct FloatingPiece {
  Piece piece;
  Cell at;
};

// The marching outline's dashes: this many pixels dark, as many light; the
// phase runs through twice that.
inline constexpr int kMarchDash = 4;

// How the level is shown: whole-cell scroll, zoom, the grid, the rectangle
// a Shift+drag would fill (in cells), the selection and a floating piece,
// both outlined with dashes that march by phase.
struct ViewState {
  float scrollX = 0;
  float scrollY = 0;
  int zoom = kNormalZoom;
  bool grid = false;
  bool passable = false;  // tints the tiles the player passes through
  std::optional<QRect> rectangle;
  Area selection;  // empty: none
  std::optional<FloatingPiece> floating;
  std::optional<Cell> cursor;  // the keyboard's cell, framed
  int marchPhase = 0;
};

// The opaque pixels of one row of a sprite picture, left to right.
struct OpaqueRun {
  int row;
  int start;
  int length;
};

// Every cell of one tile value drawn as it shows (the tick, the tile over
// it, the grid line) and the sprites with their opaque runs, at one cell
// size: made once per zoom so a redraw only copies pixels.
struct DrawCache {
  int cellPixels = 0;
  bool grid = false;
  bool passable = false;
  std::array<std::uint8_t, 8> tilePictures{};
  std::array<QImage, 9> cells;  // by tile value 0 to 7; 8 is an empty cell
  std::array<QImage, 10> sprites;
  std::array<std::vector<OpaqueRun>, 10> spriteRuns;
  std::vector<std::uint16_t> pileCounts;  // sprites per cell in view, kept between redraws
};

// A cell holding more than one sprite shows how many in a badge ("×4") at
// its bottom right corner, from this zoom up; smaller cells have no room.
inline constexpr int kBadgeZoom = 100;

// Whether the player passes through a tile of this value, by the game's own
// tile rules.
bool Passable(int tileValue);

// The tint Show Passable lays over those tiles.
inline constexpr QRgb kPassableTint = qRgb(0, 255, 160);

void Draw(QImage& view, const Document& doc, const ViewPictures& pics, DrawCache& cache, const ViewState& state);

// The scroll position as cameraText shows it: "12, 0".
QString CameraText(float scrollX, float scrollY);

}  // namespace editor
