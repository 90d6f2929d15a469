// lxt run --png: every frame's view as an opaque 8-bit PNG, numbered from
// frame-00000.png, written when the frame is drawn (before the checks), with
// the trace alongside.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Ground under columns 10 to 14 only: the player starts at (3, 3) and falls
// out of the level until the lives are gone.
const QByteArray kFallLevel = "020008Z8Z8Z8Z8Z8T8E4E8 ";

struct Run {
  int exitCode = -1;
  QList<QByteArray> lines;
};

Run Lxt(const QStringList& args) {
  QProcess lxt;
  lxt.start(LXT_PATH, args);
  Run run;
  if (!lxt.waitForFinished(60000)) return run;
  run.exitCode = lxt.exitCode();
  run.lines = lxt.readAllStandardOutput().split('\n');
  run.lines.removeAll(QByteArray());
  return run;
}

// Bit depth and colour type, from the PNG's header chunk.
QPair<int, int> PngFormat(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {-1, -1};
  const QByteArray head = file.read(26);
  return head.size() == 26 ? QPair<int, int>{head[24], head[25]} : QPair<int, int>{-1, -1};
}

int WhitePixels(const QImage& image, QRect area) {
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) n += image.pixel(x, y) == qRgb(255, 255, 255);
  return n;
}

}  // namespace

class LxtPngTest : public QObject {
  Q_OBJECT

 private slots:
  void everyFrameIsAnOpaquePictureOfTheView() {
    QTemporaryDir tmp;
    const QString dir = tmp.filePath("new/frames");
    const Run run = Lxt({"run", "--builtin", "4", "--frames", "3", "--png", dir, "--trace"});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.lines.size(), 3);
    QCOMPARE(QDir(dir).entryList(QDir::Files),
             (QStringList{"frame-00000.png", "frame-00001.png", "frame-00002.png"}));
    for (const QString& name : QDir(dir).entryList(QDir::Files)) {
      const auto [depth, colourType] = PngFormat(QDir(dir).filePath(name));
      QCOMPARE(depth, 8);
      QVERIFY(colourType == 2 || colourType == 6);  // RGB or RGBA
      const QImage frame(QDir(dir).filePath(name));
      QCOMPARE(frame.size(), QSize(320, 200));
      QCOMPARE(frame.pixel(80, 40), qRgb(0, 0, 0));  // the victory text's dots
      QVERIFY(WhitePixels(frame, {80, 40, 160, 120}) > 100);
      for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 320; ++x) QCOMPARE(qAlpha(frame.pixel(x, y)), 255);
    }
  }

  void pictureIsTakenBeforeTheChecks() {
    QTemporaryDir tmp;
    const QString level = tmp.filePath("fall.lxt");
    QFile file(level);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(kFallLevel);
    file.close();
    const Run run = Lxt({"run", "--level", level, "--frames", "120", "--png", tmp.path(), "--trace"});
    QCOMPARE(run.exitCode, 0);
    int gameOver = -1;  // the frame whose checks drew Game Over
    for (int i = 0; i < run.lines.size() && gameOver < 0; ++i)
      if (run.lines[i].contains("\"gameOver\":true")) gameOver = i;
    QVERIFY(gameOver > 0);
    auto frame = [&](int k) { return QImage(tmp.filePath(QStringLiteral("frame-%1.png").arg(k, 5, 10, QChar('0')))); };
    const QRect pane(80, 40, 160, 120);
    QCOMPARE(WhitePixels(frame(gameOver), pane), 0);
    QVERIFY(WhitePixels(frame(gameOver + 1), pane) > 50);
  }
};

QTEST_GUILESS_MAIN(LxtPngTest)
#include "tst_lxt_png.moc"
