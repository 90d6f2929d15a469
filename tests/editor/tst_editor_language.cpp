// Gridwright in each of its languages, chosen in its settings as a user
// would: the menus, a dialog, a refusal and the status line speak it, every
// menu gives each item its own access key, and a new choice waits for the
// next start.
#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QtTest>

#include "appkit/language.h"
#include "editor/app/check_text.h"
#include "editor/app/level_check.h"
#include "editor/app/status_text.h"
#include "editor/app/window_settings.h"
#include "editor_test_support.h"

using namespace editor_test;

namespace {

// An editor started as the program starts: the language its settings file
// chooses is installed before the window is made.
std::unique_ptr<TestEditor> EditorStartedWith(const QString& settingsFile) {
  return std::make_unique<TestEditor>(QByteArray(), QString(), [&](editor::EditorEnvironment& env) {
    env.settingsFile = settingsFile;
    editor::InstallEditorLanguage(settingsFile);
  });
}

// An editor whose settings choose code.
std::unique_ptr<TestEditor> EditorSpeaking(const QTemporaryDir& folder, const QString& code) {
  const QString settings = folder.filePath("settings.ini");
  editor::EditorSettings(settings).setValue(QString::fromLatin1(appkit::kLanguageKey), code);
  return EditorStartedWith(settings);
}

// What of the label's text does not show, measured with its own font: a
// word wider than the label, lines beyond its height, or a label outside
// the window. Empty when the whole text shows.
QString ShownCut(const QLabel* label, const QWidget* window) {
  const QRect room = label->contentsRect();
  const QFontMetrics metrics(label->font());
  for (const QString& word : label->text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
    if (metrics.horizontalAdvance(word) > room.width()) return QStringLiteral("too wide: ") + word;
  const QRect needed = metrics.boundingRect(QRect(0, 0, room.width(), 1 << 20), Qt::TextWordWrap, label->text());
  if (needed.height() > room.height())
    return QStringLiteral("%1 px of text in %2 px: %3").arg(needed.height()).arg(room.height()).arg(label->text());
  if (!label->isVisible() || !window->rect().contains(QRect(label->mapTo(window, room.topLeft()), room.size())))
    return QStringLiteral("outside the window");
  return {};
}

// The letter after a single '&', lower-cased; none without one.
QChar AccessKey(const QString& text) {
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != QLatin1Char('&')) continue;
    if (text[i + 1] != QLatin1Char('&')) return text[i + 1].toLower();
    ++i;  // "&&" is a plain ampersand
  }
  return {};
}

// "File: a" for each letter two items of one menu share, in it and its submenus.
QStringList SharedKeys(const QString& where, const QList<QAction*>& items) {
  QStringList shared;
  QSet<QChar> seen;
  for (QAction* item : items) {
    if (item->isSeparator()) continue;
    const QChar key = AccessKey(item->text());
    if (!key.isNull() && seen.contains(key)) shared << where + QStringLiteral(": ") + key;
    seen.insert(key);
    if (item->menu()) shared << SharedKeys(item->text(), item->menu()->actions());
  }
  return shared;
}

}  // namespace

class EditorLanguageTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { appkit::InstallLanguage(QStringLiteral("gridwright"), QStringLiteral("en")); }

  void speaksTheLanguageChosenInItsSettings_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("menus");    // File, its Save As, Edit's Replace Tile
    QTest::addColumn<QStringList>("window");   // title, status line, a tile's tip
    QTest::addColumn<QStringList>("size");     // the dialog's title, its refusal's title and text
    QTest::addColumn<QStringList>("counted");  // a cell with one sprite, then with two
    QTest::addColumn<QString>("verdict");      // its numbers written as the language writes them
    QTest::newRow("en") << "en"
                        << QStringList{"&File", "Save &As\u2026", "Replace T&ile\u2026"}
                        << QStringList{"Untitled[*] - Level Editor", "No level: File > New or File > Open to begin",
                                       "Grass (key 4)"}
                        << QStringList{"Level Size", "Level is too small.",
                                       "The width and height of the level must both be at least 4"}
                        << QStringList{"Cell 1, 0: Grass, 1 sprite | Level 3 x 2 | Paint Crate",
                                       "Cell 1, 0: Grass, 2 sprites | Level 3 x 2 | Paint Crate"}
                        << QStringLiteral("Finishable: 28.1 s of play, tightest jump 6 frames");
    QTest::newRow("de") << "de"
                        << QStringList{"&Datei", "Speichern &unter\u2026", "Kachel &ersetzen\u2026"}
                        << QStringList{"Unbenannt[*] - Level-Editor",
                                       "Kein Level: Datei > Neu oder Datei > \u00D6ffnen, um anzufangen",
                                       "Gras (Taste 4)"}
                        << QStringList{"Levelgr\u00F6\u00DFe", "Das Level ist zu klein.",
                                       "Breite und H\u00F6he des Levels m\u00FCssen beide mindestens 4 sein"}
                        << QStringList{"Zelle 1, 0: Gras, 1 Sprite | Level 3 x 2 | Kiste malen",
                                       "Zelle 1, 0: Gras, 2 Sprites | Level 3 x 2 | Kiste malen"}
                        << QStringLiteral("Schaffbar: 28,1 s Spielzeit, knappster Sprung 6 Frames");
    QTest::newRow("fr") << "fr"
                        << QStringList{"&Fichier", "Enregistrer &sous\u2026", "Re&mplacer une tuile\u2026"}
                        << QStringList{"Sans titre[*] - \u00C9diteur de niveaux",
                                       "Aucun niveau : Fichier > Nouveau ou Fichier > Ouvrir pour commencer",
                                       "Herbe (touche 4)"}
                        << QStringList{"Taille du niveau", "Niveau trop petit.",
                                       "La largeur et la hauteur du niveau doivent toutes deux valoir au moins 4"}
                        << QStringList{"Case 1, 0 : Herbe, 1 sprite | Niveau 3 x 2 | Peindre : Caisse",
                                       "Case 1, 0 : Herbe, 2 sprites | Niveau 3 x 2 | Peindre : Caisse"}
                        << QStringLiteral("Faisable : 28,1 s de jeu, saut le plus serr\u00E9 6 images");
    QTest::newRow("es") << "es"
                        << QStringList{"&Archivo", "Guardar &como\u2026", "Reempla&zar bloque\u2026"}
                        << QStringList{"Sin t\u00EDtulo[*] - Editor de niveles",
                                       "Sin nivel: Archivo > Nuevo o Archivo > Abrir para empezar",
                                       "C\u00E9sped (tecla 4)"}
                        << QStringList{"Tama\u00F1o del nivel", "El nivel es demasiado peque\u00F1o.",
                                       "El ancho y el alto del nivel deben ser ambos de al menos 4"}
                        << QStringList{"Casilla 1, 0: C\u00E9sped, 1 sprite | Nivel 3 x 2 | Pintar Caja",
                                       "Casilla 1, 0: C\u00E9sped, 2 sprites | Nivel 3 x 2 | Pintar Caja"}
                        << QStringLiteral("Superable: 28,1 s de juego, salto m\u00E1s ajustado 6 fotogramas");
  }

  void speaksTheLanguageChosenInItsSettings() {
    QFETCH(QString, code);
    QFETCH(QStringList, menus);
    QFETCH(QStringList, window);
    QFETCH(QStringList, size);
    QFETCH(QStringList, counted);
    QFETCH(QString, verdict);
    const QTemporaryDir folder;
    const std::unique_ptr<TestEditor> ed = EditorSpeaking(folder, code);
    QVERIFY(ed->Show());
    QCOMPARE(ed->Find<QMenu>("fileMenu")->title(), menus[0]);
    QCOMPARE(ed->Find<QAction>("saveAsAction")->text(), menus[1]);
    QCOMPARE(ed->Find<QAction>("replaceTileAction")->text(), menus[2]);
    QCOMPARE(ed->window->windowTitle(), window[0]);
    QCOMPARE(ed->Find<QLabel>("statusText")->text(), window[1]);
    QCOMPARE(ed->Find<QAbstractButton>("tiles3")->toolTip(), window[2]);

    auto dialog = AnswerSizeDialog("3", "50");
    auto refusal = AnswerMessageBox();
    ed->Find<QAction>("newAction")->trigger();
    QVERIFY(dialog->seen);
    QCOMPARE(dialog->title, size[0]);
    QCOMPARE(refusal->title, size[1]);
    QCOMPARE(refusal->text, size[2]);

    // The translation picks its own form for each count.
    editor::Document doc;
    editor::MakeEmptyLevel(doc, 3, 2);
    doc.Cell(1, 0) = 3;
    editor::CreateSprite(doc, 4, 1, 0);
    const editor::ToolState crate{false, 1};
    QCOMPARE(editor::StatusText(doc, crate, editor::Cell{1, 0}), counted[0]);
    editor::CreateSprite(doc, 3, 1, 0);
    QCOMPARE(editor::StatusText(doc, crate, editor::Cell{1, 0}), counted[1]);

    game::LevelReport report;
    report.finishable = game::Finishable::kYes;
    report.hasRoute = true;
    report.covered = true;
    report.path.resize(703);  // 28.12 s at 0.04 s a frame
    report.jumps = {{120, 9, 14, -2, 3}};
    QCOMPARE(editor::VerdictText(report, 0.04), verdict);
  }

  // The check's verdict and the status line with a note show their whole
  // text at the narrowest window and the first one, in every language:
  // measured with the labels' own fonts.
  void verdictAndNoteAreNeverCut_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("width");
    for (const appkit::Language& language : appkit::kLanguages)
      for (int width : {800, 944})
        QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(QString::fromLatin1(language.code)).arg(width)))
            << QString::fromLatin1(language.code) << width;
  }

  void verdictAndNoteAreNeverCut() {
    QFETCH(QString, code);
    QFETCH(int, width);
    const QTemporaryDir folder;
    const std::unique_ptr<TestEditor> ed = EditorSpeaking(folder, code);
    WriteAll(folder.filePath("level.lxt"), LevelString(998, 31) + "\r\n");
    QVERIFY(ed->window->OpenPath(folder.filePath("level.lxt")));
    QVERIFY(ed->Show());
    ed->window->resize(width, ed->window->height());
    QTRY_COMPARE(ed->window->width(), width);

    // The longest verdict the check gives: stale, finishable with a jump,
    // traps undecided and twelve places where a player is stuck.
    game::LevelReport report;
    report.finishable = game::Finishable::kYes;
    report.hasRoute = true;
    report.stopped = game::StopReason::kTime;
    report.path.resize(70'300);
    report.jumps = {{120, 9, 14, -2, 3}};
    report.traps.resize(12);
    auto* verdict = ed->Find<QLabel>("checkText");
    verdict->setText(editor::LevelCheck::tr("Changed since checked. %1").arg(editor::VerdictText(report, 0.04)));
    // A refused paste leaves its note after the level and the tool.
    QGuiApplication::clipboard()->setText(QStringLiteral("This text is no level at all"));
    ed->Find<QAction>("pasteAction")->trigger();
    auto* status = ed->Find<QLabel>("statusText");
    QVERIFY(status->text().contains(QStringLiteral(" | ")));

    for (const QLabel* line : {verdict, status}) QTRY_COMPARE(ShownCut(line, ed->window.get()), QString());
  }

  void everyMenuGivesEachItemItsOwnAccessKey_data() {
    QTest::addColumn<QString>("code");
    for (const appkit::Language& language : appkit::kLanguages)
      QTest::newRow(language.code) << QString::fromLatin1(language.code);
  }

  void everyMenuGivesEachItemItsOwnAccessKey() {
    QFETCH(QString, code);
    const QTemporaryDir folder;
    const std::unique_ptr<TestEditor> ed = EditorSpeaking(folder, code);
    const QStringList shared = SharedKeys(QStringLiteral("menu bar"), ed->window->menuBar()->actions());
    QVERIFY2(shared.isEmpty(), qPrintable(shared.join(QStringLiteral(", "))));
  }

  // The texts already shown stay as they are until the next start; the
  // status bar says so at once, in the language spoken now.
  void aNewChoiceIsKeptAndTakesEffectAtTheNextStart() {
    const QTemporaryDir folder;
    const std::unique_ptr<TestEditor> ed = EditorSpeaking(folder, QStringLiteral("en"));
    QVERIFY(ed->Show());
    // The language menu is one of View's menus: the one that offers Deutsch.
    QAction* deutsch = nullptr;
    for (QMenu* menu : ed->Find<QMenu>("viewMenu")->findChildren<QMenu*>())
      for (QAction* item : menu->actions())
        if (item->text() == QStringLiteral("&Deutsch")) deutsch = item;
    QVERIFY(deutsch);
    deutsch->trigger();
    const QString settings = folder.filePath("settings.ini");
    QCOMPARE(editor::EditorSettings(settings).value(QString::fromLatin1(appkit::kLanguageKey)).toString(),
             QStringLiteral("de"));
    QVERIFY(!ed->window->statusBar()->currentMessage().isEmpty());
    QCOMPARE(ed->Find<QMenu>("fileMenu")->title(), QStringLiteral("&File"));

    const std::unique_ptr<TestEditor> next = EditorStartedWith(settings);
    QCOMPARE(next->Find<QMenu>("fileMenu")->title(), QStringLiteral("&Datei"));
  }
};

QTEST_MAIN(EditorLanguageTest)
#include "tst_editor_language.moc"
