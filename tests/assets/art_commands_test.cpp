// lxt pictures and lxt sheet, run as a level designer would run them.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <QImage>
#include <QTemporaryDir>

#include <cstdlib>
#include <string>

#include "assets/pictures.h"

namespace {

int RunLxt(const std::string& arguments) {
  const std::string command = std::string(LXT_PATH) + " " + arguments + " 2>/dev/null";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(LxtPictures, WritesEveryPictureOpaqueWithTheKeyKept) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString out = dir.filePath("art");  // made by the command
  ASSERT_EQ(RunLxt("pictures '" + out.toStdString() + "'"), 0);
  const pictures::GamePictures art = pictures::LoadGamePictures(false);
  auto expectSame = [&](const QString& name, const QImage& expected) {
    const QImage written(out + "/" + name);
    ASSERT_FALSE(written.isNull()) << name.toStdString();
    EXPECT_FALSE(written.hasAlphaChannel()) << name.toStdString();
    EXPECT_EQ(written.convertToFormat(QImage::Format_RGB32), expected) << name.toStdString();
  };
  for (std::size_t i = 0; i < art.tiles.size(); ++i) expectSame(QString("tile-%1.png").arg(i), art.tiles[i]);
  for (std::size_t i = 0; i < art.spritePics.size(); ++i)
    expectSame(QString("sprite-%1.png").arg(i), art.spritePics[i]);
}

TEST(LxtSheet, DrawsEveryPictureLargeOnTheSky) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString out = dir.filePath("sheet.png");
  ASSERT_EQ(RunLxt("sheet '" + out.toStdString() + "'"), 0);
  const QImage sheet(out);
  ASSERT_FALSE(sheet.isNull());
  EXPECT_GE(sheet.width(), 11 * 80);   // eleven sprites side by side at four times their size
  EXPECT_GE(sheet.height(), 2 * 80);   // a row of tiles and a row of sprites
  EXPECT_EQ(sheet.pixel(0, 0), pictures::kSkyColour);
  for (int y = 0; y < sheet.height(); ++y)
    for (int x = 0; x < sheet.width(); ++x)
      ASSERT_NE(sheet.pixel(x, y), pictures::kColourKey) << x << "," << y;  // drawn through the key
}

TEST(LxtArtCommands, RefuseAMissingOrUnwritableTarget) {
  EXPECT_EQ(RunLxt("sheet"), 2);
  EXPECT_EQ(RunLxt("pictures"), 2);
  EXPECT_EQ(RunLxt("sheet /nonexistent-folder/sheet.png"), 2);
}

}  // namespace
