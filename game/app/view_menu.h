// The view menu: zoom in and out, the whole zooms the screen has room for,
// and full screen.
#pragma once

#include <array>
#include <vector>

#include "game/app/view_labels.h"

class QAction;
class QActionGroup;
class QMainWindow;
class QMenu;

namespace game {

struct ViewMenu {
  QMenu* menu = nullptr;
  QAction* zoomIn = nullptr;
  QAction* zoomOut = nullptr;
  std::vector<QAction*> zooms;  // checkable, zooms[i] shows zoom i + 1
  QAction* showTimer = nullptr;   // checkable
  QAction* smoothMotion = nullptr;  // checkable
  std::array<QAction*, kTextSizes.size()> textSizes{};  // checkable, one for each of kTextSizes
  QAction* fullScreen = nullptr;  // checkable
};

// "&View" with "Zoom &In" (Ctrl++, Ctrl+=), "Zoom &Out" (Ctrl+-), "&1x" up to
// `mostZoom`, "Show &Timer" (T), "&Smooth Motion", "Te&xt Size" (100 %,
// 150 %, 200 %) and "&Full Screen" (F11, Alt+Enter).
ViewMenu BuildViewMenu(QMainWindow* window, int mostZoom);

}  // namespace game
