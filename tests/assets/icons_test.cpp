// The programs' icons: every size made at a whole scale of the picture with
// no smoothing, centred, as large as fits; the window icon and the icon
// files written at build time are the very same images.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QString>
#include <tuple>

#include "assets/icons.h"

namespace {

using icons::Program;

QRect OpaqueBounds(const QImage& image) {
  QRect bounds;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(image.pixel(x, y)) != 0) bounds |= QRect(x, y, 1, 1);
  return bounds;
}

QImage Argb(const QImage& image) { return image.convertToFormat(QImage::Format_ARGB32); }

const char* Name(Program program) { return program == Program::kGame ? "game" : "editor"; }

TEST(IconPicture, IsTrimmedToItsOpaquePixels) {
  for (Program program : {Program::kGame, Program::kEditor}) {
    const QImage picture = icons::Picture(program);
    ASSERT_FALSE(picture.isNull()) << Name(program);
    EXPECT_EQ(OpaqueBounds(picture), picture.rect()) << Name(program);
    EXPECT_LE(picture.width(), 20) << Name(program);
    EXPECT_LE(picture.height(), 20) << Name(program);
  }
}

class IconSize : public testing::TestWithParam<std::tuple<Program, int>> {};

TEST_P(IconSize, IsTheLargestWholeScaleCentredAndUnsmoothed) {
  const auto [program, size] = GetParam();
  const QImage picture = icons::Picture(program);
  const QImage icon = Argb(icons::IconAt(picture, size));
  ASSERT_EQ(icon.size(), QSize(size, size));

  // The largest whole scale that fits (at least 1); the picture's opaque
  // border reaches the icon's opaque bounds, clipped to the icon.
  const int scale = std::max(1, size / std::max(picture.width(), picture.height()));
  const QRect bounds = OpaqueBounds(icon);
  const int width = std::min(size, picture.width() * scale), height = std::min(size, picture.height() * scale);
  ASSERT_EQ(bounds.size(), QSize(width, height));
  EXPECT_LE(std::abs(bounds.left() - (size - 1 - bounds.right())), 1) << "not centred across";
  EXPECT_LE(std::abs(bounds.top() - (size - 1 - bounds.bottom())), 1) << "not centred down";

  const QImage source = Argb(picture);
  const int left = (size - picture.width() * scale) / 2, top = (size - picture.height() * scale) / 2;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const QRgb c = icon.pixel(x, y);
      if (!bounds.contains(x, y)) {
        ASSERT_EQ(qAlpha(c), 0) << x << "," << y;
        continue;
      }
      // Each pixel of the picture becomes a whole square of its colour: no smoothing.
      ASSERT_EQ(c, source.pixel((x - left) / scale, (y - top) / scale)) << x << "," << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Icons, IconSize,
                         testing::Combine(testing::Values(Program::kGame, Program::kEditor),
                                          testing::ValuesIn(icons::kSizes)),
                         [](const auto& test) {
                           return std::string(Name(std::get<0>(test.param))) + "_" +
                                  std::to_string(std::get<1>(test.param));
                         });

TEST(Icons, WindowIconAndInstalledFilesAreTheSameImages) {
  for (Program program : {Program::kGame, Program::kEditor}) {
    const QImage picture = icons::Picture(program);
    const QIcon window = icons::WindowIcon(program);
    EXPECT_EQ(window.availableSizes().size(), qsizetype(icons::kSizes.size())) << Name(program);
    for (int size : icons::kSizes) {
      const QImage made = Argb(icons::IconAt(picture, size));
      EXPECT_EQ(Argb(window.pixmap(size).toImage()), made) << Name(program) << " window " << size;
      const QString file = QStringLiteral(ICON_DIR "/%1x%1/apps/%2.png").arg(size).arg(QLatin1String(icons::DesktopId(program)));
      const QImage installed(file);
      ASSERT_FALSE(installed.isNull()) << qPrintable(file);
      EXPECT_EQ(Argb(installed), made) << qPrintable(file);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);  // pixmaps need one
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
