// The languages the programs speak, and the choice between them.
//
// English is the source, but for the plural forms of counted texts, which
// PROGRAM_en.qm holds; every other language is a set of Qt translation files
// embedded under :/i18n/: PROGRAM_CODE.qm for the program ("brindlemark" or
// "gridwright") and common_CODE.qm for appkit/ and dialogs/; Qt's own texts
// (standard buttons, the file chooser) come from the system's qtbase_CODE.qm
// when it is installed.
//
// The choice is kept in each program's settings under kLanguageKey: a code of
// kLanguages, or "" to follow the system. Anything else there is taken as "".
// A new choice takes effect at the next start: texts already on screen are
// not rebuilt.
//
// At start-up, after QApplication exists and before any window:
//   appkit::InstallLanguage(QStringLiteral("brindlemark"), appkit::ChosenLanguage(settings));
// In the View menu:
//   appkit::AddLanguageMenu(viewMenu, settingsPath, [&](const QString& message) { show it });
#pragma once

#include <QLocale>
#include <QString>
#include <array>
#include <functional>

class QMenu;

namespace appkit {

class SettingsFile;

inline constexpr char kLanguageKey[] = "language";

// A language: its code, its name in itself, and that name as the Language
// menu shows it, with an access key no other item of the menu has in any
// language ("System Default" takes S).
struct Language {
  const char* code;
  const char* ownName;
  const char* caption;
};

inline constexpr std::array<Language, 4> kLanguages{{
    {"en", "English", "&English"},
    {"de", "Deutsch", "&Deutsch"},
    {"fr", "Français", "&Français"},
    {"es", "Español", "Es&pañol"},
}};

// The choice kept in settings: a code of kLanguages, or "" for the system's.
QString ChosenLanguage(const SettingsFile& settings);

// The code the program speaks: the chosen one, else the first of the system's
// languages that is one of ours, else English.
QString SpokenLanguage(const QString& chosen, const QLocale& system = QLocale::system());

// Installs the translations of program, common and Qt's own for
// SpokenLanguage(chosen), in place of any installed before by this function,
// and returns that code. A translation file that is missing leaves its texts
// in English.
QString InstallLanguage(const QString& program, const QString& chosen);

// Adds View > Language to menu: "System Default" and each language in its own
// name, the choice kept at settingsPath checked. Choosing another one writes
// it there and calls tell with a short message, in the language now spoken,
// that it takes effect at the next start. Returns the submenu.
QMenu* AddLanguageMenu(QMenu* menu, const QString& settingsPath, std::function<void(const QString&)> tell);

}  // namespace appkit
