/*
 * Builds the status bar's contents: one widget stretched across the bar, holding the verdict line
 * above a row with the status line and the zoom label. The two WrappingLines take their height
 * from the width they are given and ask for a new layout whenever a resize changes that width.
 */
#include "editor/app/status_panel.h"

#include <QBoxLayout>
#include <QMainWindow>
#include <QResizeEvent>
#include <QStatusBar>

namespace editor {

WrappingLine::WrappingLine(QWidget* parent) : QLabel(parent) {
  setWordWrap(true);
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);  // the width is the window's, never the text's
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

// Until it is laid out the line is about as wide as the window.
int WrappingLine::Height() const { return heightForWidth(isVisible() ? width() : window()->width()); }

// The width is QLabel's own preferred one; the height is the wrapped height at the current width.
QSize WrappingLine::sizeHint() const { return {QLabel::sizeHint().width(), Height()}; }

// A zero minimum width lets the bar narrow as far as the window does; the text wraps rather than
// holding it open.
QSize WrappingLine::minimumSizeHint() const { return {0, Height()}; }

void WrappingLine::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  if (event->oldSize().width() != event->size().width()) updateGeometry();  // another width, another height
}

StatusPanel BuildStatusPanel(QMainWindow* window) {
  auto* panel = new QWidget(window);
  auto* lines = new QVBoxLayout(panel);
  lines->setContentsMargins(0, 0, 0, 0);
  lines->setSpacing(0);
  StatusPanel made{new WrappingLine(panel), new WrappingLine(panel), new QLabel(panel)};
  made.verdict->setObjectName(QStringLiteral("checkText"));
  made.status->setObjectName(QStringLiteral("statusText"));
  made.zoom->setObjectName(QStringLiteral("zoomText"));
  lines->addWidget(made.verdict);
  auto* bottom = new QHBoxLayout;
  // Stretch 1 gives the status line all the spare width, and the zoom keeps its own width at the
  // right.
  bottom->addWidget(made.status, 1);
  bottom->addWidget(made.zoom, 0, Qt::AlignRight | Qt::AlignTop);
  lines->addLayout(bottom);
  window->statusBar()->addWidget(panel, 1);
  return made;
}

}  // namespace editor
