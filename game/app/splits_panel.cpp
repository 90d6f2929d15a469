/*
 * Draws the splits as a three-column table (run time, best time, difference) with a sum-of-best
 * line below. Each Show rebuilds every row from what SplitRows computes. RunClockText and
 * DeltaText share SecondsPart, so both show milliseconds as three digits after the locale's
 * decimal point.
 */
#include "game/app/splits_panel.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cstdlib>

namespace game {

namespace {

struct Words {
  Q_DECLARE_TR_FUNCTIONS(SplitsPanel)
};

const QColor kAhead(0, 150, 60);
const QColor kBehind(200, 30, 30);
const QColor kGold(190, 140, 0);

// Whole seconds are padded to `width` digits, then the locale's decimal point and three-digit
// milliseconds follow: 5250 at width 2 gives 05.250 where the point is '.'.
QString SecondsPart(std::int64_t ms, int width) {
  return QStringLiteral("%1%2%3")
      .arg(ms / 1000, width, 10, QLatin1Char('0'))
      .arg(QLocale().decimalPoint())
      .arg(ms % 1000, 3, 10, QLatin1Char('0'));
}

QTableWidgetItem* Cell(const QString& text, const QColor& colour = QColor()) {
  auto* item = new QTableWidgetItem(text);
  item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  if (colour.isValid()) item->setForeground(colour);
  return item;
}

}  // namespace

QString RunClockText(std::int64_t ms) {
  // Minutes are neither padded nor wrapped into hours: 65250 ms gives 1:05.250, and 3725000 ms
  // gives 62:05.000.
  return QStringLiteral("%1:%2").arg(ms / 60000).arg(SecondsPart(ms % 60000, 2));
}

QString DeltaText(std::int64_t ms) {
  // The sign is chosen first and only the magnitude is formatted, so / and % never put a minus
  // into each part. For example, -500 gives U+2212 then 0.500, and 0 gives +0.000.
  return (ms < 0 ? QStringLiteral("\u2212") : QStringLiteral("+")) + SecondsPart(std::llabs(ms), 1);
}

SplitsPanel::SplitsPanel(QWidget* parent)
    : QDockWidget(Words::tr("Splits"), parent), table_(new QTableWidget(0, 3)), sumOfBest_(new QLabel) {
  setObjectName(QStringLiteral("splitsPanel"));
  // Closable only: the panel can be neither floated nor moved.
  setFeatures(QDockWidget::DockWidgetClosable);
  table_->setHorizontalHeaderLabels({Words::tr("Run"), Words::tr("Best"), QStringLiteral("+/\u2212")});
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionMode(QAbstractItemView::NoSelection);
  table_->setFocusPolicy(Qt::NoFocus);
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  auto* body = new QWidget;
  auto* layout = new QVBoxLayout(body);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(table_);
  layout->addWidget(sumOfBest_);
  setWidget(body);
}

void SplitsPanel::Show(const Splits& splits, const CurrentRun& run, int first, int last) {
  const std::vector<SplitRow> rows = SplitRows(splits, run, first, last);
  table_->setRowCount(static_cast<int>(rows.size()));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const SplitRow& r = rows[i];
    const int row = static_cast<int>(i);
    table_->setVerticalHeaderItem(row, new QTableWidgetItem(Words::tr("Level %1").arg(r.level)));
    table_->setItem(row, 0, Cell(r.current ? RunClockText(*r.current) : QStringLiteral("-")));
    table_->setItem(row, 1, Cell(r.best ? RunClockText(*r.best) : QStringLiteral("-")));
    // Gold overrides ahead or behind. A delta of exactly zero is not below 0, so it shows red.
    const QColor colour = r.gold ? kGold : r.delta && *r.delta < 0 ? kAhead : kBehind;
    table_->setItem(row, 2, Cell(r.delta ? DeltaText(*r.delta) : QStringLiteral("-"), colour));
  }
  const std::int64_t sum = SumOfBestMs(splits);
  // A sum of zero is treated as no known segments and shows "-".
  sumOfBest_->setText(Words::tr("Sum of best: %1").arg(sum > 0 ? RunClockText(sum) : QStringLiteral("-")));
}

}  // namespace game
