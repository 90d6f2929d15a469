// The programs' icons, drawn from their pictures at whole scales: the same
// images become the running windows' icons and the installed icon files.
#pragma once

#include <QIcon>
#include <QImage>
#include <array>

namespace icons {

enum class Program { kGame, kEditor };

inline constexpr std::array<int, 7> kSizes = {16, 24, 32, 48, 64, 128, 256};

const char* DesktopId(Program program);   // also the icon's name
QImage Picture(Program program);           // keyed and trimmed to its opaque pixels
QImage IconAt(const QImage& picture, int size);  // size x size, transparent around
QIcon WindowIcon(Program program);         // every size in kSizes
// The running application's window icon and desktop entry (needs a QGuiApplication).
void SetForApplication(Program program);

}  // namespace icons
