/*
 * Shows the level size dialog and reads its boxes. The boxes hold the highest column and row, one
 * less than the cells, so AskLevelSize subtracts one on the way in and adds one on the way out.
 * SizeInBoxes reads other boxes the same way. ShowCells keeps the cells line current as either box
 * changes. accept will not close on a size CheckLevelSize refuses and shows SizeRefusal's message
 * instead. An event filter selects a box's whole text each time it gains focus.
 */
#include "editor/app/size_dialog.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include "editor/document/level_size.h"
#include "level/level_string.h"
#include "editor/app/window_layout.h"

namespace editor {

namespace {

QLineEdit* Box(QWidget* parent, const char* name, const QString& text, QRect geometry) {
  auto* box = new QLineEdit(text, parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setGeometry(geometry);
  return box;
}

QPushButton* Button(QWidget* parent, const char* name, const QString& caption, QRect geometry) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setGeometry(geometry);
  // A button that took focus would otherwise become the Enter target; this way Enter stays with
  // OK, which is set as default, and so with accept.
  button->setAutoDefault(false);
  return button;
}

struct Refusal {
  QString title;
  QString text;
};

// For kTooManyCells the message shows cells, not entries: entries 499 and 299 read as 500 x 300 =
// 150000 tiles. The 1LL keeps that product from overflowing int.
Refusal SizeRefusal(SizeProblem problem, int width, int height) {
  switch (problem) {
    case SizeProblem::kTooSmall:
      return {LevelSizeDialog::tr("Level is too small."),
              LevelSizeDialog::tr("The width and height of the level must both be at least %1").arg(kMinSizeEntry)};
    case SizeProblem::kTooWide:
      return {LevelSizeDialog::tr("Level is too big."),
              LevelSizeDialog::tr("The width and height of the level can be at most %1, or the level cannot be saved")
                  .arg(kMaxSizeEntry)};
    case SizeProblem::kTooManyCells:
      return {LevelSizeDialog::tr("Level is too big."),
              LevelSizeDialog::tr("A level of %1 x %2 = %3 tiles cannot be saved; a level holds at most %4 tiles")
                  .arg(width + 1)
                  .arg(height + 1)
                  .arg((width + 1LL) * (height + 1LL))
                  .arg(level::kMaxCells)};
    // kNone gives an empty title and text; accept only asks for a refusal when there is a problem.
    case SizeProblem::kNone: break;
  }
  return {};
}

}  // namespace

LevelSizeDialog::LevelSizeDialog(QWidget* owner, const QString& width, const QString& height)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                         Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName(QStringLiteral("levelSizeDialog"));
  setWindowTitle(tr("Level Size"));
  setFixedSize(245, 124);
  UseCaptionFont(this);
  CaptionLabel(this, tr("How big (in tiles) should the level be?"), {8, 8, 209, 17});
  CaptionLabel(this, tr("Width"), {8, 32, 41, 17});
  widthBox = Box(this, "widthBox", width, {72, 32, 57, 19});
  CaptionLabel(this, tr("Height"), {8, 56, 49, 17});
  heightBox = Box(this, "heightBox", height, {72, 56, 57, 19});
  cellsText = CaptionLabel(this, QString(), {136, 32, 101, 43});
  cellsText->setObjectName(QStringLiteral("cellsText"));
  // The boxes got their text before these connections, so no textChanged reaches ShowCells for it;
  // the call below fills the line for the starting numbers.
  for (QLineEdit* box : {widthBox, heightBox}) connect(box, &QLineEdit::textChanged, this, &LevelSizeDialog::ShowCells);
  ShowCells();
  QPushButton* okButton = Button(this, "okButton", tr("OK"), {48, 88, 89, 25});
  QPushButton* cancelButton = Button(this, "cancelButton", tr("Cancel"), {144, 88, 89, 25});
  okButton->setDefault(true);
  connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
  // Typing replaces the number shown rather than adding to it.
  for (QLineEdit* box : {widthBox, heightBox}) box->installEventFilter(this);
  widthBox->setAccessibleName(tr("Width"));
  heightBox->setAccessibleName(tr("Height"));
  for (QLineEdit* box : {widthBox, heightBox})
    box->setAccessibleDescription(tr("How big (in tiles) should the level be?"));
  // Focus and a full selection at the start mean the first keys typed replace the width shown.
  widthBox->setFocus();
  widthBox->selectAll();
}

int LevelSizeDialog::WidthEntry() const { return ReadSizeEntry(widthBox->text().toStdString()); }

int LevelSizeDialog::HeightEntry() const { return ReadSizeEntry(heightBox->text().toStdString()); }

// The numbers are the highest column and row; a size refused says nothing.
void LevelSizeDialog::ShowCells() {
  const int width = WidthEntry();
  const int height = HeightEntry();
  cellsText->setText(CheckLevelSize(width, height) != SizeProblem::kNone
                         ? QString()
                         : tr("gives %1 \u00D7 %2 cells").arg(width + 1).arg(height + 1));
}

void LevelSizeDialog::accept() {
  // Enter and OK both come here, so a refused size keeps the dialog open whichever way it was
  // confirmed.
  if (const SizeProblem problem = CheckLevelSize(WidthEntry(), HeightEntry()); problem != SizeProblem::kNone) {
    const Refusal refusal = SizeRefusal(problem, WidthEntry(), HeightEntry());
    QMessageBox::warning(this, refusal.title, refusal.text);
    return;
  }
  QDialog::accept();
}

bool LevelSizeDialog::eventFilter(QObject* watched, QEvent* event) {
  // Queued so selectAll runs only after the focus change and the click that caused it are handled.
  if (event->type() == QEvent::FocusIn)
    if (auto* box = qobject_cast<QLineEdit*>(watched))  // after the click has placed the cursor
      QMetaObject::invokeMethod(box, &QLineEdit::selectAll, Qt::QueuedConnection);
  // The event is passed on, so the box still gets its focus.
  return QDialog::eventFilter(watched, event);
}

std::optional<LevelSize> AskLevelSize(QWidget* owner, LevelSize shown) {
  // Example: kNewLevelSize, 51 x 21, shows 50 and 20, and accepting those returns 51 x 21 again.
  LevelSizeDialog dialog(owner, QString::number(shown.width - 1), QString::number(shown.height - 1));
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return LevelSize{dialog.WidthEntry() + 1, dialog.HeightEntry() + 1};
}

std::optional<LevelSize> SizeInBoxes(const QLineEdit* widthBox, const QLineEdit* heightBox) {
  const int width = ReadSizeEntry(widthBox->text().toStdString());
  const int height = ReadSizeEntry(heightBox->text().toStdString());
  // Any size CheckLevelSize refuses gives nothing, so a caller never gets a size the dialog would
  // refuse.
  if (CheckLevelSize(width, height) != SizeProblem::kNone) return std::nullopt;
  return LevelSize{width + 1, height + 1};
}

}  // namespace editor
