// View > Splits: a small panel beside the view listing each level of the
// levels played, with the run's time at its end, the personal best's, the
// difference (green ahead, red behind; gold for a best segment) and the sum
// of best segments.
#pragma once

#include <QDockWidget>
#include <cstdint>

#include "game/core/splits.h"

class QLabel;
class QTableWidget;

namespace game {

// "1:05.250": minutes, seconds and milliseconds of a run's time.
QString RunClockText(std::int64_t ms);
// "+1.250" or "−0.500": a difference to the personal best.
QString DeltaText(std::int64_t ms);

class SplitsPanel : public QDockWidget {
 public:
  explicit SplitsPanel(QWidget* parent);
  // The rows of levels first to last.
  void Show(const Splits& splits, const CurrentRun& run, int first, int last);

  const QTableWidget& table() const { return *table_; }
  const QLabel& sumOfBest() const { return *sumOfBest_; }

 private:
  QTableWidget* table_;
  QLabel* sumOfBest_;
};

}  // namespace game
