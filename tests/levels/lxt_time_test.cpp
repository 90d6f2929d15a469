// lxt time against the times the game's frames show: the stored all-levels
// script run headless and saved as a replay (lxt run --save-replay) at
// several steps, each level's time worked out from the run's own trace, and
// lxt time's exit codes for files that are no run.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

struct Ran {
  int code = -1;
  QList<QByteArray> lines;  // standard output
};

Ran Lxt(const QStringList& args) {
  QProcess lxt;
  lxt.start(QStringLiteral(LXT_PATH), args);
  lxt.waitForFinished(-1);
  return {lxt.exitCode(), lxt.readAllStandardOutput().split('\n')};
}

QJsonObject Json(const QByteArray& line) { return QJsonDocument::fromJson(line).object(); }

struct Shown {
  int level;
  std::int64_t frames;
  std::int64_t ms;
};

// The timer's rule read off a trace: a level's try starts at the reading of
// the frame that placed it (the first frame, a level reached, a life lost)
// and ends at the reading of the frame whose level moved on; the time is
// kept in single precision and shown to the millisecond. The welcome level
// gets no time.
std::vector<Shown> TimesOfTrace(const QList<QByteArray>& trace) {
  std::vector<Shown> shown;
  int level = -1;
  int lives = 0;
  float start = 0;
  int startFrame = 0;
  for (const QByteArray& line : trace) {
    if (line.isEmpty()) continue;
    const QJsonObject f = Json(line);
    const int frame = f["frame"].toInt();
    const auto clock = static_cast<float>(f["clock"].toDouble());
    const int now = f["level"].toInt();
    if (level >= 1 && now > level) {
      const auto seconds = static_cast<float>(double(clock) - double(start));
      shown.push_back({level, frame - startFrame, std::llround(std::nearbyint(double(seconds) * 1000))});
    }
    if (frame == 0 || now != level || f["lives"].toInt() < lives) {
      start = clock;
      startFrame = frame;
    }
    level = now;
    lives = f["lives"].toInt();
  }
  return shown;
}

struct StepCase {
  const char* step;
  int levels;    // levels timed
  bool victory;
};

class LxtTime : public testing::TestWithParam<StepCase> {};

TEST_P(LxtTime, GivesTheTimesTheRunShowedToTheMillisecond) {
  QTemporaryDir dir;
  const QString replay = dir.filePath("run.lxr");
  const Ran run = Lxt({"run", "--keys", "@" LEVELS_DIR "/all-levels.keys", "--frames", "4262", "--step",
                       GetParam().step, "--trace", "--save-replay", replay});
  ASSERT_EQ(run.code, 0);
  const std::vector<Shown> want = TimesOfTrace(run.lines);
  ASSERT_EQ(want.size(), std::size_t(GetParam().levels));

  const Ran timed = Lxt({"time", replay});
  ASSERT_EQ(timed.code, 0);
  ASSERT_EQ(timed.lines.size(), want.size() + 2);  // the levels, the total, the last line feed
  std::int64_t total = 0;
  for (std::size_t i = 0; i < want.size(); ++i) {
    const QJsonObject got = Json(timed.lines[static_cast<qsizetype>(i)]);
    EXPECT_EQ(got["level"].toInt(), want[i].level);
    EXPECT_EQ(got["frames"].toInteger(), want[i].frames) << "level " << want[i].level;
    EXPECT_EQ(got["ms"].toInteger(), want[i].ms) << "level " << want[i].level;
    total += want[i].ms;
  }
  const QJsonObject end = Json(timed.lines[static_cast<qsizetype>(want.size())]);
  EXPECT_EQ(end["total_ms"].toInteger(), total);
  EXPECT_EQ(end["victory"].toBool(), GetParam().victory);
  EXPECT_EQ(end["assists"].toString(), QString());
  EXPECT_FALSE(end["infinite"].toBool());
}

// The script is made for 0.04 s; a step a little longer still finishes
// every level, and one between them loses its way after level 1.
INSTANTIATE_TEST_SUITE_P(Steps, LxtTime,
                         testing::Values(StepCase{"0.04", 3, true}, StepCase{"0.0401", 3, true},
                                         StepCase{"0.04005", 1, false}));

struct RefusedCase {
  const char* name;
  const char* text;  // the file's bytes
  int code;
};

class LxtTimeRefuses : public testing::TestWithParam<RefusedCase> {};

TEST_P(LxtTimeRefuses, ExitsWithItsCode) {
  QTemporaryDir dir;
  const QString path = dir.filePath("run.lxr");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(GetParam().text);
  file.close();
  const Ran timed = Lxt({"time", path});
  EXPECT_EQ(timed.code, GetParam().code);
  EXPECT_TRUE(timed.lines.join().isEmpty());  // nothing on standard output
}

INSTANTIATE_TEST_SUITE_P(
    Files, LxtTimeRefuses,
    testing::Values(RefusedCase{"NoReplay", "R*40\n", 2},
                    RefusedCase{"LaterVersion", "brindlemark-replay 99\n", 2},
                    RefusedCase{"Empty", "", 2}),
    [](const testing::TestParamInfo<RefusedCase>& c) { return std::string(c.param.name); });

TEST(LxtTime, ARunThatFinishesNoLevelIsRefused) {
  QTemporaryDir dir;
  const QString replay = dir.filePath("walk.lxr");
  ASSERT_EQ(Lxt({"run", "--keys", "R*40", "--frames", "40", "--save-replay", replay}).code, 0);
  const Ran timed = Lxt({"time", replay});
  EXPECT_EQ(timed.code, 1);
  EXPECT_TRUE(timed.lines.join().isEmpty());
}

// --save-replay writes what --replay plays back to the same trace, whatever
// the run started from and whatever its menu entries did.
class SaveReplay : public testing::TestWithParam<QStringList> {};

TEST_P(SaveReplay, PlaysBackToTheSameTrace) {
  QTemporaryDir dir;
  const QString level = dir.filePath("level.lxt");
  QFile file(level);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(Lxt({"builtin", "2"}).lines.front());
  file.close();
  QStringList args = GetParam();
  args.replaceInStrings(QStringLiteral("LEVEL"), level);
  const QString replay = dir.filePath("run.lxr");
  const Ran run = Lxt(QStringList{"run", "--trace", "--save-replay", replay} + args);
  ASSERT_EQ(run.code, 0);
  const Ran played = Lxt({"run", "--trace", "--replay", replay});
  ASSERT_EQ(played.code, 0);
  EXPECT_GT(run.lines.size(), 100);
  EXPECT_TRUE(run.lines == played.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, SaveReplay,
    testing::Values(QStringList{"--keys", "R*120,RU*4,R*60", "--frames", "300"},
                    QStringList{"--builtin", "3", "--step", "0.03", "--clock", "5", "--keys", "L*30,!lives,R*200"},
                    QStringList{"--level", "LEVEL", "--keys", "R*80,RU*3", "--frames", "200", "--start", "5,3"},
                    QStringList{"--keys", "R*50,!load=LEVEL,R*100", "--frames", "250", "--assist", "speed=50,nohurt"}));

TEST(LxtTime, AMissingFileIsBadUsage) { EXPECT_EQ(Lxt({"time", "/nonexistent/run.lxr"}).code, 2); }

}  // namespace
