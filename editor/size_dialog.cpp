/*
 * Builds the Level Size dialog, which asks for a new level's width and height in two text boxes
 * that start at 50 and 20. NewLevel shows it modally and reads both values through ReadSizeEntry.
 * It lets CheckLevelSize refuse with a titled warning, and only then replaces the document with an
 * empty level. Cancel, the close button and a refusal all leave the document as it was and return
 * false.
 */
#include "editor/size_dialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include "editor/document/document.h"
#include "editor/document/level_size.h"
#include "editor/window_layout.h"

namespace editor {

namespace {

QLineEdit* Box(QWidget* parent, const char* name, const char* text, QRect geometry) {
  auto* box = new QLineEdit(QString::fromLatin1(text), parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setGeometry(geometry);
  return box;
}

QPushButton* Button(QWidget* parent, const char* name, const char* caption, QRect geometry) {
  auto* button = new QPushButton(QString::fromLatin1(caption), parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setGeometry(geometry);
  // Auto-default is off so that only OK, set as the default below, answers Enter pressed in a text
  // box.
  button->setAutoDefault(false);
  return button;
}

}  // namespace

LevelSizeDialog::LevelSizeDialog(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                         Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName(QStringLiteral("dlgLevelSize"));
  setWindowTitle(QStringLiteral("Level Size"));
  setFixedSize(245, 124);
  UseCaptionFont(this);
  CaptionLabel(this, "How big (in tiles) should the level be?", {8, 8, 209, 17});
  CaptionLabel(this, "Width", {8, 32, 41, 17});
  txtWidth = Box(this, "txtWidth", "50", {72, 32, 57, 19});
  CaptionLabel(this, "Height", {8, 56, 49, 17});
  txtHeight = Box(this, "txtHeight", "20", {72, 56, 57, 19});
  QPushButton* cmdOK = Button(this, "cmdOK", "OK", {48, 88, 89, 25});
  QPushButton* cmdCancel = Button(this, "cmdCancel", "Cancel", {144, 88, 89, 25});
  cmdOK->setDefault(true);
  connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// The raw text is passed on; judging it is left to ReadSizeEntry here and to CheckLevelSize in
// NewLevel.
int LevelSizeDialog::LevelWidth() const { return ReadSizeEntry(txtWidth->text().toStdString()); }

int LevelSizeDialog::LevelHeight() const { return ReadSizeEntry(txtHeight->text().toStdString()); }

void LevelSizeDialog::keyPressEvent(QKeyEvent* event) {
  // Swallowing Escape keeps QDialog from treating it as reject, so only Cancel or the close button
  // dismiss the dialog.
  if (event->key() == Qt::Key_Escape) return;  // no button answers Escape
  QDialog::keyPressEvent(event);
}

bool NewLevel(QWidget* owner, Document& doc) {
  LevelSizeDialog dialog(owner);
  if (dialog.exec() != QDialog::Accepted) return false;
  const int width = dialog.LevelWidth();
  const int height = dialog.LevelHeight();
  // The check runs after the dialog has closed, so a refused size ends the New command instead of
  // reopening the dialog.
  if (auto refusal = CheckLevelSize(width, height)) {
    QMessageBox::warning(owner, QString::fromStdString(refusal->title), QString::fromStdString(refusal->text));
    return false;
  }
  // Reached only with a size that CheckLevelSize accepted.
  MakeEmptyLevel(doc, width, height);
  return true;
}

}  // namespace editor
