// Draw: repaints the editor's view from the document and the scroll position.
#pragma once

#include <QImage>
#include <QString>
#include <array>

#include "assets/pictures.h"
#include "editor/document/document.h"

namespace editor {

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

void Draw(QImage& view, const Document& doc, const ViewPictures& pics, float scrollX, float scrollY);

// The scroll position as lblCamera shows it: "12, 0".
QString CameraText(float scrollX, float scrollY);

}  // namespace editor
