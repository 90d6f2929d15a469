// The piece library's folder: the starter pieces written and read back
// whole, pieces added, renamed, removed and ordered as files, and the files
// that are skipped with their reason while the rest still read.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <sys/stat.h>

#include "editor/app/piece_folder.h"
#include "editor/document/piece_text.h"
#include "editor/document/starter_pieces.h"

namespace editor {
namespace {

// Gives the piece names in the order Read returns them, so whole lists can be compared in one
// check.
QStringList Names(const Library& library) {
  QStringList names;
  for (const LibraryPiece& p : library.pieces) names << p.name;
  return names;
}

// Writes raw bytes to a path, which lets a test plant files the folder did not make itself.
void Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

TEST(PieceFolderTest, StarterPiecesRoundTripAsFiles) {
  QTemporaryDir temp;
  // The Pieces path does not exist yet, so Start has to make it and write the starter pieces into
  // it.
  const PieceFolder folder(temp.filePath("Pieces"));
  ASSERT_TRUE(folder.Start().ok());
  const Library library = folder.Read();
  EXPECT_TRUE(library.skipped.empty());
  const std::vector<NamedPiece> starters = StarterPieces();
  ASSERT_EQ(library.pieces.size(), starters.size());
  // Pieces come back in the starters' own order, and each must keep its name, its piece and its
  // text exactly.
  for (std::size_t i = 0; i < starters.size(); ++i) {
    EXPECT_EQ(library.pieces[i].name.toStdString(), starters[i].name);
    EXPECT_EQ(library.pieces[i].piece, starters[i].piece) << starters[i].name;
    EXPECT_EQ(library.pieces[i].text.toStdString(), PieceText(starters[i].piece).value());
  }
  // A folder that is there already, emptied by its owner, stays empty.
  for (const LibraryPiece& p : library.pieces) ASSERT_TRUE(folder.Remove(p.name).ok());
  ASSERT_TRUE(folder.Start().ok());
  EXPECT_TRUE(folder.Read().pieces.empty());
}

TEST(PieceFolderTest, AddRenameRemoveAndOrder) {
  QTemporaryDir temp;
  const PieceFolder folder(temp.filePath("Pieces"));
  const Piece piece = StarterPieces()[0].piece;
  EXPECT_EQ(folder.Add("Ledge", piece).value(), "Ledge");
  // Add trims the name, so " Ledge " collides with "Ledge" and is numbered "Ledge 2". A slash
  // becomes an underscore, and a name of only spaces is refused.
  EXPECT_EQ(folder.Add(" Ledge ", piece).value(), "Ledge 2");
  EXPECT_EQ(folder.Add("a/b", piece).value(), "a_b");
  EXPECT_FALSE(folder.Add("  ", piece).ok());
  // With no order kept, names read back in name order with capitals first. In the link test below,
  // "Also" is read before "Good" although "Good" was made first, so this is not the order of
  // adding.
  EXPECT_EQ(Names(folder.Read()), (QStringList{"Ledge", "Ledge 2", "a_b"}));
  // KeepOrder fixes the order that Read gives from then on.
  ASSERT_TRUE(folder.KeepOrder({"a_b", "Ledge 2", "Ledge"}).ok());
  EXPECT_EQ(Names(folder.Read()), (QStringList{"a_b", "Ledge 2", "Ledge"}));
  EXPECT_EQ(folder.Rename("Ledge 2", "Shelf").value(), "Shelf");  // keeps its place
  // "Ledge" is taken, so the rename is numbered the same way Add numbers a clash.
  EXPECT_EQ(folder.Rename("Shelf", "Ledge").value(), "Ledge 2");  // never over another
  EXPECT_EQ(Names(folder.Read()), (QStringList{"a_b", "Ledge 2", "Ledge"}));
  ASSERT_TRUE(folder.Remove("a_b").ok());
  // Removing a name that is already gone reports failure.
  EXPECT_FALSE(folder.Remove("a_b").ok());
  EXPECT_EQ(Names(folder.Read()), (QStringList{"Ledge 2", "Ledge"}));
  // The remaining first piece still holds the exact piece it was added with.
  EXPECT_EQ(folder.Read().pieces[0].piece, piece);
}

// Each case is a way to plant one bad file, plus a fragment that its skip reason must contain.
struct BadFileCase {
  const char* name;
  // Receives the folder to plant in and a second directory outside it, which serves as the target
  // for links.
  void (*make)(const QString& folder, const QString& outside);
  const char* reason;  // a part of the reason given
};

// This level text is written behind the outward link, so the file there has level content and the
// refusal comes from where the link leads.
const QByteArray kLevel = "005002C0C0C4  001001\r\n";

class BadFileTest : public testing::TestWithParam<BadFileCase> {};

INSTANTIATE_TEST_SUITE_P(
    Files, BadFileTest,
    testing::Values(
        BadFileCase{"NotALevel", [](const QString& f, const QString&) { Write(f + "/bad.lxt", "hello\r\n"); },
                    "not a level string"},
        BadFileCase{"Huge",
                    [](const QString& f, const QString&) {
                      QFile file(f + "/bad.lxt");
                      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                      // The file is one byte past 16 MiB (16 << 20), the size named in the reason.
                      ASSERT_TRUE(file.resize(qint64(16 << 20) + 1));
                    },
                    "16 MiB"},
        BadFileCase{"Fifo",
                    [](const QString& f, const QString&) {
                      // This is a named pipe with no writer, and opening it for reading would
                      // wait, so it has to be skipped by its type.
                      ASSERT_EQ(mkfifo(QFile::encodeName(f + "/bad.lxt").constData(), 0600), 0);
                    },
                    "not a regular file"},
        BadFileCase{"LinkOutOfTheFolder",
                    [](const QString& f, const QString& outside) {
                      Write(outside + "/secret.lxt", kLevel);
                      ASSERT_TRUE(QFile::link(outside + "/secret.lxt", f + "/bad.lxt"));
                    },
                    "a link leading out"},
        BadFileCase{"BrokenLink",
                    [](const QString& f, const QString& outside) {
                      // The link's target does not exist, yet the link is still reported as
                      // leading out.
                      ASSERT_TRUE(QFile::link(outside + "/gone.lxt", f + "/bad.lxt"));
                    },
                    "a link leading out"}),
    [](const testing::TestParamInfo<BadFileCase>& row) { return row.param.name; });

TEST_P(BadFileTest, IsSkippedWithItsReasonAndTheRestRead) {
  QTemporaryDir temp;
  QTemporaryDir outside;
  const PieceFolder folder(temp.path());
  // The good piece is in place before the bad file appears, and it must still be read.
  ASSERT_TRUE(folder.Add("Good", StarterPieces()[0].piece).ok());
  GetParam().make(temp.path(), outside.path());
  const Library library = folder.Read();
  EXPECT_EQ(Names(library), QStringList{"Good"});
  ASSERT_EQ(library.skipped.size(), 1u);
  // The skipped entry names the file alone, without the folder's path.
  EXPECT_EQ(library.skipped[0].file, "bad.lxt");
  EXPECT_TRUE(library.skipped[0].reason.contains(GetParam().reason)) << library.skipped[0].reason.toStdString();
}

TEST(PieceFolderTest, ALinkToAPieceOfTheFolderIsRead) {
  QTemporaryDir temp;
  const PieceFolder folder(temp.path());
  ASSERT_TRUE(folder.Add("Good", StarterPieces()[1].piece).ok());
  // A second name that links to a piece inside the folder is read as a piece of its own, not
  // refused as a link.
  ASSERT_TRUE(QFile::link(temp.filePath("Good.lxt"), temp.filePath("Also.lxt")));
  const Library library = folder.Read();
  // Both names are read, and "Also" comes first even though it was made last.
  EXPECT_EQ(Names(library), (QStringList{"Also", "Good"}));
  EXPECT_TRUE(library.skipped.empty());
}

}  // namespace
}  // namespace editor
