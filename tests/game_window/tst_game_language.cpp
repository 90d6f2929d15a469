// Brindlemark in each language, chosen through its settings file as a player
// chooses it: the menus, the Controls and Levels texts, the help, a refused
// level explained, and the message pane's texts drawn in the language, fitting
// the pane in the bundled font. English stays as it always was.
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QMenu>
#include <QMenuBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "answer_message_box.h"
#include "appkit/language.h"
#include "assets/fonts.h"
#include "assets/pictures.h"
#include "game/app/controls_dialog.h"
#include "game/app/frame_view.h"
#include "game/app/game_settings.h"
#include "game/app/game_window.h"
#include "game/app/help_menu.h"
#include "game/app/progress_text.h"
#include "game/view/frame_image.h"
#include "game/pictures/pane_pictures.h"
#include "game/view/render.h"
#include "game/pictures/text_image.h"
#include "game_under_test.h"
#include "support/answer_file_dialog.h"

using game::GameWindow;
using game::GameWindowProbe;

namespace {

constexpr int kPanePixels = 11;
constexpr int kVictoryTop = 5;

void WriteFile(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write(bytes);
}

void ChooseInSettings(const QString& code) {
  WriteFile(game_test::Place().SettingsFile(), "[General]\nlanguage=" + code.toUtf8() + "\n");
}

QStringList Texts(const QList<QAction*>& actions) {
  QStringList texts;
  for (const QAction* a : actions)
    if (!a->isSeparator()) texts << a->text();
  return texts;
}

std::unique_ptr<GameWindow> StartedWindow(const std::string& commandLine = {}) {
  auto game = game_test::Place().Make(commandLine);
  GameWindowProbe probe(*game);
  probe.menu().pauseWhenInactive->trigger();
  probe.RunFrames(1);
  return game;
}

// The access keys two items of one menu share, for each menu reached from the bar.
QStringList SharedAccessKeys(const QList<QAction*>& actions, const QString& where) {
  QStringList shared;
  QMap<QChar, QString> taken;
  for (const QAction* a : actions) {
    const QString text = a->text();
    const qsizetype at = text.indexOf(QLatin1Char('&'));
    if (at >= 0 && at + 1 < text.size()) {
      const QChar key = text[at + 1].toLower();
      if (taken.contains(key)) shared << QStringLiteral("%1: %2 and %3").arg(where, taken[key], text);
      taken[key] = text;
    }
    if (a->menu()) shared << SharedAccessKeys(a->menu()->actions(), text);
  }
  return shared;
}

QMenu* LanguageMenu(const game::ViewMenu& view) {
  for (QAction* a : view.menu->actions())
    if (a->menu() && a->menu()->actions().size() == 1 + 1 + int(appkit::kLanguages.size())) return a->menu();
  return nullptr;
}

// The frame of a world as the window would draw it with texts.
QImage Frame(const game::World& w, const game::Rules& r, const game::ViewTexts& texts) {
  const auto frame = std::make_unique<game::Frame>();
  game::DrawFrame(*frame, w, r, texts);
  return game::FrameImage(*frame).copy();
}

// Characters the bundled bold font cannot draw.
QString Missing(const QString& text) {
  const QFontMetrics metrics(fonts::Sans(kPanePixels, true));
  QString missing;
  for (const QChar c : text)
    if (c != QLatin1Char('\n') && !metrics.inFont(c)) missing += c;
  return missing;
}

// Lines whose letters reach past the pane, or more lines than it is high.
QStringList Overflows(const QString& text, int top) {
  const game::TextImage pane = game::MakeTextImage(1, 1, 0, fonts::Sans(kPanePixels, true), 0);
  QStringList overflows;
  const QStringList lines = text.split(QLatin1Char('\n'));
  for (QString line : lines) {
    while (line.endsWith(QLatin1Char(' '))) line.chop(1);  // a space draws nothing
    if (game::TextWidth(pane, line) > game::prepared::kPaneWidth) overflows << line;
  }
  if (top + lines.size() * game::TextHeight(pane) > game::prepared::kPaneHeight)
    overflows << QStringLiteral("(too many lines)");
  return overflows;
}

// The words with each accented letter plain: "Glückwunsch" gives "Gluckwunsch".
QString Plain(const QString& text) {
  QString plain;
  for (const QChar c : text) plain += QString(c).normalized(QString::NormalizationForm_D).front();
  return plain;
}

// Where a pane drawn with accents is white and the pane drawn with the plain
// letters is not: the marks. Each is at least two pixels together, and none
// touches what lies behind the pane (the colour key): it is edged in black.
QStringList FadingMarks(const QImage& marked, const QImage& plain) {
  const QRgb white = qRgb(255, 255, 255);
  const auto mark = [&](int x, int y) {
    return marked.valid(x, y) && marked.pixel(x, y) == white && plain.pixel(x, y) != white;
  };
  QStringList fading;
  for (int y = 0; y < marked.height(); ++y)
    for (int x = 0; x < marked.width(); ++x) {
      if (!mark(x, y)) continue;
      bool alone = true;
      bool edged = true;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          if (dx == 0 && dy == 0) continue;
          alone = alone && !mark(x + dx, y + dy);
          edged = edged && (!marked.valid(x + dx, y + dy) || marked.pixel(x + dx, y + dy) != pictures::kColourKey);
        }
      if (alone || !edged) fading << QStringLiteral("(%1, %2)%3").arg(x).arg(y).arg(alone ? " alone" : " unedged");
    }
  return fading;
}

}  // namespace

class GameLanguageTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir settingsFolder_;

 private slots:
  void initTestCase() {
    QVERIFY(settingsFolder_.isValid());
  }
  void init() { QFile::remove(game_test::Place().SettingsFile()); }
  void cleanup() {
    ChooseInSettings(QStringLiteral("en"));
    game::InstallGameLanguage(game_test::Place().SettingsFile());
  }

  void menusAndDialogs_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("menuBar");
    QTest::addColumn<QString>("loadLevel");
    QTest::addColumn<QString>("zoomIn");
    QTest::addColumn<QString>("ownName");
    QTest::addColumn<QString>("controlsTitle");
    QTest::addColumn<QStringList>("controlsHeader");
    QTest::addColumn<QString>("jumpRow");
    QTest::addColumn<QString>("helpWord");
    QTest::addColumn<QString>("levelLine");
    QTest::addColumn<QString>("finishLine");
    QTest::newRow("en") << "en" << QStringList{"&Game", "&View", "&Help"} << "L&oad Level..."
                        << "Zoom &In"
                        << "&English"
                        << "Controls" << QStringList{"Key", "Other key", "Pad"} << "Jump"
                        << "restart the level (costs a life)"
                        << "Level 1    best 9.2 s"
                        << "Level 2: 41.250 s (new best)";
    QTest::newRow("de") << "de" << QStringList{"&Spiel", "&Ansicht", "&Hilfe"} << QString("&Level laden …")
                        << QString("Ver&größern") << "&Deutsch"
                        << "Steuerung" << QStringList{"Taste", "Zweite Taste", "Controller"} << "Springen"
                        << "Level neu starten (kostet ein Leben)"
                        << "Level 1    Bestzeit 9,2 s"
                        << "Level 2: 41,250 s (neue Bestzeit)";
    QTest::newRow("fr") << "fr" << QStringList{"&Jeu", "&Affichage", "Aid&e"} << QString("&Charger un niveau…")
                        << "&Agrandir" << QString("&Français") << "Commandes"
                        << QStringList{"Touche", "Autre touche", "Manette"} << "Sauter"
                        << QString("recommencer le niveau (coûte une vie)") << "Niveau 1    record 9,2 s"
                        << QString("Niveau 2\u00a0: 41,250 s (nouveau record)");
    QTest::newRow("es") << "es" << QStringList{"&Juego", "&Ver", "&Ayuda"} << QString("&Cargar nivel…") << "&Acercar"
                        << QString("Es&pañol") << "Controles" << QStringList{"Tecla", "Otra tecla", "Mando"} << "Saltar"
                        << "reiniciar el nivel (cuesta una vida)" << QString("Nivel 1    récord 9,2 s")
                        << QString("Nivel 2: 41,250 s (nuevo récord)");
  }

  void menusAndDialogs() {
    QFETCH(QString, code);
    QFETCH(QStringList, menuBar);
    QFETCH(QString, loadLevel);
    QFETCH(QString, zoomIn);
    QFETCH(QString, ownName);
    QFETCH(QString, controlsTitle);
    QFETCH(QStringList, controlsHeader);
    QFETCH(QString, jumpRow);
    QFETCH(QString, helpWord);
    QFETCH(QString, levelLine);
    QFETCH(QString, finishLine);
    ChooseInSettings(code);
    QCOMPARE(game::InstallGameLanguage(game_test::Place().SettingsFile()), code);

    auto game = StartedWindow();
    GameWindowProbe probe(*game);
    QCOMPARE(Texts(game->menuBar()->actions()), menuBar);
    QCOMPARE(probe.menu().loadLevelAction->text(), loadLevel);
    QCOMPARE(probe.viewMenu().zoomIn->text(), zoomIn);
    QMenu* languages = LanguageMenu(probe.viewMenu());
    QVERIFY(languages);
    QStringList checked;
    for (QAction* a : languages->actions())
      if (a->isChecked()) checked << a->text();
    QCOMPARE(checked, QStringList{ownName});
    const QStringList shared = SharedAccessKeys(game->menuBar()->actions(), QStringLiteral("menu bar"));
    QVERIFY2(shared.isEmpty(), qPrintable(shared.join(QStringLiteral("; "))));

    game::ControlsDialog controls(game.get(), game::DefaultControls(), [] { return 0u; });
    QCOMPARE(controls.windowTitle(), controlsTitle);
    auto* table = controls.findChild<QTableWidget*>(QStringLiteral("controlsTable"));
    QVERIFY(table);
    QCOMPARE((QStringList{table->horizontalHeaderItem(0)->text(), table->horizontalHeaderItem(1)->text(),
                          table->horizontalHeaderItem(2)->text()}),
             controlsHeader);
    QCOMPARE(table->verticalHeaderItem(game::kJump)->text(), jumpRow);
    QVERIFY2(game::ControlsText(game::DefaultControls()).contains(helpWord), qPrintable(helpWord));

    game::Progress progress;
    (void)game::FinishLevel(progress, game::kBuiltinSource, 1, 9.25, true);
    QCOMPARE(game::LevelLines(game::FindProgress(progress, game::kBuiltinSource), 1, 3).first(), levelLine);
    QCOMPARE(game::FinishLine(game::FinishLevel(progress, "s", 2, 41.25, true)), finishLine);
  }

  // A level file that cannot be played is explained in the language, the
  // reader's reason under Details in English.
  void refusedLevelSaysWhyInTheLanguage() {
    ChooseInSettings(QStringLiteral("de"));
    game::InstallGameLanguage(game_test::Place().SettingsFile());
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("kaputt.lxt"));
    WriteFile(path, "002");
    auto game = StartedWindow();
    game->show();
    QVERIFY(QTest::qWaitForWindowExposed(game.get()));
    auto chooser = dialogs::AnswerFileDialog(path);
    auto box = AnswerMessageBox();
    GameWindowProbe(*game).menu().loadLevelAction->trigger();
    QVERIFY(chooser->seen);
    QCOMPARE(chooser->title, QStringLiteral("Datei zum Laden wählen"));
    QVERIFY(box->seen);
    QCOMPARE(box->text, QStringLiteral("Diese Datei ist kein Level: Sie ist viel zu kurz dafür."));
    QVERIFY2(box->details.contains(QStringLiteral("fewer than 6 characters")), qPrintable(box->details));
  }

  // A value the game does not know, or no file at all, follows the system;
  // here, with no language in the environment, English.
  void badSettingFollowsTheSystem_data() {
    QTest::addColumn<QByteArray>("settings");
    QTest::newRow("unknown code") << QByteArray("[General]\nlanguage=tlh\n");
    QTest::newRow("a path") << QByteArray("[General]\nlanguage=../../de\n");
    QTest::newRow("empty") << QByteArray("[General]\nlanguage=\n");
    QTest::newRow("binary") << QByteArray("\x00\x01\xfe[General]\nlanguage=\xff\n", 24);
  }
  void badSettingFollowsTheSystem() {
    QFETCH(QByteArray, settings);
    WriteFile(game_test::Place().SettingsFile(), settings);
    QCOMPARE(game::InstallGameLanguage(game_test::Place().SettingsFile()), appkit::SpokenLanguage(QString()));
    auto game = StartedWindow();
    QCOMPARE(LanguageMenu(GameWindowProbe(*game).viewMenu())->actions().first()->isChecked(), true);
  }

  // Choosing a language writes it to the settings and says, at once, that it
  // comes with the next start; the menus stay as they are until then.
  void choosingALanguageSaysWhenItComes() {
    auto game = StartedWindow();
    game->show();
    QVERIFY(QTest::qWaitForWindowExposed(game.get()));
    QMenu* languages = LanguageMenu(GameWindowProbe(*game).viewMenu());
    QAction* german = nullptr;
    for (QAction* a : languages->actions())
      if (a->text() == QStringLiteral("&Deutsch")) german = a;
    QVERIFY(german);
    auto box = AnswerMessageBox();
    german->trigger();
    QVERIFY(box->seen);
    QVERIFY2(box->text.contains(QStringLiteral("next start")) && box->text.contains(QStringLiteral("Deutsch")),
             qPrintable(box->text));
    QCOMPARE(appkit::ChosenLanguage(game::OpenGameSettings(game_test::Place().SettingsFile())), QStringLiteral("de"));
    QCOMPARE(Texts(game->menuBar()->actions()), (QStringList{"&Game", "&View", "&Help"}));
  }

  // English draws the pictures prepared by the build; the same code draws them
  // again pixel for pixel, so a translation changes only its words.
  void englishPanesAreThePreparedOnes() {
    const game::DrawnTexts drawn(game::EnglishPaneWords());
    const game::ViewTexts& prepared = game::PreparedTexts();
    for (std::size_t i = 0; i < prepared.panes.size(); ++i) {
      const game::prepared::Placed& a = prepared.panes[i];
      const game::prepared::Placed& b = drawn.texts().panes[i];
      QCOMPARE((QList<int>{b.x, b.y, b.picture.width, b.picture.height}),
               (QList<int>{a.x, a.y, a.picture.width, a.picture.height}));
      QCOMPARE(game::PictureImage(b.picture), game::PictureImage(a.picture));
    }
    QCOMPARE(game::PictureImage(drawn.texts().infinite.picture), game::PictureImage(prepared.infinite.picture));

    auto game = StartedWindow();
    GameWindowProbe probe(*game);
    QCOMPARE(probe.view(), Frame(probe.world(), probe.rules(), prepared));
  }

  // The letters German, French and Spanish need, in both faces the view draws with.
  void fontHasTheLettersOfEachLanguage() {
    const QString letters = QStringLiteral("äöüÄÖÜß éèàùâêîôûëïçœÉÈÀÇ ñáíóúÑ¡¿ «»„“–…’·∞");
    for (const bool bold : {true, false}) {
      const QFontMetrics metrics(fonts::Sans(kPanePixels, bold));
      QString missing;
      for (const QChar c : letters)
        if (!metrics.inFont(c)) missing += c;
      QVERIFY2(missing.isEmpty(), qPrintable(missing));
    }
  }

  void paneTextsFitAndHaveTheirGlyphs_data() {
    QTest::addColumn<QString>("code");
    for (const appkit::Language& language : appkit::kLanguages) QTest::newRow(language.code) << language.code;
  }
  void paneTextsFitAndHaveTheirGlyphs() {
    QFETCH(QString, code);
    ChooseInSettings(code);
    game::InstallGameLanguage(game_test::Place().SettingsFile());
    const game::PaneWords words = game::TranslatedPaneWords();
    QCOMPARE(words == game::EnglishPaneWords(), code == QLatin1String("en"));
    for (const QString& text : {words.welcome, words.gameOver, words.victory, words.infinite})
      QVERIFY2(Missing(text).isEmpty(), qPrintable(Missing(text)));
    QVERIFY2(Overflows(words.welcome, 0).isEmpty(), qPrintable(Overflows(words.welcome, 0).join('|')));
    QVERIFY2(Overflows(words.victory, kVictoryTop).isEmpty(),
             qPrintable(Overflows(words.victory, kVictoryTop).join('|')));
    QVERIFY2(Overflows(words.gameOver, 0).isEmpty(), qPrintable(words.gameOver));

    // The longest labels over the view, at their widest numbers.
    const game::FinishedLevel slowest{3, 999.9, std::nullopt, false, false};
    const game::FinishedLevel playTested{3, 999.9, std::nullopt, false, false, true};
    for (const QString& label :
         {game::VictoryLine(game::RunTally{0, 99}, 5999), game::FinishLine(slowest), game::FinishLine(playTested),
          game::GameWindow::tr("Replay: an arrow key takes over"),
          game::GameWindow::tr("C: continue at level %1").arg(99),
          QCoreApplication::translate("FrameView", "Paused · %1 to go on").arg(QLatin1Char('P'))}) {
      QVERIFY2(Missing(label).isEmpty(), qPrintable(Missing(label)));
      QVERIFY2(game::MakeLabel(label).width() <= game::kViewWidth, qPrintable(label));
    }
  }

  // Over the pane's dots and over the sky, an accent of one light pixel
  // vanishes: each stays two pixels or more, edged in black.
  void paneAccentsStandOut_data() { paneTextsFitAndHaveTheirGlyphs_data(); }
  void paneAccentsStandOut() {
    QFETCH(QString, code);
    ChooseInSettings(code);
    game::InstallGameLanguage(game_test::Place().SettingsFile());
    const game::PaneWords words = game::TranslatedPaneWords();
    const game::PaneWords plain{Plain(words.welcome), Plain(words.gameOver), Plain(words.victory), words.infinite};
    QCOMPARE(plain == words, code == QLatin1String("en"));  // each language has accents on its pane
    const std::array<QImage, 4> marked = game::DrawPanes(words);
    const std::array<QImage, 4> bare = game::DrawPanes(plain);
    for (std::size_t i = 0; i < marked.size(); ++i) {
      const QStringList fading = FadingMarks(marked[i], bare[i]);
      QVERIFY2(fading.isEmpty(), qPrintable(QStringLiteral("pane %1: %2").arg(i).arg(fading.join(' '))));
    }
  }

  // The window draws the pane in the language: the welcome frame differs from
  // the English one only where the pane is. With PANE_SHOTS=DIR the German
  // frames are saved there at 4x, to be looked at.
  void windowDrawsThePaneInTheLanguage() {
    ChooseInSettings(QStringLiteral("de"));
    game::InstallGameLanguage(game_test::Place().SettingsFile());
    auto game = StartedWindow();
    GameWindowProbe probe(*game);
    const QImage english = Frame(probe.world(), probe.rules(), game::PreparedTexts());
    QVERIFY(probe.view() != english);
    const game::DrawnTexts german(game::TranslatedPaneWords());
    QCOMPARE(probe.view(), Frame(probe.world(), probe.rules(), german.texts()));

    const QString shots = qEnvironmentVariable("PANE_SHOTS");
    if (shots.isEmpty()) return;
    game::World w = probe.world();
    const auto save = [&](const char* name) {
      QVERIFY(Frame(w, probe.rules(), german.texts()).scaled(1280, 800).save(QDir(shots).filePath(name)));
    };
    save("welcome-de.png");
    w.currentLevel = 1;
    w.pane = game::Pane::kGameOver;
    save("game-over-de.png");
    w.pane = game::Pane::kVictory;
    w.infiniteLives = true;
    save("victory-de.png");
  }
};

QTEST_MAIN(GameLanguageTest)
#include "tst_game_language.moc"
