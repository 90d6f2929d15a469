// View > Text Size: at each size the labels over the view grow with it, a
// label too wide for the view wraps or shrinks, and every label shown at
// once lies inside the view, none over another; the size is kept.
#include <QAction>
#include <QFile>
#include <QTest>
#include <memory>

#include "game/app/frame_view.h"
#include "game/app/controls_settings.h"
#include "game/app/game_settings.h"
#include "game/core/game.h"
#include "game_under_test.h"

using game::FrameView;

namespace {

const QRect kView(0, 0, game::kViewWidth, game::kViewHeight);

// The longest texts the labels show, and one word longer than the view.
const QString kLongNote = QStringLiteral("Replay: an arrow key takes over");
const QString kLongFinish = QStringLiteral("Level 3: 999.9 s (best 999.9 s) · assisted · play-tested");
const QString kLongTimer = QStringLiteral("999.9 s · assisted");
const QString kOneWord = QStringLiteral("Levelwithaverylongnamethatnospacebreaksatall.lxt");

}  // namespace

class TextSizeTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { QFile::remove(game_test::Place().SettingsFile()); }

  void labelsStayInsideTheView_data() {
    QTest::addColumn<int>("textSize");
    QTest::addColumn<QString>("note");
    QTest::addColumn<bool>("paused");
    for (const int size : game::kTextSizes) {
      const QByteArray at = QByteArray::number(size) + " %";
      QTest::newRow(at + ", a long note, paused") << size << kLongNote << true;
      QTest::newRow(at + ", one long word") << size << kOneWord << false;
      QTest::newRow(at + ", a short note") << size << QStringLiteral("Level 2") << true;
    }
  }
  void labelsStayInsideTheView() {
    QFETCH(int, textSize);
    QFETCH(QString, note);
    QFETCH(bool, paused);
    const game::Rules rules = game::MakeRules();
    const game::World world = game::NewWorld(rules, 1);
    const QImage image(game::kViewWidth, game::kViewHeight, QImage::Format_RGB32);
    FrameView view(nullptr, image, world);
    view.SetTextSize(textSize);
    view.SetNote(note);
    view.SetFinishLine(kLongFinish);
    view.SetTimer(kLongTimer);
    view.SetPaused(paused);
    const FrameView::LabelPlaces places = view.PlaceLabels();
    const QList<QRect> shown = {places.timer, places.note, places.finish, places.paused};
    for (qsizetype i = 0; i < shown.size(); ++i) {
      if (i < 3 || paused) QVERIFY2(!shown[i].isEmpty(), qPrintable(QString::number(i)));
      QVERIFY2(kView.contains(shown[i]) || shown[i].isEmpty(), qPrintable(QString::number(i)));
      for (qsizetype j = 0; j < i; ++j)
        QVERIFY2(!shown[i].intersects(shown[j]), qPrintable(QStringLiteral("%1 over %2").arg(i).arg(j)));
    }
    QCOMPARE(places.note.size(), view.note().size());
  }

  // Larger sizes make larger letters; a text wider than the view at a size
  // wraps onto more lines rather than leave it.
  void labelsGrowWithTheSize() {
    const QImage small = game::MakeLabel(QStringLiteral("Level 2"), 100);
    const QImage middle = game::MakeLabel(QStringLiteral("Level 2"), 150);
    const QImage large = game::MakeLabel(QStringLiteral("Level 2"), 200);
    QVERIFY(small.height() < middle.height() && middle.height() < large.height());
    QVERIFY(small.width() < middle.width() && middle.width() < large.width());
    const QImage oneLine = game::MakeLabel(kLongFinish, 100);
    const QImage wrapped = game::MakeLabel(kLongFinish, 200);
    QVERIFY(wrapped.width() <= game::kViewWidth);
    QVERIFY(oneLine.width() <= game::kViewWidth);
    QVERIFY2(wrapped.height() > large.height(), qPrintable(QString::number(wrapped.height())));
    QVERIFY(game::MakeLabel(kOneWord, 200).width() <= game::kViewWidth);
  }

  // The size chosen in the menu is kept and shown by the next window.
  void sizeIsKept() {
    {
      auto window = game_test::Place().Make();
      game::GameWindowProbe probe(*window);
      QVERIFY(probe.viewMenu().textSizes[0]->isChecked());
      probe.viewMenu().textSizes[2]->trigger();
      QVERIFY(probe.viewMenu().textSizes[2]->isChecked());
    }
    QCOMPARE(game::LoadGameSettings(game_test::Place().SettingsFile(), 1).textSize, 200);
    auto window = game_test::Place().Make();
    game::GameWindowProbe probe(*window);
    QVERIFY(probe.viewMenu().textSizes[2]->isChecked());
    window->TogglePause();
    const int plain = game::MakeViewLabels(game::DefaultControls()).paused.height();
    QVERIFY(probe.frameView().PlaceLabels().paused.height() > plain * 3 / 2);
  }
};

QTEST_MAIN(TextSizeTest)
#include "tst_text_size.moc"
