/*
 * Keeps a copy of each row last put on the screen, with a flag per row saying whether that copy
 * can be trusted. Changed compares a new frame against it and Shown refreshes it, so a row should
 * be marked shown only once it is really drawn in full.
 */
#include "game/view/shown_rows.h"

#include <algorithm>

namespace game {

namespace {

// Row `row` is the kViewWidth pixels starting at row * kViewWidth, so `view` must hold at least
// row + 1 whole rows.
std::span<const Pixel> Row(std::span<const Pixel> view, int row) {
  return view.subspan(static_cast<std::size_t>(row) * kViewWidth, kViewWidth);
}

}  // namespace

ShownRows::ShownRows() : rows_(std::make_unique<Frame>()) {}

bool ShownRows::Changed(std::span<const Pixel> view, int row) const {
  const std::span<const Pixel> now = Row(view, row);
  // An unknown row counts as changed without reading the stored copy, which holds nothing useful
  // there.
  return !known_[static_cast<std::size_t>(row)] || !std::equal(now.begin(), now.end(), Row(rows_->pixels, row).begin());
}

void ShownRows::Shown(std::span<const Pixel> view, int row) {
  const std::span<const Pixel> now = Row(view, row);
  std::copy(now.begin(), now.end(), rows_->pixels.begin() + static_cast<std::ptrdiff_t>(row) * kViewWidth);
  known_[static_cast<std::size_t>(row)] = true;
}

}  // namespace game
