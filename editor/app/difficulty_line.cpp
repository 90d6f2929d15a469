/*
 * Plots the badges of a level set as two lines over one x axis, one point per level in the order
 * given: length in blue, tightest jump in red. Show replaces the badges and schedules a repaint.
 * paintEvent scales both series over the finishable levels only and hands each one to DrawSeries,
 * which skips levels that have no value and breaks the line at them.
 */
#include "editor/app/difficulty_line.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <optional>

namespace editor {

namespace {

constexpr int kHeight = 90;
constexpr int kMargin = 6;
constexpr int kLegend = 14;  // the legend's line above the plot
const QColor kJumpColour(200, 40, 40);
const QColor kLengthColour(60, 110, 200);

// X spreads count points evenly from the left edge to the right edge, so 5 points on an area 200
// pixels wide land 50 apart; a single point sits at the centre.
struct Plot {
  QRectF area;
  int count;
  double X(std::size_t i) const {
    return count <= 1 ? area.center().x() : area.left() + area.width() * double(i) / double(count - 1);
  }
  // 0 at the bottom, 1 at the top.
  double Y(double share) const { return area.bottom() - area.height() * std::clamp(share, 0.0, 1.0); }
};

// The badges' values, as shares of the plot's height; nothing where a level has none.
template <typename Value>
void DrawSeries(QPainter& p, const Plot& plot, const std::vector<Badge>& badges, const QColor& colour, Value value) {
  p.setPen(QPen(colour, 2));
  QPainterPath path;
  // drawing turns false at a gap, so the next point opens a new subpath with moveTo instead of
  // joining across the missing level.
  bool drawing = false;
  for (std::size_t i = 0; i < badges.size(); ++i) {
    const std::optional<double> share = value(badges[i]);
    if (!share) {
      drawing = false;
      continue;
    }
    const QPointF at(plot.X(i), plot.Y(*share));
    if (drawing) path.lineTo(at);
    else path.moveTo(at);
    drawing = true;
    // Each point also gets a dot, so a lone level between two gaps still shows.
    p.drawEllipse(at, 2, 2);
  }
  p.drawPath(path);
}

}  // namespace

DifficultyLine::DifficultyLine(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("difficultyLine"));
  setMinimumHeight(kHeight);
}

QSize DifficultyLine::sizeHint() const { return {240, kHeight}; }

void DifficultyLine::Show(std::vector<Badge> badges) {
  shown = std::move(badges);
  update();
}

void DifficultyLine::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(rect(), palette().base());
  p.setPen(kJumpColour);
  const QRect legend(kMargin, 0, width() - 2 * kMargin, kLegend);
  p.drawText(legend, Qt::AlignLeft | Qt::AlignVCenter, tr("tightest jump (higher: narrower)"));
  p.setPen(kLengthColour);
  p.drawText(legend, Qt::AlignRight | Qt::AlignVCenter, tr("length"));
  const Plot plot{QRectF(kMargin, kLegend + kMargin, width() - 2 * kMargin, height() - kLegend - 2 * kMargin),
                  static_cast<int>(shown.size())};
  p.setPen(palette().mid().color());
  p.drawRect(plot.area);
  // Levels with traps count as finishable here, so they take part in both series.
  const auto finishable = [](const Badge& b) { return b.verdict == Verdict::kFinishable || b.verdict == Verdict::kTraps; };
  double longest = 0;
  int narrowest = 0;
  for (const Badge& b : shown)
    if (finishable(b)) {
      // The longest finishable level sets the top of the length series: a level of 30 s sits
      // halfway when the longest is 60 s.
      longest = std::max(longest, b.seconds);
      // narrowest stays 0 until a jump is seen; levels whose tightest jump is 0, meaning no jump,
      // are left out.
      if (b.tightestJump > 0) narrowest = narrowest == 0 ? b.tightestJump : std::min(narrowest, b.tightestJump);
    }
  DrawSeries(p, plot, shown, kLengthColour, [&](const Badge& b) -> std::optional<double> {
    // When no finishable level has a positive length, the whole length series is left empty.
    if (!finishable(b) || longest <= 0) return std::nullopt;
    return b.seconds / longest;
  });
  // The narrower the tightest jump, the harder the level: the set's
  // narrowest at the top, one twice as wide halfway down, and so on.
  DrawSeries(p, plot, shown, kJumpColour, [&](const Badge& b) -> std::optional<double> {
    if (!finishable(b) || b.tightestJump == 0) return std::nullopt;
    return double(narrowest) / b.tightestJump;
  });
}

}  // namespace editor
