/*
 * Shows the piece library of a PieceFolder as a list of pictures and names, rebuilt from the
 * folder on every change. The folder and its watcher are started only on the first showing. Each
 * edit (add, rename, delete, reorder) goes to the folder and comes back through Report, which
 * reloads, so the list shows what the disk holds rather than what was asked. Items carry the
 * piece's name and level string in their data; the list drags the level string, and a double-click
 * emits it for floating.
 */
#include "editor/app/pieces_panel.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QListWidget>
#include <QMainWindow>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "editor/app/view.h"

namespace editor {

namespace {

constexpr int kPictureSide = 64;  // pixels of a piece's picture, at most
constexpr int kPictureCell = 12;  // pixels of a cell in it, at most
// Item data roles: the name identifies the piece to the folder, and the level string is what is
// dragged and floated.
constexpr int kNameRole = Qt::UserRole;
constexpr int kTextRole = Qt::UserRole + 1;

// A list whose pieces are dragged as their level strings.
class PieceList : public QListWidget {
 public:
  using QListWidget::QListWidget;

 protected:
  // Qt takes ownership of the returned data for the drag. With several items, only the first one's
  // level string goes, set both under the piece type and as plain text.
  QMimeData* mimeData(const QList<QListWidgetItem*>& items) const override {
    if (items.isEmpty()) return nullptr;
    auto* dragged = new QMimeData;
    const QByteArray text = items.first()->data(kTextRole).toString().toLatin1();
    dragged->setData(QString::fromLatin1(kPieceMime), text);
    dragged->setText(QString::fromLatin1(text));
    return dragged;
  }
};

QPushButton* Button(QWidget* parent, const char* name, const QString& caption) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QString::fromLatin1(name));
  return button;
}

}  // namespace

QImage PiecePicture(const Piece& piece, const ViewPictures& pics) {
  // Example: a 10 × 4 piece gets 64 / 10 = 6 pixels a cell, so a 60 × 24 picture; a 2 × 2 piece
  // would get 32 but is held to 12, so 24 × 24; a piece over 64 cells wide falls to 1 pixel and
  // exceeds 64. The 1 in the max keeps an empty piece from dividing by zero.
  const int cell = std::clamp(kPictureSide / std::max({piece.width, piece.height, 1}), 1, kPictureCell);
  // At least 1 × 1, so an empty piece still makes a usable image.
  QImage picture(std::max(piece.width * cell, 1), std::max(piece.height * cell, 1), QImage::Format_RGB32);
  picture.fill(pictures::kSkyColour);
  QPainter p(&picture);
  for (int row = 0; row < piece.height; ++row)
    for (int col = 0; col < piece.width; ++col)
      if (const std::uint8_t v = piece.Cell(col, row); v < pics.tiles.size() && v != 0)
        p.drawImage(QRect(col * cell, row * cell, cell, cell), pics.tiles[v]);
  // Each sprite fills the one cell at its position; a definition beyond the sprite pictures is
  // skipped.
  for (const PieceSprite& s : piece.sprites)
    if (s.def < pics.sprites.size()) p.drawImage(QRect(s.col * cell, s.row * cell, cell, cell), pics.sprites[s.def]);
  return picture;
}

// pictures is kept by reference, so the ViewPictures given must outlive the panel. Nothing touches
// the folder here; that waits for showEvent.
PiecesPanel::PiecesPanel(QMainWindow* window, const QString& folder, const ViewPictures& pics)
    : QDockWidget(tr("Pieces"), window), library(folder), pictures(pics) {
  setObjectName(QStringLiteral("piecesPanel"));
  auto* inside = new QWidget(this);
  auto* column = new QVBoxLayout(inside);
  list = new PieceList(inside);
  list->setObjectName(QStringLiteral("piecesList"));
  list->setIconSize(QSize(kPictureSide, kPictureSide));
  list->setDragEnabled(true);
  list->setDragDropMode(QAbstractItemView::DragOnly);
  column->addWidget(list);
  auto* buttons = new QHBoxLayout;
  QPushButton* rename = Button(inside, "renamePieceButton", tr("Rename\u2026"));
  QPushButton* remove = Button(inside, "deletePieceButton", tr("Delete"));
  QPushButton* up = Button(inside, "pieceUpButton", tr("Up"));
  QPushButton* down = Button(inside, "pieceDownButton", tr("Down"));
  for (QPushButton* b : {rename, remove, up, down}) buttons->addWidget(b);
  column->addLayout(buttons);
  setWidget(inside);
  connect(rename, &QPushButton::clicked, this, &PiecesPanel::RenameChosen);
  connect(remove, &QPushButton::clicked, this, &PiecesPanel::DeleteChosen);
  connect(up, &QPushButton::clicked, this, [this] { MoveChosen(-1); });
  connect(down, &QPushButton::clicked, this, [this] { MoveChosen(1); });
  // Only piece items are enabled; a skipped-file item has no flags and so never floats.
  connect(list, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    if (item->flags() & Qt::ItemIsEnabled) emit floatPiece(item->data(kTextRole).toString());
  });
  // The watcher has no path yet; Reload adds the folder once it exists.
  connect(&watcher, &QFileSystemWatcher::directoryChanged, this, &PiecesPanel::Reload);
}

// The library is made, read and watched when it is first shown: an editor
// that never opens it leaves the data folder as it was.
void PiecesPanel::showEvent(QShowEvent* event) {
  QDockWidget::showEvent(event);
  // Starts once, on the first showing; later showings and hidings leave the library alone.
  if (started) return;
  started = true;
  // A failed start leaves just the reason as an item, with no Reload and so no watching of the
  // folder.
  if (const level::Result<> made = library.Start(); !made.ok())
    list->addItem(tr("The library cannot be made: %1").arg(QString::fromStdString(made.reason())));
  else
    Reload();
}

// Reloads whether or not the call worked, so the list follows the disk either way; a failure also
// reaches the window through failed.
template <typename T>
bool PiecesPanel::Report(const QString& title, const level::Result<T>& result) {
  if (!result.ok()) emit failed(title, QString::fromStdString(result.reason()));
  Reload();
  return result.ok();
}

void PiecesPanel::Reload() {
  // The chosen name is taken before the list is cleared and matched again below, so a change that
  // drops the name leaves nothing chosen.
  const QString chosen = Chosen();
  const Library read = library.Read();
  list->clear();
  shownNames.clear();
  for (const LibraryPiece& piece : read.pieces) {
    auto* item = new QListWidgetItem(QIcon(QPixmap::fromImage(PiecePicture(piece.piece, pictures))), piece.name, list);
    item->setData(kNameRole, piece.name);
    item->setData(kTextRole, piece.text);
    item->setToolTip(tr("%1: %2 × %3 cells").arg(piece.name).arg(piece.piece.width).arg(piece.piece.height));
    shownNames << piece.name;
    if (piece.name == chosen) list->setCurrentItem(item);
  }
  // Skipped files come after the pieces and have no flags, so they cannot be chosen or dragged,
  // and they stay out of shownNames.
  for (const SkippedFile& skipped : read.skipped) {
    auto* item = new QListWidgetItem(tr("%1 (skipped: %2)").arg(skipped.file, skipped.reason), list);
    item->setFlags(Qt::NoItemFlags);
  }
  // The folder may have been made since, or replaced.
  if (watcher.directories().isEmpty() && QFileInfo::exists(library.Path())) watcher.addPath(library.Path());
}

QString PiecesPanel::Chosen() const {
  const QListWidgetItem* item = list->currentItem();
  return item ? item->data(kNameRole).toString() : QString();
}

void PiecesPanel::Add(const Piece& piece) {
  bool given = false;
  const QString name = QInputDialog::getText(this, tr("Add Selection to Pieces"), tr("Name of the piece:"),
                                             QLineEdit::Normal, tr("Piece"), &given);
  // Cancelling the dialog adds nothing.
  if (!given) return;
  const level::Result<QString> added = library.Add(name, piece);
  // The folder may change the name to make it unique, so the new item is found by the returned
  // name, not the typed one; Report has already reloaded, so the item is in the list.
  if (Report(tr("Piece not added"), added))
    for (int i = 0; i < list->count(); ++i)
      if (list->item(i)->data(kNameRole).toString() == added.value()) list->setCurrentRow(i);
}

void PiecesPanel::RenameChosen() {
  const QString name = Chosen();
  // With nothing chosen there is no name and nothing to rename.
  if (name.isEmpty()) return;
  bool given = false;
  const QString typed =
      QInputDialog::getText(this, tr("Rename Piece"), tr("New name of %1:").arg(name), QLineEdit::Normal, name, &given);
  if (given) Report(tr("Piece not renamed"), library.Rename(name, typed));
}

void PiecesPanel::DeleteChosen() {
  const QString name = Chosen();
  // Deleting needs a Yes; any other answer leaves the piece.
  if (name.isEmpty() ||
      QMessageBox::question(this, tr("Delete Piece"), tr("Delete the piece %1 from the library?").arg(name)) !=
          QMessageBox::Yes)
    return;
  Report(tr("Piece not deleted"), library.Remove(name));
}

void PiecesPanel::MoveChosen(int by) {
  const qsizetype at = shownNames.indexOf(Chosen());
  // by is -1 for Up and 1 for Down; a move past either end, or with no piece chosen, does nothing.
  if (at < 0 || at + by < 0 || at + by >= shownNames.size()) return;
  QStringList order = shownNames;
  // Example: shown A, B, C with B chosen and by -1 gives B, A, C; the list shows the new order
  // only after Report reloads it from the folder.
  order.swapItemsAt(at, at + by);
  Report(tr("Order not kept"), library.KeepOrder(order));
}

}  // namespace editor
