/*
 * Builds and runs the modal Replace Tile dialog. It holds two tile boxes made by TileBox, each
 * starting at the previous choice, two radio buttons for the scope, and OK and Cancel. The dialog
 * lives on the stack and parents every widget, so all of them are destroyed when AskReplaceTile
 * returns. The result is read from the boxes' item data before that happens.
 */
#include "editor/app/replace_dialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QRadioButton>
#include <algorithm>

#include "editor/document/editing.h"
#include "editor/app/status_text.h"

namespace editor {

namespace {

// Gives tr() the ReplaceTileDialog context, so these strings are translated under that name.
struct Words {
  Q_DECLARE_TR_FUNCTIONS(ReplaceTileDialog)
};

// The named tiles, then Empty.
QComboBox* TileBox(QWidget* parent, const char* name, std::uint8_t chosen) {
  auto* box = new QComboBox(parent);
  box->setObjectName(QString::fromLatin1(name));
  for (int value = 0; value < kNamedTiles; ++value) box->addItem(TileName(value), value);
  box->addItem(TileName(kEmptyCell), int(kEmptyCell));
  // Each item's data is its tile value. A chosen value that is not in the box makes findData
  // return -1, which max turns into the first named tile.
  box->setCurrentIndex(std::max(0, box->findData(int(chosen))));
  return box;
}

}  // namespace

std::optional<ReplaceChoice> AskReplaceTile(QWidget* owner, bool hasSelection, const ReplaceChoice& last) {
  QDialog dialog(owner);
  dialog.setObjectName(QStringLiteral("replaceTileDialog"));
  dialog.setWindowTitle(Words::tr("Replace Tile"));
  auto* form = new QFormLayout(&dialog);
  QComboBox* fromBox = TileBox(&dialog, "fromTileBox", last.from);
  QComboBox* toBox = TileBox(&dialog, "toTileBox", last.to);
  form->addRow(Words::tr("Replace"), fromBox);
  form->addRow(Words::tr("with"), toBox);
  auto* inSelection = new QRadioButton(Words::tr("In the selection"), &dialog);
  inSelection->setObjectName(QStringLiteral("inSelectionButton"));
  auto* wholeLevel = new QRadioButton(Words::tr("In the whole level"), &dialog);
  wholeLevel->setObjectName(QStringLiteral("wholeLevelButton"));
  inSelection->setEnabled(hasSelection);
  (hasSelection ? inSelection : wholeLevel)->setChecked(true);
  form->addRow(inSelection);
  form->addRow(wholeLevel);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  form->addRow(buttons);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  // The item data holds the tile values put in by TileBox, and they are read back as bytes.
  return ReplaceChoice{std::uint8_t(fromBox->currentData().toInt()), std::uint8_t(toBox->currentData().toInt()),
                       wholeLevel->isChecked()};
}

}  // namespace editor
