/*
 * Reads and writes the editor's kept window state through an appkit::SettingsFile, one key for
 * each WindowSettings field. ReadWindowSettings starts from the struct's defaults and overwrites
 * only the values that pass a check, so a missing or damaged key leaves its default.
 * KeepWindowSettings writes every field in one setValues call. EditorSettings picks the file, and
 * InstallEditorLanguage reads the language from it before any window is made.
 */
#include "editor/app/window_settings.h"

#include <algorithm>

#include "appkit/language.h"
#include "editor/document/level_size.h"

namespace editor {

namespace {

// The reader and the writer share these keys, so renaming one loses whatever was kept under the
// old name.
const QString kSizeKey = QStringLiteral("window/size");
const QString kMaximisedKey = QStringLiteral("window/maximised");
const QString kZoomKey = QStringLiteral("view/zoom");
const QString kPassableKey = QStringLiteral("view/passable");
const QString kGridKey = QStringLiteral("view/grid");
const QString kMinimapKey = QStringLiteral("view/minimap");
const QString kNewLevelKey = QStringLiteral("newLevel/size");
const QString kToolSpritesKey = QStringLiteral("tool/sprites");
const QString kToolChoiceKey = QStringLiteral("tool/choice");
const QString kToolFillKey = QStringLiteral("tool/fill");
const QString kToolSelectKey = QStringLiteral("tool/select");
const QString kAutoGrassKey = QStringLiteral("tiles/autoGrass");

// Larger than any screen; a damaged size is never a window of gigapixels.
constexpr int kLargestSide = 16384;

}  // namespace

appkit::SettingsFile EditorSettings(const QString& settingsFile) {
  return appkit::SettingsFile(settingsFile.isEmpty() ? appkit::UserSettingsPath(QStringLiteral("Gridwright"))
                                                     : settingsFile);
}

QString InstallEditorLanguage(const QString& settingsFile) {
  return appkit::InstallLanguage(QStringLiteral("gridwright"), appkit::ChosenLanguage(EditorSettings(settingsFile)));
}

WindowSettings ReadWindowSettings(const appkit::SettingsFile& settings) {
  WindowSettings kept;
  const QSize size = settings.value(kSizeKey).toSize();
  // A stored size with a zero or negative side is ignored; a larger size is cut side by side, so
  // 20000x900 becomes 16384x900.
  if (size.width() > 0 && size.height() > 0)
    kept.size = size.boundedTo(QSize(kLargestSide, kLargestSide));
  kept.maximised = settings.value(kMaximisedKey).toBool();
  const int zoom = settings.value(kZoomKey).toInt();
  // Only a zoom that is one of kZoomPercents is taken; any other number keeps the default zoom.
  if (std::find(kZoomPercents.begin(), kZoomPercents.end(), zoom) != kZoomPercents.end()) kept.zoom = zoom;
  kept.passable = settings.value(kPassableKey).toBool();
  kept.grid = settings.value(kGridKey).toBool();
  kept.minimap = settings.value(kMinimapKey).toBool();
  const QSize newLevel = settings.value(kNewLevelKey).toSize();
  // The size is stored as a width and a height, but CheckLevelSize takes the last column and row,
  // hence the minus one: a stored 64x32 is checked as 63, 31.
  if (CheckLevelSize(newLevel.width() - 1, newLevel.height() - 1) == SizeProblem::kNone)
    kept.newLevel = LevelSize{newLevel.width(), newLevel.height()};
  bool number = false;
  const int choice = settings.value(kToolChoiceKey).toInt(&number);
  // toInt reports through number whether the value converted. The four tool fields are taken
  // together only for a choice from 0 to kEraser, so a damaged choice keeps the whole default
  // tool.
  if (number && choice >= 0 && choice <= kEraser)
    kept.tool = ToolState{settings.value(kToolSpritesKey).toBool(), static_cast<std::int16_t>(choice),
                          settings.value(kToolFillKey).toBool(), settings.value(kToolSelectKey).toBool()};
  // Auto Grass is read outside the tool check, so it is kept even when the tool falls back to its
  // default.
  kept.tool.autoGrass = settings.value(kAutoGrassKey).toBool();
  return kept;
}

void KeepWindowSettings(appkit::SettingsFile& settings, const WindowSettings& kept) {
  // A newLevel of none is stored as an empty QSize.
  settings.setValues({{kSizeKey, kept.size}, {kMaximisedKey, kept.maximised}, {kZoomKey, kept.zoom},
                     {kPassableKey, kept.passable}, {kGridKey, kept.grid}, {kMinimapKey, kept.minimap},
                     {kNewLevelKey, kept.newLevel ? QSize(kept.newLevel->width, kept.newLevel->height) : QSize()},
                     {kToolSpritesKey, kept.tool.placingSprites}, {kToolChoiceKey, kept.tool.selection},
                     {kToolFillKey, kept.tool.filling}, {kToolSelectKey, kept.tool.selecting},
                     {kAutoGrassKey, kept.tool.autoGrass}});
}

}  // namespace editor
