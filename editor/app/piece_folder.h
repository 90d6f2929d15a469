// The piece library on disk: a folder of level files, one per piece, named
// after it, so pieces can be shared as files; and the order file. Every
// write is whole or nothing, so two editors sharing the folder never see
// half a piece.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <vector>

#include "base/result.h"
#include "editor/document/selection.h"

namespace editor {

struct LibraryPiece {
  QString name;
  Piece piece;
  QString text;  // the piece's level string, as the clipboard holds it
};

// A file of the folder that is not read as a piece, and why.
struct SkippedFile {
  QString file;
  QString reason;
};

struct Library {
  std::vector<LibraryPiece> pieces;  // in the designer's order
  std::vector<SkippedFile> skipped;
};

class PieceFolder {
  Q_DECLARE_TR_FUNCTIONS(PieceFolder)

 public:
  explicit PieceFolder(QString folder) : path(std::move(folder)) {}
  const QString& Path() const { return path; }

  // Makes the folder with the starter pieces in it when it is not there yet.
  level::Result<> Start() const;
  // Every .lxt file of the folder. A file that is not a level string, is
  // larger than a level can be, is not a regular file or is a link leading
  // out of the folder is skipped with the reason.
  Library Read() const;
  // Writes a new piece, its name made unique ("Ledge 2"); returns the name.
  level::Result<QString> Add(const QString& typedName, const Piece& piece) const;
  level::Result<QString> Rename(const QString& name, const QString& typedName) const;
  level::Result<> Remove(const QString& name) const;
  level::Result<> KeepOrder(const QStringList& names) const;

 private:
  QString FileOf(const QString& name) const;
  QStringList Order() const;
  level::Result<QString> FreeName(const QString& typedName) const;

  QString path;
};

}  // namespace editor
