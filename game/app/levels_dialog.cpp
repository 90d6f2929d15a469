#include "game/app/levels_dialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace game {

std::vector<std::string> LevelLines(const SourceProgress* progress, int first, int last) {
  std::vector<std::string> lines;
  const int furthest = std::min(progress ? std::max(progress->furthest, first) : first, last);
  for (int level = first; level <= furthest; ++level) {
    std::string line = "Level " + std::to_string(level);
    const auto best = progress ? progress->best.find(level) : std::map<int, double>::const_iterator();
    if (progress && best != progress->best.end()) line += "    best " + SecondsText(best->second);
    lines.push_back(line);
  }
  return lines;
}

std::optional<int> AskLevel(QWidget* owner, const SourceProgress* progress, int first, int last) {
  QDialog dialog(owner);
  dialog.setObjectName(QStringLiteral("levelsDialog"));
  dialog.setWindowTitle(QStringLiteral("Levels"));
  auto* list = new QListWidget(&dialog);
  list->setObjectName(QStringLiteral("levelList"));
  for (const std::string& line : LevelLines(progress, first, last)) list->addItem(QString::fromStdString(line));
  list->setCurrentRow(list->count() - 1);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Play"));
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(new QLabel(QStringLiteral("The levels reached, with their best times:"), &dialog));
  layout->addWidget(list);
  layout->addWidget(buttons);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  QObject::connect(list, &QListWidget::itemActivated, &dialog, &QDialog::accept);
  if (dialog.exec() != QDialog::Accepted || list->currentRow() < 0) return std::nullopt;
  return first + list->currentRow();
}

}  // namespace game
