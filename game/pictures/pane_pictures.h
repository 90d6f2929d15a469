// The texts the view shows (the message pane's welcome, Game Over and
// victory, and "Infinite" in place of the lives), drawn into pictures with
// the bundled font. The build prepares the English ones once; a window that
// speaks another language draws its own at start-up with the same code and
// hands them to DrawFrame.
#pragma once

#include <QImage>
#include <QString>
#include <array>
#include <vector>

#include "game/view/frame.h"
#include "game/view/prepared.h"

namespace game {

// The words of the view's texts; a line break in a pane's text starts a new line.
struct PaneWords {
  QString welcome;
  QString gameOver;
  QString victory;  // its first line is the heading
  QString infinite;
  bool operator==(const PaneWords&) const = default;
};

// In English, as the build prepares them.
PaneWords EnglishPaneWords();
// In the language spoken (context "Pane").
PaneWords TranslatedPaneWords();

// The pane's four pictures, indexed by Pane, each kPaneWidth x kPaneHeight
// with the colour key where nothing is drawn; and "Infinite" on a view-sized
// picture, where the lives row would be.
std::array<QImage, 4> DrawPanes(const PaneWords& words);
QImage DrawInfinite(const QString& text);

// The smallest rectangle holding every pixel that is not the colour key;
// empty when there is none.
QRect Drawn(const QImage& image);

// The view's texts drawn from words, cut to what they draw, for DrawFrame.
// Owns the pixels its pictures point to: keep it while they are drawn.
class DrawnTexts {
 public:
  explicit DrawnTexts(const PaneWords& words);
  DrawnTexts(const DrawnTexts&) = delete;
  DrawnTexts& operator=(const DrawnTexts&) = delete;

  const ViewTexts& texts() const { return texts_; }

 private:
  prepared::Placed Keep(const QImage& image);

  std::vector<std::vector<Pixel>> pixels_;
  ViewTexts texts_;
};

}  // namespace game
