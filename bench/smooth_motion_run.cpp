// A measured run of smooth motion in a real window: the player walks right
// along a long field at 4x, first with smooth motion, then without. Each
// picture the view paints is noted with its time; sampled at each refresh of
// a 60 Hz display, the run counts how many refreshes in a row show one
// picture, and the share of a core the program takes; at the end, that the
// window's backing store holds the latest picture. With a file name it
// also writes a strip of the pictures of ten refreshes in a row, the raw
// frames on the left and the smooth ones on the right.
// Usage: smooth_motion_run [seconds measured] [strip.png]
// Run it on a display (Xvfb with a screen of 1920 x 1200 or more).
#include <QApplication>
#include <QBackingStore>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <sys/resource.h>
#include <vector>

#include "appkit/settings_file.h"
#include "game/app/game_window.h"
#include "level/level_string.h"

namespace {

constexpr double kRefreshHz = 60;
constexpr double kWarmUpSeconds = 15;  // the game's pace settles near 35 ms a frame
constexpr int kStripRefreshes = 10;
constexpr int kZoom = 4;
constexpr int kColumns = 400;
constexpr double kKeepEarlier = 0.1;  // seconds: the picture a refresh shows may be painted before it

double CpuSeconds() {
  rusage u;
  getrusage(RUSAGE_SELF, &u);
  return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// A floor to walk on, with a row of blocks overhead every third column so
// that the scrolling shows.
QByteArray Field() {
  std::vector<std::uint8_t> cells(kColumns * 8, level::kEmptyCell);
  for (std::size_t col = 0; col < kColumns; ++col) {
    cells[7 * kColumns + col] = 3;
    if (col % 3 == 0) cells[4 * kColumns + col] = 1;
  }
  const std::vector<level::EditorSprite> sprites = {{true, 3, 5, 0}};
  return QByteArray::fromStdString(level::MakeString({kColumns - 1, 7, cells, sprites}).value()) + "\r\n";
}

struct Painted {
  double at;
  std::size_t hash;
};

// Notes each picture the view paints, and keeps the pictures of a span of time.
class PaintLog : public QObject {
 public:
  PaintLog(const game::GameWindow& window, const QElapsedTimer& clock) : window_(window), clock_(clock) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && recording) {
      const QImage& image = window_.viewImage();
      const auto hash = std::hash<std::string_view>{}(
          std::string_view(reinterpret_cast<const char*>(image.constBits()), std::size_t(image.sizeInBytes())));
      const double at = double(clock_.nsecsElapsed()) / 1e9;
      painted.push_back({at, hash});
      if (at >= keepFrom - kKeepEarlier && at < keepUntil) kept.emplace(hash, image.copy());
    }
    return QObject::eventFilter(watched, event);
  }
  std::vector<Painted> painted;
  std::map<std::size_t, QImage> kept;
  double keepFrom = 0;
  double keepUntil = 0;
  bool recording = false;

 private:
  const game::GameWindow& window_;
  const QElapsedTimer& clock_;
};

// Whether the window's backing store holds the latest picture where the
// view is, each view pixel a square of zoom x zoom: rows left unpainted
// because they did not change must still be right.
bool ScreenHoldsPicture(const game::GameWindow& window, int zoom) {
  QCoreApplication::sendPostedEvents();  // the latest picture's repaint
  QWidget* view = window.centralWidget();
  const auto* screen = static_cast<const QImage*>(view->backingStore()->paintDevice());
  const QPoint at = view->mapTo(view->window(), QPoint(0, 0)) * screen->devicePixelRatio();
  const QImage& image = window.viewImage();
  for (int y = 0; y < image.height() * zoom; ++y)
    for (int x = 0; x < image.width() * zoom; ++x)
      if (screen->pixel(at.x() + x, at.y() + y) != image.pixel(x / zoom, y / zoom)) return false;
  return true;
}

struct Measured {
  double cpuShare = 0;
  int paints = 0;
  int repeatedPaints = 0;   // paints of the same picture as the paint before
  double longestGap = 0;    // seconds between two paints
  double seconds = 0;
  std::map<int, int> runs;     // refreshes in a row showing one picture: how often
  std::vector<QImage> strip;   // the pictures of kStripRefreshes refreshes in a row
  bool screenRight = false;    // the screen held the latest picture at the end
};

// Xvfb has no refresh of its own to wait for: the display is taken to
// refresh half a period after the paints' mean phase, as one whose refreshes
// the paints keep pace with. The picture each refresh shows is the last
// painted before it.
double RefreshPhase(const PaintLog& log) {
  double x = 0;
  double y = 0;
  for (const Painted& p : log.painted) {
    x += std::cos(2 * M_PI * p.at * kRefreshHz);
    y += std::sin(2 * M_PI * p.at * kRefreshHz);
  }
  return std::atan2(y, x) / (2 * M_PI * kRefreshHz) + 0.5 / kRefreshHz;
}

void CountRuns(const PaintLog& log, double from, double until, Measured& m) {
  std::size_t shown = 0;
  std::size_t last = 0;
  std::size_t next = 0;
  int run = 0;
  const double period = 1 / kRefreshHz;
  const double first = from + period + std::fmod(RefreshPhase(log) - from + 10 * period, period);
  for (double t = first; t < until; t += period) {
    while (next < log.painted.size() && log.painted[next].at <= t) shown = log.painted[next++].hash;
    if (t >= log.keepFrom && m.strip.size() < kStripRefreshes) m.strip.push_back(log.kept.at(shown));
    if (run > 0 && shown == last) {
      ++run;
    } else {
      if (run > 0) ++m.runs[run];
      run = 1;
    }
    last = shown;
  }
  ++m.runs[run];
}

Measured Walk(const std::string& level, const QString& folder, bool smooth, double seconds) {
  const QString settings = folder + QStringLiteral("/settings.ini");
  appkit::SettingsFile(settings).setValues({{QStringLiteral("view/zoom"), kZoom},
                                            {QStringLiteral("view/smoothMotion"), smooth},
                                            {QStringLiteral("game/pauseWhenInactive"), false}});
  game::GameEnvironment env;
  env.levelPath = level;
  env.settingsFile = settings;
  env.dataFolder = folder;
  env.refreshHz = kRefreshHz;
  game::GameWindow window(env);
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) std::fprintf(stderr, "the window was not shown\n");
  QElapsedTimer clock;
  clock.start();
  PaintLog log(window, clock);
  window.centralWidget()->installEventFilter(&log);
  QTest::keyPress(&window, Qt::Key_Right);
  QTest::qWait(int(kWarmUpSeconds * 1000));
  const double from = double(clock.nsecsElapsed()) / 1e9;
  log.keepFrom = from + 1;
  log.keepUntil = log.keepFrom + 1;
  log.recording = true;
  const double cpu = CpuSeconds();
  QTest::qWait(int(seconds * 1000));
  const double until = double(clock.nsecsElapsed()) / 1e9;
  Measured m;
  m.seconds = until - from;
  m.cpuShare = (CpuSeconds() - cpu) / m.seconds;
  m.paints = int(log.painted.size());
  for (std::size_t i = 1; i < log.painted.size(); ++i) {
    m.repeatedPaints += log.painted[i].hash == log.painted[i - 1].hash;
    m.longestGap = std::max(m.longestGap, log.painted[i].at - log.painted[i - 1].at);
  }
  CountRuns(log, from, until, m);
  m.screenRight = ScreenHoldsPicture(window, kZoom);
  QTest::keyRelease(&window, Qt::Key_Right);
  window.close();
  return m;
}

void Report(const char* name, const Measured& m) {
  std::printf("%s: %.1f s, %d pictures painted (%.1f a second), %.1f %% of a core\n", name, m.seconds, m.paints,
              m.paints / m.seconds, 100 * m.cpuShare);
  std::printf("  paints repeating the picture before: %d; longest time between paints: %.1f ms\n", m.repeatedPaints,
              1000 * m.longestGap);
  std::printf("  the screen held the latest picture at the end: %s\n", m.screenRight ? "yes" : "NO");
  std::printf("  refreshes in a row showing one picture:");
  for (const auto& [run, count] : m.runs) std::printf(" %d x%d", run, count);
  std::printf("\n");
}

// The two strips side by side, one refresh a row, each picture a band
// across the player's rows.
void WriteStrip(const QString& path, const Measured& raw, const Measured& smooth) {
  constexpr int kTop = 10;
  constexpr int kBand = 130;
  constexpr int kGap = 8;
  QImage strip(2 * game::kViewWidth + kGap, kStripRefreshes * (kBand + kGap), QImage::Format_RGB32);
  strip.fill(Qt::white);
  QPainter p(&strip);
  for (int i = 0; i < kStripRefreshes; ++i) {
    const int y = i * (kBand + kGap);
    if (std::size_t(i) < raw.strip.size()) p.drawImage(0, y, raw.strip[std::size_t(i)], 0, kTop, game::kViewWidth, kBand);
    if (std::size_t(i) < smooth.strip.size())
      p.drawImage(game::kViewWidth + kGap, y, smooth.strip[std::size_t(i)], 0, kTop, game::kViewWidth, kBand);
  }
  p.end();
  strip.save(path);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const double seconds = argc > 1 ? std::atof(argv[1]) : 10;
  QTemporaryDir folder;
  const std::string level = folder.filePath(QStringLiteral("field.lxt")).toStdString();
  QFile file(QString::fromStdString(level));
  if (!file.open(QIODevice::WriteOnly) || file.write(Field()) < 0) return 1;
  file.close();
  const Measured smooth = Walk(level, folder.path(), true, seconds);
  const Measured raw = Walk(level, folder.path(), false, seconds);
  Report("smooth motion", smooth);
  Report("raw frames", raw);
  if (argc > 2) WriteStrip(QString::fromLocal8Bit(argv[2]), raw, smooth);
  return 0;
}
