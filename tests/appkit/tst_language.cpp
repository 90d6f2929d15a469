// The language a program speaks: the choice kept in settings, a bad value
// taken as the system's, each language's translations installed in place of
// the last, View > Language, and a refused level explained in each language.
#include <QActionGroup>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "appkit/language.h"
#include "appkit/level_problem.h"
#include "appkit/settings_file.h"

namespace {

// The English source text of one level problem, which is also its lookup key in the "LevelProblem"
// context; with English installed, translation returns it unchanged, and installLanguage compares
// against it.
const char* const kSizeMissing = "This file is not a level: its size is missing.";

// Goes through every translator currently installed on the application, so the result shows which
// language is installed now; with no matching translation Qt gives back the source text.
QString TranslatedSizeMissing() { return QCoreApplication::translate("LevelProblem", kSizeMissing); }

// Builds a real button box so that the text read is Qt's own translated Cancel; it may carry a '&'
// mnemonic, which the callers strip before comparing.
QString CancelText() {
  QDialogButtonBox box(QDialogButtonBox::Cancel);
  return box.button(QDialogButtonBox::Cancel)->text();
}

// Thirteen distinct kinds; levelProblemsEachExplained expects as many different texts as entries,
// so a new kind of problem is checked only once it is listed here.
constexpr level::Problem kAllProblems[] = {
    level::Problem::kOther,          level::Problem::kTooShort,     level::Problem::kNoSize,
    level::Problem::kTilesCutShort,  level::Problem::kNoThingList,  level::Problem::kTooManyThings,
    level::Problem::kTooBig,         level::Problem::kTooThin,      level::Problem::kFolder,
    level::Problem::kNotRegularFile, level::Problem::kFileTooLarge, level::Problem::kCannotOpen,
    level::Problem::kCannotRead,
};

}  // namespace

// QtTest runs each private slot as a test, with its _data slot supplying rows, and calls cleanup
// after every test.
class LanguageTest : public QObject {
  Q_OBJECT

 private:
  // One folder for the whole run: every test writes the same settings.ini, replacing the previous
  // test's file.
  QTemporaryDir folder_;

  // Writes the bytes exactly as given and truncates any earlier content; an empty path means the
  // open or the write fell short, so callers verify the path before using it.
  QString SettingsWith(const QByteArray& ini) {
    const QString path = folder_.filePath(QStringLiteral("settings.ini"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(ini) != ini.size()) return {};
    return path;
  }

 private slots:
  // Restores English after every test, so a language installed by one test cannot change the texts
  // the next test expects.
  void cleanup() { appkit::InstallLanguage(QStringLiteral("brindlemark"), QStringLiteral("en")); }

  // The country part of the system locale is dropped (de_AT gives de); a system language with no
  // translation, such as ja or C, gives English; a chosen code wins only when it matches exactly,
  // so "DE" is not German and falls back through it_IT to English.
  void spokenLanguage_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("system");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("system German") << ""
                                   << "de_DE"
                                   << "de";
    QTest::newRow("system Austrian German") << ""
                                            << "de_AT"
                                            << "de";
    QTest::newRow("system Canadian French") << ""
                                            << "fr_CA"
                                            << "fr";
    QTest::newRow("system Mexican Spanish") << ""
                                            << "es_MX"
                                            << "es";
    QTest::newRow("system Japanese: English") << ""
                                              << "ja_JP"
                                              << "en";
    QTest::newRow("system C: English") << ""
                                       << "C"
                                       << "en";
    QTest::newRow("chosen over the system") << "fr"
                                            << "de_DE"
                                            << "fr";
    QTest::newRow("English chosen on a German system") << "en"
                                                       << "de_DE"
                                                       << "en";
    QTest::newRow("unknown code: the system's") << "xx"
                                                << "es_ES"
                                                << "es";
    QTest::newRow("codes are exact") << "DE"
                                     << "it_IT"
                                     << "en";
  }

  void spokenLanguage() {
    QFETCH(QString, chosen);
    QFETCH(QString, system);
    QFETCH(QString, spoken);
    // The system locale is passed in, so the result does not depend on the machine running the
    // test.
    QCOMPARE(appkit::SpokenLanguage(chosen, QLocale(system)), spoken);
  }

  // Only a known code stored as one plain string counts as chosen; a list, a QSettings @Variant
  // value, or an unreadable file all read as empty, which means the system default.
  void chosenLanguage_data() {
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("German") << QByteArray("[General]\nlanguage=de\n") << "de";
    QTest::newRow("system default") << QByteArray("[General]\nlanguage=\n") << "";
    QTest::newRow("no key") << QByteArray("[view]\nzoom=2\n") << "";
    QTest::newRow("unknown code") << QByteArray("[General]\nlanguage=klingon\n") << "";
    QTest::newRow("a list") << QByteArray("[General]\nlanguage=de, fr\n") << "";
    QTest::newRow("a number") << QByteArray("[General]\nlanguage=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x1)\n") << "";
    // The length is given so that the embedded zero byte and what follows it stay in the data.
    QTest::newRow("not INI at all") << QByteArray("\xff\xfe\0garbage", 10) << "";
  }

  void chosenLanguage() {
    QFETCH(QByteArray, ini);
    QFETCH(QString, chosen);
    const QString path = SettingsWith(ini);
    QVERIFY(!path.isEmpty());
    QCOMPARE(appkit::ChosenLanguage(appkit::SettingsFile(path)), chosen);
  }

  // A bad value starts the program as if nothing were chosen.
  void badValueFollowsTheSystem() {
    // ChosenLanguage refuses this path-like value, so the installed language must equal what
    // SpokenLanguage picks when nothing is chosen.
    const QString path = SettingsWith("[General]\nlanguage=../../etc/passwd\n");
    const QString spoken =
        appkit::InstallLanguage(QStringLiteral("brindlemark"), appkit::ChosenLanguage(appkit::SettingsFile(path)));
    QCOMPARE(spoken, appkit::SpokenLanguage(QString()));
  }

  void installLanguage_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("sizeMissing");
    QTest::addColumn<QString>("cancel");
    // The French text has a no-break space before its colon, so a plain space would not compare
    // equal.
    QTest::newRow("de") << "de" << QStringLiteral("Diese Datei ist kein Level: Die Größenangabe fehlt.") << "Abbrechen";
    QTest::newRow("fr") << "fr" << QStringLiteral("Ce fichier n'est pas un niveau\u00a0: il manque sa taille.")
                        << "Annuler";
    QTest::newRow("es") << "es" << QStringLiteral("Este archivo no es un nivel: le falta el tamaño.") << "Cancelar";
  }

  // Each language's own texts and Qt's, then English again once it is chosen.
  void installLanguage() {
    QFETCH(QString, code);
    QFETCH(QString, sizeMissing);
    QFETCH(QString, cancel);
    // InstallLanguage returns the code it actually installed.
    QCOMPARE(appkit::InstallLanguage(QStringLiteral("brindlemark"), code), code);
    QCOMPARE(TranslatedSizeMissing(), sizeMissing);
    QCOMPARE(CancelText().remove(QLatin1Char('&')), cancel);
    // Going back to English must drop both the program's translator and Qt's, or one of the two
    // comparisons below would still show the old language.
    QCOMPARE(appkit::InstallLanguage(QStringLiteral("brindlemark"), QStringLiteral("en")), QStringLiteral("en"));
    QCOMPARE(TranslatedSizeMissing(), QLatin1String(kSizeMissing));
    QCOMPARE(CancelText().remove(QLatin1Char('&')), QStringLiteral("Cancel"));
  }

  // Another language replaces the last one; none is left behind beneath it.
  void secondLanguageReplacesTheFirst() {
    appkit::InstallLanguage(QStringLiteral("brindlemark"), QStringLiteral("fr"));
    // Counts the QTranslator children of the application; going to German and back to French must
    // leave that count unchanged, which shows each install removes the translators it replaces.
    const qsizetype french = qApp->findChildren<QTranslator*>().size();
    QVERIFY(french >= 2);  // common and Qt's own
    appkit::InstallLanguage(QStringLiteral("brindlemark"), QStringLiteral("de"));
    appkit::InstallLanguage(QStringLiteral("brindlemark"), QStringLiteral("fr"));
    QCOMPARE(qApp->findChildren<QTranslator*>().size(), french);
    QVERIFY(TranslatedSizeMissing().startsWith(QStringLiteral("Ce fichier")));
  }

  void languageMenu() {
    const QString path = SettingsWith("[General]\nlanguage=fr\n");
    QMenu view;
    QStringList told;
    // The submenu reads its checked item from the settings at path, stores each new choice there,
    // and calls the lambda with a message only when the choice actually changes.
    QMenu* languages = appkit::AddLanguageMenu(&view, path, [&](const QString& message) { told << message; });
    QStringList names;
    QString checked;
    QList<QAction*> items;
    // Separators are skipped so that indexes into items match names: 0 is System Default and 2 is
    // Deutsch.
    for (QAction* item : languages->actions()) {
      if (item->isSeparator()) continue;
      names << item->text();
      items << item;
      if (item->isChecked()) checked = item->text();
    }
    QCOMPARE(names, QStringList({"&System Default", "&English", "&Deutsch", "&Français", "Es&pañol"}));
    QCOMPARE(checked, QStringLiteral("&Français"));

    items[2]->trigger();  // Deutsch
    QCOMPARE(appkit::ChosenLanguage(appkit::SettingsFile(path)), QStringLiteral("de"));
    QCOMPARE(told.size(), 1);
    QVERIFY2(told.last().contains(QStringLiteral("Deutsch")), qPrintable(told.last()));
    items[2]->trigger();  // the same again: nothing to say
    QCOMPARE(told.size(), 1);
    items[0]->trigger();  // back to the system's
    // The system default is stored as an empty value; "language" lives in the [General] section,
    // which QSettings reads as top-level keys.
    QCOMPARE(appkit::SettingsFile(path).value(QStringLiteral("language")).toString(), QString());
    QCOMPARE(told.size(), 2);
    QVERIFY(items[0]->isChecked());
  }

  void languageMenuWithBadValueChecksSystemDefault() {
    // An unknown code checks System Default, the first action.
    const QString path = SettingsWith("[General]\nlanguage=zz\n");
    QMenu view;
    QMenu* languages = appkit::AddLanguageMenu(&view, path, [](const QString&) {});
    QVERIFY(languages->actions().first()->isChecked());
  }

  // Every kind of fault has words of its own, the reason goes under Details.
  void levelProblemsEachExplained() {
    // For each origin, the same reason string is passed to every kind: the details must repeat it
    // verbatim, and the texts must all differ from one another.
    for (const appkit::LevelOrigin origin : {appkit::LevelOrigin::kFile, appkit::LevelOrigin::kText}) {
      QSet<QString> texts;
      for (const level::Problem problem : kAllProblems) {
        const appkit::LevelProblem p =
            appkit::ExplainLevelProblem(level::Fail("reason (at character 4)", problem), origin);
        QCOMPARE(p.details, QStringLiteral("reason (at character 4)"));
        QVERIFY(!p.text.isEmpty());
        texts.insert(p.text);
      }
      QCOMPARE(texts.size(), qsizetype(std::size(kAllProblems)));
    }
    const appkit::LevelProblem many =
        appkit::ExplainLevelProblem(level::Fail("x", level::Problem::kTooManyThings), appkit::LevelOrigin::kFile);
    // With the en_US default locale set in main, the number is written with a comma; the German
    // test expects 32.767 instead.
    QVERIFY2(many.text.contains(QStringLiteral("32,767")), qPrintable(many.text));
  }

  void levelProblemsInGerman() {
    appkit::InstallLanguage(QStringLiteral("brindlemark"), QStringLiteral("de"));
    const appkit::LevelProblem many =
        appkit::ExplainLevelProblem(level::Fail("x", level::Problem::kTooManyThings), appkit::LevelOrigin::kFile);
    QCOMPARE(many.text,
             QStringLiteral("Dieser Level enthält mehr als 32.767 Objekte – mehr, als das Spiel verkraftet."));
    const appkit::LevelProblem text =
        appkit::ExplainLevelProblem(level::Fail("x", level::Problem::kNoSize), appkit::LevelOrigin::kText);
    // Text origin says "Dieser Text", where a file says "Datei"; cleanup reinstalls English
    // afterwards.
    QCOMPARE(text.text, QStringLiteral("Dieser Text ist kein Level: Die Größenangabe fehlt."));
  }
};

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  // Fixes the default locale so that numbers in the English texts are formatted the same on any
  // machine.
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  LanguageTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_language.moc"
