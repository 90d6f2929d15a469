/*
 * Shows a modal list of the levels from first to last, built by LevelLines from the progress and,
 * when given, the assisted progress. Row r stands for level first + r. Play, Enter or a
 * double-click accept the current row. Cancel, or a list with no current row, gives no level.
 */
#include "game/app/levels_dialog.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "game/app/progress_text.h"

namespace game {

namespace {

struct Words {
  Q_DECLARE_TR_FUNCTIONS(LevelsDialog)
};

}  // namespace

std::optional<int> AskLevel(QWidget* owner, const SourceProgress* progress, int first, int last,
                            const SourceProgress* assisted) {
  QDialog dialog(owner);
  dialog.setObjectName(QStringLiteral("levelsDialog"));
  dialog.setWindowTitle(Words::tr("Levels"));
  auto* list = new QListWidget(&dialog);
  list->setObjectName(QStringLiteral("levelList"));
  list->setAccessibleName(Words::tr("Levels"));
  list->setAccessibleDescription(Words::tr("The arrow keys choose a level, Enter plays it."));
  list->addItems(LevelLines(progress, first, last, assisted));
  // The last row is chosen to begin with.
  list->setCurrentRow(list->count() - 1);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  buttons->button(QDialogButtonBox::Ok)->setText(Words::tr("Play"));
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(new QLabel(Words::tr("The levels reached, with their best times:"), &dialog));
  layout->addWidget(list);
  layout->addWidget(buttons);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  // Activating an item (Enter or a double-click) plays it, as Play does.
  QObject::connect(list, &QListWidget::itemActivated, &dialog, &QDialog::accept);
  // An empty list has currentRow() -1, which is treated like a cancel.
  if (dialog.exec() != QDialog::Accepted || list->currentRow() < 0) return std::nullopt;
  // For example, first 1 with the third row chosen gives level 3.
  return first + list->currentRow();
}

}  // namespace game
