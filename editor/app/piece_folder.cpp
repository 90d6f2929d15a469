/*
 * Keeps the piece library as one text file per piece in a folder, with an order file listing names
 * one per line. Start makes the folder and writes the starter pieces only when nothing exists at
 * its path yet. Read loads each piece file, records every file it cannot use with a reason, and
 * sorts the rest by the order file. Add, Rename and Remove change single files, and Rename also
 * rewrites the order file. The changes return a level::Result carrying the reason on failure.
 */
#include "editor/app/piece_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "appkit/whole_file.h"
#include "editor/document/piece_library.h"
#include "editor/document/piece_text.h"
#include "editor/document/starter_pieces.h"
#include "level/level_file.h"

namespace editor {

namespace {

level::Result<> Failed(const QString& reason) { return level::Fail(reason.toStdString()); }

// A link is followed only when it leads to a file of the folder itself.
bool LeadsOut(const QFileInfo& file, const QDir& folder) {
  if (!file.isSymLink()) return false;
  // A link whose target cannot be resolved has an empty canonical path and counts as leading out;
  // so does one into any other folder, a subfolder included.
  const QFileInfo target(file.canonicalFilePath());
  return file.canonicalFilePath().isEmpty() || target.dir().canonicalPath() != folder.canonicalPath();
}

level::Result<> WritePiece(const QString& file, const Piece& piece) {
  const level::Result<std::string> text = PieceText(piece);
  if (!text.ok()) return level::Fail(text.reason());
  // Each piece file ends with CRLF after its text.
  return appkit::WriteWholeFile(file, QByteArray::fromStdString(text.value() + "\r\n"));
}

}  // namespace

QString PieceFolder::FileOf(const QString& name) const {
  return QDir(path).filePath(name + QString::fromLatin1(kPieceSuffix));
}

QStringList PieceFolder::Order() const {
  QFile file(QDir(path).filePath(QString::fromLatin1(kPieceOrderFile)));
  // Read only when it is a regular file no larger than the level file limit; otherwise, or if it
  // cannot be opened, there is no order.
  if (!QFileInfo(file).isFile() || QFileInfo(file).size() > qint64(level::kMaxFileBytes) ||
      !file.open(QIODevice::ReadOnly))
    return {};
  return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

level::Result<> PieceFolder::Start() const {
  // Anything at path, even a file, counts as started: starters go only into a folder just made.
  if (QFileInfo::exists(path)) return level::Done{};
  if (!QDir().mkpath(path)) return Failed(tr("The folder %1 cannot be made.").arg(path));
  QStringList names;
  for (const NamedPiece& starter : StarterPieces()) {
    const QString name = QString::fromStdString(starter.name);
    // The first starter that cannot be written stops Start, keeping those already written and
    // writing no order file.
    if (const level::Result<> written = WritePiece(FileOf(name), starter.piece); !written.ok()) return written;
    names << name;
  }
  return KeepOrder(names);
}

Library PieceFolder::Read() const {
  Library library;
  const QDir folder(path);
  // Hidden and system files are listed too, sorted by name, so pieces come in name order before
  // OrderPieces.
  const QFileInfoList files = folder.entryInfoList({QStringLiteral("*") + QString::fromLatin1(kPieceSuffix)},
                                                   QDir::Files | QDir::System | QDir::Hidden, QDir::Name);
  std::vector<std::string> names;
  std::vector<LibraryPiece> read;
  for (const QFileInfo& file : files) {
    const auto skip = [&](const QString& reason) { library.skipped.push_back({file.fileName(), reason}); };
    if (LeadsOut(file, folder)) {
      skip(tr("a link leading out of the library's folder"));
      continue;
    }
    // The path is encoded for the system, so names that are not text in its encoding still open.
    const level::Result<std::string> bytes = level::ReadLevelFile(QFile::encodeName(file.filePath()).toStdString());
    if (!bytes.ok()) {
      skip(QString::fromStdString(bytes.reason()));
      continue;
    }
    const level::Result<Piece> piece = ReadPiece(bytes.value());
    if (!piece.ok()) {
      skip(tr("not a level string: %1").arg(QString::fromStdString(piece.reason())));
      continue;
    }
    // completeBaseName drops only the last extension.
    names.push_back(file.completeBaseName().toStdString());
    read.push_back({file.completeBaseName(), piece.value(), QString::fromStdString(PieceText(piece.value()).value())});
  }
  const std::string order = Order().join(QLatin1Char('\n')).toStdString();
  // Only pieces whose names OrderPieces returns reach the library, in the order it gives.
  for (const std::string& name : OrderPieces(names, order))
    for (LibraryPiece& piece : read)
      if (piece.name.toStdString() == name) library.pieces.push_back(piece);
  return library;
}

level::Result<QString> PieceFolder::FreeName(const QString& typedName) const {
  const QString name = QString::fromStdString(PieceName(typedName.toStdString()));
  // When PieceName leaves nothing of the typed name, there is no piece.
  if (name.isEmpty()) return level::Fail(tr("A piece needs a name.").toStdString());
  QString free = name;
  // Numbers from 2 are added until neither a file nor a dangling link has the name: with Rock and
  // Rock 2 taken, the result is Rock 3.
  for (int n = 2; QFileInfo::exists(FileOf(free)) || QFileInfo(FileOf(free)).isSymLink(); ++n)
    free = QStringLiteral("%1 %2").arg(name).arg(n);
  return free;
}

level::Result<QString> PieceFolder::Add(const QString& typedName, const Piece& piece) const {
  // The folder is made again if missing, so adding still works after it was removed.
  if (!QDir().mkpath(path)) return level::Fail(tr("The folder %1 cannot be made.").arg(path).toStdString());
  const level::Result<QString> name = FreeName(typedName);
  if (!name.ok()) return name;
  if (const level::Result<> written = WritePiece(FileOf(name.value()), piece); !written.ok())
    return level::Fail(written.reason());
  return name;
}

level::Result<QString> PieceFolder::Rename(const QString& name, const QString& typedName) const {
  // A name that PieceName leaves as it is returns at once, with no rename and no order change.
  if (PieceName(typedName.toStdString()) == name.toStdString()) return name;
  const level::Result<QString> to = FreeName(typedName);
  if (!to.ok()) return to;
  // The file moves before the order file is touched; if rewriting the order fails, the piece
  // already has its new name.
  if (!QFile::rename(FileOf(name), FileOf(to.value())))
    return level::Fail(tr("%1 cannot be renamed.").arg(name).toStdString());
  QStringList order = Order();
  // Each listing of the old name changes; a name not listed stays unlisted.
  for (QString& listed : order)
    if (listed == name) listed = to.value();
  if (const level::Result<> kept = KeepOrder(order); !kept.ok()) return level::Fail(kept.reason());
  return to;
}

level::Result<> PieceFolder::Remove(const QString& name) const {
  // Only the piece file is removed; the order file is left as it is.
  if (!QFile::remove(FileOf(name))) return Failed(tr("%1 cannot be removed.").arg(name));
  return level::Done{};
}

level::Result<> PieceFolder::KeepOrder(const QStringList& names) const {
  // UTF-8 names joined by newlines, with one more at the end, the form Order splits back.
  return appkit::WriteWholeFile(QDir(path).filePath(QString::fromLatin1(kPieceOrderFile)),
                                names.join(QLatin1Char('\n')).toUtf8() + '\n');
}

}  // namespace editor
