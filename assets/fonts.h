// The font the programs draw their texts in: DejaVu Sans, built into the
// binaries, so that every machine draws the same pixels.
#pragma once

#include <QFont>

namespace fonts {

// DejaVu Sans at a size in pixels, regular or bold, hinted and drawn without
// anti-aliasing: every pixel of a text is either untouched or the pen's colour.
// Needs a QGuiApplication.
QFont Sans(int pixelSize, bool bold);

}  // namespace fonts
