// The game's drawing, driven with hand-made states: where tiles, sprites, the
// lives row and the message pane land in the 320 x 200 view, and that no
// pixel of the colour key or of a blended text edge ever reaches it.
#include <QPainter>
#include <QTest>
#include <limits>
#include <memory>

#include "assets/fonts.h"
#include "game/core/levels.h"
#include "game/view/frame_image.h"
#include "game/view/prepared.h"
#include "game/view/render.h"
#include "game/pictures/text_image.h"
#include "view_checks.h"

using namespace view_checks;

namespace {

constexpr QRgb kWhite = qRgb(255, 255, 255);
constexpr QRgb kBlack = qRgb(0, 0, 0);

// Works on a copy, so the caller's world keeps its clock. copy() gives the returned image pixels
// of its own, apart from frame, which is freed on return.
QImage Draw(const game::World& g, float clock = 0) {
  const auto frame = std::make_unique<game::Frame>();
  game::World at = g;
  at.loop.now = clock;
  game::DrawFrame(*frame, at, TheRules());
  return game::FrameImage(*frame).copy();
}

// The whole message pane as the game shows it: the colour key wherever the
// prepared text leaves the pane alone. Placed by QPainter, not the game's code.
QImage PaneImage(game::Pane pane) {
  QImage image(game::prepared::kPaneWidth, game::prepared::kPaneHeight, QImage::Format_RGB32);
  image.fill(pictures::kColourKey);
  // kPanes is indexed by the pane's enum value.
  const game::prepared::Placed& text = game::prepared::kPanes[std::size_t(pane)];
  QPainter(&image).drawImage(QPoint(text.x, text.y), pictures::Keyed(game::PictureImage(text.picture)));
  return image;
}

// The width of a text in the pane's font, measured by Qt.
int PaneTextWidth(const QString& text) {
  // Same font as PaneLineHeight (Sans 11, bold flag true), so the widths match the pane's text.
  const game::TextImage measure = game::MakeTextImage(1, 1, kBlack, fonts::Sans(11, true), kWhite);
  return game::TextWidth(measure, text);
}

int PaneLineHeight() {
  return game::TextHeight(game::MakeTextImage(1, 1, kBlack, fonts::Sans(11, true), kWhite));
}

// Loads the whole picture set on each call and returns one sprite picture.
QImage Picture(int spritePic) { return pictures::LoadGamePictures(false).spritePics[spritePic]; }

// Rows of an image holding a pixel of colour, grouped into bands of
// consecutive rows: {first row, leftmost pixel} for each band.
QList<QPoint> Bands(const QImage& image, QRgb colour) {
  QList<QPoint> bands;
  // -2 makes row 0 start a band, since -2 + 1 is -1. For example, with white on rows 3, 4, 5 and 9
  // there are two bands, at y 3 and y 9, and each x is the smallest left edge over the band's
  // rows.
  int previous = -2;
  for (int y = 0; y < image.height(); ++y) {
    int left = -1;
    for (int x = 0; x < image.width() && left < 0; ++x)
      if (image.pixel(x, y) == colour) left = x;
    if (left < 0) continue;
    if (y != previous + 1) bands.append({left, y});
    bands.last().setX(std::min(bands.last().x(), left));
    previous = y;
  }
  return bands;
}

}  // namespace

class RenderTest : public QObject {
  Q_OBJECT

 private slots:
  void tileLandsWhereTheCameraPutsIt_data() {
    QTest::addColumn<float>("camX");
    QTest::addColumn<float>("camY");
    QTest::addColumn<int>("cell");
    QTest::addColumn<int>("picture");
    QTest::addColumn<QPoint>("at");
    // A cell at column 5, row 3.
    QTest::newRow("fractional camera") << 2.3f << 1.6f << 1 << 1 << QPoint(54, 28);
    // (5 - 0.125) × 20 = 97.5 becomes 98, and (3 - 0.625) × 20 = 47.5 becomes 48: halves round to
    // the even pixel.
    QTest::newRow("half pixel offsets go to even") << 0.125f << 0.625f << 1 << 1 << QPoint(98, 48);
    // (5 - 0.375) × 20 = 92.5 rounds down to the even 92.
    QTest::newRow("half pixel offset up to even") << 0.375f << 0.0f << 1 << 1 << QPoint(92, 60);
    // (5 + 7) × 20 = 240: a negative camera moves the tiles right.
    QTest::newRow("camera left of the map") << -7.0f << 0.0f << 4 << 4 << QPoint(240, 60);
    QTest::newRow("value 6 draws the sky tile") << 0.0f << 0.0f << 6 << 0 << QPoint(100, 60);
    // (3 + 6.4) × 20 = 188, so only 12 of the tile's rows are within the 200-pixel view.
    QTest::newRow("bottom row partly visible") << 0.0f << -6.4f << 5 << 5 << QPoint(100, 188);
  }
  void tileLandsWhereTheCameraPutsIt() {
    QFETCH(float, camX);
    QFETCH(float, camY);
    QFETCH(int, cell);
    QFETCH(int, picture);
    QFETCH(QPoint, at);
    game::World g = EmptyWorld(30, 20);
    g.currentLevel = 1;
    SetCell(g, 5, 3, static_cast<std::uint8_t>(cell));
    g.cameraX = camX;
    g.cameraY = camY;
    const QImage view = Draw(g);
    const QImage tile = pictures::LoadGamePictures(false).tiles[picture];
    // The two shifted checks make sure the tile is at exactly this point and not one pixel beside
    // it.
    QVERIFY(ShowsPicture(view, at, tile));
    QVERIFY(!ShowsPicture(view, at + QPoint(1, 0), tile));
    QVERIFY(!ShowsPicture(view, at + QPoint(0, 1), tile));
  }

  void spriteLandsOnItsRoundedPosition_data() {
    QTest::addColumn<float>("x");
    QTest::addColumn<float>("y");
    QTest::addColumn<float>("camX");
    QTest::addColumn<float>("camY");
    QTest::addColumn<QPoint>("at");
    // 3.125 × 20 = 62.5 becomes 62, and 2.375 × 20 = 47.5 becomes 48.
    QTest::newRow("halves to even") << 3.125f << 2.375f << 0.0f << 0.0f << QPoint(62, 48);
    // (5.5 - 1.25) × 20 = 85, and (3 - 0.5) × 20 = 50.
    QTest::newRow("camera subtracted") << 5.5f << 3.0f << 1.25f << 0.5f << QPoint(85, 50);
    // 9.6 × 20 = 192: only the top 8 rows are within the view.
    QTest::newRow("cut off at the bottom") << 0.5f << 9.6f << 0.0f << 0.0f << QPoint(10, 192);
  }
  void spriteLandsOnItsRoundedPosition() {
    QFETCH(float, x);
    QFETCH(float, y);
    QFETCH(float, camX);
    QFETCH(float, camY);
    QFETCH(QPoint, at);
    game::World g = EmptyWorld(30, 20);
    g.currentLevel = 1;
    game::CreateSprite(g, TheRules(), game::kDumbGremlin, x, y);
    g.cameraX = camX;
    g.cameraY = camY;
    const QImage view = Draw(g);
    QVERIFY(ShowsPicture(view, at, Picture(7)));  // facing left, standing
    QVERIFY(!ShowsPicture(view, at + QPoint(1, 0), Picture(7)));
    QVERIFY(!ShowsPicture(view, at + QPoint(0, 1), Picture(7)));
  }

  // Positions that have run past any number are drawn nowhere, never as
  // the undefined conversion of a NaN to a pixel.
  void spritesPastAnyNumberAreDrawnNowhere_data() {
    QTest::addColumn<float>("x");
    QTest::addColumn<float>("y");
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    QTest::newRow("x not a number") << nan << 3.0f;
    QTest::newRow("y not a number") << 3.0f << nan;
    QTest::newRow("x infinite") << inf << 3.0f;
    QTest::newRow("y minus infinite") << 3.0f << -inf;
  }
  void spritesPastAnyNumberAreDrawnNowhere() {
    QFETCH(float, x);
    QFETCH(float, y);
    game::World g = EmptyWorld(30, 20);
    g.currentLevel = 1;
    const QImage without = Draw(g);
    game::CreateSprite(g, TheRules(), game::kDumbGremlin, x, y);
    // Comparing with the drawing made before the sprite existed shows that it touched no pixel.
    QCOMPARE(Draw(g), without);
  }

  void movingSpritesWalkWithTheClock_data() {
    QTest::addColumn<int>("facingRight");
    QTest::addColumn<float>("vx");
    QTest::addColumn<float>("clock");
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("notShown");
    QTest::newRow("left standing") << 0 << 0.0f << 0.05f << 1 << 0;
    // The picture switches at 0.1 s of the clock: 0.05 and 1000.05 give the walking picture (0
    // left, 2 right), while 0.1 and 0.15 give the standing one.
    QTest::newRow("left walking, first half") << 0 << -4.0f << 0.05f << 0 << 1;
    QTest::newRow("left walking, second half") << 0 << -4.0f << 0.15f << 1 << 0;
    QTest::newRow("right walking, late clock") << 1 << 4.0f << 1000.05f << 2 << 3;
    // 0.1f is a little above 0.1, so it falls just past the switch.
    QTest::newRow("right walking, just past the half") << 1 << 4.0f << 0.1f << 3 << 2;
    QTest::newRow("right standing") << 1 << 0.0f << 0.05f << 3 << 2;
  }
  void movingSpritesWalkWithTheClock() {
    QFETCH(int, facingRight);
    QFETCH(float, vx);
    QFETCH(float, clock);
    QFETCH(int, shown);
    QFETCH(int, notShown);
    game::World g = EmptyWorld(30, 20);
    g.currentLevel = 1;
    game::CreateSprite(g, TheRules(), game::kPlayer, 2, 2);
    g.Player().facingRight = static_cast<std::uint8_t>(facingRight);
    g.Player().vx = vx;
    const QImage view = Draw(g, clock);
    // Tile (2, 2) lands at pixel (40, 40) with the camera at 0.
    QVERIFY(ShowsPicture(view, {40, 40}, Picture(shown)));
    QVERIFY(!ShowsPicture(view, {40, 40}, Picture(notShown)));
  }

  void playerIsDrawnOverOtherSprites() {
    game::World g = EmptyWorld(30, 20);
    g.currentLevel = 1;
    game::CreateSprite(g, TheRules(), game::kPlayer, 4, 4);
    // All three stand on the same tile, so only the draw order decides what shows at (80, 80). The
    // player was created first and is sprites[0].
    game::CreateSprite(g, TheRules(), game::kSmartGremlin, 4, 4);
    game::CreateSprite(g, TheRules(), game::kLife, 4, 4);
    const QImage view = Draw(g);
    QVERIFY(ShowsPicture(view, {80, 80}, Picture(1)));
    g.sprites[0].alive = false;  // the check above can fail: without the player the others show
    QVERIFY(!ShowsPicture(Draw(g), {80, 80}, Picture(1)));
  }

  void livesRowShowsOneIconPerLife_data() {
    QTest::addColumn<int>("lives");
    QTest::addColumn<int>("icons");
    QTest::newRow("three") << 3 << 3;
    QTest::newRow("none") << 0 << 0;
    QTest::newRow("below zero") << -1 << 0;
    // Icon i starts at x = 11 i - 10, so the 29th starts at 309 and ends at 318; a 30th would
    // start at 320, past the 320-pixel view.
    QTest::newRow("more than fit") << 40 << 29;
  }
  void livesRowShowsOneIconPerLife() {
    QFETCH(int, lives);
    QFETCH(int, icons);
    game::World g = EmptyWorld(30, 20);
    g.currentLevel = 1;
    g.lives = static_cast<std::int16_t>(lives);
    const QImage view = Draw(g);
    // Allowed icon colours: the sky, plus every pixel of the 20 × 20 player picture.
    QSet<QRgb> iconColours{pictures::kSkyColour};
    const QImage player = Picture(2);
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 20; ++x) iconColours.insert(player.pixel(x, y));
    for (int x = 0; x < game::kViewWidth; ++x)
      for (int y = 186; y < game::kViewHeight; ++y) {
        const QRgb pixel = view.pixel(x, y);
        // x = 0 gives place 0 and x = 11 gives place 1 but equals 11 × 1. Both fall outside every
        // icon, so they must be sky.
        const int place = (x + 10) / 11;  // icon i covers 11 i - 10 to 11 i - 1
        const bool inIcon = y >= 189 && y < 199 && place <= icons && x != 11 * place;
        if (!inIcon) QCOMPARE(pixel, pictures::kSkyColour);
        else QVERIFY2(iconColours.contains(pixel), "a blended pixel in a lives icon");
      }
    const QImage first = view.copy(1, 189, 10, 10);
    int drawn = 0;
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 10; ++x) drawn += first.pixel(x, y) != pictures::kSkyColour;
    // More than 20 drawn pixels shows the first icon is not empty.
    QVERIFY(icons == 0 || drawn > 20);
    // Each further icon must equal the first pixel for pixel.
    for (int i = 2; i <= icons; ++i) QVERIFY(view.copy(11 * i - 10, 189, 10, 10) == first);
  }

  void infiniteLivesPrintsInfiniteInsteadOfIcons() {
    game::World g = EmptyWorld(30, 20);
    g.currentLevel = 1;
    g.lives = 3;
    g.infiniteLives = true;
    const QImage view = Draw(g);
    const QRect text = Bounds(view, kBlack);
    QVERIFY(!text.isEmpty());
    QVERIFY(text.left() >= 1 && text.left() <= 3);
    QVERIFY(text.top() >= 187 && text.bottom() < game::kViewHeight);
    QVERIFY(text.width() > 30);  // a word, not a dot
    // Only black text or sky in the bottom-left corner: no icons, and no blended edge pixels.
    for (int y = 180; y < game::kViewHeight; ++y)
      for (int x = 0; x < 80; ++x)
        QVERIFY(view.pixel(x, y) == kBlack || view.pixel(x, y) == pictures::kSkyColour);
  }

  void welcomePaneDriftsAtHalfSpeed_data() {
    QTest::addColumn<float>("camX");
    QTest::addColumn<float>("camY");
    QTest::addColumn<QPoint>("corner");
    QTest::newRow("camera at the origin") << 0.0f << 0.0f << QPoint(100, 60);
    // The pane moves 10 px per tile across and 20 px per tile down: 100 - 2 × 10 = 80, and 60 - 1
    // × 20 = 40.
    QTest::newRow("whole tiles") << 2.0f << 1.0f << QPoint(80, 40);
    // 100 - 2.5 = 97.5 becomes 98, and 60 - 2.5 = 57.5 becomes 58.
    QTest::newRow("half pixels go up to even") << 0.25f << 0.125f << QPoint(98, 58);
    // 100 - 7.5 = 92.5 becomes 92, and 60 - 7.5 = 52.5 becomes 52.
    QTest::newRow("half pixels go down to even") << 0.75f << 0.375f << QPoint(92, 52);
    QTest::newRow("vertical at full speed") << 0.0f << 0.5f << QPoint(100, 50);
    // 100 - 16 × 10 = -60: the left part of the pane is cut off.
    QTest::newRow("partly off the view") << 16.0f << 0.0f << QPoint(-60, 60);
  }
  void welcomePaneDriftsAtHalfSpeed() {
    QFETCH(float, camX);
    QFETCH(float, camY);
    QFETCH(QPoint, corner);
    game::World g = EmptyWorld(40, 20);
    g.currentLevel = 0;
    g.cameraX = camX;
    g.cameraY = camY;
    const QImage view = Draw(g);
    const QImage pane = PaneImage(game::Pane::kWelcome);
    QImage expected(view.size(), view.format());
    expected.fill(pictures::kSkyColour);
    QPainter(&expected).drawImage(corner, pictures::Keyed(pane));
    // Whole-image equality: apart from the pane, the empty world shows only sky.
    QVERIFY(view == expected);
    // Without this, an empty pane would make the comparison above pass trivially.
    QVERIFY(Bounds(pane, kWhite).width() > 80);  // there was text to place
  }

  void paneSitsInTheMiddleOnOtherLevels() {
    game::World g;
    QVERIFY(game::LoadMap(g, TheRules(), game::BuiltinLevel(1)).ok());
    g.currentLevel = 2;
    g.cameraX = 3.3f;
    g.cameraY = 1.2f;
    const QImage behind = Draw(g);  // a cleared pane adds nothing
    g.pane = game::Pane::kGameOver;
    const QImage view = Draw(g);
    const QImage pane = PaneImage(game::Pane::kGameOver);
    for (int y = 0; y < game::kViewHeight; ++y)
      for (int x = 0; x < game::kViewWidth; ++x) {
        // The pane's corner is at (80, 40) in the view, whatever the camera is.
        const QPoint inPane(x - 80, y - 40);
        const bool covered = pane.rect().contains(inPane) && pane.pixel(inPane) != pictures::kColourKey;
        QCOMPARE(view.pixel(x, y), covered ? pane.pixel(inPane) : behind.pixel(x, y));
      }
    // Makes sure the pane changed something, so the loop above did not only compare the background
    // with itself.
    QVERIFY(behind != view);
  }

  // Away from the texts, the dimming panes are black on every pixel whose
  // column and row add up to an even number and leave the rest alone.
  void dimmingPanesDotEveryEvenPixel_data() {
    QTest::addColumn<int>("pane");
    QTest::newRow("game over") << int(game::Pane::kGameOver);
    QTest::newRow("victory") << int(game::Pane::kVictory);
  }
  void dimmingPanesDotEveryEvenPixel() {
    QFETCH(int, pane);
    const QImage image = PaneImage(game::Pane(pane));
    QCOMPARE(image.size(), QSize(game::prepared::kPaneWidth, game::prepared::kPaneHeight));
    // Widened by one pixel so the text's edge pixels are left out of the dot check.
    const QRect text = Bounds(image, kWhite).adjusted(-1, -1, 1, 1);
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (!text.contains(x, y) && y != 5)  // row 5: the victory's line
          QCOMPARE(image.pixel(x, y), (x + y) % 2 == 0 ? kBlack : pictures::kColourKey);
  }

  void clearedPaneDrawsNothing() {
    const game::prepared::Placed& cleared = game::prepared::kPanes[std::size_t(game::Pane::kCleared)];
    // Zero area means the cleared pane has nothing to draw.
    QCOMPARE(cleared.picture.width * cleared.picture.height, 0);
  }

  void gameOverIsCentredOverDots() {
    const QImage pane = PaneImage(game::Pane::kGameOver);
    const QRect text = Bounds(pane, kWhite);
    QVERIFY(text.width() > 40);
    // The left and right margins may differ by at most 2 px. The vertical check allows 6 px, as
    // top + bottom is compared with the height.
    QVERIFY(qAbs(text.left() - (game::prepared::kPaneWidth - 1 - text.right())) <= 2);
    QVERIFY(qAbs(text.top() + text.bottom() - game::prepared::kPaneHeight) <= 6);
    // (0, 0) is even and gets a dot; (1, 0) is odd and stays the key colour.
    QCOMPARE(pane.pixel(0, 0), kBlack);
    QCOMPARE(pane.pixel(1, 0), pictures::kColourKey);
  }

  void victoryTextHasItsLineAndIndents() {
    const QImage pane = PaneImage(game::Pane::kVictory);
    // a and b are where the title would start, centred with and without a trailing space; the line
    // in row 5 spans from a to b.
    const int a = (game::prepared::kPaneWidth - PaneTextWidth("Congratulations ")) / 2;
    const int b = (game::prepared::kPaneWidth - PaneTextWidth("Congratulations")) / 2;
    QVERIFY(a < b);
    // Black on every pixel from a to b, odd ones included, so this is a solid line, not the dot
    // pattern.
    for (int x = a; x <= b; ++x) QCOMPARE(pane.pixel(x, 5), kBlack);  // also where no dot falls
    const QList<QPoint> bands = Bands(pane, kWhite);
    QCOMPARE(bands.size(), 7);
    // The first band, the title, starts at b: it is centred without the trailing space.
    QVERIFY(bands[0].x() >= b && bands[0].x() <= b + 2);
    // Seven lines, each one line height below the one before.
    for (int i = 1; i < 7; ++i) QCOMPARE(bands[i].y() - bands[i - 1].y(), PaneLineHeight());
    for (int i = 1; i < 6; ++i) QVERIFY(bands[i].x() > 5 && bands[i].x() < 20);  // four spaces in
    QVERIFY(bands[6].x() > bands[1].x() + 5);                                    // eight spaces in
    QVERIFY(Bounds(pane, kWhite).right() < game::prepared::kPaneWidth - 1);      // nothing cut off
  }

  void noColourKeyOrBlendedPixelReachesTheView_data() {
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("infinite");
    QTest::addColumn<int>("paneText");  // 0 none, 1 Game Over, 2 victory
    QTest::newRow("welcome") << 0 << true << 0;
    QTest::newRow("game over") << 2 << false << 1;
    QTest::newRow("victory, crowded") << 4 << true << 2;
  }
  void noColourKeyOrBlendedPixelReachesTheView() {
    QFETCH(int, level);
    QFETCH(bool, infinite);
    QFETCH(int, paneText);
    game::World g;
    QVERIFY(game::LoadMap(g, TheRules(), game::BuiltinLevel(level)).ok());
    g.currentLevel = static_cast<std::int16_t>(level);
    g.lives = 3;
    g.infiniteLives = infinite;
    g.cameraX = 0.37f;
    g.cameraY = 0.61f;
    // Odd sprites get a speed and even ones don't, so walking and standing pictures are both
    // drawn.
    for (int i = 0; i <= g.lastSprite; ++i) g.sprites[i].vx = (i % 2) ? 1.0f : 0.0f;
    constexpr game::Pane kPanes[] = {game::Pane::kCleared, game::Pane::kGameOver, game::Pane::kVictory};
    g.pane = kPanes[paneText];
    const QSet<QRgb> allowed = DrawableColours();
    // (-1, -1) is the result expected when every pixel of the view is in the allowed set. The
    // fractional camera forces the half-pixel rounding paths.
    QCOMPARE(StrayPixel(Draw(g, 0.05f), allowed), QPoint(-1, -1));
  }
};

// Builds the application and runs each private slot in order.
QTEST_MAIN(RenderTest)
#include "tst_render.moc"
