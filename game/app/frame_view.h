// The window's client area: shows the view image the game composes, each game
// pixel an exact square of zoom x zoom device pixels, centred on black when
// there is more room (full screen). What the window adds on top ("Paused",
// the new game hint) is drawn here, never into the view image.
#pragma once

#include <QImage>
#include <QTimer>
#include <QWidget>

#include "game/app/controls.h"
#include "game/app/view_fit.h"
#include "game/app/view_labels.h"
#include "game/core/world.h"
#include "game/view/shown_rows.h"

class QPainter;

namespace game {

// Shows `view` at `zoom` centred in `area` device pixels of the painter, which
// paints in device pixels; black around it; then `label`, if any, centred at
// row `labelY` of the view. Scales with nearest pixels and copies nothing.
void ShowView(QPainter& p, Extent area, const QImage& view, int zoom, const QImage* label, int labelY);

class FrameView : public QWidget {
 public:
  // image: the view the game composes; g: what decides the hint.
  FrameView(QWidget* parent, const QImage& image, const World& g);

  // In a window: the widget is exactly the view at `zoom`.
  void SetZoom(int zoom);
  // Full screen: any size, the largest zoom that fits, and the mouse pointer
  // hidden after 2 s without movement.
  void SetFilling(bool filling);
  void SetPaused(bool paused);
  // The labels follow the keys bound, and the text size (percent).
  void SetControls(const Controls& controls);
  void SetTextSize(int textSize);
  // A short note near the top of the view; an empty text takes it away.
  void SetNote(const QString& text);
  // The level's time at the top right; an empty text takes it away.
  void SetTimer(const QString& text);
  // A finished level's time, under the note; an empty text takes it away.
  void SetFinishLine(const QString& text);
  // The line under the welcome text while the welcome level is played.
  void SetContinueHint(const QString& text);
  // The line under the victory text while the victory scene lasts.
  void SetVictoryLine(const QString& text);
  // The falling player of the death beat, its top left at `at` in view
  // pixels; a null picture: none.
  void SetFalling(const QImage& picture, QPointF at);
  // The best run's player, faint, as SetFalling places a picture.
  void SetGhost(const QImage& picture, QPointF at);
  // The keys the frame polled (replay key bits) in the view's corner; -1: none shown.
  void SetHeldKeys(int keys);
  // A new frame: only the rows of the view that changed are painted again.
  void ShowNewFrame();

  // What is shown over the view, as set; a null picture or empty text: none.
  const QImage& note() const { return note_.image; }
  const QString& noteText() const { return note_.text; }
  const QImage& victoryLine() const { return victoryLine_.image; }
  const QString& timerText() const { return timer_.text; }
  int heldKeys() const { return heldKeys_; }
  const QImage& continueHint() const { return continueHint_.image; }
  const QImage& finishLine() const { return finishLine_.image; }
  const QString& finishLineText() const { return finishLine_.text; }
  const QImage& falling() const { return falling_; }
  QPointF fallingAt() const { return fallingAt_; }
  const QImage& ghost() const { return ghost_; }
  QPointF ghostAt() const { return ghostAt_; }
  bool paused() const { return paused_; }

  // Where the labels shown now go, in view pixels; empty for those not shown.
  struct LabelPlaces {
    QRect timer;
    QRect note;
    QRect finish;
    QRect paused;  // "Paused", or the new game hint after Game Over
    QRect bottom;  // the continue hint or the victory line
  };
  LabelPlaces PlaceLabels() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  static constexpr double kGhostOpacity = 0.4;
  // A label's text and its picture at the text size; null: none.
  struct Label {
    QString text;
    QImage image;
  };
  const QImage& image_;
  const World& g_;
  Controls controls_;
  ViewLabels labels_;
  Label note_;
  Label victoryLine_;
  Label timer_;
  Label continueHint_;
  Label finishLine_;
  int textSize_ = kTextSizes[0];
  int heldKeys_ = -1;
  void ShowLabel(Label& label, const QString& text);
  // The label over the view's middle or bottom, when one shows: "Paused", the
  // new game hint, the continue hint, the victory line.
  const QImage* MiddleLabel() const;
  const QImage* BottomLabel() const;
  static void DrawPicture(QPainter& p, const ViewPlacement& at, const QImage& picture, QPointF where, double opacity);
  // Which rows of the view a paint into the window's backing store put on the screen.
  void NoteShown(const QPainter& p, const ViewPlacement& at);

  QImage falling_;
  QPointF fallingAt_;
  QImage ghost_;
  QPointF ghostAt_;
  int zoom_ = 1;
  bool filling_ = false;
  bool paused_ = false;
  ShownRows shown_;  // the view's rows on the screen; a new size or zoom repaints the widget whole
  QTimer pointerTimer_;  // a child named "pointerTimer": hides the pointer when it fires
};

}  // namespace game
