// What the editor keeps between runs in its settings file beside the recent
// files: the window's size, whether it was maximised, the zoom, Show Passable,
// the grid, the New Level boxes, the tool in use (with Auto Grass) and the
// language.
#pragma once

#include <QSize>
#include <QString>
#include <optional>

#include "appkit/settings_file.h"
#include "editor/app/size_dialog.h"
#include "editor/document/editing.h"
#include "editor/document/view_geometry.h"

namespace editor {

// settingsFile empty: the user's own settings file of the editor.
appkit::SettingsFile EditorSettings(const QString& settingsFile);

// Installs the editor's texts in the language its settings choose (or the
// system's), before any window is made; returns the language's code.
QString InstallEditorLanguage(const QString& settingsFile);

struct WindowSettings {
  QSize size;  // the window's own size when not maximised; empty: the first size
  bool maximised = false;
  int zoom = kNormalZoom;
  bool passable = false;  // View > Show Passable
  bool grid = false;
  bool minimap = false;  // View > Minimap
  std::optional<LevelSize> newLevel;  // what the New Level boxes hold; none: the first size
  ToolState tool;  // the tool in use; the window checks it is one of its own
  bool operator==(const WindowSettings&) const = default;
};

// What was kept; a missing or damaged value gives the default.
WindowSettings ReadWindowSettings(const appkit::SettingsFile& settings);
void KeepWindowSettings(appkit::SettingsFile& settings, const WindowSettings& kept);

}  // namespace editor
