/*
 * Works out which of kLanguages the program speaks, installs the Qt translators for it, and builds
 * the Language menu that changes the stored choice. ChosenLanguage keeps only a known code from
 * the settings, and SpokenLanguage falls back through the system's interface languages to English.
 * InstallLanguage first removes the translators an earlier call tagged, so it can run more than
 * once. The menu reads and writes kLanguageKey through SettingsFile, opening the file anew for
 * each pick rather than holding it.
 */
#include "appkit/language.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QMenu>
#include <QTranslator>

#include "appkit/settings_file.h"

namespace appkit {

namespace {

// Gives the texts below the translation context "Language", the one the .qm files must use for
// them.
struct Words {
  Q_DECLARE_TR_FUNCTIONS(Language)
};

// Marks the translators InstallLanguage put in, so a second call replaces them.
constexpr char kTranslatorName[] = "appkit-language";

const Language* Find(const QString& code) {
  for (const Language& language : kLanguages)
    if (code == QLatin1String(language.code)) return &language;
  return nullptr;
}

bool IsOurs(const QString& code) { return Find(code) != nullptr; }

const char* OwnName(const QString& code) {
  const Language* language = Find(code);
  return language ? language->ownName : "";
}

void RemoveInstalled(QCoreApplication* app) {
  // Only direct children of the application that carry the tag are found, so translators installed
  // by other code stay in place.
  for (QTranslator* t : app->findChildren<QTranslator*>(QLatin1String(kTranslatorName), Qt::FindDirectChildrenOnly)) {
    QCoreApplication::removeTranslator(t);
    delete t;
  }
}

void Install(QCoreApplication* app, const QString& file, const QString& folder) {
  // Parented to the application so RemoveInstalled can find it later; the tag is set only after a
  // successful load, so a failed load leaves nothing to remove.
  auto* translator = new QTranslator(app);
  if (!translator->load(file, folder)) {
    delete translator;
    return;
  }
  translator->setObjectName(QLatin1String(kTranslatorName));
  QCoreApplication::installTranslator(translator);
}

QString ChangeMessage(const QString& code) {
  const QString program = QCoreApplication::applicationName();
  // The empty code is the "System Default" item.
  if (code.isEmpty()) return Words::tr("%1 will follow the system's language from its next start.").arg(program);
  return Words::tr("%1 will be in %2 from its next start.").arg(program, QString::fromUtf8(OwnName(code)));
}

}  // namespace

QString ChosenLanguage(const SettingsFile& settings) {
  const QVariant value = settings.value(QLatin1String(kLanguageKey));
  // A value of any other type, such as a number written by hand, counts as no choice.
  const QString code = value.typeId() == QMetaType::QString ? value.toString() : QString();
  return IsOurs(code) ? code : QString();
}

QString SpokenLanguage(const QString& chosen, const QLocale& system) {
  if (IsOurs(chosen)) return chosen;
  for (const QString& tag : system.uiLanguages()) {
    // The part before the first '-' or '_', lowercased: "de-AT" and "DE_at" both give "de".
    const QString code = tag.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
    if (IsOurs(code)) return code;
  }
  return QStringLiteral("en");
}

QString InstallLanguage(const QString& program, const QString& chosen) {
  QCoreApplication* app = QCoreApplication::instance();
  const QString code = SpokenLanguage(chosen);
  // Removing first means a call for English also drops a German set installed before.
  RemoveInstalled(app);
  // Numbers in the texts are written as the language spoken writes them; the
  // system's own ways only when it speaks that language.
  const QLocale spoken(code);
  // For example, a system in en_GB speaking "fr" gets QLocale("fr"), while de_AT speaking "de"
  // keeps the Austrian formats.
  QLocale::setDefault(QLocale::system().language() == spoken.language() ? QLocale::system() : spoken);
  const QString embedded = QStringLiteral(":/i18n");
  // English speaks the texts as written; its file holds only their plural forms.
  Install(app, program + QLatin1Char('_') + code, embedded);
  // English has no common or Qt translation to load.
  if (code == QLatin1String("en")) return code;
  Install(app, QStringLiteral("common_") + code, embedded);
  // Qt's own translations come from the Qt installation's folder, not from the embedded resources.
  Install(app, QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  return code;
}

QMenu* AddLanguageMenu(QMenu* menu, const QString& settingsPath, std::function<void(const QString&)> tell) {
  QMenu* languages = menu->addMenu(Words::tr("&Language"));
  // The group makes the items exclusive, so checking one unchecks the rest.
  auto* group = new QActionGroup(languages);
  const QString chosen = ChosenLanguage(SettingsFile(settingsPath));
  // Captures by reference, which holds only while this function runs.
  auto add = [&](const QString& text, const QString& code) {
    QAction* item = languages->addAction(text);
    item->setCheckable(true);
    item->setChecked(code == chosen);
    item->setData(code);
    group->addAction(item);
  };
  add(Words::tr("&System Default"), QString());
  languages->addSeparator();
  for (const Language& language : kLanguages) add(QString::fromUtf8(language.caption), QLatin1String(language.code));
  // The slot outlives this call, so it captures settingsPath and tell by value.
  QObject::connect(group, &QActionGroup::triggered, languages, [settingsPath, tell](QAction* item) {
    // Opened again on each pick, so the write starts from what is stored now, not from a copy
    // taken when the menu was built.
    SettingsFile settings(settingsPath);
    const QString code = item->data().toString();
    // Picking the choice already stored writes nothing and says nothing; an unknown stored value
    // counts as "", so "System Default" is such a pick.
    if (code == ChosenLanguage(settings)) return;
    settings.setValue(QLatin1String(kLanguageKey), code);
    // The message comes out in the language already installed, since the translators are not
    // reloaded.
    tell(ChangeMessage(code));
  });
  return languages;
}

}  // namespace appkit
