// View > Pieces: the piece library as a list of small pictures with their
// names, read again whenever its folder changes (another editor may share
// it). A piece is dragged into the view or double-clicked to float as a
// paste does; Rename, Delete and the arrows keep the library. Files that
// could not be read are listed, greyed, with the reason.
#pragma once

#include <QDockWidget>
#include <QFileSystemWatcher>

#include "editor/app/draw.h"
#include "editor/app/piece_folder.h"

class QListWidget;
class QMainWindow;

namespace editor {

// The piece's picture in the list: its tiles and sprites at a few pixels a
// cell, no larger than a list row allows.
QImage PiecePicture(const Piece& piece, const ViewPictures& pics);

class PiecesPanel : public QDockWidget {
  Q_OBJECT

 public:
  PiecesPanel(QMainWindow* window, const QString& folder, const ViewPictures& pics);

  // Asks for a name and adds the piece to the library.
  void Add(const Piece& piece);
  // Reads the folder again, keeping the piece chosen.
  void Reload();

 protected:
  void showEvent(QShowEvent* event) override;

 signals:
  // Double-clicked: the piece (its level string) floats in the view.
  void floatPiece(const QString& text);
  // Something could not be done; the window says so.
  void failed(const QString& title, const QString& text);

 private:
  QString Chosen() const;
  void RenameChosen();
  void DeleteChosen();
  void MoveChosen(int by);
  template <typename T>
  bool Report(const QString& title, const level::Result<T>& result);

  PieceFolder library;
  const ViewPictures& pictures;
  QListWidget* list;
  QFileSystemWatcher watcher;
  QStringList shownNames;  // the pieces listed, in order
  bool started = false;
};

}  // namespace editor
